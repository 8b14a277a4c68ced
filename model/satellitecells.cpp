/*
 * Fills a new satellite row with defaults, taking the enumerated texts from the option tables
 * because lookups compare them exactly. The hidden columns get values as well, so a column added
 * to the grid needs its default here.
 */
#include "satellitecells.h"

#include "optiontables.h"

using namespace GridColumns;
using namespace OptionTables;

SatelliteCells NewSatelliteCells(int rowIndex)
{
    const LnbPreset& universal = kLnbPresets[kUniversalRow];
    SatelliteCells cells;
    // Rows count from 0, the No column from 1.
    cells[kSatNo] = QString::number(rowIndex + 1);
    cells[kSatName] = QStringLiteral("NewSat");
    cells[kSatLong] = QStringLiteral("0");
    cells[kSatDir] = QLatin1StringView(kDirectionOptions[0]);
    cells[kSatLnbType] = QLatin1StringView(universal.name);
    cells[kSatLoLow] = QLatin1StringView(universal.loLow);
    cells[kSatLoHigh] = QLatin1StringView(universal.loHigh);
    cells[kSatTone] = QLatin1StringView(kToneOptions[kToneAuto]);
    cells[kSatPower] = QLatin1StringView(kPowerOptions[0]);
    cells[kSatSwitchType] = QLatin1StringView(kSwitchTypeOptions[kSwitchNone]);
    cells[kSatPortSelector] = QStringLiteral("0");
    cells[kSatSwitchInput] = QLatin1StringView(kSwitchPortOptions[0]);
    cells[kSatKeptSetting] = QStringLiteral("0");
    // The hidden custom pair starts with the same values as the visible one, 9750 and 10600, which
    // the "Customised" preset row holds too.
    cells[kSatCustomLoLow] = QLatin1StringView(universal.loLow);
    cells[kSatCustomLoHigh] = QLatin1StringView(universal.loHigh);
    cells[kSatDiseqc10Port] = QLatin1StringView(kSwitchPortOptions[0]);
    cells[kSatDiseqc11Port] = QLatin1StringView(kSwitchPortOptions[0]);
    cells[kSatUserBandSlot] = QLatin1StringView(kUserBandSlotOptions[0]);
    cells[kSatUserBandFrequency] = QLatin1StringView(kUserBandFrequencyOptions[0]);
    // Holds the name of a preset, "unicable_A1", not its row number.
    cells[kSatUnicablePosition] = QLatin1StringView(kLnbPresets[kFirstUnicableRow].name);
    return cells;
}
