// talvex-sat sheet: the job sheet of a list as a PDF and a CSV, read back
// with pdftotext and against talvex-sat dump.

#include "testfiles.h"

#include "jobsite.h"
#include "jobtime.h"
#include "lookangles.h"
#include "orbitalposition.h"
#include "sitedeclination.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace
{

// The -1 stands until a program has ended by itself, so a run that failed matches none of the exit
// codes expected here, which are 0, 1 and 2.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end and collects both output channels. The settings are NAME=value texts
// put on top of the test's own environment; they can add or replace a variable but not remove one.
Run Execute(const QString& program, const QStringList& arguments,
            const QStringList& environment = {})
{
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : environment)
        variables.insert(setting.section(QLatin1Char('='), 0, 0),
                         setting.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(variables);
    process.start(program, arguments);
    // This is false both when the program could not be started and when it takes longer than 60
    // seconds. The caller then gets the default Run with exit code -1 and no output.
    if (!process.waitForFinished(60000))
        return {};
    // After a crash the exit code means nothing, so -1 replaces it.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// Runs the built talvex-sat as a process of its own, so the tests see what a user sees: exit code,
// output, error text and files.
Run Sat(const QStringList& arguments, const QStringList& environment = {})
{
    return Execute(QStringLiteral(TALVEX_SAT_PATH), arguments, environment);
}

/** The text of a PDF, pages parted by form feeds; empty when pdftotext failed. */
QString PdfText(const QString& path)
{
    // The layout option keeps the columns of a table row on one line, which the row patterns in
    // the tests rely on. The lone dash sends the text to standard output, where Execute collects
    // it.
    const Run run = Execute(QStringLiteral("pdftotext"),
                            {QStringLiteral("-layout"), path, QStringLiteral("-")});
    return run.exitCode == 0 ? QString::fromUtf8(run.out) : QString();
}

int PdfPages(const QString& text)
{
    // pdftotext ends a page with a form feed, so their number is the number of pages. The empty
    // text of a failed conversion counts as 0 pages, which is why the tests also ask for at least
    // 1.
    return int(text.count(QLatin1Char('\f')));
}

// RFC 4180: fields in quotes may hold commas, quotes (doubled) and line breaks.
QList<QStringList> ReadCsv(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // True between an opening quote and its closing one. Commas and line breaks are then part of
    // the field instead of ending it.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Looks one character ahead: two quotes in a row inside a quoted field stand for one,
            // and the second is skipped. The field "Office, ""Ka""" is read as Office, "Ka" with
            // its comma kept.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row.append(field);
            field.clear();
        } else if (c == QLatin1Char('\r')) {
            // Skipped outside quotes, so that a line ending in CR and LF ends its row once, at the
            // LF.
            continue;
        } else if (c == QLatin1Char('\n')) {
            // A row is stored when its line break is reached, so text after the last line break is
            // not returned. The field before the break is added even if it is empty: "a," gives
            // two fields.
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    return rows;
}

constexpr int kMeterSatellites = 64;

// Names of up to 32 bytes, with a comma, quotes and the letters a PDF likes
// to join ("ffi").
QByteArray SatelliteName(int i)
{
    // The names count from one as the sheet does: i = 0 gives Sat 1 Office, "Ka" band ffi.
    QByteArray name = "Sat " + QByteArray::number(i + 1);
    if (i % 4 == 0)
        name += " Office, \"Ka\" band ffi";
    else if (i % 4 == 1)
        name += " Hot Bird 13F/13G long name x";
    // For i = 1 the text has 34 characters and loses its final " x" here. The letters are plain
    // ASCII, so cutting by bytes splits no character, and the tests build their expected names
    // through this same function.
    return name.left(32);
}

// All round the circle, in tenths of a degree, West negative.
int SatellitePosition(int i)
{
    // Steps of 5.3 degrees: i = 33 is 174.9 East, while i = 34 is 1802, past the half circle, and
    // becomes -1798. The last, i = 63, is 3339 or -261. No two satellites share a position.
    return CanonicalPosition(i * 53);
}

// The most a meter holds.
QByteArray SixtyFourSatellites()
{
    QByteArray bytes;
    for (int i = 0; i < kMeterSatellites; ++i) {
        QList<QByteArray> records;
        // One to three transponders, in turn. The frequencies start 3 MHz apart from one satellite
        // to the next, so none is used twice: i = 2 gets 10706 H, 10707 V and 10708 H, which
        // transpondersOnRequest looks for.
        for (int k = 0; k <= i % 3; ++k)
            records.append(Record(10700u + std::uint32_t(i * 3 + k), 27500, k % 2 ? 'V' : 'H'));
        HeaderBuilder header;
        // Turns the signed position back into the file's count: -1798 is written as 1802, and 1749
        // stays as it is.
        const int position = SatellitePosition(i);
        // The file counts West down from 3600.
        header.Name(SatelliteName(i)).Longitude(position < 0 ? position + 3600 : position);
        // Applies to the satellites numbered 1, 6, 11 and so on. csvReadsBackAsTheDump uses the
        // same i % 5 to expect Port 2, so the two conditions must change together.
        if (i % 5 == 0)
            header.Byte(38, 1).Byte(39, 2); // DiSEqC1.0, a port
        bytes += Block(header, records);
    }
    return bytes;
}

} // namespace

// initTestCase writes one list of 64 satellites, and the tests run talvex-sat on it, then read the
// PDF or CSV back. Expected values come from the dump command or from the same look angle and
// declination functions, called here with the same site and date. The tests share m_dir and
// m_list, and none of them rewrites the list; those that need another one write it under its own
// name.
class TestJobSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfHasEveryNameAndAngleOnTwoPages();
    void pageSizeFollowsTheLocale_data();
    void pageSizeFollowsTheLocale();
    void csvReadsBackAsTheDump();
    void transpondersOnRequest();
    void siteForms_data();
    void siteForms();
    void badInputWritesNothing_data();
    void badInputWritesNothing();
    void jobDateAndZone_data();
    void jobDateAndZone();
    void noPlatformNoiseWithoutARuntimeFolder();
    void declinationOnTheSheet_data();
    void declinationOnTheSheet();
    void azimuthsAndSingleOscillators_data();
    void azimuthsAndSingleOscillators();

private:
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Holds the lists and the sheets, and is deleted with the test object.
    QTemporaryDir m_dir;
    QString m_list;
};

