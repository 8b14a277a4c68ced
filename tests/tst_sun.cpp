// The sun: its position, and the times it stands at a satellite's azimuth,
// against tables made with an independent ephemeris
// (data/make_sun_reference.py, PyEphem) at 8 sites over a year.

#include "lookangles.h"
#include "referencetable.h"
#include "solarposition.h"
#include "suncompass.h"

#include <QTest>

#include <cmath>

class TestSun : public QObject
{
    Q_OBJECT

private slots:
    void positions_data();
    void positions();
    void azimuthTimes_data();
    void azimuthTimes();
    void compassDayIsTheLocalDay_data();
    void compassDayIsTheLocalDay();
    void noDateNoTimes();
    void worstDifferences();

private:
    double m_worstAzimuth = 0;
    double m_worstElevation = 0;
    double m_worstTimeSeconds = 0;
};

namespace
{
constexpr double kAngleTolerance = 0.1; // degrees
constexpr qint64 kTimeTolerance = 60;   // seconds
// Near the zenith a tiny error turns the azimuth far; there it is not compared.
constexpr double kZenithElevation = 89.0;
// The two ephemerides' airs differ below the horizon: apparent elevations
// are compared only above it.
constexpr double kLowestApparentCompared = 0.0;
// The sun's fastest motion across the sky, degrees a minute.
constexpr double kSunDegreesPerMinute = 0.25;
// An azimuth turning slower than this (degrees a minute) fixes no minute.
constexpr double kTurningAzimuth = 0.1;
// A crossing this near the 5 degree limit may fall either side of it.
constexpr double kLimitMargin = 0.1;

double AngleBetween(double a, double b)
{
    return std::abs(std::remainder(a - b, 360.0));
}

struct Reference {
    QDateTime time;
    double elevation = 0;
    double azimuthRate = 0; // degrees a minute
};
} // namespace

Q_DECLARE_METATYPE(QList<Reference>)

void TestSun::positions_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<double>("elevation");
    QTest::addColumn<double>("apparentElevation");
    const auto rows = ReadReferenceTable("sun-positions.csv", "site,latitude,longitude,utc,azimuth,"
                                                              "elevation,apparent_elevation");
    QCOMPARE(rows.size(), 8 * 12 * 8);
    for (const auto& f : rows)
        QTest::addRow("%s %s", f[0].constData(), f[3].constData())
            << f[1].toDouble() << f[2].toDouble() << ReadReferenceTime(f[3]) << f[4].toDouble()
            << f[5].toDouble() << f[6].toDouble();
}

void TestSun::positions()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QDateTime, when);
    QFETCH(double, azimuth);
    QFETCH(double, elevation);
    QFETCH(double, apparentElevation);
    QVERIFY(when.isValid());
    const SunPosition sun = SolarPosition::At(latitude, longitude, when);
    const double elevationOff = std::abs(sun.elevation - elevation);
    QVERIFY2(
        elevationOff <= kAngleTolerance,
        qPrintable(QStringLiteral("elevation %1, expected %2").arg(sun.elevation).arg(elevation)));
    m_worstElevation = std::max(m_worstElevation, elevationOff);
    if (elevation < kZenithElevation) {
        const double azimuthOff = AngleBetween(sun.azimuth, azimuth);
        QVERIFY2(
            azimuthOff <= kAngleTolerance,
            qPrintable(QStringLiteral("azimuth %1, expected %2").arg(sun.azimuth).arg(azimuth)));
        m_worstAzimuth = std::max(m_worstAzimuth, azimuthOff);
    }
    if (apparentElevation > kLowestApparentCompared) {
        const double off = std::abs(sun.apparentElevation - apparentElevation);
        QVERIFY2(off <= kAngleTolerance,
                 qPrintable(QStringLiteral("apparent elevation %1, expected %2")
                                .arg(sun.apparentElevation)
                                .arg(apparentElevation)));
        m_worstElevation = std::max(m_worstElevation, off);
    }
}

void TestSun::azimuthTimes_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("position"); // 0 for an azimuth that is no satellite's
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<QList<Reference>>("crossings");
    const auto rows = ReadReferenceTable(
        "sun-azimuth-times.csv", "site,latitude,longitude,zone,date,position,azimuth,times");
    QVERIFY(rows.size() > 300);
    for (const auto& f : rows) {
        QList<Reference> crossings;
        for (const QByteArray& cell : f[7].split(' ')) {
            if (cell.isEmpty())
                continue;
            const QList<QByteArray> parts = cell.split('@');
            crossings.append(
                {ReadReferenceTime(parts[0]), parts[1].toDouble(), parts[2].toDouble()});
        }
        QTest::addRow("%s %s %s %s", f[0].constData(), f[4].constData(),
                      f[5].isEmpty() ? "azimuth" : "satellite", f[6].constData())
            << f[1].toDouble() << f[2].toDouble() << f[3]
            << QDate::fromString(QString::fromLatin1(f[4]), Qt::ISODate) << f[5].toInt()
            << f[6].toDouble() << crossings;
    }
}

