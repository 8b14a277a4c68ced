#pragma once

#include "satellitecells.h"

/**
 * The cells a row reads back as once Save has written it: what the meter is
 * given, whatever the row's cells show in the meantime (a drop-down closed on
 * a text it does not offer leaves its cell empty, while the commit behind it
 * took a default). The job sheet is made from these.
 */
SatelliteCells SavedCells(const SatelliteCells& cells);
