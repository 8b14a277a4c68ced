/*
 * Translates one satellite between the body bytes of its header and the texts of its grid row.
 * Reading takes one step, from bytes straight to cells; saving takes two, from cells to a
 * SatelliteRecord of plain numbers and from there to bytes. The LNB type code steers both
 * directions: for a Unicable type the two LO cells show the user band slot and frequency, and
 * fixed LO values are stored. Some cells are derived for display and are not read back on save.
 */
#include "headercells.h"

#include "bigendian.h"
#include "decimalvalue.h"
#include "optiontables.h"
#include "satellitename.h"
#include "switchport.h"

#include <cstring>

using namespace GridColumns;
using namespace MeterLayout;
using namespace OptionTables;

namespace
{

// A byte from a file can lie past the end of the table: with 2 entries, code 7 gives "Code 7"
// instead of an out-of-range access.
template <std::size_t N> QString TextOfCode(const std::array<const char*, N>& table, int code)
{
    if (code >= 0 && code < int(N))
        return QLatin1StringView(table[std::size_t(code)]);
    return UnknownCodeText(code);
}

QString LnbTypeName(int code, std::uint16_t loLow, std::uint16_t loHigh, const QString& loLowText)
{
    // The LO pair goes along with the code to find the preset row; on a negative row the low LO
    // frequency itself stands as the type text.
    const int row = LnbPresetRowOfCode(code, loLow, loHigh);
    return row >= 0 ? QString::fromLatin1(kLnbPresets[std::size_t(row)].name) : loLowText;
}

QString UnicablePositionName(std::uint8_t code)
{
    // A code outside A1 to B1 is treated as B2. The row is used as an index unchecked, so the
    // preset table must hold a row for each code passed here.
    const int row = code >= kLnbCodeUnicableA1 && code <= kLnbCodeUnicableB1
                        ? LnbPresetRowOfCode(code, 0, 0)
                        : LnbPresetRowOfCode(kLnbCodeUnicableB2, 0, 0);
    return QLatin1StringView(kLnbPresets[std::size_t(row)].name);
}

} // namespace

QString UnknownCodeText(int code)
{
    return QStringLiteral("Code %1").arg(code);
}

