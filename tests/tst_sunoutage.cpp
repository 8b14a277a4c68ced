// Sun outage: the windows of a year against a table made with an independent
// ephemeris (data/make_sun_reference.py, PyEphem) at 8 sites, the dish's
// beamwidth, and the band an LNB stands for.

#include "downlinkband.h"
#include "lookangles.h"
#include "referencetable.h"
#include "solarposition.h"
#include "sunoutage.h"

#include <QHash>
#include <QTest>

#include <cmath>

// Checks the predicted sun outages of a dish against a reference table, then the parts the
// prediction rests on: beamwidth, outage radius and the band chosen for an LNB. Qt Test runs the
// private slots in the order of their declaration on one object, and pairs a slot with the _data
// slot of the same name, which fills the columns that QFETCH reads. outages() adds to the two data
// members row by row and worstDifference() prints them, so that slot has to stay after it.
class TestSunOutage : public QObject
{
    Q_OBJECT

private slots:
    void outages_data();
    void outages();
    void noOutageBelowTheHorizon();
    void outagesOfTheDaysAsked_data();
    void outagesOfTheDaysAsked();
    void beamwidth_data();
    void beamwidth();
    void bandOfLnb_data();
    void bandOfLnb();
    void worstDifference();

private:
    // Largest difference in seconds of a start, peak or end. It is a member because outages() runs
    // once for each table row and the figure spans them.
    double m_worstOutageSeconds = 0;
    // Counts from both directions: table windows with no match among those found, and found
    // windows the table lacks.
    int m_unmatchedGrazing = 0;
};

namespace
{
// Serves twice: as the allowed error of the closest angle, and as the width of the band inside the
// radius where a pass counts as grazing.
constexpr double kAngleTolerance = 0.1; // degrees
constexpr qint64 kTimeTolerance = 60;   // seconds
} // namespace

void TestSunOutage::outages_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("dish");
    QTest::addColumn<double>("ghz");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QList<SunOutageWindow>>("windows");
    const auto rows =
        ReadReferenceTable("sun-outages.csv", "site,latitude,longitude,zone,position,"
                                              "dish_m,ghz,radius,start,peak,end,closest");
    // One test row per site, satellite and dish, with its windows of the year.
    QList<QByteArray> order;
    // QHash keeps no order, so the separate key list makes the test rows follow the file.
    QHash<QByteArray, QList<QList<QByteArray>>> groups;
    for (const auto& f : rows) {
        const QByteArray key = f[0] + ' ' + f[4] + ' ' + f[5] + " m " + f[6] + " GHz";
        if (!groups.contains(key))
            order.append(key);
        groups[key].append(f);
    }
    // Guards against a table cut short or keys that run together: either would test fewer cases
    // without failing anywhere else.
    QCOMPARE(order.size(), 8 * 2 * 2);
    for (const QByteArray& key : order) {
        const auto& group = groups[key];
        QList<SunOutageWindow> windows;
        for (const auto& f : group)
            windows.append({ReadReferenceTime(f[8]), ReadReferenceTime(f[9]),
                            ReadReferenceTime(f[10]), f[11].toDouble()});
        const auto& f = group.first();
        QTest::newRow(key.constData())
            << f[1].toDouble() << f[2].toDouble() << f[3] << f[4].toInt() << f[5].toDouble()
            << f[6].toDouble() << f[7].toDouble() << windows;
    }
}