void TestSun::azimuthTimes()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QByteArray, zone);
    QFETCH(QDate, date);
    QFETCH(int, position);
    QFETCH(double, azimuth);
    QFETCH(QList<Reference>, crossings);
    const QTimeZone timeZone(zone);
    QVERIFY2(timeZone.isValid(), zone.constData());
    if (position != 0)
        QVERIFY(std::abs(ComputeLookAngles(latitude, longitude, position).azimuth - azimuth) <
                1e-3);

    const SunCompassTimes found = SunCompass(latitude, longitude, date, timeZone).TimesFor(azimuth);
    QCOMPARE(found.crossings.size(), crossings.size());
    bool anyHigh = false;
    bool anyNearLimit = false;
    for (qsizetype i = 0; i < crossings.size(); ++i) {
        const SunAzimuthTime& time = found.crossings.at(i);
        const Reference& expected = crossings.at(i);
        // Within a minute; where the sun's azimuth hardly turns (at the
        // equator near an equinox it stays east all morning) a minute means
        // little, and within 0.1 degree of the sun's azimuth is the measure.
        const qint64 off = std::abs(time.time.secsTo(expected.time));
        const double azimuthOff = off * expected.azimuthRate / 60;
        QVERIFY2(off <= kTimeTolerance || azimuthOff <= kAngleTolerance,
                 qPrintable(QStringLiteral("%1, expected %2")
                                .arg(time.time.toString(Qt::ISODate),
                                     expected.time.toString(Qt::ISODate))));
        if (expected.azimuthRate >= kTurningAzimuth)
            m_worstTimeSeconds = std::max(m_worstTimeSeconds, double(off));
        // On the site's clock in the job's zone, as the reference gives it.
        QCOMPARE(time.time.timeZone(), timeZone);
        QCOMPARE(time.time.offsetFromUtc(), expected.time.offsetFromUtc());
        QCOMPARE(time.time.date(), date);
        if (expected.elevation > kLowestApparentCompared) {
            // The sun climbs at most a quarter of a degree a minute.
            const double climb = kSunDegreesPerMinute * off / 60;
            QVERIFY2(std::abs(time.apparentElevation - expected.elevation) <=
                         kAngleTolerance + climb,
                     qPrintable(QString::number(time.apparentElevation)));
        }
        const double aboveLimit = expected.elevation - SunCompass::kMinimumSunElevation;
        if (std::abs(aboveLimit) < kLimitMargin) {
            anyNearLimit = true;
            continue;
        }
        anyHigh = anyHigh || aboveLimit > 0;
        const bool listed =
            std::any_of(found.times.begin(), found.times.end(),
                        [&](const SunAzimuthTime& t) { return t.time == time.time; });
        QCOMPARE(listed, aboveLimit > 0);
    }
    if (anyNearLimit)
        return;
    const SunCompassNote note = anyHigh               ? SunCompassNote::None
                                : crossings.isEmpty() ? SunCompassNote::NotReached
                                                      : SunCompassNote::TooLow;
    QCOMPARE(found.note, note);
}

void TestSun::compassDayIsTheLocalDay_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDateTime>("sunAt");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("note");
    // The day the clocks go back has 25 hours: its last runs to 23:59 GMT.
    QTest::newRow("the last hour of a 25-hour day")
        << QDate(2025, 10, 26) << QDateTime(QDate(2025, 10, 26), QTime(23, 30), QTimeZone::utc())
        << true << int(SunCompassNote::TooLow);
    // The day they go forward has 23: 23:30 UTC is already the next day, and
    // the sun last had that azimuth at 23:30 GMT the day before.
    QTest::newRow("past the end of a 23-hour day")
        << QDate(2025, 3, 30) << QDateTime(QDate(2025, 3, 30), QTime(23, 30), QTimeZone::utc())
        << false << int(SunCompassNote::NotReached);
    QTest::newRow("the first hour of a 23-hour day")
        << QDate(2025, 3, 30) << QDateTime(QDate(2025, 3, 30), QTime(0, 30), QTimeZone::utc())
        << true << int(SunCompassNote::TooLow);
}

void TestSun::compassDayIsTheLocalDay()
{
    QFETCH(QDate, date);
    QFETCH(QDateTime, sunAt);
    QFETCH(bool, found);
    QFETCH(int, note);
    const QTimeZone london("Europe/London");
    const double azimuth = SolarPosition::At(51.5074, -0.1278, sunAt).azimuth;
    const SunCompassTimes times = SunCompass(51.5074, -0.1278, date, london).TimesFor(azimuth);
    const bool near =
        std::any_of(times.crossings.begin(), times.crossings.end(),
                    [&](const SunAzimuthTime& t) { return std::abs(t.time.secsTo(sunAt)) <= 1; });
    QCOMPARE(near, found);
    for (const SunAzimuthTime& t : times.crossings)
        QCOMPARE(t.time.date(), date);
    // At night: the sun too low for a shadow, or not at that azimuth at all.
    QCOMPARE(int(times.note), note);
}

void TestSun::noDateNoTimes()
{
    const SunCompassTimes times =
        SunCompass(51.5, -0.13, QDate(), QTimeZone("Europe/London")).TimesFor(180);
    QVERIFY(times.crossings.isEmpty());
    QCOMPARE(times.note, SunCompassNote::NotReached);
    // A zone that is not one counts as UTC: noon's sun in London is due south then.
    const SunCompassTimes utc = SunCompass(51.5, 0, QDate(2025, 6, 21), QTimeZone()).TimesFor(180);
    QCOMPARE(utc.times.size(), 1);
    QCOMPARE(utc.times.first().time.offsetFromUtc(), 0);
    QCOMPARE(utc.times.first().time.time().hour(), 12);
}

void TestSun::worstDifferences()
{
    // Not a check: the figures the tables were met with, for the record.
    qInfo("worst sun azimuth %.4f deg, elevation %.4f deg, azimuth time %.0f s", m_worstAzimuth,
          m_worstElevation, m_worstTimeSeconds);
}

QTEST_GUILESS_MAIN(TestSun)
#include "tst_sun.moc"
