/*
 * Works out which frequencies a satellite row's LNB can deliver to the tuner. The cells first
 * become oscillator values, then the 22K tone decides which oscillators are in use, and finally
 * each of those is turned into frequency spans that can be tested quickly. Oscillator values pass
 * through DecimalValue, so a cell without a number counts as no oscillator.
 */
#include "lnboscillators.h"

#include "decimalvalue.h"
#include "gridcolumns.h"
#include "optiontables.h"

#include <algorithm>

using namespace OptionTables;

bool LnbOscillators::Receives(int frequencyMHz) const
{
    const auto inRange = [frequencyMHz](int lo) { return BringsIntoTuner(lo, frequencyMHz); };
    // With Universal values, 11699 is tested against 9750 (intermediate 1949) and 11700 against
    // 10600 (1100).
    if (banded)
        return inRange(frequencyMHz < kUniversalSwitchMHz ? low : high);
    return inRange(low) || inRange(high);
}

LnbOscillators LnbOfType(const QString& lnbType)
{
    const int preset = LnbPresetRow(lnbType);
    const LnbPreset& universal = kLnbPresets[kUniversalRow];
    // The Unicable rows hold 1 and 1400 as their LO texts, so the Universal values stand in for
    // them.
    if (preset == kUniversalRow || IsUnicableLnb(lnbType))
        return {true, DecimalValue(QLatin1StringView(universal.loLow)),
                DecimalValue(QLatin1StringView(universal.loHigh))};
    // An unknown type gets oscillators of 0, which receive nothing.
    if (preset < 0)
        return {};
    return {false, DecimalValue(QLatin1StringView(kLnbPresets[preset].loLow)),
            DecimalValue(QLatin1StringView(kLnbPresets[preset].loHigh))};
}

LnbOscillators LnbFromCells(const QString& lnbType, const QString& loLow, const QString& loHigh)
{
    const int preset = LnbPresetRow(lnbType);
    // Only here do the LO cells count; for the other types the preset wins, whatever the cells
    // say.
    if (preset == kCustomisedRow || (preset < 0 && !IsUnicableLnb(lnbType)))
        return {false, DecimalValue(loLow), DecimalValue(loHigh)};
    return LnbOfType(lnbType);
}

LnbReception ReceptionOf(const SatelliteCells& cells)
{
    using namespace GridColumns;
    LnbReception reception;
    const QString& lnbType = cells[kSatLnbType];
    reception.lnb = LnbFromCells(lnbType, cells[kSatLoLow], cells[kSatLoHigh]);
    // Both oscillators stay marked in use; a high one of 0 receives nothing anyway.
    if (IsUnicableLnb(lnbType) || reception.lnb.high == 0)
        return reception;
    const int tone = IndexOf(kToneOptions, cells[kSatTone]);
    reception.lowInUse = tone != kToneOn;
    reception.highInUse = tone == kToneOn || tone == kToneAuto;
    return reception;
}

ReceivedFrequencies::ReceivedFrequencies(const LnbReception& reception)
{
    const LnbOscillators& lnb = reception.lnb;
    if (!lnb.banded) {
        if (reception.lowInUse)
            Add(lnb.low, INT_MIN, INT_MAX);
        if (reception.highInUse)
            Add(lnb.high, INT_MIN, INT_MAX);
        return;
    }
    // Below the switch frequency the low oscillator, from it the high one.
    if (reception.lowInUse)
        Add(lnb.low, INT_MIN, kUniversalSwitchMHz - 1);
    if (reception.highInUse)
        Add(lnb.high, kUniversalSwitchMHz, INT_MAX);
}

void ReceivedFrequencies::Add(int lo, int fromMHz, int toMHz)
{
    if (lo <= 0 || lo > INT_MAX - kTunerHighMHz)
        return; // no oscillator, or one far above any frequency
    // A banded low oscillator of 9750 gives 7600 to 8800 and 10700 to 11900, the latter cut to
    // 11699. A high one of 10600 gives 8450 to 9650, dropped for lying below 11700, and 11550 to
    // 12750, which then starts at 11700.
    for (const auto& [first, last] : {std::pair{lo - kTunerHighMHz, lo - kTunerLowMHz},
                                      std::pair{lo + kTunerLowMHz, lo + kTunerHighMHz}}) {
        const int from = std::max({first, fromMHz, 0}); // no frequency is below 0 MHz
        const int to = std::min(last, toMHz);
        // At most two oscillators with two spans each, so the four places suffice. Contains relies
        // on first and width being unsigned: a frequency below first wraps to a huge difference
        // and fails.
        if (from <= to)
            m_spans[m_count++] = {unsigned(from), unsigned(to - from)};
    }
}
