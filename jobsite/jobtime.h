#pragma once

#include <QDate>
#include <QString>
#include <QTimeZone>

/**
 * The day a job is done and the clock of the site: declination, sun times and
 * outages are for that day, told in that zone.
 */
struct JobTime {
    QDate date;
    QTimeZone zone;

    /** Today on the zone's clock: a job without a date is today's there. */
    static QDate Today(const QTimeZone& zone);
    /** A date as YYYY-MM-DD; invalid for anything else. */
    static QDate DateFrom(const QString& text);
    /**
     * A zone QTimeZone knows, by its IANA name ("Europe/London") or as
     * "UTC" or "UTC+02:00"; invalid for anything else.
     */
    static QTimeZone ZoneFrom(const QString& text);
};
