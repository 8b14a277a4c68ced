// Reading satellites.xml and the rules that turn its entries into what a
// meter keeps: positions, names, polarisation, rounding, the LNB's reach,
// duplicates and the limits.

#include "gridcolumns.h"
#include "receivable.h"
#include "satellitesxml.h"

#include <QBuffer>
#include <QTest>

using namespace GridColumns;

namespace
{

SatXmlFile Parse(const QByteArray& xml)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    SatXmlFile file;
    QString error;
    if (!ReadSatellitesXml(buffer, file, error))
        qFatal("fixture does not parse: %s", qPrintable(error));
    return file;
}

QByteArray Transponder(qint64 khz, qint64 sps, int polarization)
{
    return QStringLiteral("<transponder frequency=\"%1\" symbol_rate=\"%2\" polarization=\"%3\" "
                          "fec_inner=\"3\" system=\"1\" modulation=\"2\" is_id=\"1\"/>")
        .arg(khz)
        .arg(sps)
        .arg(polarization)
        .toUtf8();
}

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

} // namespace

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
    void lnbReach_data();
    void lnbReach();
    void atMost255Transponders();
    void updateOutcomes();
    void newSatelliteFromACBandEntry();
    void sameSatellitePickedTwiceIsAddedOnce();
    void exportThenImportGivesTheSameLists();
};

void TestSatXml::readsEntitiesUtf8AndIgnoresWhatTheMeterCannotHold()
{
    const SatXmlFile file = Parse(
        Document(Sat("31.0E T\xc3\xbcrksat &amp; Co", 310, Transponder(11054000, 30000000, 1))));
    QCOMPARE(file.satellites.size(), std::size_t(1));
    QCOMPARE(file.satellites[0].name, QString::fromUtf8("31.0E T\xc3\xbcrksat & Co"));
    QCOMPARE(file.satellites[0].position, 310);
    QCOMPARE(file.satellites[0].transponders[0].frequency, 11054000);
    QCOMPARE(file.satellites[0].transponders[0].symbolRate, 30000000);
    QCOMPARE(file.satellites[0].transponders[0].polarization, 1);
}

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
    QTest::newRow("a frequency past 16 bits of MHz")
        << Document(Sat("A", 1, Transponder(65536000, 1, 0))) << "frequency";
    QTest::newRow("another document") << QByteArray("<channels/>") << "not <satellites>";
    QTest::newRow("empty") << QByteArray() << "line 1";
}

void TestSatXml::malformedFileNamesLineAndColumn()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, error);
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    SatXmlFile file;
    QString message;
    QVERIFY(!ReadSatellitesXml(buffer, file, message));
    QVERIFY2(message.startsWith("line ") && message.contains(", column ") &&
                 message.contains(error),
             qPrintable(message));
    QVERIFY(file.satellites.empty());
}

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
    QVERIFY(ParsePosition(PositionText(real), parsed));
    QCOMPARE(parsed, real);
}

void TestSatXml::meterNames_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("meter");
    QTest::addColumn<bool>("changed");
    QTest::newRow("position dropped") << "19.2E Astra 1N/1P"
                                      << "Astra 1N/1P" << false;
    QTest::newRow("Latin-1 kept") << QString::fromUtf8("31.0E T\xc3\xbcrksat 5A")
                                  << QString::fromUtf8("T\xc3\xbcrksat 5A") << false;
    QTest::newRow("past Latin-1 dropped")
        << QString::fromUtf8("75.0E ABS \xe2\x80\x93 3A") << "ABS  3A" << true;
    QTest::newRow("cut at 32 bytes") << "0.8W Ku-band Thor 5/6/7 & Intelsat 10-02"
                                     << "Ku-band Thor 5/6/7 & Intelsat 10" << true;
}

void TestSatXml::meterNames()
{
    QFETCH(QString, xml);
    QFETCH(QString, meter);
    QFETCH(bool, changed);
    bool wasChanged = !changed;
    QCOMPARE(MeterName(xml, &wasChanged), meter);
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
    const ReceivedTransponders received = ReceivableAt(file, 192, LnbOfType("Universal"));
    QCOMPARE(Entries(received.list),
             (QStringList{"10714 V 27500", "10744 V 22000", "11494 H 22000", "11495 H 22001"}));
    QCOMPARE(received.entries, 2);
    QCOMPARE(received.offered, 6);
    QCOMPARE(received.duplicates, 2);
    QCOMPARE(received.outsideLnb, 0);
}

void TestSatXml::lnbReach_data()
{
    QTest::addColumn<QString>("lnbType");
    QTest::addColumn<QString>("loLow");
    QTest::addColumn<QString>("loHigh");
    QTest::addColumn<QList<int>>("received");
    const QList<int> offered{3700, 4200, 10700, 11699, 11700, 12750, 19700};
    QTest::newRow("Universal: 9750 below 11700, 10600 from it")
        << "Universal"
        << "9750"
        << "10600" << QList<int>{10700, 11699, 11700, 12750};
    QTest::newRow("Unicable as Universal") << "unicable_B1"
                                           << "3"
                                           << "1420" << QList<int>{10700, 11699, 11700, 12750};
    QTest::newRow("C-band 5150") << "5150"
                                 << "5150"
                                 << "0" << QList<int>{3700, 4200};
    QTest::newRow("single 10750") << "10750"
                                  << "10750"
                                  << "0" << QList<int>{11700, 12750};
    QTest::newRow("Customised from its cells") << "Customised"
                                               << "18250"
                                               << "0" << QList<int>{19700};
}