void TestJobSheet::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_list = Path(QStringLiteral("job.SAT"));
    QVERIFY(WriteFile(m_list, SixtyFourSatellites()));
    // Asked once up front: a failure here skips the tests with a clear message. Without it, a
    // missing tool would show up as empty PDF texts in one test after another.
    QVERIFY2(Execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}).exitCode == 0,
             "pdftotext (Debian's poppler-utils) is needed to read the sheets back");
}

void TestJobSheet::pdfHasEveryNameAndAngleOnTwoPages()
{
    const QString pdf = Path(QStringLiteral("sheet.pdf"));
    const Run run = Sat({QStringLiteral("sheet"), m_list, QStringLiteral("-o"), pdf,
                         QStringLiteral("--site"), QStringLiteral("51.5074,-0.1278")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    const QString text = PdfText(pdf);
    QVERIFY2(PdfPages(text) >= 1 && PdfPages(text) <= 2,
             qPrintable(QString::number(PdfPages(text))));
    QVERIFY(text.contains(QLatin1String("job.SAT")));
    QVERIFY(text.contains(QLatin1String("51.5074N 0.1278W")));
    // The findings column: London does not see the far side of the arc.
    QVERIFY(text.contains(QLatin1String("not-visible")));
    // Each row as one line of the layout: its name, then its three angles in
    // order. With the findings column the font is smaller, and pdftotext may
    // read the gap after a long name as a single space.
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Without a declination given, the model's for today.
    const double declination =
        SiteDeclination::FromModel(51.5074, -0.1278, JobTime::Today(QTimeZone::systemTimeZone()))
            .declination;
    // Looks for each satellite by its full row, so an angle printed beside the wrong name fails,
    // and not just one that is missing.
    for (int i = 0; i < kMeterSatellites; ++i) {
        const int position = SatellitePosition(i);
        const LookAngles angles = ComputeLookAngles(51.5074, -0.1278, position);
        // The angles are elevation, true azimuth, magnetic azimuth and skew. The name is escaped
        // because it is free text inside a pattern. The space after it matters as well: "Sat 3 "
        // must not be found in the row of Sat 30. The .* parts pass over the columns that are not
        // checked here.
        const QString expected =
            QStringLiteral("%1 .*%2 .* %3 +%4 +%5 +%6")
                .arg(QRegularExpression::escape(QString::fromLatin1(SatelliteName(i))),
                     PositionText(position), AngleText(angles.elevation),
                     AzimuthText(angles.azimuth),
                     AzimuthText(MagneticAzimuth(angles.azimuth, declination)),
                     AngleText(angles.skew));
        const QRegularExpression row(expected);
        // Rows may stand on either page, so one matching line anywhere is enough. On failure the
        // pattern itself is shown, which names the satellite.
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [&row](const QString& line) { return row.match(line).hasMatch(); }),
                 qPrintable(expected));
    }
}

