#include "transpondertidy.h"

#include "polarity.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace TransponderTidy
{

namespace
{

// Frequency, polarisation as the grid shows it and symbol rate in one number that sorts as they do.
std::uint64_t SortKey(const TransponderEntry& entry)
{
    return (std::uint64_t(entry.frequency) << 17) |
           (std::uint64_t(PolarityOption(entry.polarity)) << 16) | entry.symbolRate;
}

// Everything an entry holds, the file's polarity byte included.
std::uint64_t IdentityKey(const TransponderEntry& entry)
{
    return (std::uint64_t(entry.frequency) << 24) | (std::uint64_t(entry.symbolRate) << 8) |
           std::uint8_t(entry.polarity);
}

} // namespace

int SortByFrequency(CTransponderList& list)
{
    const int count = list.GetCount();
    std::vector<std::pair<std::uint64_t, int>> order(std::size_t(count), {0, 0});
    for (int i = 0; i < count; ++i)
        order[std::size_t(i)] = {SortKey(list.GetAt(i)), i};
    // The index breaks ties, which makes the sort stable.
    std::sort(order.begin(), order.end());
    int moved = 0;
    CTransponderList sorted;
    sorted.Reserve(count);
    for (int i = 0; i < count; ++i) {
        const int from = order[std::size_t(i)].second;
        moved += from != i;
        sorted.AddTail(list.GetAt(from));
    }
    if (moved)
        list = std::move(sorted);
    return moved;
}

int RemoveDuplicates(CTransponderList& list)
{
    std::unordered_set<std::uint64_t> seen;
    seen.reserve(std::size_t(list.GetCount()));
    CTransponderList kept;
    kept.Reserve(list.GetCount());
    for (const TransponderEntry& entry : list) {
        if (seen.insert(IdentityKey(entry)).second)
            kept.AddTail(entry);
    }
    const int removed = list.GetCount() - kept.GetCount();
    if (removed)
        list = std::move(kept);
    return removed;
}

} // namespace TransponderTidy
