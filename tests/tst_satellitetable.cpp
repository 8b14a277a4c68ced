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

// These are the cells compared between the original and what was read from the text. Cells the
// text does not carry, such as kSatKeptSetting, stay out, because they may differ after a correct
// read.
constexpr std::array<int, 10> kShownColumns{kSatName,       kSatLong,       kSatDir,  kSatLnbType,
                                            kSatLoLow,      kSatLoHigh,     kSatTone, kSatPower,
                                            kSatSwitchType, kSatSwitchInput};

// The texts come out in the order of kShownColumns, so two results line up index by index and a
// failed QCOMPARE points at the column by its place in that list.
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
    // The header starts as zeros and is filled from the cells alone, so nothing of the original
    // block can reach the cells that come back.
    std::array<std::uint8_t, 58> header{};
    PackSatelliteRecord(BuildSatelliteRecord(cells), header.data());
    return CellsFromHeader(header.data());
}

} // namespace

// Qt Test pairs a test slot with the slot of the same name plus _data and runs it once for each
// row added there, so the two must be renamed together. The class is defined in a .cpp file, hence
// the moc include at the end.
class TestSatelliteTable : public QObject
{
    Q_OBJECT

private slots:
    void satellitesComeBackAsTheTableShowsThem_data();
    void satellitesComeBackAsTheTableShowsThem();
    void textThatHoldsNoSatellites_data();
    void textThatHoldsNoSatellites();
    void reportSaysWhatTheTableLacks();
    void cellsSaveWouldNotWriteAreRefused_data();
    void cellsSaveWouldNotWriteAreRefused();
    void portsAreWhereTheSwitchTypeSavesThem_data();
    void portsAreWhereTheSwitchTypeSavesThem();
    void aZeroEndsTheName();
};

void TestSatelliteTable::satellitesComeBackAsTheTableShowsThem_data()
{
    QTest::addColumn<QByteArray>("block");
    // Each block carries the same three transponders, which the test checks by index: the second
    // has the rate 27500, and the third has the polarity byte 7, neither H nor V, to show that an
    // odd byte survives the text.
    const auto row = [](const char* name, const HeaderBuilder& header) {
        QTest::newRow(name) << Block(header, {Record(10714, 22000, 'H'), Record(10729, 27500, 'V'),
                                              Record(11836, 27500, 7)});
    };
    // Longitude counts tenths of a degree eastwards. 3300 is past 180.0, so it shows as 3600 -
    // 3300 = 300 W.
    row("Universal, west", HeaderBuilder().Name("Hispasat 30 W").Lo(9750, 10600).Longitude(3300));
    row("Customised LNB, DiSEqC 1.0 port 3",
        HeaderBuilder().Name("Custom").Lnb(3).Lo(9000, 10000).Byte(38, 1).Byte(37, 1).Byte(39, 3));
    // A DiSEqC 1.1 port goes in byte 40, where the 1.0 port of the row above goes in byte 39.
    // portsAreWhereTheSwitchTypeSavesThem checks the same split from the text's side.
    row("DiSEqC 1.1 port 12",
        HeaderBuilder().Name("Far").Lo(9750, 10600).Byte(38, 2).Byte(37, 2).Byte(40, 12));
    row("Unicable user band",
        HeaderBuilder().Name("Uni").Lnb(10).Word(32, 1).Byte(48, 3).Word(49, 1680));
    row("MDU and 18V", HeaderBuilder().Name("Mdu").Lnb(6).Byte(42, 3).Byte(41, 1));
    row("bare LO frequency", HeaderBuilder().Name("C band").Lnb(0).Lo(5150, 0));
    // The cells of these codes show the word Code, by which the test leaves out the Resaved
    // comparison: saved, they would turn into the first option.
    row("codes no table names", HeaderBuilder().Name("Odd").Byte(41, 9).Byte(42, 17));
    // 0xFC is ü as a single Latin-1 byte, while SatellitesText gives UTF-8, so the name changes
    // its encoding on the way out and back. The escape ends before the r, which is no hex digit.
    row("Latin-1 name", HeaderBuilder().Name("T\xfcrksat 42.0E").Longitude(420));
    row("empty name", HeaderBuilder().Name("").Longitude(1));
    // Blanks also separate the columns, so a name's own blanks at either end have to be told from
    // padding.
    row("name with blanks at its start", HeaderBuilder().Name("  Two blanks"));
    row("name with blanks at its end", HeaderBuilder().Name("Hot Bird  "));
    row("name with a line break", HeaderBuilder().Name("Two\nlines\r"));
    // This name holds a backslash followed by x41. The reader decodes such escapes, as
    // aZeroEndsTheName shows, so a backslash written bare would bring the name back with AA at its
    // start.
    row("name with a backslash and escapes", HeaderBuilder().Name("A\\x41 \\\\ \t"));
    row("Unicable with no user band", HeaderBuilder().Name("Uni").Lnb(9).Byte(48, 0xFF));
    // 0xD2 is 1101 0010 in binary. The test wants the eight bits back as they were, not just the
    // slot number.
    row("Unicable slot byte with its top bit set",
        HeaderBuilder().Name("Uni").Lnb(10).Byte(48, 0xD2).Word(49, 1420));
}

