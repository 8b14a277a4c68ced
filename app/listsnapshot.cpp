#include "listsnapshot.h"

#include "celleditlistctrl.h"
#include "meterwriter.h"
#include "satellitecells.h"

#include <algorithm>
#include <unordered_map>

namespace
{

// A chunk of lists covers a block of the grid's rows.
constexpr int kChunkRows = CCellGridRows::kBlockRows;

using ListChunks = std::vector<std::shared_ptr<const ListSnapshot::ListChunk>>;

/** What a grid's last snapshot held, for the next to take what has not changed. */
struct LastSnapshot {
    CCellGridRows rows; // held, so a block the grid still shares has not changed
    ListChunks lists;
    std::uint64_t entriesReplaced = 0;
};

/**
 * The last snapshot of each grid. It goes with the grid's rows, so lists
 * the window let go of are not kept. Only the windows' thread takes
 * snapshots, so only it reaches these.
 */
LastSnapshot& LastOf(const CCellEditListCtrl& grid)
{
    static std::unordered_map<const CCellEditListCtrl*, LastSnapshot> lastLists;
    const auto [found, added] = lastLists.try_emplace(&grid);
    if (added) {
        const CCellEditListCtrl* key = &grid;
        QObject::connect(&grid, &QObject::destroyed, [key] { lastLists.erase(key); });
        QObject::connect(grid.model(), &QAbstractItemModel::modelReset, [key] {
            if (const auto held = lastLists.find(key); held != lastLists.end())
                held->second = {};
        });
    }
    return found->second;
}

// A row without a list is written with none.
const CTransponderList& ListOf(const CCellGridRows& rows, int row)
{
    static const CTransponderList kNone;
    const CTransponderList* list = rows.Data(row).get();
    return list ? *list : kNone;
}

bool SharesEveryList(const ListSnapshot::ListChunk& copies, const CCellGridRows& rows, int firstRow)
{
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (!ListOf(rows, firstRow + int(i)).SharesEntriesWith(copies[i]))
            return false;
    }
    return true;
}

} // namespace

ListSnapshot ListSnapshot::Of(const CCellEditListCtrl& satellites)
{
    ListSnapshot snapshot;
    snapshot.m_rows = satellites.GetRows();
    const CCellGridRows& rows = snapshot.m_rows;
    LastSnapshot& last = LastOf(satellites);
    // With no list's entries replaced since, a list still holds what its
    // copy does; else each list is looked at.
    const std::uint64_t entriesReplaced = CTransponderList::EntriesReplaced();
    const bool listsKept = entriesReplaced == last.entriesReplaced;
    for (int first = 0; first < rows.RowCount(); first += kChunkRows) {
        const std::size_t count = std::size_t(std::min(kChunkRows, rows.RowCount() - first));
        const std::size_t chunk = std::size_t(first / kChunkRows);
        if (chunk < last.lists.size() && last.lists[chunk]->size() == count &&
            ((listsKept && rows.SharesBlockWith(last.rows, first)) ||
             SharesEveryList(*last.lists[chunk], rows, first))) {
            snapshot.m_lists.push_back(last.lists[chunk]);
            continue;
        }
        auto copies = std::make_shared<ListChunk>();
        copies->reserve(count);
        for (int row = first; row < first + int(count); ++row)
            copies->push_back(ListOf(rows, row));
        snapshot.m_lists.push_back(std::move(copies));
    }
    last = {snapshot.m_rows, snapshot.m_lists, entriesReplaced};
    return snapshot;
}

SatelliteCells ListSnapshot::Cells(int row) const
{
    const int columns = std::min(m_rows.ColumnCount(), int(GridColumns::kSatelliteColumnCount));
    SatelliteCells cells;
    for (int column = 0; column < columns; ++column)
        cells[std::size_t(column)] = m_rows.Text(row, column);
    return cells;
}

const CTransponderList& ListSnapshot::List(int row) const
{
    return (*m_lists[std::size_t(row / kChunkRows)])[std::size_t(row % kChunkRows)];
}

bool ListSnapshot::WriteTo(MeterWriter& writer) const
{
    for (int row = 0; row < m_rows.RowCount(); ++row) {
        if (!writer.AddSatellite(Cells(row), List(row)))
            return false;
    }
    return true;
}