void TestJobSheet::pageSizeFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("size");
    QTest::newRow("United States") << "en_US.UTF-8"
                                   << "letter";
    QTest::newRow("Germany") << "de_DE.UTF-8"
                             << "A4";
}

void TestJobSheet::pageSizeFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, size);
    const QString pdf = Path(QStringLiteral("paper.pdf"));
    // LC_ALL overrides LANG and the other LC_ variables, so the paper does not depend on the
    // settings of the machine running the test.
    QCOMPARE(Sat({QStringLiteral("sheet"), m_list, QStringLiteral("-o"), pdf,
                  QStringLiteral("--site"), QStringLiteral("51.5074,-0.1278")},
                 {QStringLiteral("LC_ALL=") + locale})
                 .exitCode,
             0);
    // pdfinfo prints the paper's name in brackets after its measures, as in (A4) or (letter).
    // Searching with the brackets keeps other text from matching.
    const Run info = Execute(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.out.contains("(" + size.toLatin1() + ")"), info.out.constData());
    // The 64 satellites and the sky on two pages of either paper.
    const int pages = PdfPages(PdfText(pdf));
    QVERIFY2(pages >= 1 && pages <= 2, qPrintable(QString::number(pages)));
}

void TestJobSheet::csvReadsBackAsTheDump()
{
    const QString csv = Path(QStringLiteral("sheet.csv"));
    const Run run = Sat({QStringLiteral("sheet"), m_list, QStringLiteral("-o"), csv,
                         QStringLiteral("--site"), QStringLiteral("-33.87,151.21")});
    QCOMPARE(run.exitCode, 0);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = ReadCsv(QString::fromUtf8(file.readAll()));
    // One header row and one row per satellite. Some names hold commas and quotes, so a sheet that
    // quotes them wrongly breaks this count, the row widths or the names below.
    QCOMPARE(rows.size(), kMeterSatellites + 1);
    const QStringList header = rows[0];
    // The whole header is compared in order because this test and others read cells by fixed
    // index: 2 is Position, 10 Transponders, 11 Elevation, 12 Azimuth, 13 Magnetic azimuth, 14
    // Skew, 15 Visibility and 16 Findings. A new column in the middle shifts them.
    QCOMPARE(header,
             (QStringList{"No", "Name", "Position", "LNB type", "LO low", "LO high", "22K", "Power",
                          "Switch type", "Switch input", "Transponders", "Elevation", "Azimuth",
                          "Magnetic azimuth", "Skew", "Visibility", "Findings"}));

    const Run dump = Sat({QStringLiteral("dump"), m_list});
    QCOMPARE(dump.exitCode, 0);
    const QJsonArray satellites =
        QJsonDocument::fromJson(dump.out).object().value(QLatin1String("satellites")).toArray();
    QCOMPARE(satellites.size(), kMeterSatellites);
    // Paired with columns by index: keys[k] is the dump's name for what the sheet calls
    // columns[k]. An entry added to one needs its partner at the same place in the other.
    const QStringList keys{"name", "lnbType", "loLow", "loHigh", "tone", "power", "switchType"};
    const QStringList columns{"Name", "LNB type", "LO low",     "LO high",
                              "22K",  "Power",    "Switch type"};
    // Counts the satellites above the horizon, so that the end of the test can tell that both
    // kinds occurred.
    int visible = 0;
    const double sydney =
        SiteDeclination::FromModel(-33.87, 151.21, JobTime::Today(QTimeZone::systemTimeZone()))
            .declination;
    for (int i = 0; i < kMeterSatellites; ++i) {
        const QJsonObject satellite = satellites[i].toObject();
        const QStringList& row = rows[i + 1];
        // Checked before the cells are read, as the indexes below go up to 16.
        QCOMPARE(row.size(), header.size());
        QCOMPARE(row[0], QString::number(i + 1));
        for (int k = 0; k < keys.size(); ++k)
            QCOMPARE(row[int(header.indexOf(columns[k]))], satellite.value(keys[k]).toString());
        // The port the meter switches to: the one kept for the switch type,
        // which the dump's Switch Input cell of a file need not show.
        const QString type = satellite.value(QLatin1String("switchType")).toString();
        const QString port10 = satellite.value(QLatin1String("diseqc10Port")).toString();
        // With DiSEqC1.1 the port is taken as the dump gives it. With DiSEqC1.0 it counts if it is
        // one of Port 1 to Port 4, and any other value gives None. Every other switch type gives
        // None too, whatever ports the dump reports.
        const QString port =
            type == QLatin1String("DiSEqC1.1")
                ? satellite.value(QLatin1String("diseqc11Port")).toString()
            : type == QLatin1String("DiSEqC1.0") &&
                    QStringList({"Port 1", "Port 2", "Port 3", "Port 4"}).contains(port10)
                ? port10
                : QStringLiteral("None");
        QCOMPARE(row[int(header.indexOf("Switch input"))], port);
        // These are the satellites given a DiSEqC1.0 port by SixtyFourSatellites. They show the
        // difference between the two outputs: the dump says None as switch input, the sheet says
        // Port 2.
        if (i % 5 == 0) {
            QCOMPARE(satellite.value(QLatin1String("switchInput")).toString(), QString("None"));
            QCOMPARE(row[int(header.indexOf("Switch input"))], QString("Port 2"));
        }
        // The dump gives tenths of a degree without a sign and the direction apart, so division
        // and remainder are enough: 53 and E become 5.3E.
        const int tenths = satellite.value(QLatin1String("longitude")).toString().toInt();
        const QString position = QStringLiteral("%1.%2%3")
                                     .arg(tenths / 10)
                                     .arg(tenths % 10)
                                     .arg(satellite.value(QLatin1String("direction")).toString());
        QCOMPARE(row[2], position);
        QCOMPARE(row[10].toInt(), satellite.value(QLatin1String("transponders")).toArray().size());
        // Every satellite has its angles, up or not.
        QVERIFY(!row[11].isEmpty() && !row[12].isEmpty() && !row[14].isEmpty());
        // No declination given: the model's at the site for today.
        const LookAngles angles = ComputeLookAngles(-33.87, 151.21, SatellitePosition(i));
        QCOMPARE(row[13], AzimuthText(MagneticAzimuth(angles.azimuth, sydney)));
        QVERIFY(QStringList({"visible", "low", "below the horizon"}).contains(row[15]));
        // A comparison adds 1 or 0, so both "visible" and "low" count as up.
        visible += row[15] != QLatin1String("below the horizon");
        // Compares two truth values, so it holds both ways: a satellite at or under 0 degrees must
        // be called below the horizon, and one above must not. The findings below are tied to the
        // visibility in the same way, so a row marked visible has neither of the two rule names.
        QCOMPARE(row[15] == QLatin1String("below the horizon"), row[11].toDouble() <= 0);
        // The list check from the same site, as rule names with counts.
        QCOMPARE(row[16].contains(QLatin1String("not-visible")),
                 row[15] == QLatin1String("below the horizon"));
        QCOMPARE(row[16].contains(QLatin1String("low-elevation")), row[15] == QLatin1String("low"));
    }
    // With one kind missing, half of the checks in the loop would have had nothing to test.
    QVERIFY(visible > 0 && visible < kMeterSatellites);
}

