// Reading transponders from tables pasted as text. The fixtures keep the
// layout of real tables: a satellite web site copied from a browser (cells
// split by tabs, channel rows in between), a spreadsheet's tab-separated
// rows, a satellites.xml snippet and talvex-sat's own table.

#include "transpondertable.h"
#include "transpondervalue.h"

#include <QTest>

using Entries = QList<QByteArray>; // "11494 H 22000" for each transponder read

// QTest::addColumn and QFETCH carry their cells through Qt's meta-type system, which has to know
// Entries before it can serve as a column type. The macro stands outside any namespace because it
// specialises a template of Qt's own.
Q_DECLARE_METATYPE(Entries)

namespace
{

// Flattens a list to text, so that one QCOMPARE covers frequency, polarisation and symbol rate
// together and a mismatch prints readable strings. Nothing is sorted or merged here: a transponder
// read twice, or two in swapped order, makes the comparison fail.
Entries Described(const CTransponderList& list)
{
    Entries entries;
    for (const TransponderEntry& entry : list)
        entries.append(QByteArray::number(entry.frequency) + ' ' + entry.polarity + ' ' +
                       QByteArray::number(entry.symbolRate));
    return entries;
}

// A transponder list page of a satellite web site, selected in a browser and
// copied: each table cell ends in a tab, the header names its columns in the
// site's words, and the frequency cell may carry decimals.
const char* const kBrowserFrequencyTable =
    "Pos\tSatellite\tFrequence\tPol\tTxp\tBeam\tStandard\tModulation\tSR/FEC\tONID-TID\t"
    "C/N lock\tNID\tUpdated\t\n"
    "19.2\xc2\xb0"
    "E\tAstra 1KR\t10714.25\tH\t1\tEurope\tDVB-S2\t8PSK\t22000 5/6\t1-1057\t"
    "8.2\t1\t2024-03-01\t\n"
    "19.2\xc2\xb0"
    "E\tAstra 1L\t10729.00\tV\t2\tEurope\tDVB-S2\t8PSK\t22000 2/3\t1-1059\t"
    "8.5\t1\t2024-03-01\t\n"
    "19.2\xc2\xb0"
    "E\tAstra 1M\t10743.75\tH\t3\tEurope\tDVB-S\tQPSK\t22000 5/6\t1-1051\t"
    "6.2\t1\t2024-02-11\t\n";

// A site that lists each transponder as one row with its channels in the
// rows below: frequency and polarisation in one cell, symbol rate and FEC
// joined by a dash, and no header that names the three.
const char* const kBrowserChannelTable =
    "Frequency\tBeam\tProvider name\tChannel Name\tVideo\tEncryption\tSource\n"
    "11494 H\ttp 45\tEurope\tDVB-S2 8PSK\t22000-2/3\tNID:1 TID:1019\n"
    "\tDas Erste HD\tARD\t10301\tMPEG-4 HD\tFTA\t240101\n"
    "\tZDF HD\tZDF\t11110\tMPEG-4 HD\tFTA\t240101\n"
    "11538 V\ttp 49\tEurope\tDVB-S2 8PSK\t22000-2/3\tNID:1 TID:1023\n"
    "\tORF1 HD\tORF\t4911\tMPEG-4 HD\tORF\t230901\n";

// A satellite chart site's table: a transponder number of beam and
// transponder (1.001, 1.002, ...) between the polarisation and the rate, the
// rate joined to its FEC under "SR-FEC", and a last column that is no rate.
const char* const kChartSiteTable =
    "Frequency\tPol\tTxp\tBeam\tStandard\tModulation\tSR-FEC\tNetwork, bitrate\n"
    "10714\tH\t1.001\tEurope\tDVB-S2\t8PSK\t22000-4/5\tSES\n"
    "10729\tV\t1.002\tEurope\tDVB-S2\t8PSK\t22000-2/3\tSES\n"
    "10744\tH\t1.003\tEurope\tDVB-S\tQPSK\t22000-5/6\tSES, 52.1 Mbps\n"
    "10758\tV\t1.004\tEurope\tDVB-S\tQPSK\t27500-3/4\t\n";

// The same site with its columns in another order.
const char* const kChartSiteReordered = "Txp\tSR-FEC\tFrequency\tPol\n"
                                        "1.001\t22000-4/5\t10714\tH\n"
                                        "1.002\t27500-3/4\t10729\tV\n";

// A table whose header names no column the reader knows, the rates in MS/s
// after a column of transponder numbers.
const char* const kNumberedWithoutHeader = "Dl\tP\tNo\tSystem\tSymbols\n"
                                           "10714\tH\t1.001\tDVB-S2\t27.5\n"
                                           "10729\tV\t1.002\tDVB-S2\t27.5\n"
                                           "10744\tH\t2.001\tDVB-S\t22\n";

// A spreadsheet's rows copied with Ctrl+C: tab-separated, a header of the
// person's own with units, the columns in another order.
const char* const kSpreadsheetRows = "Symbol rate (MS/s)\tFrequency (MHz)\tPolarisation\tNotes\r\n"
                                     "27.5\t11034\tHorizontal\tHot Bird mux 1\r\n"
                                     "29.9\t10992\tVertical\t\r\n"
                                     "\t\t\t\r\n"
                                     "27.5\t12597\tVertical\tmoved 2023\r\n";

// Entries of a satellites.xml as receivers download it.
const char* const kSatellitesXmlSnippet =
    "\t<sat name=\"13.0E Hot Bird 13F/13G\" flags=\"1\" position=\"130\">\n"
    "\t\t<transponder frequency=\"10719000\" symbol_rate=\"27500000\" polarization=\"1\" "
    "fec_inner=\"3\" system=\"0\" modulation=\"1\" />\n"
    "\t\t<transponder frequency=\"10758000\" symbol_rate=\"29900000\" polarization=\"1\" "
    "fec_inner=\"3\" system=\"1\" modulation=\"2\" />\n"
    "\t\t<transponder frequency=\"11034500\" symbol_rate=\"27500000\" polarization=\"2\" "
    "fec_inner=\"3\" system=\"0\" modulation=\"1\" />\n"
    "\t</sat>\n";

// talvex-sat dump --format text.
const char* const kDumpText =
    "No  Name                              Long Dir LNB type     LO.LOW LO.HIGH 22K  Power "
    "Switch Type Switch Input\n"
    "1   Astra 19.2E                       192  E   Universal    9750   10600   AUTO 13V   "
    "None        A\n"
    "    1     10744 H 22000\n"
    "    2     10773 H 22000\n"
    "    3     11836 V 27500  (polarity byte 7)\n";

} // namespace

