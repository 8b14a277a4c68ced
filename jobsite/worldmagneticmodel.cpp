/*
 * Evaluates a spherical harmonic model of the earth's magnetic field and reads its coefficients
 * from text. FromCof accepts a table only when it is complete and well formed, and Builtin runs it
 * once on the compiled-in resource and keeps the result. Declination turns a date into a decimal
 * year for DeclinationAt, which converts the site to geocentric coordinates, builds the Legendre
 * functions, sums the field's north, east and down parts, and turns them back to the site's own
 * horizontal. The coefficient arrays and the Legendre tables share the layout given by Index.
 */
#include "worldmagneticmodel.h"

#include <QFile>
#include <QList>
#include <QtMath>

#include <array>
#include <cmath>

namespace
{
// WGS84, in km.
constexpr double kSemiMajorAxis = 6378.137;
constexpr double kFlattening = 1 / 298.257223563;
// The square of the ellipse's first eccentricity, about 0.00669.
constexpr double kEccentricitySquared = kFlattening * (2 - kFlattening);
// The geomagnetic reference radius the coefficients are scaled to.
constexpr double kReferenceRadius = 6371.2;
// Below this the model's makers call the compass unreliable.
constexpr double kUnreliableHorizontalIntensity = 2000.0;
// cos(latitude) at which a site counts as a geographic pole.
constexpr double kPoleCosine = 1e-10;
// Degree, order, two coefficients and the yearly change of both.
constexpr int kCoefficientFields = 6;

const char kBuiltinResource[] = ":/jobsite/WMM.COF";

bool IsEndMarker(const QByteArray& line)
{
    return line.startsWith("9999");
}
} // namespace

std::optional<WorldMagneticModel> WorldMagneticModel::FromCof(const QByteArray& text,
                                                              QString* error)
{
    // Gives the parse steps one exit that stores the reason, if the caller passed somewhere to put
    // it, and yields no model.
    const auto fail = [error](const QString& why) -> std::optional<WorldMagneticModel> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty())
        return fail(QStringLiteral("empty"));
    WorldMagneticModel model;
    // simplified() trims the ends, a carriage return included, and joins runs of blanks, so
    // splitting on one space yields no empty fields between columns.
    const QList<QByteArray> head = lines.first().simplified().split(' ');
    bool epochOk = false;
    model.m_epoch = head.value(0).toDouble(&epochOk);
    if (!epochOk || head.size() < 2 || !std::isfinite(model.m_epoch))
        return fail(QStringLiteral("line 1: no epoch and model name"));
    model.m_name = QString::fromLatin1(head.at(1));

    // Kept apart from the coefficients because 0 is a valid value and cannot mark a gap. It
    // catches both repeated and absent pairs.
    QList<bool> seen(kCount, false);
    bool ended = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).simplified();
        if (line.isEmpty())
            continue;
        // Reading stops here, so whatever follows the end marker is ignored.
        if (IsEndMarker(line)) {
            ended = true;
            break;
        }
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != kCoefficientFields)
            return fail(QStringLiteral("line %1: %2 fields, not 6").arg(i + 1).arg(fields.size()));
        bool nOk = false;
        bool mOk = false;
        const int n = fields.at(0).toInt(&nOk);
        const int m = fields.at(1).toInt(&mOk);
        // Must come before Index(n, m) is used, since the result addresses fixed-size tables. An
        // order above its degree has no place in the triangle.
        if (!nOk || !mOk || n < 1 || n > kMaxDegree || m < 0 || m > n)
            return fail(QStringLiteral("line %1: no degree and order").arg(i + 1));
        std::array<double, 4> values{};
        for (int k = 0; k < 4; ++k) {
            bool ok = false;
            values[k] = fields.at(2 + k).toDouble(&ok);
            if (!ok || !std::isfinite(values[k]))
                return fail(QStringLiteral("line %1: not a number").arg(i + 1));
        }
        const int index = Index(n, m);
        if (seen[index])
            return fail(QStringLiteral("line %1: %2 %3 twice").arg(i + 1).arg(n).arg(m));
        seen[index] = true;
        model.m_g[index] = values[0];
        model.m_h[index] = values[1];
        model.m_gDot[index] = values[2];
        model.m_hDot[index] = values[3];
    }
    // Without the marker the text may have been cut short, so it is refused even if the lines read
    // so far were good.
    if (!ended)
        return fail(QStringLiteral("no end line"));
    for (int n = 1; n <= kMaxDegree; ++n)
        for (int m = 0; m <= n; ++m)
            if (!seen[Index(n, m)])
                return fail(QStringLiteral("no coefficients for %1 %2").arg(n).arg(m));
    return model;
}

const WorldMagneticModel& WorldMagneticModel::Builtin()
{
    // Initialised on the first call, once even when threads race for it. qFatal ends the program,
    // so the dereference below is reached only with a model.
    static const WorldMagneticModel model = [] {
        QFile file(QString::fromLatin1(kBuiltinResource));
        // The resource is compiled in; failing to read it is a broken build.
        if (!file.open(QIODevice::ReadOnly))
            qFatal("The built-in magnetic model %s is missing", kBuiltinResource);
        QString error;
        const std::optional<WorldMagneticModel> read = FromCof(file.readAll(), &error);
        if (!read)
            qFatal("The built-in magnetic model is unreadable: %s", qPrintable(error));
        return *read;
    }();
    return model;
}

double WorldMagneticModel::DecimalYear(const QDate& date)
{
    // 1 January gives the bare year; 2 July 2025 is day 183, so 182 / 365 makes it about
    // 2025.4986.
    return date.year() + (date.dayOfYear() - 1) / double(date.daysInYear());
}