void TestSatelliteTable::satellitesComeBackAsTheTableShowsThem()
{
    QFETCH(QByteArray, block);
    // The block is taken twice so that the reader has to notice where the first satellite's
    // transponders end and the next satellite row begins.
    const MeterData data = DecodeMeterData(block + block);
    QVERIFY(!data.error);
    const QString text = QString::fromUtf8(SatJson::SatellitesText(data.satellites));
    // Both satellites come from the same block, so the first one serves as the yardstick for both
    // in the loop.
    const SatelliteCells original = CellsFromHeader(data.satellites[0].header.data());

    const SatelliteTableRead read = ReadSatelliteTable(text);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.satellites.size(), std::size_t(2));
    for (const SatJson::ParsedSatellite& satellite : read.satellites) {
        QCOMPARE(Shown(satellite.cells), Shown(original));
        // Written and read back, the row shows the same, as far as the grid
        // can write what it shows (a code no table names saves as the first).
        if (!Shown(original).join(' ').contains("Code"))
            QCOMPARE(Shown(Resaved(satellite.cells)), Shown(original));
        // A Unicable row saves its user band byte back as it was.
        if (MeterLayout::IsUnicableCode(data.satellites[0].header[36])) {
            // Resaved gives cells, which may hide a lost bit, so the record is packed again here
            // and the raw byte compared.
            std::array<std::uint8_t, 58> header{};
            PackSatelliteRecord(BuildSatelliteRecord(satellite.cells), header.data());
            QCOMPARE(int(header[48]), int(data.satellites[0].header[48]));
        }
        QCOMPARE(satellite.transponders.GetCount(), 3);
        // 7 cannot be written as the letter H or V, so this holds only if the text carries the
        // byte as a number and the reader takes it back.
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
    QTest::newRow("a transponder table")
        << "11494 H 22000\n"
        << "line 1 is not a row of the table that talvex-sat dump --format text prints: "
           "\"11494 H 22000\"";
    // The row is quoted without its leading blanks, and the reason differs from that of an
    // unreadable line: the row is a good one, but has no satellite to belong to.
    QTest::newRow("transponders alone") << "    1     10744 H 22000\n"
                                        << "line 1 is a transponder before any satellite: "
                                           "\"1     10744 H 22000\"";
    QTest::newRow("the header alone")
        << header
        << "no line of it is a satellite row of the table that talvex-sat dump --format text "
           "prints";
    // A long line is quoted cut short with three dots, so the changed 12V itself does not appear
    // in the message.
    QTest::newRow("an unknown power")
        << header + QString(astra).replace("13V", "12V")
        << "line 2 is not a row of the table that talvex-sat dump --format text prints: \"1   "
           "Astra                             192  E   Universal    9750   10600   AUTO ...\"";
    // 70000 fits an int but not the 16 bits of a frequency, whose highest value is 65535, so the
    // range must be checked before the value is narrowed.
    QTest::newRow("a frequency past 16 bits")
        << astra + "    1     70000 H 22000\n"
        << "line 2 is not a row of the table that talvex-sat dump --format text prints: "
           "\"1     70000 H 22000\"";
    // Here the conversion to a number fails, as 99999999999 is past 32 bits. It has to end in the
    // same refusal as a number out of range.
    QTest::newRow("a frequency too long for a number")
        << astra + "    1     99999999999 H 22000\n"
        << "line 2 is not a row of the table that talvex-sat dump --format text prints: "
           "\"1     99999999999 H 22000\"";
    // 4294967296 is 2 to the power of 32. Cut to 32 bits it would become 0 and look like a valid
    // byte.
    QTest::newRow("a polarity byte too long for a number")
        << astra + "    1     10744 H 22000 (polarity byte 4294967296)\n"
        << "line 2 is not a row of the table that talvex-sat dump --format text prints: "
           "\"1     10744 H 22000 (polarity byte 4294967296)\"";
    // Cyrillic letters are outside Latin-1, so the row is refused rather than saved with letters
    // lost or replaced.
    QTest::newRow("a name the file cannot store")
        << QString(astra).replace("Astra", QString::fromUtf8("Астра"))
        << "line 1: the name holds a character the file cannot store";
    // One stray line refuses the whole text, including the good satellite row before it.
    QTest::newRow("a line of something else after a satellite")
        << astra + "Regards, Tom\n"
        << "line 2 is not a row of the table that talvex-sat dump --format text prints: "
           "\"Regards, Tom\"";
}

