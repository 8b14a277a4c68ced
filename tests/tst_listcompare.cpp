// Comparing two lists: which satellites came, went, moved or changed, and
// talvex-sat diff's report and exit status, as diff and git expect them.

#include "testfiles.h"

#include "listcomparison.h"
#include "meterlayout.h"
#include "meterreader.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace MeterLayout;

namespace
{

// Three transponders with different frequencies, so a test can drop, add or reorder one of them.
// Longitudes are tenths of a degree: 192 is reported as 19.2E.
QByteArray Astra()
{
    return Block(HeaderBuilder().Name("Astra 1KR").Longitude(192),
                 {Record(10700, 22000, 'H'), Record(10800, 27500, 'V'), Record(10900, 27500, 'H')});
}
QByteArray HotBird()
{
    return Block(HeaderBuilder().Name("Hot Bird").Longitude(130), {Record(10992, 27500, 'V')});
}
QByteArray Thor()
{
    return Block(HeaderBuilder().Name("Thor").Longitude(3592), {Record(12000, 28000, 'H')});
}
// A C-band and a Ku-band satellite share 4.8E.
QByteArray CBand()
{
    return Block(
        HeaderBuilder().Name("C-band Astra 4A").Lnb(kLnbCodeSingleLow).Lo(5150, 0).Longitude(48),
        {Record(3900, 27500, 'H')});
}
QByteArray KuBand()
{
    return Block(HeaderBuilder().Name("Ku-band Astra 4A").Longitude(48),
                 {Record(11766, 27500, 'H')});
}

// Decodes and compares both lists and gives the report as the table below spells it. mid(2) drops
// the first two lines, which name the lists, so the expected texts start with the first finding.
QStringList Report(const QByteArray& before, const QByteArray& after)
{
    const MeterData a = DecodeMeterData(before);
    const MeterData b = DecodeMeterData(after);
    const std::vector<ComparedSatellite> x = ComparedSatellites(a.satellites);
    const std::vector<ComparedSatellite> y = ComparedSatellites(b.satellites);
    return DescribeComparison(CompareLists(x, y), x, y, "A", "B").mid(2);
}

} // namespace

// One part calls the comparison directly on decoded lists, the other runs the built program on
// files of the same satellites. Qt Test calls each test function once for every row of the _data
// function of that name.
class TestListCompare : public QObject
{
    Q_OBJECT

private slots:
    void reportsWhatChanged_data();
    void reportsWhatChanged();
    void stopsWhenAskedTo();
    void diffCommandExitsAsDiffDoes_data();
    void diffCommandExitsAsDiffDoes();

private:
    QString Write(const QString& name, const QByteArray& bytes);
    QTemporaryDir m_dir;
};