MagneticDeclination WorldMagneticModel::Declination(double latitude, double longitude,
                                                    const QDate& date, double heightKm) const
{
    return DeclinationAt(latitude, longitude, DecimalYear(date), heightKm);
}

MagneticDeclination WorldMagneticModel::DeclinationAt(double latitude, double longitude,
                                                      double decimalYear, double heightKm) const
{
    // Geodetic to geocentric spherical coordinates on the ellipsoid.
    const double phi = qDegreesToRadians(latitude);
    const double lambda = qDegreesToRadians(longitude);
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    // The ellipsoid's radius of curvature across the meridian. From it, p is the distance from the
    // earth's axis and z the height above the equator's plane.
    const double primeVertical =
        kSemiMajorAxis / std::sqrt(1 - kEccentricitySquared * sinPhi * sinPhi);
    const double p = (primeVertical + heightKm) * cosPhi;
    const double z = (primeVertical * (1 - kEccentricitySquared) + heightKm) * sinPhi;
    const double r = std::hypot(p, z);
    // Geocentric latitude, measured at the earth's centre. At sea level a geodetic 45 becomes
    // about 44.81.
    const double phiPrime = std::asin(z / r);

    // Colatitude's cosine and sine for the Legendre functions.
    const double cosTheta = std::sin(phiPrime);
    // The east component is divided by this at the end, so the floor keeps a site at a geographic
    // pole from dividing by 0.
    const double sinTheta = std::max(std::cos(phiPrime), kPoleCosine);

    // Schmidt semi-normalised associated Legendre functions and their
    // derivatives in colatitude.
    std::array<double, kCount> pnm{};
    std::array<double, kCount> dpnm{};
    pnm[Index(0, 0)] = 1;
    dpnm[Index(0, 0)] = 0;
    // Degrees must rise in order, as each is built from the one or two before it.
    for (int n = 1; n <= kMaxDegree; ++n) {
        for (int m = 0; m <= n; ++m) {
            const int k = Index(n, m);
            if (n == m) {
                // The general factor would give the square root of 1/2 for degree 1, where
                // Schmidt's scaling needs 1. Degree 2 gets the square root of 3/4.
                const double factor = n == 1 ? 1.0 : std::sqrt((2.0 * n - 1) / (2.0 * n));
                const int prev = Index(n - 1, n - 1);
                pnm[k] = factor * sinTheta * pnm[prev];
                dpnm[k] = factor * (sinTheta * dpnm[prev] + cosTheta * pnm[prev]);
            } else {
                const double root = std::sqrt(double(n * n - m * m));
                const int prev = Index(n - 1, m);
                double value = (2.0 * n - 1) * cosTheta * pnm[prev];
                // The product rule on the line above, where the derivative of cosTheta is
                // -sinTheta.
                double derivative = (2.0 * n - 1) * (cosTheta * dpnm[prev] - sinTheta * pnm[prev]);
                // When the order is one less than the degree there is no entry two degrees back,
                // and Index would point outside the triangle.
                if (n - 2 >= m) {
                    const double back = std::sqrt(double((n - 1) * (n - 1) - m * m));
                    value -= back * pnm[Index(n - 2, m)];
                    derivative -= back * dpnm[Index(n - 2, m)];
                }
                // For degree 2, order 0 this gives (3 cosTheta^2 - 1) / 2, the familiar Legendre
                // polynomial.
                pnm[k] = value / root;
                dpnm[k] = derivative / root;
            }
        }
    }

    // Years since the epoch, negative before it; the coefficients are carried along linearly at
    // their yearly rates.
    const double dt = decimalYear - m_epoch;
    double north = 0; // X', along the geocentric meridian
    double east = 0;  // Y'
    double down = 0;  // Z'
    const double ratio = kReferenceRadius / r;
    double ratioPower = ratio * ratio; // (a/r)^(n+2), starting at n = 0
    for (int n = 1; n <= kMaxDegree; ++n) {
        // Multiplied before use, so degree 1 gets the cube of the ratio and higher degrees fade
        // faster with height.
        ratioPower *= ratio;
        for (int m = 0; m <= n; ++m) {
            const int k = Index(n, m);
            const double g = m_g[k] + dt * m_gDot[k];
            const double h = m_h[k] + dt * m_hDot[k];
            const double cosM = std::cos(m * lambda);
            const double sinM = std::sin(m * lambda);
            const double cosPart = g * cosM + h * sinM;
            north += ratioPower * cosPart * dpnm[k];
            // The factor m removes order 0, which is the same at all longitudes and so has no east
            // part.
            east += ratioPower * m * (g * sinM - h * cosM) * pnm[k];
            down -= (n + 1) * ratioPower * cosPart * pnm[k];
        }
    }
    east /= sinTheta;

    // Back from the geocentric to the geodetic frame: a turn about east.
    const double tilt = phiPrime - phi;
    // North and down mix through the small angle between the two latitudes. East is the axis of
    // the turn and stays as it is.
    const double x = north * std::cos(tilt) - down * std::sin(tilt);
    const double y = east;

    MagneticDeclination result;
    // atan2 keeps the quadrant: equal north and east parts give 45 degrees, and a field pointing
    // west gives a negative declination.
    result.declination = qRadiansToDegrees(std::atan2(y, x));
    result.horizontalIntensity = std::hypot(x, y);
    result.decimalYear = decimalYear;
    // Both ends of the period count as valid. The date is tested first, so a weak horizontal field
    // outside the period is reported as out of date; the declination is filled in whatever the
    // status.
    if (decimalYear < m_epoch || decimalYear > ValidUntil())
        result.status = DeclinationStatus::ModelOutOfDate;
    else if (result.horizontalIntensity < kUnreliableHorizontalIntensity)
        result.status = DeclinationStatus::NearMagneticPole;
    return result;
}
