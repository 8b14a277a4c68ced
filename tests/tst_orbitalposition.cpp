// Positions on the circle: the one place that several numbers name, the
// texts that write and read a position, and a meter row's Long and Dir cells.

#include "gridcolumns.h"
#include "orbitalposition.h"

#include <QTest>

using namespace GridColumns;

// Runs the position functions over tables of values, with positions held as whole tenths of a
// degree, east positive and west negative. Qt Test calls each slot once for each row its _data
// partner adds, and QFETCH picks the columns up by name and type. The last slot has no table: it
// writes positions into cells and reads them back through the functions tested above it. No slot
// leaves state behind for another, so they can run alone or in any order.
class TestOrbitalPosition : public QObject
{
    Q_OBJECT

private slots:
    void canonicalPositions_data();
    void canonicalPositions();
    void positionTexts_data();
    void positionTexts();
    void parsedPositions_data();
    void parsedPositions();
    void positionPrefixes_data();
    void positionPrefixes();
    void meterRowPositions_data();
    void meterRowPositions();
    void meterRowTakesAPosition();
};

// The rows pin the result to -1799 through 1800, found by adding or taking off whole circles of
// 3600: 3590 - 3600 is -10, and 7392 - 2 * 3600 is 192.
void TestOrbitalPosition::canonicalPositions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("canonical");
    QTest::newRow("east stays") << 192 << 192;
    QTest::newRow("west stays") << -1330 << -1330;
    QTest::newRow("180.0E stays") << 1800 << 1800;
    // Both ends name the same place, and the east one is the form kept, so equal places compare as
    // equal numbers.
    QTest::newRow("180.0W is 180.0E") << -1800 << 1800;
    QTest::newRow("1801 is 179.9W") << 1801 << -1799;
    QTest::newRow("-1801 is 179.9E") << -1801 << 1799;
    QTest::newRow("full circle is 0") << 3600 << 0;
    QTest::newRow("3590 is 1.0W") << 3590 << -10;
    QTest::newRow("two circles on") << 7392 << 192;
}

void TestOrbitalPosition::canonicalPositions()
{
    QFETCH(int, position);
    QFETCH(int, canonical);
    QCOMPARE(CanonicalPosition(position), canonical);
}

void TestOrbitalPosition::positionTexts_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("east") << 192 << "19.2E";
    QTest::newRow("west") << -1330 << "133.0W";
    QTest::newRow("zero is east") << 0 << "0.0E";
    // In whole degrees -8 / 10 is 0, which has no sign, so the W has to come from the number
    // itself.
    QTest::newRow("tenths alone") << -8 << "0.8W";
}

void TestOrbitalPosition::positionTexts()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QCOMPARE(PositionText(position), text);
}

void TestOrbitalPosition::parsedPositions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("position");
    QTest::newRow("east") << "19.2E" << true << 192;
    QTest::newRow("whole degrees west") << "133W" << true << -1330;
    QTest::newRow("lower case") << "0.8w" << true << -8;
    // Parsing keeps the side that was written: -1800 is not turned into 1800 here, as
    // CanonicalPosition would do.
    QTest::newRow("180.0W") << "180W" << true << -1800;
    QTest::newRow("past 180 degrees") << "180.1E" << false << 0;
    // The whole text has to be a position; ReadPositionPrefix is the one that accepts a name
    // behind it.
    QTest::newRow("a name after it") << "19.2E Astra" << false << 0;
    QTest::newRow("no direction") << "19.2" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
}

void TestOrbitalPosition::parsedPositions()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(int, position);
    int parsed = 0;
    QCOMPARE(ParsePosition(text, parsed), read);
    QCOMPARE(parsed, position);
}

void TestOrbitalPosition::positionPrefixes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("onCircle");
    QTest::addColumn<int>("position");
    QTest::newRow("before a name") << "19.2E Astra 1N" << 5 << true << 192;
    // The length counts the blanks too: two in front, three for 0.8, one inside and one for the
    // letter make 7.
    QTest::newRow("blanks and a blank inside") << "  0.8 w Thor" << 7 << true << -8;
    QTest::newRow("alone") << "133.0W" << 6 << true << -1330;
    // A length of 6 with onCircle false tells a position that is out of range from text that holds
    // none, where the length is 0.
    QTest::newRow("past 180 degrees") << "190.0E Far" << 6 << false << 0;
    QTest::newRow("a word, not a direction") << "19.2East" << 0 << false << 0;
    QTest::newRow("none") << "Astra 1N" << 0 << false << 0;
}

void TestOrbitalPosition::positionPrefixes()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(bool, onCircle);
    QFETCH(int, position);
    const PositionPrefix prefix = ReadPositionPrefix(text);
    QCOMPARE(prefix.length, qsizetype(length));
    QCOMPARE(prefix.onCircle, onCircle);
    QCOMPARE(prefix.position, position);
}

void TestOrbitalPosition::meterRowPositions_data()
{
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("rowText");
    QTest::newRow("east") << "192"
                          << "E" << 192 << "19.2E";
    QTest::newRow("west") << "50"
                          << "W" << -50 << "5.0W";
    // The number 0 has no side, but the row's text keeps the W of its cell, where PositionText(0)
    // would give 0.0E.
    QTest::newRow("0.0W is 0") << "0"
                               << "W" << 0 << "0.0W";
    QTest::newRow("180.0W is 180.0E") << "1800"
                                      << "W" << 1800 << "180.0W";
    // MeterPosition takes off a circle, 3792 - 3600 = 192, while the row's text shows the cells as
    // they stand.
    QTest::newRow("past the circle") << "3792"
                                     << "E" << 192 << "379.2E";
}

void TestOrbitalPosition::meterRowPositions()
{
    QFETCH(QString, longitude);
    QFETCH(QString, direction);
    QFETCH(int, position);
    QFETCH(QString, rowText);
    SatelliteCells cells;
    cells[kSatLong] = longitude;
    cells[kSatDir] = direction;
    QCOMPARE(MeterPosition(cells), position);
    QCOMPARE(RowPositionText(cells), rowText);
}

void TestOrbitalPosition::meterRowTakesAPosition()
{
    // These are all canonical values, which is why they come back unchanged; -1800 would come back
    // as 1800.
    for (int position : {192, -1330, 0, 1800, -1799}) {
        SatelliteCells cells;
        SetMeterPosition(cells, position);
        QCOMPARE(MeterPosition(cells), position);
        QCOMPARE(RowPositionText(cells), PositionText(position));
    }
}

QTEST_GUILESS_MAIN(TestOrbitalPosition)
#include "tst_orbitalposition.moc"
