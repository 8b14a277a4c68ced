// Reading satellites.xml and the rules that turn its entries into what a
// meter keeps: positions, names, polarisation, rounding, the LNB's reach,
// duplicates and the limits.

#include "gridcolumns.h"
#include "lnboscillators.h"
#include "orbitalposition.h"
#include "receivable.h"
#include "satellitesxml.h"
#include "satxmlexport.h"

#include "memorylimit.h"
#include "testfiles.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace GridColumns;

namespace
{

// Fixtures go through the real reader. One that does not parse ends the whole program through
// qFatal, so callers can use the result without checking it.
SatXmlFile Parse(const QByteArray& xml)
{
    QBuffer buffer;
    // The data is set before the buffer is opened, because QBuffer does not take new data through
    // setData while it is open.
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    SatXmlFile file;
    QString error;
    if (!ReadSatellitesXml(buffer, file, error))
        qFatal("fixture does not parse: %s", qPrintable(error));
    return file;
}

// Frequency is in kHz and symbol rate in symbols per second, as in satellites.xml, not the MHz and
// kS/s of the meter. The tuning attributes are fixed and the same for each transponder.
QByteArray Transponder(qint64 khz, qint64 sps, int polarization)
{
    return QStringLiteral("<transponder frequency=\"%1\" symbol_rate=\"%2\" polarization=\"%3\" "
                          "fec_inner=\"3\" system=\"1\" modulation=\"2\" is_id=\"1\"/>")
        .arg(khz)
        .arg(sps)
        .arg(polarization)
        .toUtf8();
}

// The position is in tenths of a degree, negative for west. The name goes in as it stands, so a
// test that wants an ampersand writes the entity itself.
QByteArray Sat(const QByteArray& name, int position, const QByteArray& transponders)
{
    return "<sat name=\"" + name + "\" flags=\"1\" position=\"" + QByteArray::number(position) +
           "\">" + transponders + "</sat>";
}

QByteArray Document(const QByteArray& satellites)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n" + satellites +
           "\n</satellites>\n";
}

// Builds a meter row at a position in signed tenths of a degree. The defaults are the two LO
// values of a Universal LNB; for a type with one LO, callers pass that number as loLow and 0 as
// loHigh, as with 5150.
SatelliteCells MeterSatellite(int position, const QString& lnbType, const QString& loLow = "9750",
                              const QString& loHigh = "10600")
{
    SatelliteCells cells = NewSatelliteCells(0);
    cells[kSatName] = "Mine";
    SetMeterPosition(cells, position);
    cells[kSatLnbType] = lnbType;
    cells[kSatLoLow] = loLow;
    cells[kSatLoHigh] = loHigh;
    return cells;
}

// One text an entry, such as "10714 V 27500": MHz, polarity letter, kS/s. Order is kept, so
// comparing two results also checks how the list is sorted.
QStringList Entries(const CTransponderList& list)
{
    QStringList texts;
    for (const TransponderEntry& entry : list)
        texts << QStringLiteral("%1 %2 %3")
                     .arg(entry.frequency)
                     .arg(entry.polarity)
                     .arg(entry.symbolRate);
    return texts;
}

// A document of one satellite, made size bytes long by blanks before its end.
QByteArray PaddedDocument(qint64 size)
{
    // The closing tag is cut off, size minus head.size() blanks are added, and the tag is put
    // back, which gives exactly size bytes. The size must be no less than the length of the head.
    // Blanks between elements do not change what is read.
    const QByteArray head = Document(Sat("19.2E Astra", 192, Transponder(11494000, 22000000, 0)));
    const QByteArray end = "</satellites>\n";
    QByteArray bytes = head.chopped(end.size());
    bytes.append(QByteArray(qsizetype(size) - head.size(), ' '));
    return bytes + end;
}

} // namespace

// The slots work on documents built in memory, except the last, which needs real files, a pipe and
// a device.
class TestSatXml : public QObject
{
    Q_OBJECT

private slots:
    void readsEntitiesUtf8AndIgnoresWhatTheMeterCannotHold();
    void malformedFileNamesLineAndColumn_data();
    void malformedFileNamesLineAndColumn();
    void positionsComeFromTheName_data();
    void positionsComeFromTheName();
    void meterNames_data();
    void meterNames();
    void reducedTransponders();
    void atMost255Transponders();
    void updateOutcomes();
    void newSatelliteFromACBandEntry();
    void sameSatellitePickedTwiceIsAddedOnce();
    void exportThenImportGivesTheSameLists();
    void encodingErrorsNameTheByte_data();
    void encodingErrorsNameTheByte();
    void positionsAreOnTheCircle_data();
    void positionsAreOnTheCircle();
    void entriesNoPresetReceivesGetACustomisedLnb();
    void exportWritesOneEntryAPosition();
    void exportLeavesOutWhatImportRefuses();
    void writeFailureNamesTheSatellite();
    void exportTakesTuningFromAReference();
    void exportLeavesOutTuningOfANamespace();
    void aFileOrPipePastTheBoundIsRefused_data();
    void aFileOrPipePastTheBoundIsRefused();
};