// Qt Test runs each private slot as a test and calls a slot ending in _data first, to fill the
// rows for the slot of the same name; the plain slot then runs once per row. The tests share no
// members, so they may run alone or in any order. Since the class is declared in a .cpp file, its
// moc output has to be included at the end of that file.
class TestTransponderTable : public QObject
{
    Q_OBJECT

private slots:
    void readsTablesAsTheyCome_data();
    void readsTablesAsTheyCome();
    void lineLayouts_data();
    void lineLayouts();
    void headerNamesAsSitesWriteThem_data();
    void headerNamesAsSitesWriteThem();
    void reportSaysWhatCameInAndTheFirstSkippedLine();
    void reportWarnsOfRatesUnder1000();
    void aValueHoldsUpTo65535_data();
    void aValueHoldsUpTo65535();
};

void TestTransponderTable::readsTablesAsTheyCome_data()
{
    // The column names and types are matched at run time with the QFETCH lines of
    // readsTablesAsTheyCome(), so rename or retype both together. Each row has to stream its four
    // cells in this order.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Entries>("expected");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QString>("firstSkipped");

    // The cells are rounded to whole MHz: 10714.25 gives 10714 and 10743.75 gives 10744. The
    // header places the columns, and a header understood that way is not counted among the skipped
    // lines, hence 0.
    QTest::newRow("web frequency table")
        << QByteArray(kBrowserFrequencyTable)
        << Entries{"10714 H 22000", "10729 V 22000", "10744 H 22000"} << 0 << QString();
    // Four lines are skipped: the header, which doesn't name all three values, and the three
    // channel rows. A channel row holds numbers such as 10301 but no polarisation, so it must not
    // turn into a transponder.
    QTest::newRow("web table with channel rows")
        << QByteArray(kBrowserChannelTable) << Entries{"11494 H 22000", "11538 V 22000"} << 4
        << QString("Frequency\tBeam\tProvider name\tChannel Name\tVideo\tEncryption\tSource");
    // Between the polarisation and the rate stands 1.001, which would be 1001 kS/s if taken for a
    // rate in MS/s. The 52.1 in the last column must not be picked up either.
    QTest::newRow("chart site, SR-FEC column")
        << QByteArray(kChartSiteTable)
        << Entries{"10714 H 22000", "10729 V 22000", "10744 H 22000", "10758 V 27500"} << 0
        << QString();
    QTest::newRow("chart site, columns in another order")
        << QByteArray(kChartSiteReordered) << Entries{"10714 H 22000", "10729 V 27500"} << 0
        << QString();
    // section('\n', 1) drops the first line and keeps the rest, so the same rows have to give the
    // same result from their layout alone. With the header gone every line left is a transponder,
    // and nothing is skipped.
    QTest::newRow("chart site without its header")
        << QString(kChartSiteTable).section('\n', 1).toUtf8()
        << Entries{"10714 H 22000", "10729 V 22000", "10744 H 22000", "10758 V 27500"} << 0
        << QString();
    // Here the rates are small decimals as well, so size alone can't tell 1.001 from 27.5. The
    // expected rate is 27.5 * 1000 = 27500, not 1001. The header names no known column and
    // therefore counts as the one skipped line.
    QTest::newRow("transponder numbers are no rate")
        << QByteArray(kNumberedWithoutHeader)
        << Entries{"10714 H 27500", "10729 V 27500", "10744 H 22000"} << 1
        << QString("Dl\tP\tNo\tSystem\tSymbols");
    // A cell of many digits before the point once overflowed working out
    // whether it follows the cell above.
    QTest::newRow("a number too long to number a transponder")
        << QByteArray("10714\tH\t1.001\t27.5\n"
                      "10729\tV\t1.002\t27.5\n"
                      "10744\tH\t115555555555555555.834\t22.0\n")
        << Entries{"10714 H 27500", "10729 V 27500", "10744 H 22000"} << 0 << QString();
    // The row made only of tabs counts as blank, not as skipped. The lines end in \r\n, so a stray
    // \r must not spoil the last cell either.
    QTest::newRow("spreadsheet rows")
        << QByteArray(kSpreadsheetRows)
        << Entries{"11034 H 27500", "10992 V 29900", "12597 V 27500"} << 0 << QString();
    // Frequencies are in kHz and rates in symbols per second, both divided by 1000: 11034500
    // becomes 11034.5 and rounds up to 11035. The two skipped lines are the opening and closing
    // sat tags, and the first is reported without its leading tab.
    QTest::newRow("satellites.xml snippet")
        << QByteArray(kSatellitesXmlSnippet)
        << Entries{"10719 V 27500", "10758 V 29900", "11035 H 27500"} << 2
        << QString("<sat name=\"13.0E Hot Bird 13F/13G\" flags=\"1\" position=\"130\">");
    // The + 1 keeps the newline, so the rows appended below start on a line of their own.
    const QByteArray dumpHeader =
        QByteArray(kDumpText).left(QByteArray(kDumpText).indexOf('\n') + 1);
    // The satellite is named "H", so its row starts "1 H 1420", which has the order of a
    // transponder line: number, polarisation, number. Only the two indented rows may come in. The
    // rate 257 also has to stay 257 and not be scaled up as if it were MS/s.
    QTest::newRow("dump text whose satellite name reads as a transponder")
        << dumpHeader +
               "1   H                                 1420 E   MDU2         9550   9925    AUTO "
               "OFF   None        None\n"
               "    1     3300  H 257\n"
               "    2     11778 V 27500  (polarity byte 0)\n"
        << Entries{"3300 H 257", "11778 V 27500"} << 0 << QString();
    // The same satellite row without the dump's header above it: it has to be recognised from its
    // own shape. It and the sentence on top make the two skipped lines.
    QTest::newRow("a dump's satellite row among other text")
        << QByteArray("From the master list:\n"
                      "1   H                                 1420 E   MDU2         9550   9925    "
                      "AUTO OFF   None        None\n"
                      "11494 H 22000\n")
        << Entries{"11494 H 22000"} << 2 << QString("From the master list:");
    // The row numbers 1 to 3 in front and the note on the polarity byte behind must not disturb
    // the values between them. Skipped are the header and the satellite's row; the expected text
    // is trimmed because the reader reports a line without its outer blanks.
    QTest::newRow("dump text") << QByteArray(kDumpText)
                               << Entries{"10744 H 22000", "10773 H 22000", "11836 V 27500"} << 2
                               << QString(kDumpText).section('\n', 0, 0).trimmed();
}