void TestSunOutage::outages()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QByteArray, zone);
    QFETCH(int, position);
    QFETCH(double, dish);
    QFETCH(double, ghz);
    QFETCH(double, radius);
    QFETCH(QList<SunOutageWindow>, windows);
    // Comes first because the table's radius decides below which days are grazing, and that is
    // fair only if the code works with the same radius.
    QVERIFY(std::abs(SunOutage::OutageRadius(ghz, dish) - radius) < 1e-3);
    const QTimeZone timeZone(zone);
    const SunOutage outage(latitude, longitude, ComputeLookAngles(latitude, longitude, position),
                           SunOutage::OutageRadius(ghz, dish));
    const QList<SunOutageWindow> found =
        outage.Windows(QDate(2025, 1, 1), QDate(2025, 12, 31), timeZone);
    // A day on which the sun only grazes the edge may be in one list and not
    // the other; every other day is in both, with the same times.
    const auto grazing = [radius](double closest) { return closest > radius - kAngleTolerance; };
    // Compares the instants of the peaks, not their dates. The sun passes about once in 24 hours,
    // so a limit of 3 hours pairs the same pass and cannot reach the next day's.
    const auto sameDay = [](const SunOutageWindow& a, const SunOutageWindow& b) {
        return std::abs(a.peak.secsTo(b.peak)) < 3 * 3600;
    };
    for (const SunOutageWindow& expected : windows) {
        const auto match = std::find_if(found.begin(), found.end(), [&](const SunOutageWindow& w) {
            return sameDay(w, expected);
        });
        if (match == found.end()) {
            ++m_unmatchedGrazing;
            QVERIFY2(
                grazing(expected.closest),
                qPrintable(
                    QStringLiteral("no window on %1").arg(expected.peak.toString(Qt::ISODate))));
            continue;
        }
        // QDateTime differences ignore the zone a time is shown in, so the zone and its offset
        // from UTC need checks of their own.
        QCOMPARE(match->start.timeZone(), timeZone);
        QCOMPARE(match->start.offsetFromUtc(), expected.start.offsetFromUtc());
        QVERIFY(std::abs(match->closest - expected.closest) <= kAngleTolerance);
        for (const auto& [actual, reference] :
             {std::pair{match->start, expected.start}, std::pair{match->peak, expected.peak},
              std::pair{match->end, expected.end}}) {
            const qint64 off = std::abs(actual.secsTo(reference));
            // Near the edge a tiny error in angle moves the start and end a lot. With radius 1.00
            // and closest 0.95 the half path through the circle is 0.31 degrees, with 0.99 it is
            // 0.14. So the times of grazing days are not held to the tolerance.
            if (!grazing(expected.closest)) {
                QVERIFY2(off <= kTimeTolerance,
                         qPrintable(QStringLiteral("%1, expected %2")
                                        .arg(actual.toString(Qt::ISODate),
                                             reference.toString(Qt::ISODate))));
                // QVERIFY2 returns from the method when it fails, so a difference that gets here
                // is at most kTimeTolerance.
                m_worstOutageSeconds = std::max(m_worstOutageSeconds, double(off));
            }
        }
    }
    // The reverse direction: the loop above cannot notice a window that was found but is not in
    // the table.
    for (const SunOutageWindow& window : found) {
        const bool known =
            std::any_of(windows.begin(), windows.end(),
                        [&](const SunOutageWindow& w) { return sameDay(w, window); });
        if (!known)
            ++m_unmatchedGrazing;
        QVERIFY2(
            known || grazing(window.closest),
            qPrintable(
                QStringLiteral("unexpected window on %1").arg(window.peak.toString(Qt::ISODate))));
    }
    // In spring and autumn, never in the solstices' months.
    for (const SunOutageWindow& window : found)
        QVERIFY(window.peak.date().month() != 6 && window.peak.date().month() != 12);
}

void TestSunOutage::noOutageBelowTheHorizon()
{
    // From Helsinki 97.0W is below the horizon: the sun passing it is no outage.
    const LookAngles hidden = ComputeLookAngles(60.17, 24.94, -970);
    QVERIFY(!hidden.Visible());
    // At 4.0 GHz and 0.8 m the radius is 3.549 degrees, the widest of the beamwidth rows, which
    // gives a false window the best chance to show.
    const SunOutage outage(60.17, 24.94, hidden, SunOutage::OutageRadius(4.0, 0.8));
    QVERIFY(outage.Windows(QDate(2025, 1, 1), QDate(2025, 12, 31), QTimeZone("Europe/Helsinki"))
                .isEmpty());
}

void TestSunOutage::outagesOfTheDaysAsked_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<int>("count");
    // From London, 28.2E at Ku band has outages from 26 February to 4 March.
    QTest::newRow("one day") << QDate(2025, 3, 1) << QDate(2025, 3, 1) << 1;
    // Both ends of the range count: 2, 3 and 4 March give three windows.
    QTest::newRow("three days") << QDate(2025, 3, 2) << QDate(2025, 3, 4) << 3;
    QTest::newRow("the first and the day before") << QDate(2025, 2, 25) << QDate(2025, 2, 26) << 1;
    QTest::newRow("before the first") << QDate(2025, 2, 1) << QDate(2025, 2, 25) << 0;
    // 26 February to 4 March is 3 + 4 = 7 days in 2025; the 15 of the whole year leave 8 for the
    // autumn.
    QTest::newRow("spring") << QDate(2025, 1, 1) << QDate(2025, 6, 30) << 7;
    QTest::newRow("the year") << QDate(2025, 1, 1) << QDate(2025, 12, 31) << 15;
    // A reversed range has to give an empty list.
    QTest::newRow("last before first") << QDate(2025, 3, 4) << QDate(2025, 3, 2) << 0;
}