void TestSatXml::readsEntitiesUtf8AndIgnoresWhatTheMeterCannotHold()
{
    // The name holds ü as the two bytes of UTF-8 and an ampersand as an entity, so both kinds of
    // decoding are checked at once.
    const SatXmlFile file = Parse(
        Document(Sat("31.0E T\xc3\xbcrksat &amp; Co", 310, Transponder(11054000, 30000000, 1))));
    QCOMPARE(file.satellites.size(), std::size_t(1));
    QCOMPARE(file.satellites[0].name, QString::fromUtf8("31.0E T\xc3\xbcrksat & Co"));
    QCOMPARE(file.satellites[0].position, 310);
    // The reader keeps kHz and symbols per second as they stand in the file. Rounding to the
    // meter's units comes later, in ReceivableAt.
    QCOMPARE(file.satellites[0].transponders[0].frequency, 11054000);
    QCOMPARE(file.satellites[0].transponders[0].symbolRate, 30000000);
    QCOMPARE(file.satellites[0].transponders[0].polarization, 1);
}

// The error column holds a piece of the message, not the whole of it. The test looks for it
// anywhere in the text, beside the line and column.
void TestSatXml::malformedFileNamesLineAndColumn_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("error");
    QTest::newRow("unclosed element")
        << QByteArray("<satellites>\n<sat name=\"A\" position=\"1\">\n") << "line 3";
    QTest::newRow("not a number")
        << Document(
               Sat("A", 1, "<transponder frequency=\"x\" symbol_rate=\"1\" polarization=\"0\"/>"))
        << "not a whole number";
    QTest::newRow("polarization past 3")
        << Document(Sat("A", 1, Transponder(1, 1, 4))) << "polarization 4";
    QTest::newRow("a position past the globe")
        << Document(Sat("A", 99999, Transponder(1, 1, 0))) << "position 99999";
    // 65536000 kHz is 65536 MHz, one more than 16 bits can hold.
    QTest::newRow("a frequency past 16 bits of MHz")
        << Document(Sat("A", 1, Transponder(65536000, 1, 0))) << "frequency";
    QTest::newRow("another document") << QByteArray("<channels/>") << "not <satellites>";
    QTest::newRow("empty") << QByteArray() << "line 1";
    // Declared entities could make a small file a huge one; published files declare none.
    QTest::newRow("a DOCTYPE with entities")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE satellites [<!ENTITY a \"aaaa\">]>\n") +
               Document(Sat("&a;", 1, Transponder(10714000, 22000000, 0)))
        << "line 2, column 42: a DOCTYPE or entity declaration is not taken";
}

void TestSatXml::malformedFileNamesLineAndColumn()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, error);
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    SatXmlFile file;
    QString message;
    // A refused document must leave the file without satellites, so that a caller who goes on
    // cannot take half a list.
    QVERIFY(!ReadSatellitesXml(buffer, file, message));
    QVERIFY2(message.startsWith("line ") && message.contains(", column ") &&
                 message.contains(error),
             qPrintable(message));
    QVERIFY(file.satellites.empty());
}

// A real satellite may have several entries, one a band, with position attributes moved by a tenth
// or two to keep them apart. The position in the name then says where the satellite is: -1331 with
// 133.0W in the name gives -1330. Without one, the attribute counts.
void TestSatXml::positionsComeFromTheName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<int>("real");
    QTest::newRow("east") << "19.2E Astra 1N" << 192 << 192;
    QTest::newRow("C-band west, one tenth away") << "133.0W C-band Galaxy 33" << -1331 << -1330;
    QTest::newRow("C-band at 180E") << "180.0E C-band Intelsat 18" << 1801 << 1800;
    QTest::newRow("Ka-band, two tenths away") << "42.0E Ka-band Turksat" << 422 << 420;
    QTest::newRow("no position in the name") << "Some satellite" << -50 << -50;
}

void TestSatXml::positionsComeFromTheName()
{
    QFETCH(QString, name);
    QFETCH(int, attribute);
    QFETCH(int, real);
    QCOMPARE(RealPosition(SatXmlSatellite{name, attribute, {}}), real);
    int parsed = 0;
    // The text made from a position has to parse back to the same number, sign included.
    QVERIFY(ParsePosition(PositionText(real), parsed));
    QCOMPARE(parsed, real);
}

// The last column says whether the name lost something. Dropping the position in front does not
// count as a change; a lost letter, a cut or a dropped control character does.
void TestSatXml::meterNames_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("meter");
    QTest::addColumn<bool>("changed");
    QTest::newRow("position dropped") << "19.2E Astra 1N/1P"
                                      << "Astra 1N/1P" << false;
    QTest::newRow("Latin-1 kept") << QString::fromUtf8("31.0E T\xc3\xbcrksat 5A")
                                  << QString::fromUtf8("T\xc3\xbcrksat 5A") << false;
    // The dash is past Latin-1 and is dropped, but the blanks on both sides of it stay, so two
    // blanks are left in the middle.
    QTest::newRow("past Latin-1 dropped")
        << QString::fromUtf8("75.0E ABS \xe2\x80\x93 3A") << "ABS  3A" << true;
    // "Ku-band Thor 5/6/7 & Intelsat 10" is 32 characters long, so the cut falls just before
    // "-02".
    QTest::newRow("cut at 32 bytes") << "0.8W Ku-band Thor 5/6/7 & Intelsat 10-02"
                                     << "Ku-band Thor 5/6/7 & Intelsat 10" << true;
    QTest::newRow("no blank left in front")
        << QString::fromUtf8(
               "40.0E \xd0\xad\xd0\xba\xd1\x81\xd0\xbf\xd1\x80\xd0\xb5\xd1\x81\xd1\x81 AM7")
        << "AM7" << true;
    // With the position and the Chinese letters gone, nothing is left, so the position becomes the
    // name. The next row comes to the same result with a lone 2 left over.
    QTest::newRow("no Latin-1 letter: the position")
        << QString::fromUtf8("56.0E \xe5\xa4\xa9\xe9\x93\xbe") << "56.0E" << true;
    QTest::newRow("digits alone are no name")
        << QString::fromUtf8("56.0E \xe5\xa4\xa9\xe9\x93\xbe 2") << "56.0E" << true;
    // The tab and the line break go without a blank in their place, so the two parts close up to
    // Astra1N.
    QTest::newRow("control characters dropped") << "19.2E \tAstra\n1N"
                                                << "Astra1N" << true;
}

