#include "downlinkband.h"

namespace
{
// C band LNBs mix down from 3.4 to 4.2 GHz with an oscillator above it.
constexpr int kHighestCBandOscillatorMHz = 8000;
// Ka band LNBs' oscillators start where Ku band ones end.
constexpr int kLowestKaBandOscillatorMHz = 17000;
constexpr double kCBandGHz = 4.0;
constexpr double kKuBandGHz = 11.7;
constexpr double kKaBandGHz = 20.0;
// Unicable presets carry a user band, not an oscillator, in their cells.
constexpr int kLowestOscillatorMHz = 3000;
} // namespace

DownlinkBand BandOfLnb(const LnbOscillators& lnb)
{
    int lowest = 0;
    for (const int lo : {lnb.low, lnb.high})
        if (lo >= kLowestOscillatorMHz && (lowest == 0 || lo < lowest))
            lowest = lo;
    if (lowest == 0)
        return DownlinkBand::Ku;
    if (lowest < kHighestCBandOscillatorMHz)
        return DownlinkBand::C;
    return lowest >= kLowestKaBandOscillatorMHz ? DownlinkBand::Ka : DownlinkBand::Ku;
}

double BandFrequencyGHz(DownlinkBand band)
{
    switch (band) {
    case DownlinkBand::C:
        return kCBandGHz;
    case DownlinkBand::Ka:
        return kKaBandGHz;
    case DownlinkBand::Ku:
        break;
    }
    return kKuBandGHz;
}
