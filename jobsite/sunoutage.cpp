/*
 * Finds the spells in which the sun passes within a given radius of a fixed satellite. The
 * constructor turns the satellite's look angles into an hour angle; Windows steps from one day's
 * crossing of that hour angle to the next with Transit, drops days on which the sun stays too far
 * off, and has Edge bisect for the start and end on either side. Times stay fractional Julian days
 * throughout the search and become zoned, whole-second times just for the result.
 */
#include "sunoutage.h"

#include "solarposition.h"

#include <QtMath>

#include <cmath>

namespace
{
constexpr double kSpeedOfLight = 299792458.0; // m/s
constexpr double kBeamwidthWavelengths = 70.0;
constexpr double kGigahertz = 1e9;
constexpr double kJulianDayOfUnixEpoch = 2440587.5;
constexpr double kMsPerDay = 86400000.0;
// The sun's hour angle gains a turn a day.
constexpr double kHourAngleDegreesPerDay = 360.0;
constexpr int kTransitIterations = 4;
// An outage lasts under an hour even for a small dish at C band; three hours
// either side of the transit keep the separation growing monotonically.
constexpr double kEdgeSearchDays = 3.0 / 24;
constexpr double kHalfSecondDays = 0.5 / 86400;

double Wrapped180(double degrees)
{
    // The result lies from -180 up to but not including 180, so a difference in hour angle is
    // taken the short way round.
    double d = std::fmod(degrees, 360.0);
    if (d < -180)
        d += 360;
    else if (d >= 180)
        d -= 360;
    return d;
}

double Separation(double azimuth1, double elevation1, double azimuth2, double elevation2)
{
    const double e1 = qDegreesToRadians(elevation1);
    const double e2 = qDegreesToRadians(elevation2);
    // The difference needs no wrapping: the squared sine of its half is the same for 359 degrees
    // as for 1.
    const double da = qDegreesToRadians(azimuth1 - azimuth2);
    // Haversine: exact for the small angles an outage is about.
    const double s = std::pow(std::sin((e2 - e1) / 2), 2) +
                     std::cos(e1) * std::cos(e2) * std::pow(std::sin(da / 2), 2);
    return qRadiansToDegrees(2 * std::asin(std::sqrt(std::clamp(s, 0.0, 1.0))));
}

double JulianDayOf(const QDateTime& when)
{
    return kJulianDayOfUnixEpoch + when.toMSecsSinceEpoch() / kMsPerDay;
}

QDateTime InZone(double julianDay, const QTimeZone& zone)
{
    const qint64 ms = qint64(std::llround((julianDay - kJulianDayOfUnixEpoch) * kMsPerDay));
    // Adding half a second before the integer division rounds to the nearest second: 1499 ms gives
    // 1000, 1500 ms gives 2000.
    const qint64 second = (ms + 500) / 1000 * 1000;
    return QDateTime::fromMSecsSinceEpoch(second, zone);
}
} // namespace

double SunOutage::Beamwidth(double frequencyGHz, double dishMetres)
{
    // At 12 GHz the wavelength is about 0.025 m, so a 0.8 m dish has a beam of about 2.19 degrees
    // and an outage radius of about 1.36.
    const double wavelength = kSpeedOfLight / (frequencyGHz * kGigahertz);
    return kBeamwidthWavelengths * wavelength / dishMetres;
}

double SunOutage::OutageRadius(double frequencyGHz, double dishMetres)
{
    return Beamwidth(frequencyGHz, dishMetres) / 2 + kSunRadius;
}

SunOutage::SunOutage(double latitude, double longitude, const LookAngles& satellite, double radius)
    : m_latitude(latitude), m_longitude(longitude), m_satellite(satellite), m_radius(radius)
{
    // The satellite's hour angle at the site, from its azimuth and elevation.
    const double phi = qDegreesToRadians(latitude);
    // The satellite stands still over the site, so its hour angle is worked out once. An eastern
    // azimuth makes it negative, matching the sign of the sun's before noon.
    const double az = qDegreesToRadians(satellite.azimuth);
    const double el = qDegreesToRadians(satellite.elevation);
    m_hourAngle = qRadiansToDegrees(
        std::atan2(-std::sin(az) * std::cos(el),
                   std::cos(phi) * std::sin(el) - std::sin(phi) * std::cos(el) * std::cos(az)));
}

double SunOutage::SeparationAt(double julianDay) const
{
    const SunPosition sun = SolarPosition::AtJulianDay(m_latitude, m_longitude, julianDay);
    // Uses the sun's geometric elevation, as the satellite's look angles also leave out
    // refraction.
    return Separation(sun.azimuth, sun.elevation, m_satellite.azimuth, m_satellite.elevation);
}

double SunOutage::Transit(double julianDay) const
{
    // Newton's step on an hour angle that grows by nearly a turn a day.
    for (int i = 0; i < kTransitIterations; ++i) {
        const double hourAngle =
            SolarPosition::AtJulianDay(m_latitude, m_longitude, julianDay).hourAngle;
        // With the satellite at hour angle 30 and the sun at 0, the step is 30 / 360 of a day, or
        // two hours. Wrapping limits a step to half a day, so the search settles on the crossing
        // nearest its starting time.
        julianDay += Wrapped180(m_hourAngle - hourAngle) / kHourAngleDegreesPerDay;
    }
    return julianDay;
}

double SunOutage::Edge(double inside, double outside) const
{
    // Holds inside within the radius and outside beyond it, so the caller must pass a pair that
    // starts that way. The edge may lie before or after the transit, hence the absolute
    // difference; three hours shrink to half a second in 15 halvings.
    while (std::abs(outside - inside) > kHalfSecondDays) {
        const double middle = (inside + outside) / 2;
        if (SeparationAt(middle) <= m_radius)
            inside = middle;
        else
            outside = middle;
    }
    return (inside + outside) / 2;
}

QList<SunOutageWindow> SunOutage::Windows(const QDate& first, const QDate& last,
                                          const QTimeZone& zone) const
{
    QList<SunOutageWindow> windows;
    if (!m_satellite.Visible() || !m_satellite.azimuthDefined || !first.isValid() ||
        !last.isValid() || last < first)
        return windows;
    const QTimeZone clock = zone.isValid() ? zone : QTimeZone::utc();
    const double from = JulianDayOf(QDateTime(first, QTime(0, 0), clock));
    // The midnight after the last day, so that whole day counts and the bound itself is excluded.
    const double to = JulianDayOf(QDateTime(last.addDays(1), QTime(0, 0), clock));
    // From the transit before the first day to the one after the last.
    for (double transit = Transit(from - 1); transit < to + 1; transit = Transit(transit + 1)) {
        // The transit stands for the day's closest approach: if the sun is outside the radius
        // here, there is no edge to search for.
        if (SeparationAt(transit) > m_radius)
            continue;
        SunOutageWindow window;
        const double start = Edge(transit, transit - kEdgeSearchDays);
        const double end = Edge(transit, transit + kEdgeSearchDays);
        // A window belongs to the day it starts on, even when its peak falls after midnight. The
        // loop therefore looks a day beyond both bounds, and this test drops what starts outside
        // them.
        if (start < from || start >= to)
            continue;
        window.start = InZone(start, clock);
        window.peak = InZone(transit, clock);
        window.end = InZone(end, clock);
        window.closest = SeparationAt(transit);
        windows.append(window);
    }
    return windows;
}