void TestSatXml::meterNames()
{
    QFETCH(QString, xml);
    QFETCH(QString, meter);
    QFETCH(bool, changed);
    // It starts as the opposite of what is expected, so the test also fails if MeterName does not
    // set it.
    bool wasChanged = !changed;
    // The attribute is 0 because the names in the data carry their own position, which
    // RealPosition takes from there.
    QCOMPARE(MeterName(xml, RealPosition(SatXmlSatellite{xml, 0, {}}), &wasChanged), meter);
    QCOMPARE(wasChanged, changed);
}

void TestSatXml::reducedTransponders()
{
    // Rounding to MHz and kS/s, circular left as H and right as V, and
    // entries that become the same kept once; the C-band and Ka-band entries
    // at the same real position are read as well.
    const SatXmlFile file = Parse(
        Document(Sat("19.2E Ku", 192,
                     Transponder(11494499, 22000499, 0) + Transponder(11494500, 22000500, 2) +
                         Transponder(11494000, 22000000, 0) + Transponder(10743750, 21999999, 3) +
                         Transponder(10744000, 22000000, 1)) +
                 Sat("19.2E Ka-band", 194, Transponder(10714000, 27500000, 1)) +
                 Sat("23.5E Other", 235, Transponder(11000000, 27500000, 0))));
    // 11494499 kHz rounds down to 11494 and 11494500 up to 11495, just as 22000499 and 22000500
    // give 22000 and 22001. 11494000 then repeats the first, and 10743750 becomes 10744 V 22000,
    // the same as the entry after it. The list comes out sorted by frequency.
    const ReceivedTransponders received = ReceivableAt(file, 192, LnbOfType("Universal"));
    QCOMPARE(Entries(received.list),
             (QStringList{"10714 V 27500", "10744 V 22000", "11494 H 22000", "11495 H 22001"}));
    // The Ka-band entry has the attribute 194 but 19.2E in its name, so it counts as a second
    // entry at 192. The one at 23.5E does not.
    QCOMPARE(received.entries, 2);
    // Five transponders from the first entry and one from the second are offered; two are
    // duplicates, which leaves the four in the list.
    QCOMPARE(received.offered, 6);
    QCOMPARE(received.duplicates, 2);
    QCOMPARE(received.outsideLnb, 0);
}

void TestSatXml::atMost255Transponders()
{
    QByteArray transponders;
    // The 300 frequencies are 1 MHz apart, from 10700 to 10999, so none become the same by
    // rounding and the Universal LNB receives them all. What is missing from the list is then due
    // to the limit alone.
    for (int i = 0; i < 300; ++i)
        transponders += Transponder(10700000 + i * 1000, 27500000, i % 2);
    const SatXmlFile file = Parse(Document(Sat("13.0E Hot Bird", 130, transponders)));
    const ReceivedTransponders received = ReceivableAt(file, 130, LnbOfType("Universal"));
    QCOMPARE(received.list.GetCount(), 255);
    // 300 - 255 = 45 are counted as left out. The last one kept, at index 254, is 10700 + 254 =
    // 10954 MHz.
    QCOMPARE(received.overLimit, 45);
    QCOMPARE(received.list.GetAt(254).frequency, 10954); // the lowest 255 by frequency
}

void TestSatXml::updateOutcomes()
{
    const SatXmlFile file =
        Parse(Document(Sat("19.2E Astra", 192, Transponder(11494000, 22000000, 0)) +
                       Sat("30.0W C-band Hispasat", -301, Transponder(3900000, 27500000, 0))));
    // The same file gives the three outcomes, depending on the row's position and LNB. The
    // sentences are compared too, as they are what a person reads.
    SatelliteUpdate update = PlanUpdate(file, MeterSatellite(192, "Universal"));
    QCOMPARE(update.outcome, UpdateOutcome::Updated);
    QCOMPARE(DescribeUpdate(update), QString("Mine (19.2E): 1 transponder came in, none skipped."));

    update = PlanUpdate(file, MeterSatellite(130, "Universal"));
    QCOMPARE(update.outcome, UpdateOutcome::PositionMissing);
    QCOMPARE(DescribeUpdate(update),
             QString("Mine (13.0E): unchanged, the file has no satellite at 13.0E."));

    // The file has an entry at 30.0W, so the position is found, but 3900 MHz is C-band, which a
    // Universal LNB does not receive. This has to be told apart from a missing position.
    update = PlanUpdate(file, MeterSatellite(-300, "Universal"));
    QCOMPARE(update.outcome, UpdateOutcome::NothingReceivable);
    QVERIFY(DescribeUpdate(update).contains("receives not the one transponder at 30.0W"));
    // The same place with a C-band LNB works: 5150 - 3900 = 1250 MHz is within what a receiver
    // input takes.
    QCOMPARE(PlanUpdate(file, MeterSatellite(-300, "5150", "5150", "0")).outcome,
             UpdateOutcome::Updated);
}

