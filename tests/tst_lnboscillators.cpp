// What a meter's LNB receives: the oscillators each LNB type stands for and
// the tuner's range of intermediate frequencies.

#include "lnboscillators.h"

#include "gridcolumns.h"

#include <QTest>

// Three data-driven tests: Qt Test runs each one once per row that its _data function adds. The
// first starts from grid cells, the second from a type name alone, and the third checks two ways
// of answering the same question against each other.
class TestLnbOscillators : public QObject
{
    Q_OBJECT

private slots:
    void lnbReach_data();
    void lnbReach();
    void typeAloneGivesItsOscillators_data();
    void typeAloneGivesItsOscillators();
    void receivedFrequenciesAreWhatReachReceives_data();
    void receivedFrequenciesAreWhatReachReceives();
};

void TestLnbOscillators::lnbReach_data()
{
    QTest::addColumn<QString>("lnbType");
    QTest::addColumn<QString>("loLow");
    QTest::addColumn<QString>("loHigh");
    QTest::addColumn<QList<int>>("received");
    const QList<int> offered{3700, 4200, 10700, 11699, 11700, 12750, 19700};
    // The offered frequencies sit on the edges. 11699 - 9750 = 1949 and 11700 - 10600 = 1100 are
    // both in range, while the outermost pairs give 10700 - 9750 = 950 and 12750 - 10600 = 2150,
    // which must still be received.
    QTest::newRow("Universal: 9750 below 11700, 10600 from it")
        << "Universal"
        << "9750"
        << "10600" << QList<int>{10700, 11699, 11700, 12750};
    // For a Unicable type the two cells hold a user band slot and its frequency, not oscillators.
    // Reading "3" and "1420" as oscillators would give other results, so the expected list is the
    // Universal one.
    QTest::newRow("Unicable as Universal") << "unicable_B1"
                                           << "3"
                                           << "1420" << QList<int>{10700, 11699, 11700, 12750};
    // This oscillator lies above the band, so the difference counts without its sign: 5150 - 3700
    // = 1450 and 5150 - 4200 = 950.
    QTest::newRow("C-band 5150") << "5150"
                                 << "5150"
                                 << "0" << QList<int>{3700, 4200};
    // 11700 - 10750 = 950 is received, but 11699 gives 949 and is not, which pins the lower limit
    // to the megahertz.
    QTest::newRow("single 10750") << "10750"
                                  << "10750"
                                  << "0" << QList<int>{11700, 12750};
    QTest::newRow("Customised from its cells") << "Customised"
                                               << "18250"
                                               << "0" << QList<int>{19700};
}

void TestLnbOscillators::lnbReach()
{
    QFETCH(QString, lnbType);
    QFETCH(QString, loLow);
    QFETCH(QString, loHigh);
    QFETCH(QList<int>, received);
    const LnbOscillators lnb = LnbFromCells(lnbType, loLow, loHigh);
    QList<int> got;
    // Ascending order matters: the hits are collected in this order and compared as a list, so the
    // expected lists must be ascending too.
    for (int frequency : {3700, 4200, 10700, 11699, 11700, 12750, 19700}) {
        if (lnb.Receives(frequency))
            got << frequency;
    }
    QCOMPARE(got, received);
}

void TestLnbOscillators::typeAloneGivesItsOscillators_data()
{
    QTest::addColumn<QString>("lnbType");
    QTest::addColumn<bool>("banded");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("Universal") << "Universal" << true << 9750 << 10600;
    QTest::newRow("Unicable as Universal") << "unicable_A1" << true << 9750 << 10600;
    // Two oscillators do not make an LNB banded. This preset has both, yet banded stays false,
    // unlike Universal.
    QTest::newRow("twin preset") << "9750/10750" << false << 9750 << 10750;
    QTest::newRow("single preset") << "5750" << false << 5750 << 0;
    // An unknown name is no error: it yields an LNB with both oscillators 0.
    QTest::newRow("no such type") << "Nonsense" << false << 0 << 0;
}

