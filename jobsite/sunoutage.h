#pragma once

#include "lookangles.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTimeZone>

/** A spell in which the sun stands behind a satellite, as the dish sees it. */
struct SunOutageWindow {
    QDateTime start; // in the job's time zone, to the second
    QDateTime peak;  // the sun nearest the satellite
    QDateTime end;
    double closest = 0; // degrees between the sun's centre and the satellite at the peak
};

/**
 * Sun outage: twice a year, around the equinoxes, the sun passes behind the
 * geostationary arc, and for some minutes a day its noise drowns a
 * satellite's signal. That lasts while the sun's centre is within half the
 * dish's beamwidth plus the sun's own radius of the satellite. The sun is
 * nearest a fixed direction when it crosses that direction's hour circle, so
 * each day the search needs one crossing and the two edges around it.
 */
class SunOutage
{
public:
    /** The sun's radius as it appears, in degrees. */
    static constexpr double kSunRadius = 0.27;
    /** The dish a job assumes unless told: 80 cm. */
    static constexpr double kDefaultDishMetres = 0.8;

    /** The half-power beamwidth of a dish, about 70 wavelengths over the diameter; degrees. */
    static double Beamwidth(double frequencyGHz, double dishMetres);
    /** How near the sun's centre must come for an outage: half the beamwidth plus the sun's radius.
     */
    static double OutageRadius(double frequencyGHz, double dishMetres);

    /** For a site (degrees, north and east positive) and a satellite's look angles from it. */
    SunOutage(double latitude, double longitude, const LookAngles& satellite, double radius);

    /**
     * Every window that starts on a day from first to last, inclusive, in the
     * zone (UTC for an invalid one); none when the satellite is below the
     * horizon.
     */
    QList<SunOutageWindow> Windows(const QDate& first, const QDate& last,
                                   const QTimeZone& zone) const;

    /** The angle between the sun's centre and the satellite at an instant; degrees. */
    double SeparationAt(double julianDay) const;

private:
    double Transit(double julianDay) const;
    double Edge(double inside, double outside) const;

    double m_latitude = 0;
    double m_longitude = 0;
    LookAngles m_satellite;
    double m_radius = 0;
    double m_hourAngle = 0; // the satellite's, degrees, positive west
};