void TestSatXml::lnbReach()
{
    QFETCH(QString, lnbType);
    QFETCH(QString, loLow);
    QFETCH(QString, loHigh);
    QFETCH(QList<int>, received);
    const LnbOscillators lnb = LnbFromCells(lnbType, loLow, loHigh);
    QList<int> got;
    for (int frequency : {3700, 4200, 10700, 11699, 11700, 12750, 19700}) {
        if (lnb.Receives(frequency))
            got << frequency;
    }
    QCOMPARE(got, received);
}

void TestSatXml::atMost255Transponders()
{
    QByteArray transponders;
    for (int i = 0; i < 300; ++i)
        transponders += Transponder(10700000 + i * 1000, 27500000, i % 2);
    const SatXmlFile file = Parse(Document(Sat("13.0E Hot Bird", 130, transponders)));
    const ReceivedTransponders received = ReceivableAt(file, 130, LnbOfType("Universal"));
    QCOMPARE(received.list.GetCount(), 255);
    QCOMPARE(received.overLimit, 45);
    QCOMPARE(received.list.GetAt(254).frequency, 10954); // the lowest 255 by frequency
}

void TestSatXml::updateOutcomes()
{
    const SatXmlFile file =
        Parse(Document(Sat("19.2E Astra", 192, Transponder(11494000, 22000000, 0)) +
                       Sat("30.0W C-band Hispasat", -301, Transponder(3900000, 27500000, 0))));
    SatelliteUpdate update = PlanUpdate(file, MeterSatellite(192, "Universal"));
    QCOMPARE(update.outcome, UpdateOutcome::Updated);
    QCOMPARE(DescribeUpdate(update),
             QString("Mine (19.2E): 1 transponders came in, none skipped."));

    update = PlanUpdate(file, MeterSatellite(130, "Universal"));
    QCOMPARE(update.outcome, UpdateOutcome::PositionMissing);
    QCOMPARE(DescribeUpdate(update),
             QString("Mine (13.0E): unchanged, the file has no satellite at 13.0E."));

    update = PlanUpdate(file, MeterSatellite(-300, "Universal"));
    QCOMPARE(update.outcome, UpdateOutcome::NothingReceivable);
    QVERIFY(DescribeUpdate(update).contains("receives none of the 1 transponders at 30.0W"));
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
    const NewSatellite c = PlanNewSatellite(file, 0, 4);
    QCOMPARE(c.cells[kSatNo], QString("5"));
    QCOMPARE(c.cells[kSatName], QString("C-band Hispasat"));
    QCOMPARE(c.cells[kSatLong], QString("300"));
    QCOMPARE(c.cells[kSatDir], QString("W"));
    QCOMPARE(c.cells[kSatLnbType], QString("5750"));
    QCOMPARE(c.cells[kSatLoLow], QString("5750"));
    QCOMPARE(c.cells[kSatLoHigh], QString("0"));
    QCOMPARE(c.received.list.GetCount(), 3);
    const NewSatellite ku = PlanNewSatellite(file, 1, 4);
    QCOMPARE(ku.cells[kSatLnbType], QString("Universal"));
    QCOMPARE(Entries(ku.received.list), QStringList{"11000 H 27500"});
}

void TestSatXml::sameSatellitePickedTwiceIsAddedOnce()
{
    const SatXmlFile file =
        Parse(Document(Sat("9.0E Ku-band Eutelsat 9B", 90, Transponder(11727000, 30000000, 1)) +
                       Sat("9.0E Ka-band Eutelsat 9B", 92, Transponder(11785000, 27500000, 0))));
    const std::vector<NewSatellite> added = PlanNewSatellites(file, EntriesAt(file, 90), 0);
    QCOMPARE(added.size(), std::size_t(1));
    QCOMPARE(added[0].received.list.GetCount(), 2);
}

void TestSatXml::exportThenImportGivesTheSameLists()
{
    SatXmlFile exported;
    exported.satellites.push_back(
        {"19.2E Astra", 192, {{10744000, 22000000, 0}, {11494000, 22000000, 1}}});
    exported.satellites.push_back({"5.0W C-band", -50, {{3900000, 27500000, 1}}});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(WriteSatellitesXml(buffer, exported));
    const SatXmlFile file = Parse(buffer.data());
    QCOMPARE(Entries(ReceivableAt(file, 192, LnbOfType("Universal")).list),
             (QStringList{"10744 H 22000", "11494 V 22000"}));
    QCOMPARE(Entries(ReceivableAt(file, -50, LnbOfType("5150")).list), QStringList{"3900 V 27500"});
    QVERIFY(buffer.data().contains("fec_inner=\"0\" system=\"0\""));
}

QTEST_GUILESS_MAIN(TestSatXml)
#include "tst_satxml.moc"
