#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTimeZone>

/** Why the sun gives no compass time for an azimuth on a day. */
enum class SunCompassNote {
    None,       // there is at least one time
    TooLow,     // the sun has the azimuth only below kMinimumSunElevation
    NotReached, // the sun never has the azimuth that day
};

/** An instant at which the sun stands at an azimuth, and how high it then is. */
struct SunAzimuthTime {
    QDateTime time;               // in the job's time zone, to the second
    double apparentElevation = 0; // degrees, as the eye sees it
};

/** The times a day offers for an azimuth. */
struct SunCompassTimes {
    QList<SunAzimuthTime> times;     // the sun high enough for a shadow to read
    QList<SunAzimuthTime> crossings; // every time the sun has the azimuth, day and night
    SunCompassNote note = SunCompassNote::NotReached;
};

/**
 * The sun as a compass: when the sun stands at a satellite's true azimuth, a
 * vertical stick's shadow points straight away from the satellite. For one
 * site and one day (local midnight to midnight in the job's zone, so 23 or 25
 * hours on a day the clocks change) the sun's azimuth is sampled once, then
 * every azimuth asked for is found from those samples by bisection.
 */
class SunCompass
{
public:
    /** Below this the shadow is too long and faint to point with; degrees. */
    static constexpr double kMinimumSunElevation = 5.0;

    /** An invalid zone counts as UTC; an invalid date has no times. */
    SunCompass(double latitude, double longitude, const QDate& date, const QTimeZone& zone);

    /** The times at which the sun's true azimuth equals trueAzimuth (degrees). */
    SunCompassTimes TimesFor(double trueAzimuth) const;

private:
    double AzimuthAt(qint64 msecs) const;
    qint64 Crossing(qint64 before, qint64 after, double trueAzimuth) const;

    double m_latitude = 0;
    double m_longitude = 0;
    QTimeZone m_zone;
    qint64 m_start = 0;       // msecs since the epoch, local midnight
    qint64 m_end = 0;         // the next local midnight
    QList<double> m_azimuths; // one a sample step from m_start
};