void TestSatXml::newSatelliteFromACBandEntry()
{
    // 5750 receives all three; 5150 only two of them.
    const SatXmlFile file =
        Parse(Document(Sat("30.0W C-band Hispasat", -301,
                           Transponder(3700000, 27500000, 0) + Transponder(4150000, 27500000, 1) +
                               Transponder(4700000, 27500000, 0)) +
                       Sat("30.0W Hispasat 30W-6", -300, Transponder(11000000, 27500000, 0))));
    // The 0 is the index of the entry in the file, and the 4 is the number of rows already there,
    // so the new row gets number 5. The LNB is chosen by what it receives: with 5750 the three
    // land at 2050, 1600 and 1050 MHz, while 5150 would put the last at 450.
    const NewSatellite c = PlanNewSatellite(file, 0, 4);
    QCOMPARE(c.cells[kSatNo], QString("5"));
    QCOMPARE(c.cells[kSatName], QString("C-band Hispasat"));
    // The row holds the longitude without a sign and the direction apart: -300 becomes 300 and W.
    // The attribute's -301 is not used, as the name says 30.0W.
    QCOMPARE(c.cells[kSatLong], QString("300"));
    QCOMPARE(c.cells[kSatDir], QString("W"));
    QCOMPARE(c.cells[kSatLnbType], QString("5750"));
    QCOMPARE(c.cells[kSatLoLow], QString("5750"));
    QCOMPARE(c.cells[kSatLoHigh], QString("0"));
    QCOMPARE(c.cells[kSatPower], QString("AUTO")); // the meter feeds the LNB on the roof
    QCOMPARE(c.received.list.GetCount(), 3);
    // The entry at the same position but in Ku-band gets its own LNB and brings its own
    // transponder only.
    const NewSatellite ku = PlanNewSatellite(file, 1, 4);
    QCOMPARE(ku.cells[kSatLnbType], QString("Universal"));
    QCOMPARE(ku.cells[kSatPower], QString("AUTO"));
    QCOMPARE(Entries(ku.received.list), QStringList{"11000 H 27500"});
}

void TestSatXml::sameSatellitePickedTwiceIsAddedOnce()
{
    const SatXmlFile file =
        Parse(Document(Sat("9.0E Ku-band Eutelsat 9B", 90, Transponder(11727000, 30000000, 1)) +
                       Sat("9.0E Ka-band Eutelsat 9B", 92, Transponder(11785000, 27500000, 0))));
    // EntriesAt finds both entries, since both names say 9.0E, though the second has the attribute
    // 92. One Universal LNB receives both, so they become one satellite with the two transponders
    // together.
    const std::vector<NewSatellite> added = PlanNewSatellites(file, EntriesAt(file, 90), 0).added;
    QCOMPARE(added.size(), std::size_t(1));
    QCOMPARE(added[0].received.list.GetCount(), 2);
    // The report names both entries the satellite was made from.
    QVERIFY2(DescribeNewSatellite(added[0]).endsWith(
                 "Made from the entries \"9.0E Ku-band Eutelsat 9B\", \"9.0E Ka-band "
                 "Eutelsat 9B\", which share its position and LNB."),
             qPrintable(DescribeNewSatellite(added[0])));
}

// The export writes MHz and kS/s back as kHz and symbols per second, and the polarity as 0 or 1.
// Reading the written bytes has to give the same lists as went in.
void TestSatXml::exportThenImportGivesTheSameLists()
{
    SatXmlFile exported;
    // The last braces of a transponder are its tuning, left empty here so that the export has to
    // fill in its defaults.
    exported.satellites.push_back(
        {"19.2E Astra", 192, {{10744000, 22000000, 0, {}}, {11494000, 22000000, 1, {}}}});
    exported.satellites.push_back({"5.0W C-band", -50, {{3900000, 27500000, 1, {}}}});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(WriteSatellitesXml(buffer, exported));
    // The bytes go through the importer that published files go through, so the test fails if the
    // export writes something the importer does not take.
    const SatXmlFile file = Parse(buffer.data());
    QCOMPARE(Entries(ReceivableAt(file, 192, LnbOfType("Universal")).list),
             (QStringList{"10744 H 22000", "11494 V 22000"}));
    QCOMPARE(Entries(ReceivableAt(file, -50, LnbOfType("5150")).list), QStringList{"3900 V 27500"});
    // No tuning of its own: DVB-S, modulation and FEC automatic.
    QVERIFY(buffer.data().contains("fec_inner=\"0\" system=\"0\" modulation=\"0\""));
}

void TestSatXml::encodingErrorsNameTheByte_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("error");
    // Columns count the characters before the byte, from 0, as XML tools do.
    QTest::newRow("Latin-1 without a declaration")
        << QByteArray("<satellites>\n\t<sat name=\"31.0E T\xfcrksat\" position=\"310\"/>\n"
                      "</satellites>\n")
        << "line 2, column 19: the byte 0xFC is not UTF-8";
    // Characters are counted, not bytes: 11 up to the opening quote and two ü make 13, though each
    // ü takes two bytes.
    QTest::newRow("after UTF-8 on the same line")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n<sat "
                      "name=\"\xc3\xbc\xc3\xbc\xe9\"/>\n</satellites>")
        << "line 3, column 13: the byte 0xE9";
    QByteArray large = "<satellites>\n";
    for (int i = 0; i < 3000; ++i)
        large += "\t<sat name=\"19.2E Astra\" flags=\"1\" position=\"192\">\n\t</sat>\n";
    large += "\t<sat name=\"31.0E T\xfcrksat\" position=\"310\"/>\n</satellites>\n";
    QTest::newRow("deep in a large file") << large << "line 6002, column 19: the byte 0xFC";
}