void TestJobSheet::transpondersOnRequest()
{
    const QString csv = Path(QStringLiteral("all.csv"));
    QCOMPARE(Sat({QStringLiteral("sheet"), m_list, QStringLiteral("-o"), csv,
                  QStringLiteral("--transponders")})
                 .exitCode,
             0);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = ReadCsv(QString::fromUtf8(file.readAll()));
    // The option adds its column at the end, so the fixed indexes used for the others still hold.
    QCOMPARE(rows[0].last(), QStringLiteral("Transponder list"));
    // Row 0 is the header, so row 3 is the satellite with i = 2 and its three transponders from
    // 10700 + 2 * 3. They are joined by semicolons, which keeps them apart from the commas of the
    // CSV.
    QCOMPARE(rows[3].last(), QStringLiteral("10706 H 27500;10707 V 27500;10708 H 27500"));
    // Without a site, no angles.
    QVERIFY(rows[1][11].isEmpty() && rows[1][15].isEmpty());

    const QString pdf = Path(QStringLiteral("all.pdf"));
    QCOMPARE(Sat({QStringLiteral("sheet"), m_list, QStringLiteral("-o"), pdf,
                  QStringLiteral("--transponders")})
                 .exitCode,
             0);
    const QString text = PdfText(pdf);
    // Looked for one by one and not as a joined list, so a cell that is broken between two
    // transponders still passes. 10700 belongs to the first satellite, the others to the third.
    for (const char* transponder : {"10700 H 27500", "10706 H 27500", "10708 H 27500"})
        QVERIFY2(text.contains(QLatin1String(transponder)), transponder);
}

