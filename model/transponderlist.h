#pragma once

#include <cstdint>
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
 */
class CTransponderList
{
public:
    int GetCount() const { return int(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    bool IsValidIndex(int index) const { return index >= 0 && index < GetCount(); }

    void AddTail(const TransponderEntry& entry) { m_entries.push_back(entry); }
    /** Puts entry in front of the one at index, which moves towards the tail. */
    void InsertBefore(int index, const TransponderEntry& entry)
    {
        m_entries.insert(m_entries.begin() + index, entry);
    }
    void RemoveAt(int index) { m_entries.erase(m_entries.begin() + index); }
    void RemoveAll() { m_entries.clear(); }
    void Reserve(int count) { m_entries.reserve(std::size_t(count)); }
    /** Appends count zeroed entries and returns the first, for filling in place. */
    TransponderEntry* AppendZeroed(int count)
    {
        const std::size_t first = m_entries.size();
        m_entries.resize(first + std::size_t(count));
        return m_entries.data() + first;
    }

    TransponderEntry& GetAt(int index) { return m_entries[std::size_t(index)]; }
    const TransponderEntry& GetAt(int index) const { return m_entries[std::size_t(index)]; }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<TransponderEntry> m_entries;
};
