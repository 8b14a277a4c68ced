#pragma once

#include <QString>

/** The Earth's radius over the geostationary orbit's radius, on a spherical Earth. */
inline constexpr double kEarthToOrbitRatio = 6378.137 / 42164.0;
/** Below this elevation a dish looks through too much air and ground clutter. */
inline constexpr double kLowElevationDegrees = 5.0;

/** Where a dish at a site points for one geostationary satellite, in degrees. */
struct LookAngles {
    double elevation = 0;
    double azimuth = 0;         // true azimuth, 0 to 360 clockwise from north
    double skew = 0;            // LNB skew, -90 to 90
    bool azimuthDefined = true; // false at a pole, where every direction is south or north

    bool Visible() const { return elevation > 0; }
    bool Low() const { return Visible() && elevation < kLowElevationDegrees; }
};

/**
 * The angles from a site (latitude north positive, longitude east positive,
 * in degrees) to the satellite at position (tenths of a degree, East
 * positive, as the model keeps it).
 */
LookAngles ComputeLookAngles(double latitude, double longitude, int position);

/** The compass reading of a true azimuth, declination east positive; 0 to 360. */
double MagneticAzimuth(double trueAzimuth, double declination);

/**
 * How far east or west of the site's meridian the arc stays above the
 * horizon, in degrees of longitude; 0 where none of it does.
 */
double VisibleArcHalfWidth(double latitude);

/** The satellite's longitude less the site's, within -180 (exclusive) to 180 degrees. */
double LongitudeOffset(double longitude, int position);

/** An angle as the window and the sheet show it: one decimal, no "-0.0". */
QString AngleText(double degrees);
/** An azimuth as AngleText shows it, 0.0 to 359.9: one that rounds up to 360.0 is north, 0.0. */
QString AzimuthText(double degrees);
