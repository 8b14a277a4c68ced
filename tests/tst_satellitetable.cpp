// Reading satellites back from the table talvex-sat dump --format text
// prints, as it comes from a text editor or a mail.

#include "satellitetable.h"
#include "testfiles.h"

#include "headercells.h"
#include "meterreader.h"

#include <QTest>

using namespace GridColumns;

namespace
{

// Just these columns are compared: kSatKeptSetting is checked apart, because its value is not read
// from the text. The order here is the order of the texts Shown returns, so a failing index points
// back into this list.
constexpr std::array<int, 10> kShownColumns{kSatName,       kSatLong,       kSatDir,  kSatLnbType,
                                            kSatLoLow,      kSatLoHigh,     kSatTone, kSatPower,
                                            kSatSwitchType, kSatSwitchInput};

QStringList Shown(const SatelliteCells& cells)
{
    QStringList texts;
    for (int column : kShownColumns)
        texts << cells[std::size_t(column)];
    return texts;
}

// The cells a row shows after Save wrote it and Open read it back.
SatelliteCells Resaved(const SatelliteCells& cells)
{
    // Zeroed first, so a byte the packing might leave alone reads back as 0 and not as whatever
    // the stack held.
    std::array<std::uint8_t, 58> header{};
    PackSatelliteRecord(BuildSatelliteRecord(cells), header.data());
    return CellsFromHeader(header.data());
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name with _data adds. The first
// pair goes from bytes to text and back to cells, the second feeds text that must be refused, and
// the last checks the wording of the report.
class TestSatelliteTable : public QObject
{
    Q_OBJECT

private slots:
    void satellitesComeBackAsTheTableShowsThem_data();
    void satellitesComeBackAsTheTableShowsThem();
    void textThatHoldsNoSatellites_data();
    void textThatHoldsNoSatellites();
    void reportSaysWhatTheTableLacks();
};

void TestSatelliteTable::satellitesComeBackAsTheTableShowsThem_data()
{
    QTest::addColumn<QByteArray>("block");
    // Each row varies the header over the same three transponders. The third has the polarity byte
    // 7, neither 'H' nor 'V', so the raw byte has to survive the text as well.
    const auto row = [](const char* name, const HeaderBuilder& header) {
        QTest::newRow(name) << Block(header, {Record(10714, 22000, 'H'), Record(10729, 27500, 'V'),
                                              Record(11836, 27500, 7)});
    };
    row("Universal, west", HeaderBuilder().Name("Hispasat 30 W").Lo(9750, 10600).Longitude(3300));
    row("Customised LNB, DiSEqC 1.0 port 3",
        HeaderBuilder().Name("Custom").Lnb(3).Lo(9000, 10000).Byte(38, 1).Byte(37, 1).Byte(39, 3));
    row("DiSEqC 1.1 port 12",
        HeaderBuilder().Name("Far").Lo(9750, 10600).Byte(38, 2).Byte(37, 2).Byte(40, 12));
    row("Unicable user band",
        HeaderBuilder().Name("Uni").Lnb(10).Word(32, 1).Byte(48, 3).Word(49, 1680));
    row("MDU and 18V", HeaderBuilder().Name("Mdu").Lnb(6).Byte(42, 3).Byte(41, 1));
    row("bare LO frequency", HeaderBuilder().Name("C band").Lnb(0).Lo(5150, 0));
    // The shown texts of this row contain "Code", so the test skips the comparison after saving
    // for it; the one after reading still runs.
    row("codes no table names", HeaderBuilder().Name("Odd").Byte(41, 9).Byte(42, 17));
    // The header holds ü as the single byte 0xFC, while the text is UTF-8, so the name changes
    // encoding on the way out and again on the way back.
    row("Latin-1 name", HeaderBuilder().Name("T\xfcrksat 42.0E").Longitude(420));
    row("empty name", HeaderBuilder().Name("").Longitude(1));
    // Blanks also separate the columns, so a reader that trims the name would lose these two.
    row("name with blanks at its start", HeaderBuilder().Name("  Two blanks"));
}

void TestSatelliteTable::satellitesComeBackAsTheTableShowsThem()
{
    QFETCH(QByteArray, block);
    // The block is decoded twice over, giving two equal satellites. One original then serves both
    // comparisons, and the second satellite's row has to end the first one's transponders: 3 and
    // 3, not 6.
    const MeterData data = DecodeMeterData(block + block);
    QVERIFY(!data.error);
    const QString text = QString::fromUtf8(SatJson::SatellitesText(data.satellites));
    const SatelliteCells original = CellsFromHeader(data.satellites[0].header.data());

    const SatelliteTableRead read = ReadSatelliteTable(text);
    // QVERIFY2 leaves the function on failure, so a refused text is reported with its own message
    // before anything looks at the satellites.
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.satellites.size(), std::size_t(2));
    for (const SatJson::ParsedSatellite& satellite : read.satellites) {
        QCOMPARE(Shown(satellite.cells), Shown(original));
        // Written and read back, the row shows the same, as far as the grid
        // can write what it shows (a code no table names saves as the first).
        if (!Shown(original).join(' ').contains("Code"))
            QCOMPARE(Shown(Resaved(satellite.cells)), Shown(original));
        QCOMPARE(satellite.transponders.GetCount(), 3);
        QCOMPARE(satellite.transponders.GetAt(2).polarity, char(7));
        QCOMPARE(satellite.transponders.GetAt(1).symbolRate, std::uint16_t(27500));
        // Byte 44 is not in the table: a new satellite's.
        QCOMPARE(satellite.cells[kSatKeptSetting], QString("0"));
    }
}

void TestSatelliteTable::textThatHoldsNoSatellites_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    const QString header = "No  Name                              Long Dir LNB type     LO.LOW "
                           "LO.HIGH 22K  Power Switch Type Switch Input\n";
    const QString astra = "1   Astra                             192  E   Universal    9750   "
                          "10600   AUTO 13V   None        None\n";
    // Without a running number in front this is no transponder row of the table, though its three
    // values look like one.
    QTest::newRow("a transponder table")
        << "11494 H 22000\n"
        << "line 1 is not a row of the table that talvex-sat dump --format text prints: "
           "\"11494 H 22000\"";
    // The row itself is well formed, so the message is about its place. The quoted line has lost
    // its leading blanks.
    QTest::newRow("transponders alone") << "    1     10744 H 22000\n"
                                        << "line 1 is a transponder before any satellite: "
                                           "\"1     10744 H 22000\"";
    QTest::newRow("the header alone")
        << header
        << "no line of it is a satellite row of the table that talvex-sat dump --format text "
           "prints";
    // The row is longer than the message quotes, so the expected text breaks off with three dots,
    // just before the altered 12V.
    QTest::newRow("an unknown power")
        << header + QString(astra).replace("13V", "12V")
        << "line 2 is not a row of the table that talvex-sat dump --format text prints: \"1   "
           "Astra                             192  E   Universal    9750   10600   AUTO ...\"";
    // 70000 fits an int but not the 16 bits of a frequency, whose highest value is 65535, so
    // reading the digits is not enough: the range counts too.
    QTest::newRow("a frequency past 16 bits")
        << astra + "    1     70000 H 22000\n"
        << "line 2 is not a row of the table that talvex-sat dump --format text prints: "
           "\"1     70000 H 22000\"";
    QTest::newRow("a frequency too long for a number")
        << astra + "    1     99999999999 H 22000\n"
        << "line 2 is not a row of the table that talvex-sat dump --format text prints: "
           "\"1     99999999999 H 22000\"";
    // 4294967296 is 2 to the power of 32 and would wrap to 0 in 32 bits, turning an impossible
    // polarity into a plausible one.
    QTest::newRow("a polarity byte too long for a number")
        << astra + "    1     10744 H 22000 (polarity byte 4294967296)\n"
        << "line 2 is not a row of the table that talvex-sat dump --format text prints: "
           "\"1     10744 H 22000 (polarity byte 4294967296)\"";
    // Cyrillic letters lie outside Latin-1. The columns are in order here, so the message names
    // the character and not the shape of the row.
    QTest::newRow("a name the file cannot store")
        << QString(astra).replace("Astra", QString::fromUtf8("Астра"))
        << "line 1: the name holds a character the file cannot store";
    QTest::newRow("a line of something else after a satellite")
        << astra + "Regards, Tom\n"
        << "line 2 is not a row of the table that talvex-sat dump --format text prints: "
           "\"Regards, Tom\"";
}

void TestSatelliteTable::textThatHoldsNoSatellites()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    const SatelliteTableRead read = ReadSatelliteTable(text);
    QCOMPARE(read.error, error);
    QVERIFY(read.satellites.empty()); // nothing half taken
}

void TestSatelliteTable::reportSaysWhatTheTableLacks()
{
    // The satellites stay default-made, as the sentences checked here depend on how many there
    // are: 1 gives the singular, 3 the plural.
    SatelliteTableRead read;
    read.satellites.resize(1);
    QCOMPARE(DescribeSatelliteTableRead(read),
             QString("1 satellite came in from the text, with its transponders. What the table "
                     "does not show is as on a new satellite: header bytes 37 and 44, the port "
                     "kept for the other switch type, and the LO frequencies and user band kept "
                     "for other LNB types."));
    read.satellites.resize(3);
    QVERIFY(DescribeSatelliteTableRead(read).startsWith("3 satellites came in from the text"));
}

QTEST_GUILESS_MAIN(TestSatelliteTable)
#include "tst_satellitetable.moc"