void TestLnbOscillators::typeAloneGivesItsOscillators()
{
    QFETCH(QString, lnbType);
    QFETCH(bool, banded);
    QFETCH(int, low);
    QFETCH(int, high);
    const LnbOscillators lnb = LnbOfType(lnbType);
    QCOMPARE(lnb.banded, banded);
    QCOMPARE(lnb.low, low);
    QCOMPARE(lnb.high, high);
}

void TestLnbOscillators::receivedFrequenciesAreWhatReachReceives_data()
{
    QTest::addColumn<QString>("lnbType");
    QTest::addColumn<QString>("loLow");
    QTest::addColumn<QString>("loHigh");
    QTest::newRow("Universal") << "Universal"
                               << "9750"
                               << "10600";
    QTest::newRow("Unicable") << "unicable_B1"
                              << "3"
                              << "1420";
    QTest::newRow("twin preset") << "9750/10750"
                                 << "0"
                                 << "0";
    QTest::newRow("C band") << "5150"
                            << "5150"
                            << "0";
    QTest::newRow("Customised, two") << "Customised"
                                     << "5150"
                                     << "5750";
    // The ranges of these oscillators share frequencies: 11000 lies 1250 above 9750 and 1000 above
    // 10000. The two answers must also agree where both oscillators reach.
    QTest::newRow("Customised, two that overlap") << "Customised"
                                                  << "9750"
                                                  << "10000";
    QTest::newRow("Customised, one") << "Customised"
                                     << "18250"
                                     << "0";
    QTest::newRow("Customised, high only") << "Customised"
                                           << "0"
                                           << "10600";
    // Both cells describe the same range, so this covers a duplicate.
    QTest::newRow("Customised, both one value") << "Customised"
                                                << "10600"
                                                << "10600";
    QTest::newRow("Customised, none") << "Customised"
                                      << "0"
                                      << "0";
    // 2147483647 is the largest 32-bit int. Adding an intermediate frequency to it in int
    // arithmetic would overflow, so this row guards the calculation of the range limits.
    QTest::newRow("Customised, far above") << "Customised"
                                           << "2147483647"
                                           << "1000";
    // The cells hold usable oscillators, but the type is unknown. Both sides must treat that
    // combination alike.
    QTest::newRow("unknown type") << "Nonsense"
                                  << "9750"
                                  << "10600";
}

void TestLnbOscillators::receivedFrequenciesAreWhatReachReceives()
{
    // Every frequency a transponder can have, with every tone.
    QFETCH(QString, lnbType);
    QFETCH(QString, loLow);
    QFETCH(QString, loHigh);
    for (const QString tone : {"OFF", "ON", "AUTO", "7"}) {
        // Start from a complete new satellite, so that just the LNB and tone cells vary between
        // runs.
        SatelliteCells cells = NewSatelliteCells(0);
        cells[GridColumns::kSatLnbType] = lnbType;
        cells[GridColumns::kSatLoLow] = loLow;
        cells[GridColumns::kSatLoHigh] = loHigh;
        cells[GridColumns::kSatTone] = tone;
        const LnbReception reception = ReceptionOf(cells);
        // Built once per tone and then asked for each frequency, whereas ReachOf works out its
        // answer for one frequency at a time.
        const ReceivedFrequencies received(reception);
        for (int frequency = 0; frequency <= 0xFFFF; ++frequency) {
            // The test fails in both directions, on a frequency wrongly included and on one
            // wrongly left out. QFAIL returns at once, so the message names the first mismatch of
            // the row.
            if (received.Contains(frequency) !=
                (reception.ReachOf(frequency) == LnbReception::Received))
                QFAIL(qPrintable(QStringLiteral("22K %1, %2 MHz").arg(tone).arg(frequency)));
        }
    }
}

QTEST_GUILESS_MAIN(TestLnbOscillators)
#include "tst_lnboscillators.moc"