// These rows have the shape of a table row, unlike those of textThatHoldsNoSatellites_data, but
// hold values that would not survive saving. The message names the line and the cell, and gives
// the range or what the value would read back as.
void TestSatelliteTable::cellsSaveWouldNotWriteAreRefused_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("error");
    const QString astra = "1   Astra                             192  E   Universal    9750   "
                          "10600   AUTO 13V   None        None\n";
    // QString::replace changes each occurrence, so the text to replace must occur once in the row.
    // Most replacements keep the width, as "192 " to "1900" does, so that the other cells stay in
    // their columns.
    const auto with = [&astra](const char* from, const char* to) {
        return QString(astra).replace(from, to);
    };
    // With a Customised LNB the two LO values go to the custom cells as well, so two bad numbers
    // give four complaints.
    QTest::newRow("LO past 16 bits")
        << with("Universal    9750   10600", "Customised   70000  80000")
        << "line 1: loLow \"70000\" is not a whole number from 0 to 65535, loHigh \"80000\" is "
           "not a whole number from 0 to 65535, customLoLow \"70000\" is not a whole number from "
           "0 to 65535, customLoHigh \"80000\" is not a whole number from 0 to 65535";
    QTest::newRow("Universal with another LO")
        << with("9750   10600", "5750   10600")
        << "line 1: lnbType \"Universal\" is saved as a value that reads back as \"5750\"";
    // 20 MHz off is enough: beside a low LO other than 9750, Universal would come back named after
    // that LO.
    QTest::newRow("Universal with LO 9770")
        << with("9750   10600", "9770   10600")
        << "line 1: lnbType \"Universal\" is saved as a value that reads back as \"9770\"";
    QTest::newRow("an LNB type naming nothing")
        << with("Universal  ", "unica_le_A2")
        << "line 1: lnbType \"unica_le_A2\" is saved as a value that reads back as \"Universal\"";
    // 1900 tenths east is 190.0E, past the half circle, and reads back as 3600 - 1900 = 1700 W.
    QTest::newRow("Long past the circle")
        << with("192 ", "1900")
        << "line 1: longitude \"1900 E\" is saved as a value that reads back as \"1700 W\"";
    QTest::newRow("Long past 16 bits")
        << with("192  E", "66666 E")
        << "line 1: longitude \"66666\" is not a whole number from 0 to 65535";
    // The temporary QByteArray lives until the end of the whole statement, so the pointer from
    // constData is still good while the lambda copies the text.
    QTest::newRow("a name past 32 characters")
        << with("Astra                            ", QByteArray(37, 'A').constData())
        << "line 1: name \"" + QString(37, 'A') +
               "\" is longer than the 32 characters the file holds";
    // The name is the person's text: a placeholder in it is not filled.
    QTest::newRow("a name past 32 characters holding a placeholder")
        << with("Astra                            ", "%3 Astra A B C D E F G H I J K L M")
        << "line 1: name \"%3 Astra A B C D E F G H I J K L M\" is longer than the 32 "
           "characters the file holds";
    QTest::newRow("a port no option names")
        << with("None        None", "DiSEqC1.1   Port 39")
        << "line 1: diseqc11Port \"Port 39\" matches no option: Save writes code 0";
    // Complaints of different lines are joined by a semicolon, in line order. Reading goes on
    // after the first refused row, so one run reports both.
    QTest::newRow("two rows refused")
        << with("192 ", "1900") +
               with("1   Astra", "2   Astra").replace("9750   10600", "9770   10600")
        << "line 1: longitude \"1900 E\" is saved as a value that reads back as \"1700 W\"; "
           "line 2: lnbType \"Universal\" is saved as a value that reads back as \"9770\"";
}

