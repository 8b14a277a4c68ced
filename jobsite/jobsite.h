#pragma once

#include "worldmagneticmodel.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

/** The World Magnetic Model's declination at a site on the job's date. */
struct ModelDeclination {
    int modelYear = 0;      // the model's epoch: 2025 for WMM2025
    double declination = 0; // degrees, east positive
    QDate date;             // the job's date it is for
    DeclinationStatus status = DeclinationStatus::Valid;
};

/** The place a job is done at, as the person gave it. */
struct JobSite {
    QString name;
    double latitude = 0;               // degrees, north positive
    double longitude = 0;              // degrees, east positive
    std::optional<double> declination; // magnetic, degrees, east positive
    // Where nothing was typed: the model's, which gives the declination
    // unless the site is too near a magnetic pole for a compass.
    std::optional<ModelDeclination> model = std::nullopt;

    /** As the sheet's header and the Look Angles window's title show it: "51.5074N 0.1278W". */
    QString CoordinatesText() const;
};

/** A latitude and longitude read from a text; error says why when ok is false. */
struct CoordinatesRead {
    bool ok = false;
    double latitude = 0;
    double longitude = 0;
    QString error;
};

/** A single angle read from a text; error says why when ok is false. */
struct AngleRead {
    bool ok = false;
    double degrees = 0;
    QString error;
};

/**
 * Reads a site's coordinates as map apps copy them: "51.5074, -0.1278",
 * "51.5074N 0.1278W", "51°30'26.6"N 0°07'40.1"W", "N 51° 30.444' W 0° 7.668'",
 * or "-33.87 151.21"; latitude first.
 */
class JobSiteParser
{
    Q_DECLARE_TR_FUNCTIONS(JobSite)

public:
    static CoordinatesRead ReadCoordinates(const QString& text);
    /** A magnetic declination, "-1.2", "1.2W" or "1°12'E"; east positive. */
    static AngleRead ReadDeclination(const QString& text);

private:
    enum class Axis { Latitude, Longitude, Declination };
    static AngleRead ReadAngle(const QString& text, Axis axis);
};
