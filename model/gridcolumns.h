#pragma once

#include <array>

/** Column layout of the two grids: index, header and width in pixels. */
namespace GridColumns
{

struct Column {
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

inline constexpr std::array<Column, kSatelliteColumnCount> kSatelliteColumns{{
    {"No", 30},         {"Name", 210},       {"Long", 45},       {"Dir", 40},
    {"LNB type", 105},  {"LO.LOW", 82},      {"LO.HIGH", 88},    {"22K", 58},
    {"Power", 58},      {"Switch Type", 95}, {kHiddenHeader, 0}, {"Switch Input", 92},
    {kHiddenHeader, 0}, {kHiddenHeader, 0},  {kHiddenHeader, 0}, {kHiddenHeader, 0},
    {kHiddenHeader, 0}, {kHiddenHeader, 0},  {kHiddenHeader, 0}, {kHiddenHeader, 0},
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

inline constexpr std::array<Column, kTransponderColumnCount> kTransponderColumns{{
    {"No", 30},
    {"Freq", 90},
    {"Pol", -1},
    {"SR", 90},
}};

inline constexpr const char* kDigits = "0123456789";

} // namespace GridColumns
