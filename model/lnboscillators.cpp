#include "lnboscillators.h"

#include "decimalvalue.h"
#include "optiontables.h"

#include <cstdlib>

using namespace OptionTables;

bool LnbOscillators::Receives(int frequencyMHz) const
{
    const auto inRange = [frequencyMHz](int lo) {
        const int intermediate = std::abs(frequencyMHz - lo);
        return lo > 0 && intermediate >= kTunerLowMHz && intermediate <= kTunerHighMHz;
    };
    if (banded)
        return inRange(frequencyMHz < kUniversalSwitchMHz ? low : high);
    return inRange(low) || inRange(high);
}

LnbOscillators LnbOfType(const QString& lnbType)
{
    const int preset = LnbPresetRow(lnbType);
    const LnbPreset& universal = kLnbPresets[kUniversalRow];
    if (preset == kUniversalRow || IsUnicableLnb(lnbType))
        return {true, DecimalValue(QLatin1StringView(universal.loLow)),
                DecimalValue(QLatin1StringView(universal.loHigh))};
    if (preset < 0)
        return {};
    return {false, DecimalValue(QLatin1StringView(kLnbPresets[preset].loLow)),
            DecimalValue(QLatin1StringView(kLnbPresets[preset].loHigh))};
}

LnbOscillators LnbFromCells(const QString& lnbType, const QString& loLow, const QString& loHigh)
{
    const int preset = LnbPresetRow(lnbType);
    if (preset == kCustomisedRow || (preset < 0 && !IsUnicableLnb(lnbType)))
        return {false, DecimalValue(loLow), DecimalValue(loHigh)};
    return LnbOfType(lnbType);
}