void TestJobSheet::siteForms_data()
{
    QTest::addColumn<QStringList>("site");
    // An empty text means that the first satellite is expected below the horizon, and siteForms
    // then checks the visibility instead.
    QTest::addColumn<QString>("elevation"); // of the first satellite, at 0.0E
    // The value begins with a minus sign and must still be taken as the site, not as another
    // option.
    QTest::newRow("minus sign first") << QStringList{"--site", "-33.87,151.21"} << "";
    QTest::newRow("with =") << QStringList{"--site=51.5074N 0.1278W"} << "31.0";
    // The same place as the row before: 30/60 + 26.6/3600 is 0.5074 and 7/60 + 40.1/3600 is
    // 0.1278, so the elevation has to be the same 31.0.
    QTest::newRow("degrees, minutes, seconds")
        << QStringList{"--site", "51°30'26.6\"N 0°07'40.1\"W"} << "31.0";
}

void TestJobSheet::siteForms()
{
    QFETCH(QStringList, site);
    QFETCH(QString, elevation);
    const QString csv = Path(QStringLiteral("site.csv"));
    const Run run =
        Sat(QStringList{QStringLiteral("sheet"), m_list, QStringLiteral("-o"), csv} + site);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = ReadCsv(QString::fromUtf8(file.readAll()));
    // An empty elevation would mean that the site was not taken at all.
    QVERIFY(!rows[1][11].isEmpty());
    if (!elevation.isEmpty())
        QCOMPARE(rows[1][11], elevation);
    else // Sydney does not see 0.0E
        QCOMPARE(rows[1][15], QStringLiteral("below the horizon"));
}

void TestJobSheet::jobDateAndZone_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("date");
    QTest::newRow("a date") << QStringList{"--date", "2025-03-21"} << "2025-03-21";
    QTest::newRow("a date and a zone")
        << QStringList{"--date=2026-10-25", "--zone", "Europe/London"} << "2026-10-25";
    // Without a date, today on the zone's clock: 26 hours apart, these two
    // zones are never on the same day.
    const auto today = [](const char* zone) {
        return QDateTime::currentDateTime()
            .toTimeZone(QTimeZone(zone))
            .date()
            .toString(Qt::ISODate);
    };
    QTest::newRow("today at UTC+14")
        << QStringList{"--zone", "Pacific/Kiritimati"} << today("Pacific/Kiritimati");
    // Etc/GMT names carry the opposite sign to UTC offsets: GMT+12 is twelve hours behind UTC.
    QTest::newRow("today at UTC-12") << QStringList{"--zone", "Etc/GMT+12"} << today("Etc/GMT+12");
    // The same clock as Pacific/Kiritimati, given as a plain offset instead of a name.
    QTest::newRow("today at an offset") << QStringList{"--zone", "UTC+14:00"} << today("UTC+14:00");
    // If the two dates were equal, a sheet that ignored the zone could pass both rows.
    QVERIFY(today("Pacific/Kiritimati") != today("Etc/GMT+12"));
}