void TestListCompare::reportsWhatChanged_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringList>("report");

    const QByteArray list = Astra() + HotBird() + Thor();
    QTest::newRow("same") << list << list << QStringList{"The lists are the same: 3 satellites."};
    QTest::newRow("one satellite")
        << HotBird() << HotBird() << QStringList{"The lists are the same: 1 satellite."};
    // The number after "removed" is a place in the first list, the one after "added" a place in
    // the second. Thor slips from 3 to 2 when Hot Bird goes, yet counts as the same, because it
    // still follows Astra 1KR.
    QTest::newRow("added and removed")
        << list << Astra() + Thor() + CBand()
        << QStringList{"removed: 2 \"Hot Bird\" 13.0E", "added: 3 \"C-band Astra 4A\" 4.8E",
                       "Satellites: 2 the same, 0 changed, 0 moved, 1 added, 1 removed."};
    // Only the satellite that left its place moves; the others keep their order.
    QTest::newRow("moved")
        << list << HotBird() + Thor() + Astra()
        << QStringList{"moved: 1 -> 3 \"Astra 1KR\" 19.2E",
                       "Satellites: 2 the same, 0 changed, 1 moved, 0 added, 0 removed."};
    // Astra() sets no LNB, oscillator or tone, so the old texts here, such as "9750" and "10600",
    // come from what HeaderBuilder starts with. Changing those defaults breaks this row.
    QTest::newRow("settings, with their old and new texts")
        << list
        << Block(
               HeaderBuilder()
                   .Name("Astra 1KR")
                   .Longitude(192)
                   .Lnb(kLnbCodeMdu1)
                   .Lo(10000, 10450)
                   .Byte(kToneCode, 1),
               {Record(10700, 22000, 'H'), Record(10800, 27500, 'V'), Record(10900, 27500, 'H')}) +
               HotBird() + Thor()
        << QStringList{"changed: 1 \"Astra 1KR\" 19.2E",
                       "    lnbType: \"Universal\" -> \"MDU1\"",
                       "    loLow: \"9750\" -> \"10000\"",
                       "    loHigh: \"10600\" -> \"10450\"",
                       "    tone: \"OFF\" -> \"ON\"",
                       "Satellites: 2 the same, 1 changed, 0 moved, 0 added, 0 removed."};
    // 11000 stands where 10800 stood, but it is reported as one removed and one added, not as an
    // edit. 10700 and 10900 are in both lists and give no line.
    QTest::newRow("transponders came and went")
        << list
        << Block(HeaderBuilder().Name("Astra 1KR").Longitude(192),
                 {Record(10700, 22000, 'H'), Record(11000, 22000, 'V'), Record(10900, 27500, 'H'),
                  Record(12000, 27500, 'H')}) +
               HotBird() + Thor()
        << QStringList{"changed: 1 \"Astra 1KR\" 19.2E", "    transponder removed: 10800 V 27500",
                       "    transponder added: 11000 V 22000",
                       "    transponder added: 12000 H 27500",
                       "Satellites: 2 the same, 1 changed, 0 moved, 0 added, 0 removed."};
    // The same three transponders in reverse give a single line with no removals or additions, but
    // the satellite still counts as changed.
    QTest::newRow("transponders in another order")
        << HotBird() + Astra()
        << HotBird() + Block(HeaderBuilder().Name("Astra 1KR").Longitude(192),
                             {Record(10900, 27500, 'H'), Record(10800, 27500, 'V'),
                              Record(10700, 22000, 'H')})
        << QStringList{"changed: 2 \"Astra 1KR\" 19.2E", "    transponders in another order",
                       "Satellites: 1 the same, 1 changed, 0 moved, 0 added, 0 removed."};
    // At one position the name decides; a renamed satellite there is matched too.
    QTest::newRow("two satellites at one position, one renamed")
        << CBand() + KuBand()
        << Block(HeaderBuilder().Name("Astra 4A Ku").Longitude(48), {Record(11766, 27500, 'H')}) +
               CBand()
        << QStringList{"changed: 1 \"Astra 4A Ku\" 4.8E",
                       "    name: \"Ku-band Astra 4A\" -> \"Astra 4A Ku\"",
                       "moved: 1 -> 2 \"C-band Astra 4A\" 4.8E",
                       "Satellites: 0 the same, 1 changed, 1 moved, 0 added, 0 removed."};
    // A corrected position keeps the satellite by its name.
    QTest::newRow("position corrected")
        << HotBird()
        << Block(HeaderBuilder().Name("Hot Bird").Longitude(131), {Record(10992, 27500, 'V')})
        << QStringList{"changed: 1 \"Hot Bird\" 13.1E", "    longitude: \"130\" -> \"131\"",
                       "Satellites: 0 the same, 1 changed, 0 moved, 0 added, 0 removed."};
}

void TestListCompare::reportsWhatChanged()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QStringList, report);
    QCOMPARE(Report(before, after), report);

    // The count a line store is sized by: the two names and every line of the report.
    const MeterData a = DecodeMeterData(before);
    const MeterData b = DecodeMeterData(after);
    const ListComparison comparison =
        CompareLists(ComparedSatellites(a.satellites), ComparedSatellites(b.satellites));
    // For "added and removed" the expected report has 3 lines, so the count must be 5: the 2 makes
    // up for the lines that Report() cuts off.
    QCOMPARE(DescribedLineCount(comparison), qint64(report.size() + 2));
}

