#pragma once

#include <QtGlobal>

#include <cmath>

/**
 * How a satellites.xml transponder becomes a meter's: its frequency in kHz
 * and its symbol rate in symbols a second, rounded half up to MHz and kS/s;
 * its polarization 0 to 3 (horizontal, vertical, circular left, circular
 * right) as H or V, circular left as H and right as V, the voltages a
 * receiver sends for them (18 V and 13 V). The import and the paste of a
 * <transponder> line both read it here.
 */

/** A value in thousandths (kHz, S/s) in whole units (MHz, kS/s), halves up. */
inline double RoundedThousandths(double thousandths)
{
    return std::floor(thousandths / 1000 + 0.5);
}

/** The polarity byte of a polarization 0 to 3. */
inline char SatXmlPolarity(int polarization)
{
    return polarization % 2 == 0 ? 'H' : 'V';
}

/** The polarization a polarity byte is written as: 0 for H, 1 for any other. */
inline int SatXmlPolarization(char polarity)
{
    return polarity == 'H' ? 0 : 1;
}
