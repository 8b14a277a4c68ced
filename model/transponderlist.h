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
    CTransponderList() = default;
    CTransponderList(const CTransponderList& other) = default;
    CTransponderList(CTransponderList&& other) noexcept : m_entries(std::move(other.m_entries))
    {
        CountReplaced();
    }
    CTransponderList& operator=(const CTransponderList& other)
    {
        Replace(other.m_entries);
        return *this;
    }
    CTransponderList& operator=(CTransponderList&& other) noexcept
    {
        Replace(std::move(other.m_entries));
        other.CountReplaced();
        return *this;
    }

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
    void RemoveAll() { Replace(nullptr); }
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

    /**
     * Whether the two hold the very same entries, not just equal ones. While
     * they do, neither has changed since one was copied from the other.
     */
    bool SharesEntriesWith(const CTransponderList& other) const
    {
        return m_entries == other.m_entries;
    }
    /**
     * Counts, over every list, each time a list came to hold other entries
     * than before: not the changes to entries it holds alone. While the
     * count stands still, every list shares its entries with every copy
     * that shared them.
     */
    static std::uint64_t EntriesReplaced()
    {
        return s_entriesReplaced.load(std::memory_order_relaxed);
    }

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
            Replace(std::make_shared<std::vector<TransponderEntry>>());
        else if (m_entries.use_count() > 1)
            Replace(std::make_shared<std::vector<TransponderEntry>>(*m_entries));
        else
            // The last other owner may have let go on another thread: its
            // reads happen before this list writes.
            std::atomic_thread_fence(std::memory_order_acquire);
        return *m_entries;
    }

    void Replace(std::shared_ptr<std::vector<TransponderEntry>> entries)
    {
        m_entries = std::move(entries);
        CountReplaced();
    }
    static void CountReplaced() { s_entriesReplaced.fetch_add(1, std::memory_order_relaxed); }

    std::shared_ptr<std::vector<TransponderEntry>> m_entries;
    inline static std::atomic<std::uint64_t> s_entriesReplaced{0};
};
