#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

/** How far a declination from the model can be trusted. */
enum class DeclinationStatus {
    Valid,            // within the years the model was made for
    ModelOutOfDate,   // the date lies outside them: the value is extrapolated
    NearMagneticPole, // the horizontal field is too weak for a compass to point
};

/** The magnetic field's direction at a place on a date, degrees east positive. */
struct MagneticDeclination {
    double declination = 0;         // degrees, east of true north positive
    double horizontalIntensity = 0; // nT; a compass needs it well above zero
    double decimalYear = 0;         // the date as the model reads it
    DeclinationStatus status = DeclinationStatus::Valid;
};

/**
 * The World Magnetic Model: a spherical-harmonic expansion of the main field
 * with a linear secular variation, evaluated at a geodetic place on the WGS84
 * ellipsoid. The coefficients are read from the model's COF file; the built-in
 * one is WMM2025, compiled in as a resource.
 */
class WorldMagneticModel
{
public:
    static constexpr int kMaxDegree = 12;

    /** Reads a COF text; nothing when a line is malformed or a coefficient is missing. */
    static std::optional<WorldMagneticModel> FromCof(const QByteArray& text,
                                                     QString* error = nullptr);
    /** The model the program ships: WMM2025. */
    static const WorldMagneticModel& Builtin();

    QString Name() const { return m_name; }
    double Epoch() const { return m_epoch; }
    /** The last year the model is made for: five years after its epoch. */
    double ValidUntil() const { return m_epoch + kValidYears; }

    /**
     * The declination at a site (geodetic latitude north positive, longitude
     * east positive, degrees; height above the ellipsoid in km) on a date.
     */
    MagneticDeclination Declination(double latitude, double longitude, const QDate& date,
                                    double heightKm = 0) const;
    MagneticDeclination DeclinationAt(double latitude, double longitude, double decimalYear,
                                      double heightKm = 0) const;

    /** The year with the elapsed part of it: 1 January is .0, 1 July 2028 is 182/366 on. */
    static double DecimalYear(const QDate& date);

private:
    static constexpr double kValidYears = 5.0;
    static constexpr int kCount = (kMaxDegree + 1) * (kMaxDegree + 2) / 2;
    static int Index(int n, int m) { return n * (n + 1) / 2 + m; }

    QString m_name;
    double m_epoch = 0;
    QList<double> m_g = QList<double>(kCount, 0.0);
    QList<double> m_h = QList<double>(kCount, 0.0);
    QList<double> m_gDot = QList<double>(kCount, 0.0);
    QList<double> m_hDot = QList<double>(kCount, 0.0);
};