void TestSunOutage::outagesOfTheDaysAsked()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(int, count);
    const QTimeZone london("Europe/London");
    // Orbital positions are in tenths of a degree, east positive: 282 is 28.2E, as -970 above is
    // 97.0W.
    const SunOutage outage(51.5074, -0.1278, ComputeLookAngles(51.5074, -0.1278, 282),
                           SunOutage::OutageRadius(11.7, SunOutage::kDefaultDishMetres));
    const QList<SunOutageWindow> windows = outage.Windows(first, last, london);
    QCOMPARE(windows.size(), count);
    for (const SunOutageWindow& window : windows) {
        QVERIFY(window.start.date() >= first && window.start.date() <= last);
        QVERIFY(window.start < window.peak && window.peak < window.end);
        // The peak is the closest approach, so the sun must stand farther from the satellite when
        // the window opens.
        QVERIFY(window.closest < outage.SeparationAt(SolarPosition::JulianDay(window.start)));
    }
}

void TestSunOutage::beamwidth_data()
{
    QTest::addColumn<double>("ghz");
    QTest::addColumn<double>("dish");
    QTest::addColumn<double>("beamwidth");
    QTest::addColumn<double>("radius");
    // The expected beamwidths equal 70 times wavelength over dish: 0.025623 m / 0.8 m * 70 =
    // 2.2420 degrees. The radius is half of that plus 0.27: 1.1210 + 0.27 = 1.3910.
    QTest::newRow("Ku band, 80 cm") << 11.7 << 0.8 << 2.2420 << 1.3910;
    QTest::newRow("C band, 80 cm") << 4.0 << 0.8 << 6.5580 << 3.5490;
    QTest::newRow("Ka band, 80 cm") << 20.0 << 0.8 << 1.3116 << 0.9258;
    QTest::newRow("Ku band, 1.2 m") << 11.7 << 1.2 << 1.4947 << 1.0173;
}

void TestSunOutage::beamwidth()
{
    QFETCH(double, ghz);
    QFETCH(double, dish);
    QFETCH(double, beamwidth);
    QFETCH(double, radius);
    QVERIFY(std::abs(SunOutage::Beamwidth(ghz, dish) - beamwidth) < 1e-4);
    QVERIFY(std::abs(SunOutage::OutageRadius(ghz, dish) - radius) < 1e-4);
    QCOMPARE(SunOutage::kDefaultDishMetres, 0.8);
}

void TestSunOutage::bandOfLnb_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("loLow");
    QTest::addColumn<QString>("loHigh");
    QTest::addColumn<int>("band");
    QTest::addColumn<double>("ghz");
    QTest::newRow("5150") << "5150"
                          << "5150"
                          << "0" << int(DownlinkBand::C) << 4.0;
    QTest::newRow("5750") << "5750"
                          << "5750"
                          << "0" << int(DownlinkBand::C) << 4.0;
    QTest::newRow("Universal") << "Universal"
                               << "9750"
                               << "10600" << int(DownlinkBand::Ku) << 11.7;
    QTest::newRow("10750") << "10750"
                           << "10750"
                           << "0" << int(DownlinkBand::Ku) << 11.7;
    // With an LO of 12650 this type still counts as Ku band.
    QTest::newRow("MDU4") << "MDU4"
                          << "12650"
                          << "13035" << int(DownlinkBand::Ku) << 11.7;
    // The two LO cells of a Unicable type do not hold oscillator frequencies, so 1 and 1400 must
    // not be taken for an LO when the band is chosen.
    QTest::newRow("unicable_A1") << "unicable_A1"
                                 << "1"
                                 << "1400" << int(DownlinkBand::Ku) << 11.7;
    // A Customised LNB has no band in its name: in these two rows the LO values alone separate Ka
    // from C.
    QTest::newRow("Customised Ka") << "Customised"
                                   << "19250"
                                   << "20250" << int(DownlinkBand::Ka) << 20.0;
    QTest::newRow("Customised C") << "Customised"
                                  << "5150"
                                  << "5750" << int(DownlinkBand::C) << 4.0;
}

void TestSunOutage::bandOfLnb()
{
    QFETCH(QString, type);
    QFETCH(QString, loLow);
    QFETCH(QString, loHigh);
    QFETCH(int, band);
    QFETCH(double, ghz);
    const DownlinkBand found = BandOfLnb(LnbFromCells(type, loLow, loHigh));
    // Compared as int because the data column was declared as int.
    QCOMPARE(int(found), band);
    QCOMPARE(BandFrequencyGHz(found), ghz);
}

void TestSunOutage::worstDifference()
{
    // Not a check: the figure the table was met with, for the record.
    qInfo("worst outage time %.0f s; grazing days in one list only: %d", m_worstOutageSeconds,
          m_unmatchedGrazing);
}

QTEST_GUILESS_MAIN(TestSunOutage)
#include "tst_sunoutage.moc"