void TestJobSheet::jobDateAndZone()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, date);
    const QString pdf = Path(QStringLiteral("dated.pdf"));
    const Run run =
        Sat(QStringList{QStringLiteral("sheet"), m_list, QStringLiteral("-o"), pdf} + arguments);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QString text = PdfText(pdf);
    QVERIFY2(text.contains(date), qPrintable(text.left(300)));
}

void TestJobSheet::noPlatformNoiseWithoutARuntimeFolder()
{
    // As root, where no login made a runtime folder: the platform's warning
    // about it is no trouble of the sheet's.
    QProcess process;
    // Built here and not through Sat because Execute can set variables but not remove them, and an
    // empty XDG_RUNTIME_DIR is not the same as none.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    process.setProcessEnvironment(variables);
    process.start(
        QStringLiteral(TALVEX_SAT_PATH),
        {QStringLiteral("sheet"), m_list, QStringLiteral("-o"), Path(QStringLiteral("quiet.pdf"))});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    // Compared with nothing at all, so a single warning line fails the test even though the sheet
    // was written.
    QCOMPARE(process.readAllStandardError(), QByteArray());
}

void TestJobSheet::badInputWritesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Exit code 2 stands for arguments that are refused, and 1 for a list that cannot be read. The
    // message is a part of the error text, not the whole of it.
    QTest::newRow("latitude 91") << QStringList{"--site", "91,0"} << 2
                                 << "--site: Latitude \"91\": past 90°.";
    QTest::newRow("letters") << QStringList{"--site", "London"} << 2
                             << "--site: \"London\" is not a latitude and a longitude";
    QTest::newRow("empty site") << QStringList{"--site", ""} << 2
                                << "--site: The latitude and longitude are missing.";
    QTest::newRow("month 13") << QStringList{"--date", "2025-13-01"} << 2
                              << "--date: \"2025-13-01\" is not a date as YYYY-MM-DD";
    QTest::newRow("29 February of a common year")
        << QStringList{"--date", "2025-02-29"} << 2 << "--date: \"2025-02-29\" is not a date";
    // Day and month could be read either way round here, so the form is refused and not guessed
    // at.
    QTest::newRow("a date as some countries write it")
        << QStringList{"--date", "03/04/2025"} << 2 << "--date: \"03/04/2025\" is not a date";
    QTest::newRow("a zone nobody knows") << QStringList{"--zone", "Mars/Olympus"} << 2
                                         << "--zone: \"Mars/Olympus\" is not a time zone";
    QTest::newRow("empty zone") << QStringList{"--zone", ""} << 2
                                << "--zone: \"\" is not a time zone";
    QTest::newRow("declination north") << QStringList{"--site", "51.5,0", "--declination", "2N"}
                                       << 2 << "--declination: Declination \"2N\": E or W only.";
    QTest::newRow("declination without a site")
        << QStringList{"--declination", "2E"} << 2 << "--declination needs --site";
    QTest::newRow("text output") << QStringList{"-o", "OUT.txt"} << 2
                                 << "the sheet is a .pdf or a .csv";
    // BROKEN, MISSING and the name after -o are replaced by real paths in badInputWritesNothing.
    QTest::newRow("broken list") << QStringList{"BROKEN"} << 1 << "broken at block 2";
    QTest::newRow("missing list") << QStringList{"MISSING"} << 1 << "MISSING";
}

void TestJobSheet::badInputWritesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString broken = Path(QStringLiteral("broken.SAT"));
    // The first 100 bytes hold the first satellite, a header and one transponder, and end inside
    // the second. That is why the message speaks of block 2.
    QVERIFY(WriteFile(broken, SixtyFourSatellites().left(100)));
    QString list = m_list;
    QString output = Path(QStringLiteral("out.pdf"));
    QStringList rest;
    // Sorts a row's arguments: the two marks choose the list, -o replaces the output and takes the
    // next argument with it, and the rest is passed on unchanged. Taking -o out here keeps the
    // command line to a single output. Without marks, the good list and out.pdf are used.
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("BROKEN"))
            list = broken;
        else if (arguments[i] == QLatin1String("MISSING"))
            list = Path(QStringLiteral("MISSING.SAT"));
        else if (arguments[i] == QLatin1String("-o"))
            output = Path(arguments[++i]);
        else
            rest.append(arguments[i]);
    }
    const Run run =
        Sat(QStringList{QStringLiteral("sheet"), list, QStringLiteral("-o"), output} + rest);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    // No other test writes out.pdf, so a file found here comes from a refused run.
    QVERIFY(!QFile::exists(output));
}