void TestTransponderTable::readsTablesAsTheyCome()
{
    QFETCH(QByteArray, text);
    QFETCH(Entries, expected);
    QFETCH(int, skipped);
    QFETCH(QString, firstSkipped);
    // The browser fixture spells its degree sign as UTF-8 bytes, so the text is decoded as UTF-8
    // before it is read.
    const TransponderTableRead read = ReadTransponderTable(QString::fromUtf8(text));
    // QCOMPARE leaves the function at the first mismatch, so the transponders are compared before
    // the counts that depend on them.
    QCOMPARE(Described(read.transponders), expected);
    QCOMPARE(read.skippedLines, skipped);
    QCOMPARE(read.firstSkipped, firstSkipped);
}

void TestTransponderTable::lineLayouts_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("expected"); // empty: the line is skipped

    QTest::newRow("plain") << "11494 H 22000" << QByteArray("11494 H 22000");
    QTest::newRow("the highest frequency a record holds")
        << "65535 H 22000" << QByteArray("65535 H 22000");
    QTest::newRow("a frequency past 16 bits") << "65536 H 22000" << QByteArray();
    // 65535499 kHz is 65535.499 MHz and rounds down to 65535, the last value that fits. Together
    // with the next row this fixes that the range is checked after rounding: 65535500 becomes
    // 65536 and is refused.
    QTest::newRow("satellites.xml: kHz rounded half up to the highest")
        << R"(<transponder frequency="65535499" symbol_rate="22000000" polarization="2" />)"
        << QByteArray("65535 H 22000");
    QTest::newRow("satellites.xml: kHz that round past 16 bits")
        << R"(<transponder frequency="65535500" symbol_rate="22000000" polarization="0" />)"
        << QByteArray();
    QTest::newRow("satellites.xml: circular right is V, half a MHz rounds up")
        << R"(<transponder frequency="3789500" symbol_rate="27499500" polarization="3" />)"
        << QByteArray("3790 V 27500");
    QTest::newRow("words") << "12188 Vertical 27500" << QByteArray("12188 V 27500");
    QTest::newRow("circular left is H") << "3940 L 27500" << QByteArray("3940 H 27500");
    QTest::newRow("circular right is V") << "4080 Right 2170" << QByteArray("4080 V 2170");
    QTest::newRow("lower case") << "11494 h 22000" << QByteArray("11494 H 22000");
    QTest::newRow("MS/s with decimals") << "11034.5 H 27.5" << QByteArray("11035 H 27500");
    QTest::newRow("units written out") << "11.494 GHz H 22 MS/s" << QByteArray("11494 H 22000");
    QTest::newRow("kS/s unit in the token") << "10758 V 29900kS/s" << QByteArray("10758 V 29900");
    // The comma belongs to the number and doesn't split it: 10714,25 is 10714.25 and rounds to
    // 10714, instead of leaving 25 behind as a value of its own.
    QTest::newRow("decimal comma") << "10714,25 H 22000" << QByteArray("10714 H 22000");
    QTest::newRow("kHz as satellites.xml counts")
        << "11494000 H 22000000" << QByteArray("11494 H 22000");
    // The frequency is the 11494 next to the polarisation, not the first number of the line.
    QTest::newRow("row number in front") << "7 11494 H 22000" << QByteArray("11494 H 22000");
    QTest::newRow("transponder number before the rate")
        << "11494 H tp 45 DVB-S2 22000-2/3" << QByteArray("11494 H 22000");
    // Read as MS/s, 1.001 would be a plausible 1001 kS/s, and it comes first. The later 22000 has
    // to win.
    QTest::newRow("rate in kS/s wins over a small decimal")
        << "10714 H 1.001 Europe DVB-S2 8PSK 22000-4/5 SES" << QByteArray("10714 H 22000");
    QTest::newRow("rate with its FEC after a slash")
        << "10714 H 1.001 22000/4/5" << QByteArray("10714 H 22000");
    QTest::newRow("semicolons") << "11494;V;22000" << QByteArray("11494 V 22000");
    QTest::newRow("no polarisation") << "11494 22000" << QByteArray();
    QTest::newRow("no symbol rate") << "11494 H" << QByteArray();
    QTest::newRow("polarisation first") << "H 11494 22000" << QByteArray();
    // 70000 lies above 65535 but is not taken for kHz, which would make it 70 MHz; the line is
    // refused.
    QTest::newRow("frequency past 16 bits") << "70000 H 22000" << QByteArray();
    QTest::newRow("symbol rate past 16 bits") << "11494 H 70000" << QByteArray();
    // CheckedTransponderValue() accepts 0 as a value, but a table line with frequency 0 is no
    // transponder.
    QTest::newRow("zero frequency") << "0 H 22000" << QByteArray();
    QTest::newRow("FEC is no number") << "11494 H 3/4" << QByteArray();
    QTest::newRow("position is no number") << "19.2E H 22000" << QByteArray();
    // The attribute name has to match as a whole. A plain search for "frequency" would also hit
    // x:frequency and nominal-frequency, and could return 11000 or the 1.
    QTest::newRow("xml: only the attribute named frequency is the frequency")
        << "<transponder frequency=\"11494000\" x:frequency=\"11000000\" "
           "symbol_rate=\"22000000\" polarization=\"0\" nominal-frequency=\"1\"/>"
        << QByteArray("11494 H 22000");
    QTest::newRow("xml: a prefixed frequency alone is none")
        << "<transponder ns:frequency=\"11494000\" symbol_rate=\"22000000\" "
           "polarization=\"0\"/>"
        << QByteArray();
    // Across these tests the codes 0 and 2 read as H, 1 and 3 as V. A 4 has no letter, so the line
    // is skipped rather than given a default.
    QTest::newRow("xml with an unknown polarisation")
        << "<transponder frequency=\"11494000\" symbol_rate=\"22000000\" polarization=\"4\"/>"
        << QByteArray();
}