void TestSatXml::encodingErrorsNameTheByte()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, error);
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    SatXmlFile file;
    QString message;
    QVERIFY(!ReadSatellitesXml(buffer, file, message));
    // The message has to begin with the place, so that a person can go to the byte and mend the
    // file.
    QVERIFY2(message.startsWith(error), qPrintable(message));

    // Declared, the same bytes read as Latin-1.
    if (xml.startsWith("<satellites>")) {
        // The row that already declares UTF-8 is left out, as a second declaration is not allowed.
        // With ISO-8859-1 declared, the bytes refused above are good, and 0xFC reads as ü.
        QByteArray declared = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + xml;
        QBuffer latin1(&declared);
        latin1.open(QIODevice::ReadOnly);
        QVERIFY(ReadSatellitesXml(latin1, file, message));
        // The name with the ü is in the last satellite of both rows that get here, also in the one
        // with 3001 satellites.
        QCOMPARE(file.satellites.back().name, QString::fromUtf8("31.0E T\xc3\xbcrksat"));
    }
}

// Positions end up from -1799 to 1800, so each place has one number. 3590 becomes 3590 - 3600 =
// -10 and 1801 becomes -1799, while -1800 becomes 1800, as 180.0W and 180.0E are the same place.
void TestSatXml::positionsAreOnTheCircle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<int>("real");
    QTest::newRow("180.0W is 180.0E") << "180.0W Intelsat" << -1800 << 1800;
    QTest::newRow("attribute 3590 is 1.0W") << "Thor" << 3590 << -10;
    QTest::newRow("attribute 1801 is 179.9W") << "Somewhere" << 1801 << -1799;
    QTest::newRow("attribute -1800 is 180.0E") << "Somewhere" << -1800 << 1800;
    QTest::newRow("attribute 3600 is 0") << "Somewhere" << 3600 << 0;
}

void TestSatXml::positionsAreOnTheCircle()
{
    QFETCH(QString, name);
    QFETCH(int, attribute);
    QFETCH(int, real);
    const SatXmlFile file{{{name, attribute, {{11000000, 27500000, 0, {}}}}}};
    QCOMPARE(RealPosition(file.satellites[0]), real);
    // Asked for by either name of the place, the entry is found.
    for (int asked : {real, real == 1800 ? -1800 : real, real + 3600, real - 3600}) {
        // Adding or taking away a whole turn of 3600 must find the same entry, so a caller need
        // not bring the position into range first.
        QCOMPARE(EntriesAt(file, asked), std::vector<int>{0});
        QCOMPARE(ReceivableAt(file, asked, LnbOfType("Universal")).list.GetCount(), 1);
    }
    // A meter row at 180.0W, or with a longitude past the circle, is at the same place.
    SatelliteCells cells = MeterSatellite(0, "Universal");
    // The longitude is put a whole turn further, except at 1800: 1.0W becomes 3610 W, which has to
    // count as 1.0W again.
    cells[kSatLong] = QString::number(std::abs(real) + (real == 1800 ? 0 : 3600));
    cells[kSatDir] = real < 0 ? "W" : "E";
    QCOMPARE(PlanUpdate(file, cells).outcome, UpdateOutcome::Updated);
    int parsed = 0;
    // A position typed without a decimal is taken as well. 180W has to find the entry named
    // 180.0E, whose attribute 1801 is a tenth beside it.
    QVERIFY(ParsePosition("180W", parsed));
    QCOMPARE(EntriesAt(SatXmlFile{{{"180.0E C-band Intelsat 18", 1801, {}}}}, parsed),
             std::vector<int>{0});
}

// When no preset LNB receives an entry, the plan makes a Customised one with an LO that fits.
// Entries that share a position but not an LNB become satellites of their own.
void TestSatXml::entriesNoPresetReceivesGetACustomisedLnb()
{
    const SatXmlFile file =
        Parse(Document(Sat("102.9W Ka-band T12", -1031,
                           Transponder(18327000, 5000000, 0) + Transponder(18648000, 5000000, 1)) +
                       Sat("102.9W C-band T12", -1030, Transponder(3930000, 27500000, 0)) +
                       Sat("108.1E S-band SES 7", 1079,
                           Transponder(2535000, 2000000, 2) + Transponder(2655000, 2000000, 3)) +
                       Sat("108.1E C-band SES 7", 1082,
                           Transponder(3540000, 30000000, 0) + Transponder(4180000, 30000000, 1) +
                               Transponder(3720000, 30000000, 0)) +
                       Sat("1.0W Empty", -10, "")));

    // The position asked for is -1029, the 102.9W of the names, while the attributes are -1031 and
    // -1030.
    const NewSatellitesPlan ka = PlanNewSatellites(file, EntriesAt(file, -1029), 0);
    QCOMPARE(ka.added.size(), std::size_t(2));
    QCOMPARE(ka.added[0].cells[kSatName], QString("Ka-band T12"));
    QCOMPARE(ka.added[0].cells[kSatLnbType], QString("Customised"));
    // With an LO of 17250 the two frequencies come to 1077 and 1398 MHz, within what a receiver
    // input takes. The value is expected in the shown LO cell and in the one kept for the
    // Customised type.
    QCOMPARE(ka.added[0].cells[kSatLoLow], QString("17250"));
    QCOMPARE(ka.added[0].cells[kSatCustomLoLow], QString("17250"));
    QCOMPARE(Entries(ka.added[0].received.list), (QStringList{"18327 H 5000", "18648 V 5000"}));
    QCOMPARE(ka.added[1].cells[kSatLnbType], QString("5150"));

    // The S-band and C-band entries make two satellites, each named after its own.
    const NewSatellitesPlan s = PlanNewSatellites(file, EntriesAt(file, 1081), 0);
    QCOMPARE(s.added.size(), std::size_t(2));
    QCOMPARE(s.added[0].cells[kSatName], QString("S-band SES 7"));
    // The circular polarisations 2 and 3 come out as H and V here too.
    QCOMPARE(Entries(s.added[0].received.list), (QStringList{"2535 H 2000", "2655 V 2000"}));
    QCOMPARE(s.added[1].cells[kSatName], QString("C-band SES 7"));
    QCOMPARE(s.added[1].received.list.GetCount(), 3);

    const NewSatellitesPlan empty = PlanNewSatellites(file, EntriesAt(file, -10), 0);
    // An entry without transponders is not passed over in silence: it goes to the refused list,
    // from which the report gives the reason.
    QVERIFY(empty.added.empty());
    QCOMPARE(DescribeNewSatellite(empty.refused.at(0)),
             QString("\"1.0W Empty\" (1.0W): not added, the entry has no transponders."));
}