void TestJobSheet::declinationOnTheSheet_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("declination"); // NaN: the model's at London on the date
    QTest::addColumn<QString>("said");
    // Every row starts with --date and its value, because declinationOnTheSheet reads the date
    // from arguments[1].
    QTest::newRow("the model's") << QStringList{"--date", "2026-06-01"} << qQNaN()
                                 << "from the World Magnetic Model 2025";
    // The last day inside the model's years. Together with 2024-12-31 and 2031-06-01 below, the
    // rows test inside, before and after them.
    QTest::newRow("the model's at the end of its years")
        << QStringList{"--date", "2029-12-31"} << qQNaN() << "from the World Magnetic Model 2025";
    QTest::newRow("typed") << QStringList{"--date", "2026-06-01", "--declination", "2E"} << 2.0
                           << "magnetic declination 2.0°, typed";
    // East is positive and west negative, so 1.5W is -1.5. A typed value does not come from the
    // model, so it is used for 2031 as well.
    QTest::newRow("typed west, out of the model's years")
        << QStringList{"--date", "2031-06-01", "--declination", "1.5W"} << -1.5
        << "magnetic declination -1.5°, typed";
    QTest::newRow("the model's, out of date")
        << QStringList{"--date", "2031-06-01"} << qQNaN()
        << "from the World Magnetic Model 2025, which is out of date for 2031-06-01";
    QTest::newRow("the model's, before its years")
        << QStringList{"--date", "2024-12-31"} << qQNaN() << "which is out of date for 2024-12-31";
}

void TestJobSheet::declinationOnTheSheet()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, declination);
    QFETCH(QString, said);
    const double latitude = 51.5074;
    const double longitude = -0.1278;
    const QDate date = QDate::fromString(arguments[1], Qt::ISODate);
    // NaN is not equal to itself, so it needs isnan. The expected value then comes from the model
    // for the row's own date, not for today.
    if (std::isnan(declination))
        declination = SiteDeclination::FromModel(latitude, longitude, date).declination;
    const QStringList site{QStringLiteral("--site"), QStringLiteral("51.5074,-0.1278")};
    const QString csv = Path(QStringLiteral("declination.csv"));
    const Run run = Sat(QStringList{QStringLiteral("sheet"), m_list, QStringLiteral("-o"), csv} +
                        site + arguments);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = ReadCsv(QString::fromUtf8(file.readAll()));
    QCOMPARE(rows.size(), kMeterSatellites + 1);
    // Found by its title, so this test does not depend on the order of the columns.
    const int magnetic = int(rows[0].indexOf(QStringLiteral("Magnetic azimuth")));
    for (int i = 0; i < kMeterSatellites; ++i) {
        const LookAngles angles = ComputeLookAngles(latitude, longitude, SatellitePosition(i));
        QCOMPARE(rows[i + 1][magnetic], AzimuthText(MagneticAzimuth(angles.azimuth, declination)));
    }
    // The same arguments once more as a PDF: the CSV proved the numbers, and this proves the words
    // that say where the declination comes from.
    const QString pdf = Path(QStringLiteral("declination.pdf"));
    QVERIFY(Sat(QStringList{QStringLiteral("sheet"), m_list, QStringLiteral("-o"), pdf} + site +
                arguments)
                .exitCode == 0);
    // pdftotext may break the site's line where the page is narrow.
    const QString text = PdfText(pdf).simplified();
    QVERIFY2(text.contains(said), qPrintable(text.left(400)));
    // The value itself must be printed too, whether typed or from the model: 2.0 appears as 2.0°.
    QVERIFY2(text.contains(AngleText(declination) + QStringLiteral("°")),
             qPrintable(text.left(400)));
}

