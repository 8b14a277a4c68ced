#pragma once

#include "cellgridrows.h"
#include "satellitecells.h"
#include "transponderlist.h"

#include <memory>
#include <vector>

class CCellEditListCtrl;
class MeterWriter;

/**
 * The satellite rows of a window as they are at one moment: the grid's rows
 * and a copy of every transponder list. Both share what they hold with the
 * window until it changes, so another thread can write a snapshot while the
 * window goes on editing. Taking one costs in proportion to what changed
 * since the grid's last snapshot, apart from a look at each list.
 */
class ListSnapshot
{
public:
    static ListSnapshot Of(const CCellEditListCtrl& satellites);
    int SatelliteCount() const { return m_rows.RowCount(); }
    /** A satellite's cell texts and its transponders, as the window held them. */
    SatelliteCells Cells(int row) const;
    const CTransponderList& List(int row) const;
    /** Adds every satellite to writer, top to bottom. */
    bool WriteTo(MeterWriter& writer) const;

    /** Copies of the lists of consecutive rows, shared by snapshots while none changes. */
    using ListChunk = std::vector<CTransponderList>;

private:
    CCellGridRows m_rows;
    // The window changes its lists in place, so the rows' item data are not
    // read here: these copies are.
    std::vector<std::shared_ptr<const ListChunk>> m_lists;
};