void TestTransponderTable::lineLayouts()
{
    QFETCH(QString, line);
    QFETCH(QByteArray, expected);
    const TransponderTableRead read = ReadTransponderTable(line);
    // An empty expectation has to become an empty list: Entries{expected} would be a list holding
    // one empty string and would never equal it.
    QCOMPARE(Described(read.transponders), expected.isEmpty() ? Entries{} : Entries{expected});
    QCOMPARE(read.skippedLines, expected.isEmpty() ? 1 : 0);
}

void TestTransponderTable::headerNamesAsSitesWriteThem_data()
{
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("polarisation");
    QTest::addColumn<QString>("symbolRate");

    // Takes the names as UTF-8 because many carry accents or Cyrillic letters. The order is
    // frequency, polarisation, symbol rate, as in the columns above, not the order in which the
    // test's table shows them.
    const auto row = [](const char* name, const char* frequency, const char* polarisation,
                        const char* symbolRate) {
        QTest::newRow(name) << QString::fromUtf8(frequency) << QString::fromUtf8(polarisation)
                            << QString::fromUtf8(symbolRate);
    };
    row("SR-FEC", "Frequency", "Pol", "SR-FEC");
    row("SR-FEC-ID", "Freq", "Pol", "SR-FEC-ID");
    row("SR/FEC", "Freq", "Pol", "SR/FEC");
    row("S.R.", "Freq.", "Pol.", "S.R.");
    row("S/R", "Freq", "Pol", "S/R");
    row("Symbol rate (kS/s)", "Frequency (MHz)", "Polarisation", "Symbol rate (kS/s)");
    row("Symbol rate/FEC", "Frequency", "Polarization", "Symbol rate/FEC");
    row("German", "Frequenz", "Polarisation", "Symbolrate");
    row("French", "Fréquence", "Polarisation", "Débit symbole");
    row("Italian", "Frequenza", "Polarizzazione", "Velocità di simbolo");
    row("Spanish", "Frecuencia", "Polarización", "Tasa de símbolos");
    row("Dutch", "Frequentie", "Polarisatie", "Symboolsnelheid");
    row("Polish", "Częstotliwość", "Polaryzacja", "Szybkość symboli");
    row("Russian", "Частота", "Поляризация", "Скорость потока");
    row("Turkish", "Frekans", "Polarizasyon", "Sembol oranı");
}

