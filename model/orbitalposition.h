#pragma once

#include "satellitecells.h"

#include <QString>

/** Positions count tenths of a degree, East positive and West negative. */
inline constexpr int kFullCircleTenths = 3600;
inline constexpr int kHalfCircleTenths = 1800;

/** Tenths of a degree past a full circle or 180.0W, as the same place from -1799 to 1800. */
int CanonicalPosition(int position);
/** A position in tenths of a degree, West negative, as "19.2E" or "133.0W". */
QString PositionText(int position);
/** Reads "19.2E", "133W" or "0.8w"; false for anything else. */
bool ParsePosition(const QString& text, int& position);

/** A position that a text begins with, as receivers begin satellite names ("19.2E Astra"). */
struct PositionPrefix {
    qsizetype length = 0;  // with the blanks before it; 0 for none
    bool onCircle = false; // false past 180 degrees, where position is left 0
    int position = 0;
};
/** Reads "19.2E", "133.0W" or "0.8 w" followed by a blank or the text's end. */
PositionPrefix ReadPositionPrefix(const QString& text);

/** Where a meter row's Long and Dir cells put the satellite; canonical. */
int MeterPosition(const SatelliteCells& cells);
/** The Long and Dir cell texts for a position. */
void SetMeterPosition(SatelliteCells& cells, int position);
/**
 * The Long and Dir cells as they stand, as "0.0W" or "360.5E": unlike
 * PositionText(MeterPosition(cells)), two rows at one place may read apart.
 */
QString RowPositionText(const SatelliteCells& cells);
