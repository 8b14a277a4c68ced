#include "suncompass.h"

#include "solarposition.h"

#include <cmath>

namespace
{
// Fine enough that the sun never passes an azimuth twice between samples,
// but near the zenith, where it sweeps half the sky in minutes.
constexpr qint64 kSampleMs = 60 * 1000;
// Crossings are found to half a second and given to the second.
constexpr qint64 kPrecisionMs = 500;
constexpr qint64 kSecondMs = 1000;
// An azimuth difference that changes sign across more than this is the
// opposite direction passing, not this one.
constexpr double kOppositeDegrees = 90.0;
// A bisection that closes on more than this from the azimuth closed on the
// sun's jump through the zenith.
constexpr double kCrossingDegrees = 1.0;

double Difference(double azimuth, double target)
{
    double d = std::fmod(azimuth - target, 360.0);
    if (d < -180)
        d += 360;
    else if (d >= 180)
        d -= 360;
    return d;
}

QDateTime LocalMidnight(const QDate& date, const QTimeZone& zone)
{
    // Where the clocks skip midnight, Qt moves to the first time that exists.
    return QDateTime(date, QTime(0, 0), zone);
}
} // namespace

SunCompass::SunCompass(double latitude, double longitude, const QDate& date, const QTimeZone& zone)
    : m_latitude(latitude), m_longitude(longitude), m_zone(zone.isValid() ? zone : QTimeZone::utc())
{
    if (!date.isValid())
        return; // no day, no samples: every azimuth is not reached
    m_start = LocalMidnight(date, m_zone).toMSecsSinceEpoch();
    m_end = LocalMidnight(date.addDays(1), m_zone).toMSecsSinceEpoch();
    const qint64 samples = (m_end - m_start + kSampleMs - 1) / kSampleMs + 1;
    m_azimuths.reserve(samples);
    for (qint64 i = 0; i < samples; ++i)
        m_azimuths.append(AzimuthAt(std::min(m_start + i * kSampleMs, m_end)));
}

double SunCompass::AzimuthAt(qint64 msecs) const
{
    return SolarPosition::At(m_latitude, m_longitude,
                             QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone::utc()))
        .azimuth;
}

qint64 SunCompass::Crossing(qint64 before, qint64 after, double trueAzimuth) const
{
    const bool startsBelow = Difference(AzimuthAt(before), trueAzimuth) < 0;
    while (after - before > kPrecisionMs) {
        const qint64 middle = before + (after - before) / 2;
        if ((Difference(AzimuthAt(middle), trueAzimuth) < 0) == startsBelow)
            before = middle;
        else
            after = middle;
    }
    return before + (after - before) / 2;
}

SunCompassTimes SunCompass::TimesFor(double trueAzimuth) const
{
    SunCompassTimes result;
    for (qsizetype i = 1; i < m_azimuths.size(); ++i) {
        const double d0 = Difference(m_azimuths.at(i - 1), trueAzimuth);
        const double d1 = Difference(m_azimuths.at(i), trueAzimuth);
        if ((d0 < 0) == (d1 < 0))
            continue;
        if (std::abs(d0) > kOppositeDegrees && std::abs(d1) > kOppositeDegrees)
            continue;
        const qint64 before = std::min(m_start + (i - 1) * kSampleMs, m_end);
        const qint64 after = std::min(m_start + i * kSampleMs, m_end);
        const qint64 crossing = Crossing(before, after, trueAzimuth);
        const QDateTime utc = QDateTime::fromMSecsSinceEpoch(crossing, QTimeZone::utc());
        const SunPosition sun = SolarPosition::At(m_latitude, m_longitude, utc);
        if (std::abs(Difference(sun.azimuth, trueAzimuth)) > kCrossingDegrees)
            continue;
        const qint64 second = (crossing + kSecondMs / 2) / kSecondMs * kSecondMs;
        SunAzimuthTime time;
        time.time = QDateTime::fromMSecsSinceEpoch(second, m_zone);
        time.apparentElevation = sun.apparentElevation;
        result.crossings.append(time);
        if (sun.apparentElevation >= kMinimumSunElevation)
            result.times.append(time);
    }
    if (!result.times.isEmpty())
        result.note = SunCompassNote::None;
    else if (!result.crossings.isEmpty())
        result.note = SunCompassNote::TooLow;
    return result;
}