void TestTransponderTable::headerNamesAsSitesWriteThem()
{
    // The columns in an order no line read in order would take, so only the
    // header can place them; a transponder number stands where a rate might.
    QFETCH(QString, frequency);
    QFETCH(QString, polarisation);
    QFETCH(QString, symbolRate);
    // The markers are not filled left to right by meaning: %1 is the symbol rate, %2 the frequency
    // and %3 the polarisation. The cells of the second line have to keep that same order under
    // them.
    const QString text = QStringLiteral("Txp\t%1\tBeam\t%2\t%3\n"
                                        "1.001\t22000-4/5\tEurope\t10714\tH\n")
                             .arg(symbolRate, frequency, polarisation);
    const TransponderTableRead read = ReadTransponderTable(text);
    // One expectation serves every language, since only the header changes. Taking the Txp cell
    // for the rate would give 1001, and the FEC after the dash has to be dropped from 22000-4/5.
    QCOMPARE(Described(read.transponders), Entries{"10714 H 22000"});
    QCOMPARE(read.skippedLines, 0);
}

void TestTransponderTable::reportSaysWhatCameInAndTheFirstSkippedLine()
{
    // The blank line in the middle is not counted, so the skipped lines are "Channel list" and
    // "footer".
    const TransponderTableRead read =
        ReadTransponderTable(u"Channel list\n11494 H 22000\n\nfooter\n11538 V 22000\n");
    QCOMPARE(read.transponders.GetCount(), 2);
    QCOMPARE(DescribeTableRead(read),
             QString("2 transponders came in, 2 lines were skipped. The first skipped line: "
                     "\"Channel list\""));
    // One transponder takes the singular while 0 lines take the plural, and with nothing skipped
    // the sentence quoting a line is left out.
    QCOMPARE(DescribeTableRead(ReadTransponderTable(u"11494 H 22000")),
             QString("1 transponder came in, 0 lines were skipped."));
    QCOMPARE(DescribeTableRead(ReadTransponderTable(u"header\n11494 H 22000\n11538 V 22000")),
             QString("2 transponders came in, 1 line was skipped. The first skipped line: "
                     "\"header\""));
    // A skipped line is quoted up to 80 characters, then "..." and the closing quote: of these 200
    // characters 120 are cut. Only the end of the report is compared.
    const QString longLine(200, 'x');
    QVERIFY(
        DescribeTableRead(ReadTransponderTable(longLine)).endsWith(longLine.left(80) + "...\""));
}

