#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

/** One transponder as the meter keeps it: copied whole. */
struct TransponderEntry {
    std::uint16_t symbolRate = 0;
    std::uint16_t frequency = 0;
    char polarity = 0; // the file's byte as read: 'H', 'V' or anything else

    friend bool operator==(const TransponderEntry& a, const TransponderEntry& b)
    {
        return a.symbolRate == b.symbolRate && a.frequency == b.frequency &&
               a.polarity == b.polarity;
    }
};

/**
 * The transponders of one satellite, in file and grid order. Positions are
 * indexes counted from the head at 0; callers pass only indexes inside the
 * list.
 *
 * Copies share their entries until one of them changes, so a copy of a list
 * of 65,535 transponders costs no more than a pointer: another thread may
 * read a copy while the original goes on changing, since a change to shared
 * entries first takes entries of its own.
 */
class CTransponderList
{
public:
    int GetCount() const { return int(Entries().size()); }
    bool IsEmpty() const { return Entries().empty(); }
    bool IsValidIndex(int index) const { return index >= 0 && index < GetCount(); }

    void AddTail(const TransponderEntry& entry) { Own().push_back(entry); }
    /** Puts entry in front of the one at index, which moves towards the tail. */
    void InsertBefore(int index, const TransponderEntry& entry)
    {
        std::vector<TransponderEntry>& entries = Own();
        entries.insert(entries.begin() + index, entry);
    }
    void RemoveAt(int index)
    {
        std::vector<TransponderEntry>& entries = Own();
        entries.erase(entries.begin() + index);
    }
    void RemoveAll() { m_entries.reset(); }
    void Reserve(int count) { Own().reserve(std::size_t(count)); }
    /** Appends count zeroed entries and returns the first, for filling in place. */
    TransponderEntry* AppendZeroed(int count)
    {
        std::vector<TransponderEntry>& entries = Own();
        const std::size_t first = entries.size();
        entries.resize(first + std::size_t(count));
        return entries.data() + first;
    }

    TransponderEntry& GetAt(int index) { return Own()[std::size_t(index)]; }
    const TransponderEntry& GetAt(int index) const { return Entries()[std::size_t(index)]; }

    auto begin() const { return Entries().begin(); }
    auto end() const { return Entries().end(); }

private:
    const std::vector<TransponderEntry>& Entries() const
    {
        static const std::vector<TransponderEntry> kNone;
        return m_entries ? *m_entries : kNone;
    }
    /** The entries, made this list's own first if a copy shares them. */
    std::vector<TransponderEntry>& Own()
    {
        if (!m_entries)
            m_entries = std::make_shared<std::vector<TransponderEntry>>();
        else if (m_entries.use_count() > 1)
            m_entries = std::make_shared<std::vector<TransponderEntry>>(*m_entries);
        else
            // The last other owner may have let go on another thread: its
            // reads happen before this list writes.
            std::atomic_thread_fence(std::memory_order_acquire);
        return *m_entries;
    }

    std::shared_ptr<std::vector<TransponderEntry>> m_entries;
};
