#pragma once

#include "gridcolumns.h"

#include <QString>

#include <array>

/** The 20 cell texts of one satellite row, hidden ones included. */
using SatelliteCells = std::array<QString, GridColumns::kSatelliteColumnCount>;

/** The texts of a satellite row that Insert adds at the given index. */
SatelliteCells NewSatelliteCells(int rowIndex);

/** The transponder that Insert adds. */
inline constexpr int kNewTransponderFrequency = 9750;
inline constexpr int kNewTransponderSymbolRate = 10600;
inline constexpr char kNewTransponderPolarity = 'H';

/** Satellites and transponders a person may add through Insert. */
inline constexpr int kMaxInsertedSatellites = 64;
inline constexpr int kMaxInsertedTransponders = 255;