void TestJobSheet::azimuthsAndSingleOscillators_data()
{
    QTest::addColumn<int>("lnbCode");
    QTest::addColumn<int>("loLow");
    // 0 means that there is no second oscillator, and the sheet must then show the low one alone.
    QTest::addColumn<int>("loHigh");
    QTest::addColumn<QString>("lnb");
    QTest::newRow("5150") << 0 << 5150 << 0 << "5150";
    QTest::newRow("5750") << 0 << 5750 << 0 << "5750";
    // The same type code as the Universal row below, but with a single oscillator of 10600 the
    // sheet gives just the frequency. Code 3 keeps its name Customised with one oscillator or two.
    QTest::newRow("10600") << 1 << 10600 << 0 << "10600";
    QTest::newRow("Customised with one oscillator") << 3 << 9750 << 0 << "Customised 9750";
    QTest::newRow("Customised with two") << 3 << 9750 << 10700 << "Customised 9750/10700";
    QTest::newRow("Universal") << 1 << 9750 << 10600 << "Universal 9750/10600";
}

void TestJobSheet::azimuthsAndSingleOscillators()
{
    QFETCH(int, lnbCode);
    QFETCH(int, loLow);
    QFETCH(int, loHigh);
    QFETCH(QString, lnb);
    // From Sydney, 151.2E is a hundredth of a degree west of north: 359.98,
    // which rounds to north, 0.0; 151.3E is just east of it.
    const QString list = Path(QStringLiteral("north.SAT"));
    QVERIFY(WriteFile(
        list,
        Block(HeaderBuilder().Name("North").Longitude(1512).Lnb(lnbCode).Lo(loLow, loHigh),
              {Record(3800, 27500, 'H')}) +
            Block(HeaderBuilder().Name("East").Longitude(1513), {Record(11700, 27500, 'V')})));
    const LookAngles north = ComputeLookAngles(-33.87, 151.21, 1512);
    // Makes sure that the position still does its job: below 359.95 the azimuth would round to
    // 359.9 or less, and the step from 360.0 to 0.0 would not be tested.
    QVERIFY(north.azimuth > 359.95);
    // East declination is taken off the true azimuth: 359.98 - 0.01 is 359.97, which again rounds
    // up to north and must read 0.0.
    const QStringList site{QStringLiteral("--site"), QStringLiteral("-33.87,151.21"),
                           QStringLiteral("--declination"), QStringLiteral("0.01E")};
    const QString csv = Path(QStringLiteral("north.csv"));
    QVERIFY(Sat(QStringList{QStringLiteral("sheet"), list, QStringLiteral("-o"), csv} + site)
                .exitCode == 0);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = ReadCsv(QString::fromUtf8(file.readAll()));
    QCOMPARE(rows.size(), 3);
    const int azimuth = int(rows[0].indexOf(QStringLiteral("Azimuth")));
    const int magnetic = int(rows[0].indexOf(QStringLiteral("Magnetic azimuth")));
    QCOMPARE(rows[1][azimuth], QStringLiteral("0.0"));
    QCOMPARE(rows[1][magnetic], QStringLiteral("0.0")); // 359.97 on the compass
    QCOMPARE(rows[2][azimuth], QStringLiteral("0.2"));  // 0.16
    QCOMPARE(rows[2][magnetic], QStringLiteral("0.2"));

    const QString pdf = Path(QStringLiteral("north.pdf"));
    QVERIFY(Sat(QStringList{QStringLiteral("sheet"), list, QStringLiteral("-o"), pdf} + site)
                .exitCode == 0);
    const QString text = PdfText(pdf);
    // Rounding without the step back to zero would print 360.0 somewhere on the sheet.
    QVERIFY(!text.contains(QLatin1String("360.0")));
    // Name, position and oscillators follow each other with nothing but spaces between, so a type
    // name before a plain 5150 fails. The capital letter asked for after them is the start of the
    // next column, so a leftover such as "/0" fails too.
    const QRegularExpression row(QStringLiteral("North +151.2E +") +
                                 QRegularExpression::escape(lnb) + QStringLiteral(" +[A-Z]"));
    QVERIFY2(row.match(text).hasMatch(), qPrintable(text.left(600)));
}

// No window system is needed, since the sheets are made by talvex-sat in its own process. The moc
// file is included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestJobSheet)
#include "tst_jobsheet.moc"