// Both callbacks return whether to go on. A false from the progress callback leaves CompareLists
// without a result, and a false from the line callback makes DescribeComparison return false.
void TestListCompare::stopsWhenAskedTo()
{
    const MeterData a = DecodeMeterData(Astra() + HotBird());
    const MeterData b = DecodeMeterData(Thor() + Astra());
    const std::vector<ComparedSatellite> x = ComparedSatellites(a.satellites);
    const std::vector<ComparedSatellite> y = ComparedSatellites(b.satellites);

    int asked = 0;
    qint64 lastDone = -1;
    const std::optional<ListComparison> whole = CompareLists(x, y, [&](qint64 done, qint64 total) {
        ++asked;
        lastDone = done;
        return done <= total;
    });
    // This has to come before the uses of *whole below: when it fails, QVERIFY leaves the test, so
    // an empty optional is not dereferenced.
    QVERIFY(whole.has_value());
    QCOMPARE(lastDone, qint64(3 + 1 + 1 + 3)); // every transponder of both lists
    QVERIFY(!CompareLists(x, y, [](qint64, qint64) { return false; }).has_value());

    // The report a line at a time, the same as whole; stopped, nothing more comes.
    QStringList lines;
    QVERIFY(DescribeComparison(*whole, x, y, "A", "B", [&](const QString& line) {
        lines << line;
        return true;
    }));
    QCOMPARE(lines, DescribeComparison(*whole, x, y, "A", "B"));
    int taken = 0;
    // The first call gives 1 < 2 and goes on, the second 2 < 2 and stops. A count of 3 would show
    // that a line came after the refusal.
    QVERIFY(
        !DescribeComparison(*whole, x, y, "A", "B", [&](const QString&) { return ++taken < 2; }));
    QCOMPARE(taken, 2);
}

// Returns the full path of the written file. A failed write ends the whole run, since QVERIFY
// returns without a value and cannot be used in a function that returns a QString.
QString TestListCompare::Write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    if (!WriteFile(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestListCompare::diffCommandExitsAsDiffDoes_data()
{
    QTest::addColumn<QStringList>("files"); // names of files written below, or other paths
    // 0 means equal lists, 1 means differences, and 2 means trouble, be it a file that cannot be
    // read or too few files.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output"); // a line the output holds

    QTest::newRow("same") << QStringList{"a.SAT", "a.SAT"} << 0
                          << QByteArray("The lists are the same: 3 satellites.");
    QTest::newRow("different") << QStringList{"a.SAT", "b.SAT"} << 1
                               << QByteArray("removed: 2 \"Hot Bird\" 13.0E");
    // No file of this name is written. The rows with code 2 name no output line, and an empty
    // QByteArray is found in any output, so the exit code and standard error decide them.
    QTest::newRow("missing file") << QStringList{"a.SAT", "missing.SAT"} << 2 << QByteArray();
    QTest::newRow("broken file") << QStringList{"broken.SAT", "a.SAT"} << 2 << QByteArray();
    QTest::newRow("one file") << QStringList{"a.SAT"} << 2 << QByteArray();
}

void TestListCompare::diffCommandExitsAsDiffDoes()
{
    QFETCH(QStringList, files);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    Write("a.SAT", Astra() + HotBird() + Thor());
    Write("b.SAT", Astra() + Thor());
    // Losing its last 5 bytes cuts the Hot Bird block short while the Astra 1KR block before it
    // stays whole, so the command must refuse a file that begins well.
    Write("broken.SAT", (Astra() + HotBird()).chopped(5));
    QStringList arguments{"diff"};
    for (const QString& file : files)
        arguments << m_dir.filePath(file);

    QProcess process;
    process.start(QStringLiteral(TALVEX_SAT_PATH), arguments);
    // Waits up to 60 seconds. A program that could not be started fails here too, before its exit
    // code is read.
    QVERIFY(process.waitForFinished(60000));
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(process.exitCode(), exitCode);
    QVERIFY2(out.contains(output), out.constData());
    // Codes 0 and 1 are both normal results, so standard error is looked at only for 2.
    if (exitCode == 2)
        QVERIFY2(!err.isEmpty(), "trouble is said on standard error");
}

QTEST_GUILESS_MAIN(TestListCompare)
#include "tst_listcompare.moc"