SatelliteCells CellsFromHeader(const std::uint8_t* header)
{
    SatelliteCells cells;

    cells[kSatName] = NameFromBytes(reinterpret_cast<const char*>(header + kName));

    const std::uint16_t longitude = GetBigEndian16(header + kLongitude);
    // 1800 itself still counts as east. Above it the distance is taken the other way round the
    // circle: a stored 3550 shows as 3600 - 3550 = 50 with direction option 0, west.
    const bool east = longitude <= kLongitudeEastMax;
    cells[kSatLong] =
        QString::number(east ? longitude : std::uint16_t(kLongitudeFullCircle - longitude));
    cells[kSatDir] = QLatin1StringView(kDirectionOptions[east ? 1 : 0]);

    const std::uint16_t loLow = GetBigEndian16(header + kLoLow);
    const std::uint16_t loHigh = GetBigEndian16(header + kLoHigh);
    const QString loLowText = QString::number(loLow);
    const QString loHighText = QString::number(loHigh);
    const int lnbCode = header[kLnbTypeCode];
    cells[kSatLnbType] = LnbTypeName(lnbCode, loLow, loHigh, loLowText);

    const std::uint8_t slot = header[kUserBandSlot];
    const std::uint16_t userBandFrequency = GetBigEndian16(header + kUserBandFrequency);
    if (IsUnicableCode(lnbCode)) {
        // The slot byte counts from 0 and is read as signed: 3 shows as 4, and 0xFF shows as -1 +
        // 1 = 0, from which the save's subtraction makes 0xFF again.
        cells[kSatLoLow] = QString::number(int(std::int8_t(slot)) + 1);
        cells[kSatLoHigh] = QString::number(userBandFrequency);
    } else {
        cells[kSatLoLow] = loLowText;
        cells[kSatLoHigh] = loHighText;
    }

    cells[kSatTone] = TextOfCode(kToneOptions, header[kToneCode]);
    cells[kSatPower] = TextOfCode(kPowerOptions, header[kPowerCode]);

    // Unlike an unknown tone or power code, a switch type other than the two DiSEqC codes shows as
    // the "none" option, not as a code number.
    const int switchType = header[kSwitchTypeCode];
    cells[kSatSwitchType] = QLatin1StringView(
        kSwitchTypeOptions[switchType == kSwitchDiseqc10 || switchType == kSwitchDiseqc11
                               ? switchType
                               : kSwitchNone]);

    const int portSelector = header[kPortSelector];
    cells[kSatPortSelector] = QString::number(portSelector);
    cells[kSatDiseqc10Port] = TextOfCode(kSwitchPortOptions, header[kDiseqc10Port]);
    cells[kSatDiseqc11Port] = TextOfCode(kSwitchPortOptions, header[kDiseqc11Port]);
    // Derived for display: selector 1 shows the DiSEqC 1.0 port, 2 the 1.1 port, and other values
    // the first port option. Saving stores the selector and both ports, not this cell, so it must
    // be filled after the port cells.
    if (portSelector == 1)
        cells[kSatSwitchInput] = cells[kSatDiseqc10Port];
    else if (portSelector == 2)
        cells[kSatSwitchInput] = cells[kSatDiseqc11Port];
    else
        cells[kSatSwitchInput] = QLatin1StringView(kSwitchPortOptions[0]);

    cells[kSatKeptSetting] = QString::number(header[kKeptSetting]);

    // The header's LO values go into the custom pair only for a customised LNB; other types get
    // the Universal preset's pair there, whatever LO values they store.
    if (lnbCode == kLnbCodeCustomised) {
        cells[kSatCustomLoLow] = loLowText;
        cells[kSatCustomLoHigh] = loHighText;
    } else {
        cells[kSatCustomLoLow] = QLatin1StringView(kLnbPresets[kUniversalRow].loLow);
        cells[kSatCustomLoHigh] = QLatin1StringView(kLnbPresets[kUniversalRow].loHigh);
    }

    if (IsUnicableCode(lnbCode)) {
        // The hidden pair that Save writes holds what the LO cells show, so a
        // slot byte with its top bit set saves back as the same byte.
        cells[kSatUserBandSlot] = cells[kSatLoLow];
        cells[kSatUserBandFrequency] = cells[kSatLoHigh];
        cells[kSatUnicablePosition] = slot & kNoUserBandBit
                                          ? QString::fromLatin1(kLnbPresets[kFirstUnicableRow].name)
                                          : UnicablePositionName(header[kUnicablePositionCode]);
    } else if (slot & kNoUserBandBit) {
        cells[kSatUserBandSlot] = QLatin1StringView(kUserBandSlotOptions[0]);
        cells[kSatUserBandFrequency] = QLatin1StringView(kUserBandFrequencyOptions[0]);
        cells[kSatUnicablePosition] = QLatin1StringView(kLnbPresets[kFirstUnicableRow].name);
    } else {
        // A slot past the table shows as its number, which saves back as the same byte.
        cells[kSatUserBandSlot] = slot < kUserBandSlotOptions.size()
                                      ? QString::fromLatin1(kUserBandSlotOptions[slot])
                                      : QString::number(slot + 1);
        cells[kSatUserBandFrequency] = QString::number(userBandFrequency);
        cells[kSatUnicablePosition] = UnicablePositionName(header[kUnicablePositionCode]);
    }
    return cells;
}

int LnbTypeCodeFromName(const QString& lnbType)
{
    return LnbFileCode(lnbType);
}

