#pragma once

#include "lnboscillators.h"

/** The band a satellite's signal comes down in, as its LNB tells. */
enum class DownlinkBand { C, Ku, Ka };

/**
 * An LNB whose oscillator lies above the signal (5150, 5750) is a C band one,
 * one above 17 GHz takes Ka band; the rest, Unicable's included, are Ku band.
 */
DownlinkBand BandOfLnb(const LnbOscillators& lnb);

/** A frequency that stands for the band in a beamwidth: C 4, Ku 11.7, Ka 20 GHz. */
double BandFrequencyGHz(DownlinkBand band);
