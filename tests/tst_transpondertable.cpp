// Reading transponders from tables pasted as text. The fixtures keep the
// layout of real tables: a satellite web site copied from a browser (cells
// split by tabs, channel rows in between), a spreadsheet's tab-separated
// rows, a satellites.xml snippet and talvex-sat's own table.

#include "transpondertable.h"

#include <QTest>

using Entries = QList<QByteArray>; // "11494 H 22000" for each transponder read

Q_DECLARE_METATYPE(Entries)

namespace
{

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

class TestTransponderTable : public QObject
{
    Q_OBJECT

private slots:
    void readsTablesAsTheyCome_data();
    void readsTablesAsTheyCome();
    void lineLayouts_data();
    void lineLayouts();
    void reportSaysWhatCameInAndTheFirstSkippedLine();
};

void TestTransponderTable::readsTablesAsTheyCome_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Entries>("expected");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QString>("firstSkipped");

    QTest::newRow("web frequency table")
        << QByteArray(kBrowserFrequencyTable)
        << Entries{"10714 H 22000", "10729 V 22000", "10744 H 22000"} << 0 << QString();
    QTest::newRow("web table with channel rows")
        << QByteArray(kBrowserChannelTable) << Entries{"11494 H 22000", "11538 V 22000"} << 4
        << QString("Frequency\tBeam\tProvider name\tChannel Name\tVideo\tEncryption\tSource");
    QTest::newRow("spreadsheet rows")
        << QByteArray(kSpreadsheetRows)
        << Entries{"11034 H 27500", "10992 V 29900", "12597 V 27500"} << 0 << QString();
    QTest::newRow("satellites.xml snippet")
        << QByteArray(kSatellitesXmlSnippet)
        << Entries{"10719 V 27500", "10758 V 29900", "11035 H 27500"} << 2
        << QString("<sat name=\"13.0E Hot Bird 13F/13G\" flags=\"1\" position=\"130\">");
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
    const TransponderTableRead read = ReadTransponderTable(QString::fromUtf8(text));
    QCOMPARE(Described(read.transponders), expected);
    QCOMPARE(read.skippedLines, skipped);
    QCOMPARE(read.firstSkipped, firstSkipped);
}

void TestTransponderTable::lineLayouts_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("expected"); // empty: the line is skipped

    QTest::newRow("plain") << "11494 H 22000" << QByteArray("11494 H 22000");
    QTest::newRow("words") << "12188 Vertical 27500" << QByteArray("12188 V 27500");
    QTest::newRow("circular left is H") << "3940 L 27500" << QByteArray("3940 H 27500");
    QTest::newRow("circular right is V") << "4080 Right 2170" << QByteArray("4080 V 2170");
    QTest::newRow("lower case") << "11494 h 22000" << QByteArray("11494 H 22000");
    QTest::newRow("MS/s with decimals") << "11034.5 H 27.5" << QByteArray("11035 H 27500");
    QTest::newRow("units written out") << "11.494 GHz H 22 MS/s" << QByteArray("11494 H 22000");
    QTest::newRow("kS/s unit in the token") << "10758 V 29900kS/s" << QByteArray("10758 V 29900");
    QTest::newRow("decimal comma") << "10714,25 H 22000" << QByteArray("10714 H 22000");
    QTest::newRow("kHz as satellites.xml counts")
        << "11494000 H 22000000" << QByteArray("11494 H 22000");
    QTest::newRow("row number in front") << "7 11494 H 22000" << QByteArray("11494 H 22000");
    QTest::newRow("transponder number before the rate")
        << "11494 H tp 45 DVB-S2 22000-2/3" << QByteArray("11494 H 22000");
    QTest::newRow("semicolons") << "11494;V;22000" << QByteArray("11494 V 22000");
    QTest::newRow("no polarisation") << "11494 22000" << QByteArray();
    QTest::newRow("no symbol rate") << "11494 H" << QByteArray();
    QTest::newRow("polarisation first") << "H 11494 22000" << QByteArray();
    QTest::newRow("frequency past 16 bits") << "70000 H 22000" << QByteArray();
    QTest::newRow("symbol rate past 16 bits") << "11494 H 70000" << QByteArray();
    QTest::newRow("zero frequency") << "0 H 22000" << QByteArray();
    QTest::newRow("FEC is no number") << "11494 H 3/4" << QByteArray();
    QTest::newRow("position is no number") << "19.2E H 22000" << QByteArray();
    QTest::newRow("xml with an unknown polarisation")
        << "<transponder frequency=\"11494000\" symbol_rate=\"22000000\" polarization=\"4\"/>"
        << QByteArray();
}

void TestTransponderTable::lineLayouts()
{
    QFETCH(QString, line);
    QFETCH(QByteArray, expected);
    const TransponderTableRead read = ReadTransponderTable(line);
    QCOMPARE(Described(read.transponders), expected.isEmpty() ? Entries{} : Entries{expected});
    QCOMPARE(read.skippedLines, expected.isEmpty() ? 1 : 0);
}

void TestTransponderTable::reportSaysWhatCameInAndTheFirstSkippedLine()
{
    const TransponderTableRead read =
        ReadTransponderTable(u"Channel list\n11494 H 22000\n\nfooter\n11538 V 22000\n");
    QCOMPARE(read.transponders.GetCount(), 2);
    QCOMPARE(DescribeTableRead(read),
             QString("2 transponders came in, 2 lines were skipped. The first skipped line: "
                     "\"Channel list\""));
    QCOMPARE(DescribeTableRead(ReadTransponderTable(u"11494 H 22000")),
             QString("1 transponders came in, 0 lines were skipped."));
    const QString longLine(200, 'x');
    QVERIFY(
        DescribeTableRead(ReadTransponderTable(longLine)).endsWith(longLine.left(80) + "...\""));
}

QTEST_GUILESS_MAIN(TestTransponderTable)
#include "tst_transpondertable.moc"
