#pragma once

#include "satellitecells.h"
#include "transponderlist.h"

#include <vector>

class CCellEditListCtrl;
class MeterWriter;

/**
 * The satellite rows of a window as they are at one moment: every cell text
 * and a copy of every transponder list. The lists' copies share their
 * entries with the window's lists until those change, so a snapshot of the
 * largest list is taken in well under a millisecond, and another thread can
 * write it while the window goes on editing.
 */
struct ListSnapshot {
    std::vector<SatelliteCells> cells;
    std::vector<CTransponderList> lists;

    static ListSnapshot Of(const CCellEditListCtrl& satellites);
    int SatelliteCount() const { return int(cells.size()); }
    /** Adds every satellite to writer, top to bottom. */
    bool WriteTo(MeterWriter& writer) const;
};
