#pragma once

#include "optiontables.h"
#include "satellitename.h"

#include <cstdint>

/**
 * Byte layout of the meter data file: no file header, only satellite blocks
 * back to back, each a 58-byte header and N 12-byte transponder records.
 */
namespace MeterLayout
{

inline constexpr int kSatelliteHeaderSize = 58;
inline constexpr int kTransponderRecordSize = 12;
inline constexpr int kNameSize = kNameBytes;

// Satellite header offsets.
inline constexpr int kName = 0;
inline constexpr int kLoLow = 32;
inline constexpr int kLoHigh = 34;
inline constexpr int kLnbTypeCode = 36;
inline constexpr int kPortSelector = 37;
inline constexpr int kSwitchTypeCode = 38;
inline constexpr int kDiseqc10Port = 39;
inline constexpr int kDiseqc11Port = 40;
inline constexpr int kToneCode = 41;
inline constexpr int kPowerCode = 42;
inline constexpr int kReserved43 = 43;
inline constexpr int kKeptSetting = 44;
inline constexpr int kLongitude = 45;
inline constexpr int kReserved47 = 47;
inline constexpr int kUserBandSlot = 48;
inline constexpr int kUserBandFrequency = 49;
inline constexpr int kReserved51 = 51;
inline constexpr int kUnicablePositionCode = 55;
inline constexpr int kTransponderCount = 56;
// The part of the header built from the cells; the count follows it.
inline constexpr int kHeaderBodySize = 56;

// Transponder record offsets.
inline constexpr int kRecordFrequency = 0;
inline constexpr int kRecordSymbolRate = 4;
inline constexpr int kRecordPolarity = 8;
inline constexpr int kRecordTrailer = 9;
inline constexpr std::uint8_t kRecordTrailerBytes[3] = {0x32, 0x51, 0x34};

// Longitude is counted eastward in tenths of a degree; above this it is west.
inline constexpr int kLongitudeEastMax = 1800;
inline constexpr int kLongitudeFullCircle = 3600;

// LNB type codes: the preset table's own (model/optiontables.h).
using OptionTables::kLnbCodeCustomised;
using OptionTables::kLnbCodeDefault;
using OptionTables::kLnbCodeMdu1;
using OptionTables::kLnbCodeMdu5;
using OptionTables::kLnbCodeSingleLow;
using OptionTables::kLnbCodeUnicableA1;
using OptionTables::kLnbCodeUnicableA2;
using OptionTables::kLnbCodeUnicableB1;
using OptionTables::kLnbCodeUnicableB2;

inline bool IsUnicableCode(int code)
{
    return code >= kLnbCodeUnicableA1 && code <= kLnbCodeUnicableB2;
}

// A user band slot byte with bit 7 set means there is no user band.
inline constexpr std::uint8_t kNoUserBandBit = 0x80;
inline constexpr std::uint8_t kNoUserBand = 0xFF;

// Fixed LO values the writer stores for the Unicable types.
inline constexpr int kUnicableA1B1LoLow = 9750;
inline constexpr int kUnicableA1B1LoHigh = 10600;
inline constexpr int kUnicableA2B2LoLow = 10200;
inline constexpr int kUnicableA2B2LoHigh = 0;

} // namespace MeterLayout
