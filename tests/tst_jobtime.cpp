// The job's day and the site's time zone: the forms they are given in, today
// on a zone's clock, and how they are kept with the site.

#include "jobsitesettings.h"
#include "jobtime.h"
#include "jobtimesettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Checks how texts become a day and a time zone, and how the two are stored and read back. The
// table-driven tests get their rows from the matching _data method and hand each text to the
// JobTime parsers or to JobTimeSettings. Storage is shared state: initTestCase points QSettings at
// a temporary directory before anything is saved, and init empties it before each test function
// and data row, so no test depends on what another one saved.
class TestJobTime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void dates_data();
    void dates();
    void zones_data();
    void zones();
    void todayIsTheZones();
    void keptWithTheSite();
    void emptyMeansTodayAndTheComputersZone_data();
    void emptyMeansTodayAndTheComputersZone();

private:
    // Holds the settings written during the run; the directory goes away with the test object.
    QTemporaryDir m_settings;
};

void TestJobTime::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // setPath does not affect QSettings objects that already exist, so this has to come before the
    // first one is made.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestJobTime::init()
{
    // The same organisation and application names as keptWithTheSite reads with; another pair
    // would clear a different store.
    QSettings(QStringLiteral("talvex"), QStringLiteral("talvex")).clear();
}

void TestJobTime::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("ISO") << "2025-03-21" << QDate(2025, 3, 21);
    QTest::newRow("blanks around") << " 2026-10-25\t" << QDate(2026, 10, 25);
    QTest::newRow("29 February of a leap year") << "2028-02-29" << QDate(2028, 2, 29);
    // QDate() is the invalid date, so these rows expect a refusal, not a roll over to 1 March.
    QTest::newRow("29 February of a common year") << "2025-02-29" << QDate();
    QTest::newRow("month 13") << "2025-13-01" << QDate();
    QTest::newRow("one digit month") << "2025-3-21" << QDate();
    QTest::newRow("day first") << "21.03.2025" << QDate();
    // Could be 3 April or 4 March, so it is refused, not guessed at.
    QTest::newRow("slashes") << "03/04/2025" << QDate();
    QTest::newRow("with a time") << "2025-03-21T10:00" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestJobTime::dates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(JobTime::DateFrom(text), date);
}

void TestJobTime::zones_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("id");
    QTest::newRow("IANA name") << "Europe/London" << true << QByteArray("Europe/London");
    QTest::newRow("blanks around")
        << " Australia/Sydney " << true << QByteArray("Australia/Sydney");
    QTest::newRow("UTC") << "UTC" << true << QByteArray("UTC");
    QTest::newRow("an offset") << "UTC+02:00" << true << QByteArray("UTC+02:00");
    // The sign in these names runs against the usual one: Etc/GMT+12 is twelve hours behind UTC.
    QTest::newRow("the database's own name") << "Etc/GMT+12" << true << QByteArray("Etc/GMT+12");
    // Qt would read these as POSIX rules: London at UTC, and 15 hours west.
    QTest::newRow("a POSIX-like word") << "CET1" << false << QByteArray();
    QTest::newRow("a place nobody knows") << "Mars/Olympus" << false << QByteArray();
    QTest::newRow("a word") << "London" << false << QByteArray();
    QTest::newRow("an offset past 14 hours") << "UTC+15:00" << false << QByteArray();
    QTest::newRow("empty") << "" << false << QByteArray();
}

void TestJobTime::zones()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QByteArray, id);
    const QTimeZone zone = JobTime::ZoneFrom(text);
    QCOMPARE(zone.isValid(), valid);
    // Rows that expect no zone carry an empty id only to fill the column.
    if (valid)
        QCOMPARE(zone.id(), id);
}

void TestJobTime::todayIsTheZones()
{
    // 26 hours apart: never the same day, whenever the test runs.
    const QDate east = JobTime::Today(QTimeZone("Pacific/Kiritimati"));
    const QDate west = JobTime::Today(QTimeZone("Etc/GMT+12"));
    QVERIFY(east.isValid() && west.isValid());
    // West 10:00 on the 1st is east 12:00 on the 2nd, one day on; west 23:00 on the 1st is east
    // 01:00 on the 3rd, two days on.
    QVERIFY2(
        west.daysTo(east) == 1 || west.daysTo(east) == 2,
        qPrintable(east.toString(Qt::ISODate) + QLatin1Char(' ') + west.toString(Qt::ISODate)));
}

void TestJobTime::keptWithTheSite()
{
    JobTimeSettings{QStringLiteral("2025-03-21"), QStringLiteral("Africa/Dakar")}.Save();
    // Saving the site keeps the day and zone beside it, and the other way round.
    JobSiteSettings site;
    site.name = QStringLiteral("Roof");
    site.coordinates = QStringLiteral("14.7167, -17.4677");
    site.Save();
    const JobTimeSettings loaded = JobTimeSettings::Load();
    QCOMPARE(loaded.date, QStringLiteral("2025-03-21"));
    QCOMPARE(loaded.zone, QStringLiteral("Africa/Dakar"));
    QCOMPARE(JobSiteSettings::Load().name, QStringLiteral("Roof"));
    QCOMPARE(loaded.Time().date, QDate(2025, 3, 21));
    QCOMPARE(loaded.Time().zone.id(), QByteArray("Africa/Dakar"));
    // Reads the raw keys, so renaming one fails here even if Save and Load still agree with each
    // other.
    QSettings settings(QStringLiteral("talvex"), QStringLiteral("talvex"));
    QCOMPARE(settings.value(QStringLiteral("JobSite/jobDate")).toString(),
             QStringLiteral("2025-03-21"));
    QCOMPARE(settings.value(QStringLiteral("JobSite/timeZone")).toString(),
             QStringLiteral("Africa/Dakar"));
}

void TestJobTime::emptyMeansTodayAndTheComputersZone_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("zone");
    QTest::newRow("nothing kept") << ""
                                  << "";
    // A file edited by hand, or a zone the system no longer has.
    QTest::newRow("texts that no longer read") << "soon"
                                               << "Mars/Olympus";
}

void TestJobTime::emptyMeansTodayAndTheComputersZone()
{
    QFETCH(QString, date);
    QFETCH(QString, zone);
    const JobTime time = JobTimeSettings{date, zone}.Time();
    QCOMPARE(time.zone, QTimeZone::systemTimeZone());
    // The day that stands in is taken on the clock of the zone that stands in.
    QCOMPARE(time.date, JobTime::Today(QTimeZone::systemTimeZone()));
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestJobTime)
#include "tst_jobtime.moc"
