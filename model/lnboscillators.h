#pragma once

#include <QString>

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