void TestTransponderTable::reportWarnsOfRatesUnder1000()
{
    // Rates a table gives in MS/s that small are seldom real: the person hears of them.
    const TransponderTableRead read = ReadTransponderTable(u"11494 H 0.5\n11538 V 22000\n");
    // 0.5 MS/s is 500 kS/s. The transponder still comes in and no line counts as skipped; the low
    // rate only adds a warning. The extra parentheses keep the preprocessor from splitting the
    // macro's arguments at the comma inside the braces.
    QCOMPARE(Described(read.transponders), (Entries{"11494 H 500", "11538 V 22000"}));
    QCOMPARE(DescribeTableRead(read),
             QString("2 transponders came in, 0 lines were skipped. 1 of them has a symbol rate "
                     "under 1000 kS/s: check the symbol rate column."));
    // The limit itself is fine: 1000 is not under 1000 and gives no warning.
    QVERIFY(!DescribeTableRead(ReadTransponderTable(u"11538 V 1000")).contains("under 1000"));
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestTransponderTable)
void TestTransponderTable::aValueHoldsUpTo65535_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("value"); // -1: refused
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("the highest") << "65535" << 65535;
    QTest::newRow("one past") << "65536" << -1;
    // Seven digits, yet the value fits: the check has to go by the value, not by the length of the
    // text.
    QTest::newRow("leading zeros") << "0065535" << 65535;
    // Beyond what even 64 bits hold, so the conversion itself has to fail cleanly instead of
    // wrapping round to some number that fits.
    QTest::newRow("past 64 bits") << "99999999999999999999999" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("a sign") << "+1" << -1;
}

void TestTransponderTable::aValueHoldsUpTo65535()
{
    // A Freq or SR value is the low 16 bits the record keeps: a larger one
    // is refused, never saved as another number.
    QFETCH(QString, digits);
    QFETCH(int, value);
    const std::optional<std::uint16_t> checked = CheckedTransponderValue(digits);
    // -1 can stand for "refused" because no std::uint16_t holds it, while 0 is a valid result. The
    // value is widened to int so both cases compare as one type.
    QCOMPARE(checked.has_value() ? int(*checked) : -1, value);
}

#include "tst_transpondertable.moc"
