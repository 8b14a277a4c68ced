/*
 * Works out where a dish points by spherical geometry, and formats the result. LongitudeOffset
 * reduces site and satellite to one signed difference, and ComputeLookAngles takes elevation,
 * azimuth and skew from that and the latitude. The functions share no state; angles pass between
 * them in degrees and become radians just for the trigonometry.
 */
#include "lookangles.h"

#include <QtMath>

#include <cmath>

namespace
{
constexpr double kFullCircle = 360.0;
constexpr double kHalfCircle = 180.0;
constexpr double kQuarterCircle = 90.0;
constexpr double kTenthsPerDegree = 10.0;

double Wrapped(double degrees)
{
    double wrapped = std::fmod(degrees, kFullCircle);
    if (wrapped < 0)
        wrapped += kFullCircle;
    return wrapped;
}
} // namespace

double LongitudeOffset(double longitude, int position)
{
    // Longitude 170 with position -1750 gives -175 - 170 = -345, which wraps to 15: the short way
    // across the date line.
    double offset = Wrapped(position / kTenthsPerDegree - longitude);
    if (offset > kHalfCircle)
        offset -= kFullCircle;
    return offset;
}

LookAngles ComputeLookAngles(double latitude, double longitude, int position)
{
    const double phi = qDegreesToRadians(latitude);
    const double delta = qDegreesToRadians(LongitudeOffset(longitude, position));
    const double cosPhiCosDelta = std::cos(phi) * std::cos(delta);
    LookAngles angles;
    // The numerator is 0 exactly where the satellite sits on the horizon, so the elevation changes
    // sign there.
    angles.elevation = qRadiansToDegrees(
        std::atan2(cosPhiCosDelta - kEarthToOrbitRatio,
                   std::sqrt(std::max(0.0, 1 - cosPhiCosDelta * cosPhiCosDelta))));
    angles.azimuthDefined = std::abs(latitude) < kQuarterCircle;
    angles.azimuth = angles.azimuthDefined
                         ? Wrapped(qRadiansToDegrees(
                               std::atan2(std::sin(delta), -std::sin(phi) * std::cos(delta))))
                         : 0.0;
    // tan(phi) is 0 on the equator, where atan2 gives the +-90 an LNB has there.
    double skew = qRadiansToDegrees(std::atan2(std::sin(-delta), std::tan(phi)));
    // Polarisation repeats after half a turn, so the skew folds into -90 to 90. At latitude -45 on
    // the satellite's own meridian, atan2 gives -180, which becomes 0.
    if (skew > kQuarterCircle)
        skew -= kHalfCircle;
    else if (skew < -kQuarterCircle)
        skew += kHalfCircle;
    angles.skew = skew + 0.0; // no negative zero
    return angles;
}

double MagneticAzimuth(double trueAzimuth, double declination)
{
    return Wrapped(trueAzimuth - declination);
}

double VisibleArcHalfWidth(double latitude)
{
    const double cosPhi = std::cos(qDegreesToRadians(latitude));
    // Beyond about 81.3 degrees of latitude the quotient below would exceed 1 and acos would give
    // NaN.
    if (cosPhi <= kEarthToOrbitRatio)
        return 0.0;
    return qRadiansToDegrees(std::acos(kEarthToOrbitRatio / cosPhi));
}

QString AngleText(double degrees)
{
    // Rounded first, so -0.04 reads 0.0 and not -0.0.
    const double rounded = std::round(degrees * 10.0) / 10.0;
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 1);
}

QString AzimuthText(double degrees)
{
    // Wrapped after the rounding: 359.96 rounds to 360.0, which is north.
    const double rounded = std::round(Wrapped(degrees) * 10.0) / 10.0;
    return AngleText(rounded >= kFullCircle ? rounded - kFullCircle : rounded);
}