namespace
{

// The fields of an entry are given in the order symbol rate, frequency, polarity, so {27500,
// 11727, 'H'} is 11727 H 27500. The texts of Entries have the frequency first.
CTransponderList List(std::initializer_list<TransponderEntry> entries)
{
    CTransponderList list;
    for (const TransponderEntry& entry : entries)
        list.AddTail(entry);
    return list;
}

// Used where a test needs what an importer sees of an export. A failed write ends the program,
// like a fixture that does not parse.
SatXmlFile WrittenAndRead(const SatXmlFile& file)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    if (!WriteSatellitesXml(buffer, file, &error))
        qFatal("cannot write: %s", qPrintable(error));
    return Parse(buffer.data());
}

// What a receiver reads: one entry a position attribute, the last one winning.
std::map<int, SatXmlSatellite> LastPerPosition(const SatXmlFile& file)
{
    std::map<int, SatXmlSatellite> kept;
    // The remainder of a negative number is negative in C++, so 3600 is added and the remainder
    // taken again: -50 becomes 3550, and -1800 and 1800 both become 1800. Without this the map
    // would keep two entries that a receiver takes for one.
    for (const SatXmlSatellite& satellite : file.satellites)
        kept[(satellite.position % 3600 + 3600) % 3600] = satellite;
    return kept;
}

} // namespace

void TestSatXml::exportWritesOneEntryAPosition()
{
    // The export rows hold pointers to these lists, so the lists have to live as long as the rows,
    // which the loop at the end still reads.
    const CTransponderList ku = List({{27500, 11727, 'H'}, {27500, 12418, 'V'}});
    const CTransponderList c = List({{30000, 3922, 'H'}, {30000, 4097, 'V'}});
    const CTransponderList neighbour = List({{27500, 11000, 'H'}});
    const CTransponderList far = List({{27500, 11100, 'V'}});
    const CTransponderList farC = List({{27500, 3800, 'V'}});
    std::vector<SatXmlExportRow> rows{
        {MeterSatellite(48, "5150", "5150", "0"), &c},
        {MeterSatellite(48, "Universal"), &ku},
        {MeterSatellite(49, "Universal"), &neighbour}, // where a C-band entry would go
        {MeterSatellite(1800, "Universal"), &far},
        {MeterSatellite(-1800, "5150", "5150", "0"), &farC},
    };
    // Two rows share 4.8E and two share 180.0, each pair with different LNBs. The export gives
    // each row an attribute of its own and puts the real position and the band in the name, from
    // which the import finds the place again.
    const SatXmlFile written = WrittenAndRead(PlanSatXmlExport(rows).file);
    QCOMPARE(written.satellites.size(), std::size_t(5));
    QCOMPARE(written.satellites[0].name, QString("4.8E C-band Mine"));
    QCOMPARE(written.satellites[1].name, QString("4.8E Ku-band Mine"));
    // The Ku-band entry keeps the true position; it is the C-band one that moves.
    QCOMPARE(written.satellites[1].position, 48);
    QCOMPARE(written.satellites[2].position, 49);
    QCOMPARE(written.satellites[0].position, 47); // 4.9E is taken
    QCOMPARE(written.satellites[3].position, 1800);
    // 1800 and -1800 are the same place, so the C-band entry has to move here as well, to 1801.
    // Its name still says 180.0E.
    QCOMPARE(written.satellites[4].position, 1801);
    QCOMPARE(written.satellites[4].name, QString("180.0E C-band Mine"));

    // A receiver keeps every transponder.
    int kept = 0;
    // If two entries shared an attribute, the later would replace the earlier in the map and the
    // sum would fall below 7.
    for (const auto& [key, satellite] : LastPerPosition(written))
        kept += int(satellite.transponders.size());
    QCOMPARE(kept, 2 + 2 + 1 + 1 + 1);

    // Talvex reads back each satellite's own transponders.
    for (const SatXmlExportRow& row : rows) {
        // The row's own position and LNB have to be enough to find its transponders. The two rows
        // at 4.8E must not get each other's, nor the one of the neighbour at 4.9E.
        SatelliteUpdate update = PlanUpdate(written, row.cells);
        QCOMPARE(update.outcome, UpdateOutcome::Updated);
        QCOMPARE(Entries(update.received.list), Entries(*row.list));
    }
}

