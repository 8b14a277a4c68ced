/*
 * Describes both grids at compile time: an enum names the column indexes, and an array of the same
 * length gives each column's header and width. The satellite indexes also address the texts of a
 * SatelliteCells row, so they tie the grid to the code that computes from a row. Enum and array
 * are matched by position alone and have to change together.
 */
#pragma once

#include <QtGlobal>

#include <array>

/** Column layout of the two grids: index, header and width in pixels. */
namespace GridColumns
{

struct Column {
    // The untranslated source text: QT_TRANSLATE_NOOP only marks it for translation, so showing it
    // translated takes a lookup in the "GridColumns" context.
    const char* header;
    int width;
};

// Hidden columns keep values that no visible cell shows; they have width 0
// and a one-blank header.
inline constexpr const char* kHiddenHeader = " ";

enum SatelliteColumn {
    kSatNo = 0,
    kSatName = 1,
    kSatLong = 2,
    kSatDir = 3,
    kSatLnbType = 4,
    kSatLoLow = 5,
    kSatLoHigh = 6,
    kSatTone = 7,
    kSatPower = 8,
    kSatSwitchType = 9,
    kSatPortSelector = 10,
    kSatSwitchInput = 11,
    kSatKeptSetting = 12,
    kSatCustomLoLow = 13,
    kSatCustomLoHigh = 14,
    kSatDiseqc10Port = 15,
    kSatDiseqc11Port = 16,
    kSatUserBandSlot = 17,
    kSatUserBandFrequency = 18,
    kSatUnicablePosition = 19,
    kSatelliteColumnCount = 20
};

// In enum order, with the hidden columns at 10 and 12 to 19. An entry left out still compiles:
// those after it move up one column and the last is left with a null header.
inline constexpr std::array<Column, kSatelliteColumnCount> kSatelliteColumns{{
    {QT_TRANSLATE_NOOP("GridColumns", "No"), 30},
    {QT_TRANSLATE_NOOP("GridColumns", "Name"), 210},
    {QT_TRANSLATE_NOOP("GridColumns", "Long"), 45},
    {QT_TRANSLATE_NOOP("GridColumns", "Dir"), 40},
    {QT_TRANSLATE_NOOP("GridColumns", "LNB type"), 105},
    {QT_TRANSLATE_NOOP("GridColumns", "LO.LOW"), 82},
    {QT_TRANSLATE_NOOP("GridColumns", "LO.HIGH"), 88},
    {QT_TRANSLATE_NOOP("GridColumns", "22K"), 58},
    {QT_TRANSLATE_NOOP("GridColumns", "Power"), 58},
    {QT_TRANSLATE_NOOP("GridColumns", "Switch Type"), 95},
    {kHiddenHeader, 0},
    {QT_TRANSLATE_NOOP("GridColumns", "Switch Input"), 92},
    {kHiddenHeader, 0},
    {kHiddenHeader, 0},
    {kHiddenHeader, 0},
    {kHiddenHeader, 0},
    {kHiddenHeader, 0},
    {kHiddenHeader, 0},
    {kHiddenHeader, 0},
    {kHiddenHeader, 0},
}};

enum TransponderColumn {
    kTpNo = 0,
    kTpFreq = 1,
    kTpPol = 2,
    kTpSr = 3,
    kTransponderColumnCount = 4
};

// Pol takes what the other three leave of the grid's client width.
inline constexpr int kPolWidthReserve = 210;

// The fixed widths 30 + 90 + 90 make up the 210 of kPolWidthReserve, so a change to one of them
// belongs there too.
inline constexpr std::array<Column, kTransponderColumnCount> kTransponderColumns{{
    {QT_TRANSLATE_NOOP("GridColumns", "No"), 30},
    {QT_TRANSLATE_NOOP("GridColumns", "Freq"), 90},
    {QT_TRANSLATE_NOOP("GridColumns", "Pol"), -1},
    {QT_TRANSLATE_NOOP("GridColumns", "SR"), 90},
}};

inline constexpr const char* kDigits = "0123456789";

} // namespace GridColumns
