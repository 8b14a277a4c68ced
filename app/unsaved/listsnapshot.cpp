/*
 * Copies the satellite grid's texts and transponder lists into two vectors that share the row as
 * index, and later feeds them to a writer without touching the grid.
 */
#include "listsnapshot.h"

#include "celleditlistctrl.h"
#include "meterwriter.h"

ListSnapshot ListSnapshot::Of(const CCellEditListCtrl& satellites)
{
    ListSnapshot snapshot;
    const int rows = satellites.GetItemCount();
    snapshot.cells.resize(std::size_t(rows));
    snapshot.lists.resize(std::size_t(rows));
    for (int row = 0; row < rows; ++row) {
        SatelliteCells& cells = snapshot.cells[std::size_t(row)];
        for (int column = 0; column < GridColumns::kSatelliteColumnCount; ++column)
            cells[std::size_t(column)] = satellites.GetItemText(row, column);
        // A row without a list keeps the empty one from resize, so both vectors stay equally long,
        // as WriteTo needs.
        if (const CTransponderList* list = satellites.GetItemData<CTransponderList>(row))
            snapshot.lists[std::size_t(row)] = *list;
    }
    return snapshot;
}

bool ListSnapshot::WriteTo(MeterWriter& writer) const
{
    // Stops at the first satellite the writer refuses.
    for (std::size_t row = 0; row < cells.size(); ++row) {
        if (!writer.AddSatellite(cells[row], lists[row]))
            return false;
    }
    return true;
}