void TestSatXml::exportLeavesOutWhatImportRefuses()
{
    // The first entry has the frequency 0 and the second the symbol rate 0, so one of the three is
    // left to export.
    const CTransponderList list = List({{27500, 0, 'H'}, {0, 11000, 'V'}, {22000, 11494, 'H'}});
    SatelliteCells cells = MeterSatellite(192, "Universal");
    // The tab, the line break and the control character 1 cannot stay in the name. They are
    // dropped in the file and in the report alike.
    cells[kSatName] = "Astra\t1N\n\x01";
    const SatXmlExport plan = PlanSatXmlExport({{cells, &list}});
    QVERIFY2(plan.report.contains("Astra1N (19.2E): 2 transponders left out, with a frequency or "
                                  "symbol rate of 0."),
             qPrintable(plan.report.join('\n')));
    // The summary stands last and counts what was written, not what was offered.
    QCOMPARE(plan.report.last(), QString("1 satellite with 1 transponder exported."));
    const SatXmlFile written = WrittenAndRead(plan.file);
    QCOMPARE(written.satellites[0].name, QString("19.2E Astra1N"));
    QCOMPARE(written.satellites[0].transponders.size(), std::size_t(1));
}

void TestSatXml::writeFailureNamesTheSatellite()
{
    const SatXmlFile file{{{"19.2E Astra", 192, {{11494000, 22000000, 0, {}}}}}};
    QBuffer readOnly;
    // A buffer opened for reading refuses writes, which stands in for a full disk or a lost drive
    // without needing one.
    readOnly.open(QIODevice::ReadOnly);
    QString error;
    QVERIFY(!WriteSatellitesXml(readOnly, file, &error));
    // The message ends with the device's own reason, so just its start is compared.
    QVERIFY2(error.startsWith("the satellite \"19.2E Astra\" at 192 could not be written: "),
             qPrintable(error));
}

void TestSatXml::exportTakesTuningFromAReference()
{
    // The reference differs from the meter's values on purpose: 11493750 kHz rounds to 11494 MHz
    // and the circular polarisation 2 counts as H. Matching has to go by what the meter keeps, not
    // by the raw numbers.
    const QByteArray reference = Document(Sat(
        "19.2E Astra", 192,
        "<transponder frequency=\"11493750\" symbol_rate=\"22000000\" polarization=\"2\" "
        "fec_inner=\"9\" system=\"1\" modulation=\"2\" rolloff=\"0\" pilot=\"2\" is_id=\"3\"/>"));
    QBuffer buffer;
    buffer.setData(reference);
    buffer.open(QIODevice::ReadOnly);
    SatXmlFile like;
    QString error;
    // The tuning is asked for with WithTuning, as the export needs the reference's attributes
    // beside the frequencies.
    QVERIFY(ReadSatellitesXml(buffer, like, error, SatXmlDetail::WithTuning));
    // The first entry matches the reference. The others differ from it in one thing each:
    // polarity, symbol rate, or a frequency 3 MHz away.
    const CTransponderList list =
        List({{22000, 11494, 'H'}, {22000, 11494, 'V'}, {27500, 11494, 'H'}, {22000, 11497, 'H'}});
    const SatXmlExport plan =
        PlanSatXmlExport({{MeterSatellite(192, "Universal"), &list}}, &like, "ref.xml");
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QVERIFY(WriteSatellitesXml(out, plan.file));
    const QList<QByteArray> lines = out.data().split('\n');
    QCOMPARE(out.data().count("<transponder "), 4);
    // Frequency, rate and polarisation are the meter's own, so 11494000 and 0 stand here and not
    // the reference's 11493750 and 2. The tuning follows as the reference has it.
    QVERIFY2(out.data().contains("frequency=\"11494000\" symbol_rate=\"22000000\" "
                                 "polarization=\"0\" fec_inner=\"9\" system=\"1\" modulation=\"2\" "
                                 "rolloff=\"0\" pilot=\"2\" is_id=\"3\""),
             out.data().constData());
    // The three without a match get the defaults, so they do not borrow the tuning of a similar
    // transponder.
    QCOMPARE(out.data().count("fec_inner=\"0\" system=\"0\" modulation=\"0\""), 3);
    QVERIFY2(plan.report.contains("1 transponder tuned as in ref.xml; 3 with no match there "
                                  "written as DVB-S with automatic modulation and FEC."),
             qPrintable(plan.report.join('\n')));
}

