#pragma once

#include "satellitecells.h"
#include "transponderlist.h"

#include <memory>

/**
 * A satellite row's transponders, held by the row and by every undo step
 * that names them: the row changes its list in place, and a step finds the
 * same list again however the rows moved since.
 */
using TransponderListHandle = std::shared_ptr<CTransponderList>;

/** One satellite row: its cell texts and its transponders. */
struct SatelliteRow {
    SatelliteCells cells;
    TransponderListHandle transponders;

    /** The same texts and the very same list, not just an equal one. */
    friend bool operator==(const SatelliteRow& a, const SatelliteRow& b)
    {
        return a.transponders == b.transponders && a.cells == b.cells;
    }
};