// The switch input, custom LO and Unicable position cells are not read here; what they show is
// derived from other fields.
SatelliteRecord BuildSatelliteRecord(const SatelliteCells& cells)
{
    SatelliteRecord record;
    const QByteArray name = NameBytes(cells[kSatName]);
    // Needs NameBytes to return no more than kNameSize bytes. A shorter name is padded by the
    // zeros the record starts with.
    std::memcpy(record.name, name.constData(), std::size_t(name.size()));

    record.lnbTypeCode = LnbTypeCodeFromName(cells[kSatLnbType]);
    // The type code has to be known before this point, as it decides which cells hold the LO and
    // user band values.
    if (IsUnicableCode(record.lnbTypeCode)) {
        // Reverses the + 1 of the display: 4 is stored as 3, and 0 as 0xFF, whose top bit means no
        // user band.
        record.userBandSlot = std::uint8_t(DecimalValue(cells[kSatUserBandSlot]) - 1);
        record.userBandFrequency = std::uint16_t(DecimalValue(cells[kSatUserBandFrequency]));
        record.unicablePositionCode = std::uint8_t(record.lnbTypeCode);
        // The stored LO pair follows from the type alone: 9750 and 10600 for A1 and B1, 10200 and
        // 0 for A2 and B2.
        const bool a1OrB1 =
            record.lnbTypeCode == kLnbCodeUnicableA1 || record.lnbTypeCode == kLnbCodeUnicableB1;
        record.loLow = a1OrB1 ? kUnicableA1B1LoLow : kUnicableA2B2LoLow;
        record.loHigh = a1OrB1 ? kUnicableA1B1LoHigh : kUnicableA2B2LoHigh;
    } else {
        record.loLow = std::uint16_t(DecimalValue(cells[kSatLoLow]));
        record.loHigh = std::uint16_t(DecimalValue(cells[kSatLoHigh]));
        // The user band frequency and the Unicable position code keep the record's initial zeros
        // in this branch.
        record.userBandSlot = kNoUserBand;
    }

    record.portSelector = DecimalValue(cells[kSatPortSelector]);
    record.switchTypeCode = SwitchTypeCode(cells[kSatSwitchType]);
    record.diseqc10Port = Diseqc10PortCode(cells[kSatDiseqc10Port]);
    record.diseqc11Port = Diseqc11PortCode(cells[kSatDiseqc11Port]);
    // A negative index, for a text the table lacks, becomes code 0.
    record.toneCode = std::max(0, IndexOf(kToneOptions, cells[kSatTone]));
    record.powerCode = std::max(0, IndexOf(kPowerOptions, cells[kSatPower]));
    record.keptSetting = std::uint8_t(DecimalValue(cells[kSatKeptSetting]));

    std::uint16_t longitude = std::uint16_t(DecimalValue(cells[kSatLong]));
    // West is stored as its distance counted eastward: 50 west becomes 3550. West 0 becomes 3600,
    // which lies above 1800 and so reads back as west 0.
    if (cells[kSatDir] == QLatin1StringView(kDirectionOptions[0]))
        longitude = std::uint16_t(kLongitudeFullCircle - longitude);
    record.longitude = longitude;
    return record;
}

void PackSatelliteRecord(const SatelliteRecord& record, std::uint8_t* header)
{
    // Zeroes the reserved bytes 43, 47 and 51 to 54, which no line below writes. It stops before
    // byte 56, so a transponder count already in the header stays.
    std::memset(header, 0, kHeaderBodySize);
    std::memcpy(header + kName, record.name, kNameSize);
    PutBigEndian16(header + kLoLow, record.loLow);
    PutBigEndian16(header + kLoHigh, record.loHigh);
    // The record holds its codes as int; the casts keep the low byte, so only 0 to 255 survive
    // unchanged.
    header[kLnbTypeCode] = std::uint8_t(record.lnbTypeCode);
    header[kPortSelector] = std::uint8_t(record.portSelector);
    header[kSwitchTypeCode] = std::uint8_t(record.switchTypeCode);
    header[kDiseqc10Port] = std::uint8_t(record.diseqc10Port);
    header[kDiseqc11Port] = std::uint8_t(record.diseqc11Port);
    header[kToneCode] = std::uint8_t(record.toneCode);
    header[kPowerCode] = std::uint8_t(record.powerCode);
    header[kKeptSetting] = record.keptSetting;
    PutBigEndian16(header + kLongitude, record.longitude);
    header[kUserBandSlot] = record.userBandSlot;
    PutBigEndian16(header + kUserBandFrequency, record.userBandFrequency);
    header[kUnicablePositionCode] = record.unicablePositionCode;
}
