/*
 * Computes the sun's place in the sky from a Julian day by a chain of closed formulas. The time in
 * centuries gives the sun's ecliptic longitude, which with the tilt of the earth's axis gives the
 * declination; the time of day, the site's longitude and the equation of time give the hour angle.
 * Latitude then turns declination and hour angle into elevation and azimuth. At just converts its
 * instant and hands over to AtJulianDay, and nothing is kept between calls.
 */
#include "solarposition.h"

#include <QtMath>

#include <cmath>

namespace
{
// Julian days begin at noon, so midnight at the start of 1970 falls on a half.
constexpr double kJulianDayOfUnixEpoch = 2440587.5;
constexpr double kMsPerDay = 86400000.0;
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kMinutesPerDay = 1440.0;
constexpr double kMinutesPerDegree = 4.0; // of the earth's turn

double Wrapped360(double degrees)
{
    // fmod keeps the sign of its argument, so -30 stays -30 and needs the added turn to become
    // 330.
    const double wrapped = std::fmod(degrees, 360.0);
    return wrapped < 0 ? wrapped + 360.0 : wrapped;
}

double SinDeg(double degrees)
{
    return std::sin(qDegreesToRadians(degrees));
}

double CosDeg(double degrees)
{
    return std::cos(qDegreesToRadians(degrees));
}
} // namespace

double SolarPosition::JulianDay(const QDateTime& when)
{
    // Milliseconds since the epoch count in UTC, so the zone carried by the argument does not
    // change the result.
    return kJulianDayOfUnixEpoch + when.toMSecsSinceEpoch() / kMsPerDay;
}

SunPosition SolarPosition::At(double latitude, double longitude, const QDateTime& when)
{
    return AtJulianDay(latitude, longitude, JulianDay(when));
}

SunPosition SolarPosition::AtJulianDay(double latitude, double longitude, double julianDay)
{
    const double t = (julianDay - kJ2000) / kDaysPerCentury;
    const double meanLongitude = Wrapped360(280.46646 + t * (36000.76983 + t * 0.0003032));
    const double meanAnomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    // The equation of the centre: how far the sun on its elliptical orbit runs ahead of or behind
    // the mean sun.
    const double centre = SinDeg(meanAnomaly) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                          SinDeg(2 * meanAnomaly) * (0.019993 - 0.000101 * t) +
                          SinDeg(3 * meanAnomaly) * 0.000289;
    const double trueLongitude = meanLongitude + centre;
    // Nutation and aberration, from the longitude of the moon's node.
    const double node = 125.04 - 1934.136 * t;
    const double apparentLongitude = trueLongitude - 0.00569 - 0.00478 * SinDeg(node);
    // Degrees, minutes and seconds nested into degrees: at t = 0 this is 23 degrees 26' 21.448",
    // or about 23.4393.
    const double meanObliquity =
        23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
    const double obliquity = meanObliquity + 0.00256 * CosDeg(node);
    const double declination =
        qRadiansToDegrees(std::asin(SinDeg(obliquity) * SinDeg(apparentLongitude)));

    // The equation of time, in minutes.
    const double y = std::pow(std::tan(qDegreesToRadians(obliquity / 2)), 2);
    const double l0 = qDegreesToRadians(meanLongitude);
    const double m = qDegreesToRadians(meanAnomaly);
    const double e = eccentricity;
    // The bracketed sum is in radians; it becomes degrees and then minutes of time, 4 to the
    // degree.
    const double equationOfTime =
        kMinutesPerDegree *
        qRadiansToDegrees(y * std::sin(2 * l0) - 2 * e * std::sin(m) +
                          4 * e * y * std::sin(m) * std::cos(2 * l0) -
                          0.5 * y * y * std::sin(4 * l0) - 1.25 * e * e * std::sin(2 * m));

    // The true solar time at the site, from the minutes of the universal day.
    const double dayFraction = julianDay + 0.5 - std::floor(julianDay + 0.5);
    // At 12:00 UTC and longitude 15, with the equation of time at 0, this is 720 + 60 = 780
    // minutes, so the hour angle is 195 - 180 = 15 degrees.
    const double trueSolarMinutes =
        std::fmod(dayFraction * kMinutesPerDay + equationOfTime + kMinutesPerDegree * longitude,
                  kMinutesPerDay);
    double hourAngle = trueSolarMinutes / kMinutesPerDegree - 180;
    // A western longitude can leave the minutes negative: 02:00 UTC at -90 gives 120 - 360 = -240,
    // an hour angle of -240, and so 120.
    if (hourAngle < -180)
        hourAngle += 360;
    else if (hourAngle >= 180)
        hourAngle -= 360;

    const double phi = qDegreesToRadians(latitude);
    const double delta = qDegreesToRadians(declination);
    const double h = qDegreesToRadians(hourAngle);
    const double sinElevation =
        std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(h);
    SunPosition position;
    position.declination = declination;
    position.hourAngle = hourAngle;
    // Rounding can push the sine just past 1 with the sun overhead, where asin would give NaN.
    position.elevation = qRadiansToDegrees(std::asin(std::clamp(sinElevation, -1.0, 1.0)));
    position.apparentElevation = position.elevation + Refraction(position.elevation);
    // Measured from south by the formula, turned to be from north.
    position.azimuth =
        Wrapped360(qRadiansToDegrees(std::atan2(std::sin(h), std::cos(h) * std::sin(phi) -
                                                                 std::tan(delta) * std::cos(phi))) +
                   180);
    return position;
}

double SolarPosition::Refraction(double elevation)
{
    // NOAA's piecewise fit, in arc seconds.
    double seconds = 0;
    // The fit changes with height because the tangent series breaks down at the horizon, where it
    // would divide by 0. At elevation 0 the polynomial gives 1735 arc seconds, about 0.48 degree;
    // below -0.575 the last branch stays positive, since the tangent is negative too, and fades as
    // the sun sinks.
    if (elevation > 85)
        seconds = 0;
    else if (elevation > 5) {
        const double te = std::tan(qDegreesToRadians(elevation));
        seconds = 58.1 / te - 0.07 / (te * te * te) + 0.000086 / std::pow(te, 5);
    } else if (elevation > -0.575)
        seconds =
            1735 +
            elevation * (-518.2 + elevation * (103.4 + elevation * (-12.79 + elevation * 0.711)));
    else
        seconds = -20.772 / std::tan(qDegreesToRadians(elevation));
    return seconds / 3600;
}