void TestSatXml::exportLeavesOutTuningOfANamespace()
{
    // A prefix is declared on an element the export does not write: written
    // as it stands, the attribute would make the export a file no reader takes.
    const QByteArray reference =
        "<?xml version=\"1.0\"?>\n<satellites xmlns:x=\"urn:example:notes\">\n" +
        Sat("19.2E Astra", 192,
            "<transponder frequency=\"11494000\" symbol_rate=\"22000000\" polarization=\"0\" "
            "x:note=\"roof\" fec_inner=\"9\" x:frequency=\"1\" system=\"1\"/>") +
        "\n</satellites>\n";
    SatXmlFile like;
    QString error;
    QVERIFY2(ReadSatellitesXml(reference, like, error, SatXmlDetail::WithTuning),
             qPrintable(error));
    // This matches the reference's frequency, polarity and rate, so its tuning is used. Without a
    // match the prefixed attributes would not come into play.
    const CTransponderList list = List({{22000, 11494, 'H'}});
    const SatXmlExport plan =
        PlanSatXmlExport({{MeterSatellite(192, "Universal"), &list}}, &like, "ref.xml");
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QVERIFY(WriteSatellitesXml(out, plan.file));
    // Neither prefixed attribute is written, and x:frequency has not been taken for the frequency
    // itself. The two plain ones keep their order.
    QVERIFY2(out.data().contains("frequency=\"11494000\" symbol_rate=\"22000000\" "
                                 "polarization=\"0\" fec_inner=\"9\" system=\"1\"/>"),
             out.data().constData());
    SatXmlFile exported;
    // The export is read back because a prefix without its declaration would make this very step
    // fail.
    QVERIFY2(ReadSatellitesXml(out.data(), exported, error, SatXmlDetail::WithTuning),
             qPrintable(error));
    QCOMPARE(exported.satellites.size(), std::size_t(1));
    QCOMPARE(exported.satellites[0].transponders.size(), std::size_t(1));
    // The whole tuning is compared, so an attribute too many fails as well as one missing.
    const SatXmlTuning tuning{{"fec_inner", "9"}, {"system", "1"}};
    QCOMPARE(exported.satellites[0].transponders[0].tuning, tuning);
}

void TestSatXml::aFileOrPipePastTheBoundIsRefused_data()
{
    QTest::addColumn<QString>("kind"); // sparse: a document's head, then zero bytes
    QTest::addColumn<qint64>("size");
    // The expected message is also the expected outcome: an empty one means that the file is read
    // and holds one satellite.
    QTest::addColumn<QString>("error"); // empty: read whole
    // A file tells its size beforehand, so the message can name it. A pipe or device does not, and
    // there the reader can say no more than that the data goes on.
    const QString tooLarge = "it is %1 MB, more than the 16 MB a satellites.xml may hold";
    const QString goesOn = "it goes on past 16 MB, the most a satellites.xml may hold";
    QTest::newRow("a sparse file of 1 GiB")
        << "sparse" << (qint64(1) << 30) << tooLarge.arg("1024.0");
    // One byte past the bound is shown as 16.1, rounded up, so the message does not say that 16.0
    // is more than 16.
    QTest::newRow("a file one byte past the bound")
        << "sparse" << kMaxSatellitesXmlBytes + 1 << tooLarge.arg("16.1");
    QTest::newRow("a file at the bound") << "file" << kMaxSatellitesXmlBytes << QString();
    QTest::newRow("a pipe one byte past the bound")
        << "fifo" << kMaxSatellitesXmlBytes + 1 << goesOn;
    QTest::newRow("a pipe at the bound") << "fifo" << kMaxSatellitesXmlBytes << QString();
    // The size is not used for a device, which gives bytes for as long as it is read.
    QTest::newRow("a device that never ends") << "device" << qint64(0) << goesOn;
}

void TestSatXml::aFileOrPipePastTheBoundIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QString path = dir.filePath("satellites.xml");
    std::thread writer;
    if (kind == "sparse") {
        // The 200 bytes are the start of a real document and the rest is a hole, so a file of 1
        // GiB takes hardly any room on the disk.
        QVERIFY(WriteSparseFile(path, PaddedDocument(1024).left(200), size));
    } else if (kind == "file") {
        QVERIFY(WriteFile(path, PaddedDocument(size)));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // A reader that stops early closes the pipe under the writer.
        std::signal(SIGPIPE, SIG_IGN);
        // Opening a pipe for writing waits until a reader opens it, so the writer needs a thread
        // of its own. It holds its own copies of the name and the bytes and shares nothing with
        // the test.
        writer = std::thread([name = QFile::encodeName(path), bytes = PaddedDocument(size)] {
            const int fd = ::open(name.constData(), O_WRONLY);
            for (qsizetype done = 0; fd >= 0 && done < bytes.size();) {
                // A pipe takes a large block in parts, so writing goes on from what is done. Once
                // the reader has closed its end, write returns -1 and the loop stops.
                const ssize_t written = ::write(fd, bytes.constData() + done, bytes.size() - done);
                if (written <= 0)
                    break;
                done += written;
            }
            ::close(fd);
        });
    } else {
        path = "/dev/zero";
    }
    SatXmlFile file;
    QString message;
    bool read = false;
    {
        // Far less than the file: only a read that stops at the bound gets through.
        const MemoryLimit limit{rlim_t(256) << 20};
        // The result is kept and checked further down, after the inner block, so the checks do not
        // run where the limit was set.
        read = LoadSatellitesXml(path, file, message, SatXmlSource::AnyFile);
    }
    // The thread is joined before the first check: a failed QCOMPARE leaves the function at once,
    // and destroying a thread that is still joinable ends the program.
    if (writer.joinable())
        writer.join();
    QCOMPARE(message, error);
    QCOMPARE(read, error.isEmpty());
    // A file at the bound gives its one satellite, while a refused one leaves none behind.
    QCOMPARE(file.satellites.size(), std::size_t(error.isEmpty() ? 1 : 0));
}

// No display is needed here either. The program ignores SIGPIPE from the first pipe row on, which
// matters to a test added after that one.
QTEST_GUILESS_MAIN(TestSatXml)
#include "tst_satxml.moc"
