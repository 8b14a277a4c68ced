#pragma once

#include "satellitecells.h"

#include <QString>

#include <array>
#include <climits>

/** The meter tunes intermediate frequencies from 950 to 2150 MHz. */
inline constexpr int kTunerLowMHz = 950;
inline constexpr int kTunerHighMHz = 2150;
/** A Universal LNB switches to its high oscillator from 11700 MHz on. */
inline constexpr int kUniversalSwitchMHz = 11700;

/** The oscillators of a satellite's LNB, as its cells describe it. */
struct LnbOscillators {
    bool banded = false; // low oscillator below the switch frequency, high one from it
    int low = 0;         // MHz; 0 for none
    int high = 0;

    /** Whether some oscillator brings frequency into the tuner's range. */
    bool Receives(int frequencyMHz) const;
};

/** Universal and Unicable LNBs are banded; the others use the LO values they stand for. */
LnbOscillators LnbFromCells(const QString& lnbType, const QString& loLow, const QString& loHigh);
LnbOscillators LnbOfType(const QString& lnbType);

/** Whether the oscillator lo brings frequency into the tuner's range. */
inline bool BringsIntoTuner(int lo, int frequencyMHz)
{
    const int intermediate = frequencyMHz > lo ? frequencyMHz - lo : lo - frequencyMHz;
    return lo > 0 && intermediate >= kTunerLowMHz && intermediate <= kTunerHighMHz;
}

/**
 * What a satellite row's LNB receives once its 22K tone has chosen the
 * oscillators: a Universal or two-oscillator LNB uses its low one with 22K
 * OFF, its high one with ON and either with AUTO; a single oscillator and
 * the Unicable types (whose user band converter picks the band) ignore the
 * tone. A tone text Save does not know is written as OFF, and read so.
 */
struct LnbReception {
    LnbOscillators lnb;
    bool lowInUse = true;
    bool highInUse = true;

    enum Reach {
        Received,
        NeedsLow,   // the low oscillator would receive it, but the tone leaves it off
        NeedsHigh,  // the same for the high one
        OutOfReach, // no oscillator of the LNB brings it into the tuner's range
    };
    /** Inline: the check asks it of every transponder of a list. */
    Reach ReachOf(int frequencyMHz) const
    {
        if (lnb.banded) {
            const int lo = BandOscillator(frequencyMHz);
            if (!BringsIntoTuner(lo, frequencyMHz))
                return OutOfReach;
            if (lo == lnb.low ? lowInUse : highInUse)
                return Received;
            return lo == lnb.low ? NeedsLow : NeedsHigh;
        }
        const bool low = BringsIntoTuner(lnb.low, frequencyMHz);
        const bool high = BringsIntoTuner(lnb.high, frequencyMHz);
        if ((low && lowInUse) || (high && highInUse))
            return Received;
        if (low)
            return NeedsLow;
        return high ? NeedsHigh : OutOfReach;
    }
    /** The oscillator that a banded LNB uses for frequency. */
    int BandOscillator(int frequencyMHz) const
    {
        return frequencyMHz < kUniversalSwitchMHz ? lnb.low : lnb.high;
    }
};

/**
 * The frequencies an LNB reception receives, as a few spans: a test cheap
 * enough to ask of every transponder of the largest list, with ReachOf left
 * for the few it does not receive.
 */
class ReceivedFrequencies
{
public:
    explicit ReceivedFrequencies(const LnbReception& reception);

    bool Contains(int frequencyMHz) const
    {
        // Every span tested, written out and with no branch: a span left
        // empty holds nothing.
        const unsigned frequency = unsigned(frequencyMHz);
        const auto in = [frequency](const Span& span) {
            return frequency - span.first <= span.width;
        };
        return in(m_spans[0]) | in(m_spans[1]) | in(m_spans[2]) | in(m_spans[3]);
    }

private:
    void Add(int lo, int fromMHz, int toMHz);

    struct Span {
        unsigned first = unsigned(INT_MAX); // far above any frequency: empty
        unsigned width = 0;                 // the last received is first + width
    };
    // Each oscillator in use receives a span below it and a span above it.
    std::array<Span, 4> m_spans{};
    std::size_t m_count = 0;
};

LnbReception ReceptionOf(const SatelliteCells& cells);
