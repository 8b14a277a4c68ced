#pragma once

#include <QDateTime>

/** Where the sun stands from a site at an instant, in degrees. */
struct SunPosition {
    double azimuth = 0;           // true, 0 to 360 clockwise from north
    double elevation = 0;         // geometric: the sun's centre above the horizon, no air
    double apparentElevation = 0; // as seen through the air (refraction added)
    double declination = 0;       // of the sun, north positive
    double hourAngle = 0;         // at the site, -180 to 180, positive after noon
};

/**
 * The sun's position by NOAA's solar calculator (Meeus's low-precision
 * theory of the sun, with the equation of time), good to about 0.01 degree
 * between 1900 and 2100. Universal time stands in for terrestrial time; the
 * minute or so between them moves the sun by less than 0.001 degree.
 */
class SolarPosition
{
public:
    /** At a site (latitude north positive, longitude east positive, degrees). */
    static SunPosition At(double latitude, double longitude, const QDateTime& when);
    /** The same at a Julian day in universal time. */
    static SunPosition AtJulianDay(double latitude, double longitude, double julianDay);

    static double JulianDay(const QDateTime& when);
    /** The refraction the air adds to a geometric elevation, by NOAA's formula; degrees. */
    static double Refraction(double elevation);
};