void TestSatelliteTable::cellsSaveWouldNotWriteAreRefused()
{
    QFETCH(QString, row);
    QFETCH(QString, error);
    const SatelliteTableRead read = ReadSatelliteTable(row);
    QCOMPARE(read.error, error);
    QVERIFY(read.satellites.empty());
}

// A row gives the switch type and port as text, then the input shown after saving and the two
// bytes that can hold a port. The unused byte is expected to be 0.
void TestSatelliteTable::portsAreWhereTheSwitchTypeSavesThem_data()
{
    QTest::addColumn<QString>("switchType");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("savedInput");
    QTest::addColumn<int>("byte39");
    QTest::addColumn<int>("byte40");
    // As Save writes the row that dump printed: a DiSEqC 1.0 port past 4 has no code.
    QTest::newRow("DiSEqC 1.0, Port 6") << "DiSEqC1.0"
                                        << "Port 6"
                                        << "None" << 0 << 0;
    QTest::newRow("DiSEqC 1.0, Port 3") << "DiSEqC1.0"
                                        << "Port 3"
                                        << "Port 3" << 3 << 0;
    QTest::newRow("DiSEqC 1.1, Port 6") << "DiSEqC1.1"
                                        << "Port 6"
                                        << "Port 6" << 0 << 6;
    // The blanks bring None to the nine characters of DiSEqC1.0. Without a switch type the port
    // number decides: 3 goes to byte 39, and 12, past the four ports of DiSEqC 1.0, goes to byte
    // 40.
    QTest::newRow("no switch, Port 3") << "None     "
                                       << "Port 3"
                                       << "Port 3" << 3 << 0;
    QTest::newRow("no switch, Port 12") << "None     "
                                        << "Port 12"
                                        << "Port 12" << 0 << 12;
}

void TestSatelliteTable::portsAreWhereTheSwitchTypeSavesThem()
{
    QFETCH(QString, switchType);
    QFETCH(QString, port);
    QFETCH(QString, savedInput);
    QFETCH(int, byte39);
    QFETCH(int, byte40);
    const QString row = "1   Astra                             192  E   Universal    9750   "
                        "10600   AUTO 13V   " +
                        switchType + "   " + port + "\n";
    const SatelliteTableRead read = ReadSatelliteTable(row);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    std::array<std::uint8_t, 58> header{};
    PackSatelliteRecord(BuildSatelliteRecord(read.satellites[0].cells), header.data());
    // Both bytes are checked, so a port written to the wrong one, or to both, is caught even if
    // the shown input looks right.
    QCOMPARE(int(header[39]), byte39);
    QCOMPARE(int(header[40]), byte40);
    QCOMPARE(CellsFromHeader(header.data())[kSatSwitchInput], savedInput);
}

void TestSatelliteTable::aZeroEndsTheName()
{
    // The doubled backslash puts the four characters \x00 in the row, not a zero byte. The reader
    // turns them into a zero, and the name ends there.
    const QString row = "1   Seen\\x00Hidden                    192  E   Universal    9750   "
                        "10600   AUTO 13V   None        None\n";
    const SatelliteTableRead read = ReadSatelliteTable(row);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.satellites[0].cells[kSatName], QString("Seen"));
    std::array<std::uint8_t, 58> header{};
    PackSatelliteRecord(BuildSatelliteRecord(read.satellites[0].cells), header.data());
    // The name fills the first 32 bytes of the header, padded with zeros. Comparing them whole
    // shows that nothing of Hidden is left behind the zero.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(header.data()), 32),
             QByteArray("Seen").leftJustified(32, '\0'));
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
    SatelliteTableRead read;
    // A satellite made by default will do, since the expected sentence depends on the number of
    // satellites: one for the singular wording, three for the plural.
    read.satellites.resize(1);
    QCOMPARE(DescribeSatelliteTableRead(read),
             QString("1 satellite came in from the text, with its transponders. What the table "
                     "does not show is as on a new satellite: header bytes 37 and 44, the port "
                     "kept for the other switch type, and the LO frequencies and user band kept "
                     "for other LNB types."));
    read.satellites.resize(3);
    QVERIFY(DescribeSatelliteTableRead(read).startsWith("3 satellites came in from the text"));
}

// The guiless main starts a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestSatelliteTable)
#include "tst_satellitetable.moc"
