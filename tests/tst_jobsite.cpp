// The job site: look angles on a spherical Earth, the site as a person or a
// map app types it, and the order a dish sweeps the arc.

#include "arcorder.h"
#include "jobsite.h"
#include "lookangles.h"

#include <QTest>

// Each test that has a twin ending in _data runs once per row of it, reading the columns back by
// name, so the expected numbers stand in the tables and the checks in the test bodies. The
// subjects are free functions for the angles and the arc order, and a parser whose results carry
// ok, an error text and the values. Orbital positions are whole tenths of a degree, east positive,
// while latitudes and longitudes are degrees with north and east positive. No test leaves state
// behind, so each can run alone and in any order.
class TestJobSite : public QObject
{
    Q_OBJECT

private slots:
    void lookAngles_data();
    void lookAngles();
    void visibleArcHalfWidth_data();
    void visibleArcHalfWidth();
    void sameAnglesAt180EastAndWest();
    void poleSeesNothingAndHasNoAzimuth();
    void equatorSkew_data();
    void equatorSkew();
    void lowElevation();
    void magneticAzimuth();
    void angleTexts_data();
    void angleTexts();
    void coordinates_data();
    void coordinates();
    void printedSiteReadsBackAsItself_data();
    void printedSiteReadsBackAsItself();
    void badCoordinates_data();
    void badCoordinates();
    void declinations_data();
    void declinations();
    void arcOrder_data();
    void arcOrder();
};

namespace
{
// In degrees. An expected elevation of 25.37 accepts 25.32 to 25.42, so the tables can be written
// to two decimals.
constexpr double kTolerance = 0.05;
// No angle in these tables comes near 999, so it can mark a column as left out. It goes through
// the table unchanged, which is why an exact comparison finds it again.
constexpr double kNotChecked = 999;
} // namespace

// Azimuth runs clockwise from true north: London looks south-east at 145.45, Sydney just east of
// north at 8.55. North of the equator skew is negative for a satellite to the east and positive to
// the west; in the south the sign turns over, as Sydney's 7.09 to the east shows.
void TestJobSite::lookAngles_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("elevation");
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<double>("skew");
    QTest::addColumn<bool>("visible");
    QTest::newRow("London to 28.2E") << 51.50 << -0.12 << 282 << 25.37 << 145.45 << -20.67 << true;
    QTest::newRow("London to 19.2E") << 51.50 << -0.12 << 192 << 28.32 << 155.87 << -14.74 << true;
    QTest::newRow("Sydney to 156.0E") << -33.87 << 151.21 << 1560 << 50.29 << 8.55 << 7.09 << true;
    QTest::newRow("Helsinki to 30.0W") << 60.17 << 24.94 << -300 << 7.99 << 238.67 << 25.14 << true;
    // Below the horizon the elevation is still a real, negative number, so it is checked. Only
    // azimuth and skew are left out.
    QTest::newRow("Helsinki to 97.0W below the horizon")
        << 60.17 << 24.94 << -970 << -23.25 << kNotChecked << kNotChecked << false;
    // These rows close in on the limit of sight, about 81.3 degrees of latitude. At 81.2 a
    // satellite on the site's own meridian is 0.10 up, at 81.4 it is gone, and the same must hold
    // in the south.
    QTest::newRow("81.2N sees its own meridian")
        << 81.2 << 10.0 << 100 << 0.10 << 180.0 << 0.0 << true;
    QTest::newRow("81.4N sees nothing")
        << 81.4 << 10.0 << 100 << kNotChecked << kNotChecked << kNotChecked << false;
    QTest::newRow("81.4S sees nothing")
        << -81.4 << 10.0 << 100 << kNotChecked << kNotChecked << kNotChecked << false;
}

void TestJobSite::lookAngles()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(int, position);
    QFETCH(double, elevation);
    QFETCH(double, azimuth);
    QFETCH(double, skew);
    QFETCH(bool, visible);
    const LookAngles angles = ComputeLookAngles(latitude, longitude, position);
    // Visibility is compared first and for every row, since it is the one result that no row
    // leaves out.
    QCOMPARE(angles.Visible(), visible);
    // Lets a column marked kNotChecked pass whatever was computed. The checks below print the
    // computed number themselves, because QVERIFY2 alone would only report that the condition was
    // false.
    const auto near = [](double actual, double expected) {
        return expected == kNotChecked || std::abs(actual - expected) <= kTolerance;
    };
    QVERIFY2(near(angles.elevation, elevation),
             qPrintable(
                 QStringLiteral("elevation %1, expected %2").arg(angles.elevation).arg(elevation)));
    QVERIFY2(
        near(angles.azimuth, azimuth),
        qPrintable(QStringLiteral("azimuth %1, expected %2").arg(angles.azimuth).arg(azimuth)));
    QVERIFY2(near(angles.skew, skew),
             qPrintable(QStringLiteral("skew %1, expected %2").arg(angles.skew).arg(skew)));
}

// The half-width is the farthest a satellite can be from the site's meridian, in degrees of
// longitude, and still be seen. Its cosine is cos 81.30 over cos latitude: at 51.5 that is 0.151 /
// 0.623 = 0.243, so 75.94. North and south give the same width, and past 81.3 degrees it is 0, not
// an error.
void TestJobSite::visibleArcHalfWidth_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("halfWidth");
    QTest::newRow("51.5N") << 51.5 << 75.94;
    QTest::newRow("51.5S") << -51.5 << 75.94;
    QTest::newRow("equator") << 0.0 << 81.30;
    QTest::newRow("81.4N") << 81.4 << 0.0;
    QTest::newRow("north pole") << 90.0 << 0.0;
}

void TestJobSite::visibleArcHalfWidth()
{
    QFETCH(double, latitude);
    QFETCH(double, halfWidth);
    const double width = VisibleArcHalfWidth(latitude);
    QVERIFY2(std::abs(width - halfWidth) <= kTolerance,
             qPrintable(QStringLiteral("half-width %1, expected %2").arg(width).arg(halfWidth)));
    // Just inside the edge the satellite is up, just outside it is not.
    if (halfWidth > 0) {
        // For 75.94 the tenths are 759.4, so inside is 759 - 1 = 758 and outside 760 + 1 = 761.
        // The extra tenth keeps rounding in the table's two decimals from deciding the result.
        // Rows of width 0 skip this, as they have no inside to try.
        const int inside = int(std::floor(halfWidth * 10)) - 1;
        const int outside = int(std::ceil(halfWidth * 10)) + 1;
        QVERIFY(ComputeLookAngles(latitude, 0, inside).Visible());
        QVERIFY(ComputeLookAngles(latitude, 0, -inside).Visible());
        QVERIFY(!ComputeLookAngles(latitude, 0, outside).Visible());
        QVERIFY(!ComputeLookAngles(latitude, 0, -outside).Visible());
    }
}

// 1800 and -1800 name the same point of the arc, so a site must get the same answer for both. The
// angles are compared as printed, to one decimal, since two routes through the trigonometry need
// not agree to the last bit.
void TestJobSite::sameAnglesAt180EastAndWest()
{
    // Sites on either side of the line, and one far from it.
    const double sites[][2] = {{-17.7, 178.0}, {21.3, -157.9}, {51.5, -0.12}, {0.0, 180.0}};
    for (const auto& site : sites) {
        const LookAngles east = ComputeLookAngles(site[0], site[1], 1800);
        const LookAngles west = ComputeLookAngles(site[0], site[1], -1800);
        QCOMPARE(AngleText(west.elevation), AngleText(east.elevation));
        QCOMPARE(AngleText(west.azimuth), AngleText(east.azimuth));
        QCOMPARE(AngleText(west.skew), AngleText(east.skew));
        QCOMPARE(west.Visible(), east.Visible());
    }
    // The loop proves only that the two sides agree, which two equally wrong answers would do as
    // well. This pins one of them to a known value.
    QCOMPARE(AngleText(ComputeLookAngles(-17.7, 178.0, 1800).elevation), QStringLiteral("69.1"));
}

// At a pole every direction is south or north, so an azimuth means nothing and azimuthDefined has
// to say so.
void TestJobSite::poleSeesNothingAndHasNoAzimuth()
{
    for (const double latitude : {90.0, -90.0}) {
        // Steps of 5 degrees from 179.9W, 72 positions in all, the last at 175.1E. The message
        // names the position, as a loop has no row name to report.
        for (int position = -1799; position <= 1800; position += 50) {
            const LookAngles angles = ComputeLookAngles(latitude, 0, position);
            QVERIFY2(!angles.Visible(), qPrintable(QString::number(position)));
            QVERIFY(!angles.azimuthDefined);
        }
    }
    // A tenth of a degree away the azimuth exists again, although nothing is visible from there
    // either. The flag is about direction, not about sight.
    QVERIFY(ComputeLookAngles(89.9, 0, 0).azimuthDefined);
}

// On the equator the arc passes straight overhead, so a satellite to either side is seen with the
// full quarter turn of skew: -90 to the east, 90 to the west. The satellite directly above has
// none.
void TestJobSite::equatorSkew_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("skew");
    QTest::addColumn<double>("elevation");
    QTest::newRow("overhead") << 0 << 0.0 << 90.0;
    QTest::newRow("east") << 300 << -90.0 << 55.03;
    QTest::newRow("west") << -300 << 90.0 << 55.03;
}

void TestJobSite::equatorSkew()
{
    QFETCH(int, position);
    QFETCH(double, skew);
    QFETCH(double, elevation);
    const LookAngles angles = ComputeLookAngles(0, 0, position);
    // Compared as text, the sign counts, and a tiny negative skew overhead still reads 0.0.
    QCOMPARE(AngleText(angles.skew), AngleText(skew));
    QVERIFY2(std::abs(angles.elevation - elevation) <= kTolerance,
             qPrintable(QString::number(angles.elevation)));
}

// Three positions from one site give the three cases: well up, barely up, and below the horizon.
void TestJobSite::lowElevation()
{
    // Helsinki sees 30.0W at 8 degrees and 40.0W at under 5.
    QVERIFY(!ComputeLookAngles(60.17, 24.94, -300).Low());
    // 45.0W is about one degree up from here, so Visible and Low must hold together.
    const LookAngles low = ComputeLookAngles(60.17, 24.94, -450);
    QVERIFY2(low.Visible() && low.Low(), qPrintable(QString::number(low.elevation)));
    QVERIFY(!ComputeLookAngles(60.17, 24.94, -970).Low()); // below the horizon is not low
}

// The compass reading is the true azimuth minus the declination, east positive, brought back into
// one turn: 1.0 - 3.0 = -2 becomes 358, and 359 + 3 = 362 becomes 2.
void TestJobSite::magneticAzimuth()
{
    QCOMPARE(MagneticAzimuth(145.45, 1.5), 143.95);
    QCOMPARE(MagneticAzimuth(145.45, -1.5), 146.95);
    QCOMPARE(MagneticAzimuth(1.0, 3.0), 358.0);
    QCOMPARE(MagneticAzimuth(359.0, -3.0), 2.0);
}

void TestJobSite::angleTexts_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QString>("text");
    QTest::newRow("one decimal") << 25.37 << "25.4";
    QTest::newRow("negative") << -20.67 << "-20.7";
    // -0.04 rounds to a zero that still has its minus sign in floating point. The sign has to be
    // dropped, or the same angle could print in two ways.
    QTest::newRow("no negative zero") << -0.04 << "0.0";
    QTest::newRow("whole") << 90.0 << "90.0";
}

void TestJobSite::angleTexts()
{
    QFETCH(double, degrees);
    QFETCH(QString, text);
    QCOMPARE(AngleText(degrees), text);
}

void TestJobSite::coordinates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::newRow("decimal pair") << "51.5074, -0.1278" << 51.5074 << -0.1278;
    QTest::newRow("no blank after the comma") << "-33.87,151.21" << -33.87 << 151.21;
    QTest::newRow("blank between") << "-33.87 151.21" << -33.87 << 151.21;
    QTest::newRow("hemisphere letters") << "51.5074N 0.1278W" << 51.5074 << -0.1278;
    QTest::newRow("lower-case letters") << "33.87s 151.21e" << -33.87 << 151.21;
    QTest::newRow("letters and a comma") << "33.87S, 151.21E" << -33.87 << 151.21;
    // Minutes count as sixtieths and seconds as 3600ths: 51 + 30/60 + 26.6/3600 = 51.507389. The W
    // makes the longitude negative.
    QTest::newRow("degrees minutes seconds")
        << "51°30'26.6\"N 0°07'40.1\"W" << 51.507389 << -0.127806;
    QTest::newRow("typographic marks")
        << "51° 30′ 26.6″ N, 0° 7′ 40.1″ W" << 51.507389 << -0.127806;
    // The last part given may have decimals: 30.444 / 60 = 0.5074, and 7.668 / 60 = 0.1278.
    QTest::newRow("letters first, decimal minutes")
        << "N 51° 30.444' W 0° 7.668'" << 51.5074 << -0.1278;
    QTest::newRow("plus sign") << "+60.17, +24.94" << 60.17 << 24.94;
    // The line opposite Greenwich has two names, and the parser settles on +180, never -180, for
    // this input.
    QTest::newRow("180W is 180E") << "0, 180W" << 0.0 << 180.0;
    QTest::newRow("poles") << "-90, 0" << -90.0 << 0.0;
}

void TestJobSite::coordinates()
{
    QFETCH(QString, text);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    const CoordinatesRead read = JobSiteParser::ReadCoordinates(text);
    QVERIFY2(read.ok, qPrintable(read.error));
    // 1e-5 of a degree of latitude is about a metre on the ground, and wide enough for the table's
    // six decimals.
    QVERIFY2(std::abs(read.latitude - latitude) < 1e-5, qPrintable(QString::number(read.latitude)));
    QVERIFY2(std::abs(read.longitude - longitude) < 1e-5,
             qPrintable(QString::number(read.longitude)));
}

// The hemisphere letter has to follow the rounded value, not the typed sign: -0.00001 prints as
// 0.0000N, -0.00006 as 0.0001S. In the same way -179.99999 rounds to the line itself and prints as
// 180.0000E.
void TestJobSite::printedSiteReadsBackAsItself_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("printed");
    QTest::newRow("London") << "51.5074, -0.1278"
                            << "51.5074N 0.1278W";
    QTest::newRow("Sydney") << "-33.87 151.21"
                            << "33.8700S 151.2100E";
    QTest::newRow("just south and west of zero") << "-0.00001,-0.00001"
                                                 << "0.0000N 0.0000E";
    QTest::newRow("just south and west, in letters") << "0.00004S 0.00004W"
                                                     << "0.0000N 0.0000E";
    QTest::newRow("rounds away from zero") << "-0.00006,-0.00006"
                                           << "0.0001S 0.0001W";
    QTest::newRow("just short of 180W") << "0, -179.99999"
                                        << "0.0000N 180.0000E";
    QTest::newRow("the south pole") << "-90, 0"
                                    << "90.0000S 0.0000E";
}

void TestJobSite::printedSiteReadsBackAsItself()
{
    QFETCH(QString, text);
    QFETCH(QString, printed);
    const CoordinatesRead read = JobSiteParser::ReadCoordinates(text);
    QVERIFY2(read.ok, qPrintable(read.error));
    const JobSite site{QString(), read.latitude, read.longitude, std::nullopt};
    QCOMPARE(site.CoordinatesText(), printed);
    // The printed text is read and printed a second time. Rounding may move the site once, but
    // after that it has to stay where it is.
    const CoordinatesRead again = JobSiteParser::ReadCoordinates(printed);
    QVERIFY2(again.ok, qPrintable(again.error));
    const JobSite reread{QString(), again.latitude, again.longitude, std::nullopt};
    QCOMPARE(reread.CoordinatesText(), printed);
}

// The whole message is compared, so a change of wording in the parser has to be made here too.
void TestJobSite::badCoordinates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("latitude 91") << "91, 0"
                                 << "Latitude \"91\": past 90°.";
    QTest::newRow("longitude 181") << "51.5, 181"
                                   << "Longitude \"181\": past 180°.";
    QTest::newRow("letters") << "London"
                             << "\"London\" is not a latitude and a longitude, as 51.5074, "
                                "-0.1278 or 51.5074N 0.1278W.";
    QTest::newRow("a word for a number")
        << "51.5, west"
        << "Longitude \"west\": not a number of degrees, as 51.5074, 51.5074N or "
           "51°30'26.6\"N.";
    QTest::newRow("empty") << "  "
                           << "The latitude and longitude are missing.";
    // The comma has already split the text, so the message can name the longitude. With "London"
    // there is nothing to split, and the whole text is quoted instead.
    QTest::newRow("empty longitude") << "51.5,"
                                     << "Longitude: nothing is typed.";
    QTest::newRow("decimal commas")
        << "51,5, 0,1"
        << "\"51,5, 0,1\" has more than one comma: write the latitude, a comma, "
           "and the longitude, with points for decimals.";
    // A swapped pair is refused by its letters and not quietly turned round.
    QTest::newRow("latitude with E") << "51.5E 0.1N"
                                     << "Latitude \"51.5E\": N or S only.";
    QTest::newRow("sign and letter") << "-51.5N, 0.1W"
                                     << "Latitude \"-51.5N\": a sign and a hemisphere letter both.";
    QTest::newRow("two letters") << "N51.5S, 0"
                                 << "Latitude \"N51.5S\": two hemisphere letters.";
    QTest::newRow("75 minutes") << "51°75'N 0°W"
                                << "Latitude \"51°75'N\": minutes and seconds go up to 59.";
    QTest::newRow("decimal degrees with minutes")
        << "51.5°30'N 0W"
        << "Latitude \"51.5°30'N\": decimals only in its last part.";
}

void TestJobSite::badCoordinates()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    const CoordinatesRead read = JobSiteParser::ReadCoordinates(text);
    QVERIFY(!read.ok);
    QCOMPARE(read.error, message);
}

// West is negative, as with longitude, and 2°30'E is 2 + 30/60 = 2.5. The degrees of the refused
// rows are fillers that the test does not read.
void TestJobSite::declinations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("degrees");
    QTest::newRow("west by sign") << "-1.2" << true << -1.2;
    QTest::newRow("west by letter") << "1.2W" << true << -1.2;
    QTest::newRow("east in minutes") << "2°30'E" << true << 2.5;
    QTest::newRow("north is no declination") << "2N" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
}

void TestJobSite::declinations()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, degrees);
    const AngleRead read = JobSiteParser::ReadDeclination(text);
    QCOMPARE(read.ok, ok);
    // A refused text is checked only for the start of its message, which shows that the
    // declination is named as the part at fault.
    if (ok)
        QCOMPARE(read.degrees, degrees);
    else
        QVERIFY(read.error.startsWith(QLatin1String("Declination \"")));
}

void TestJobSite::arcOrder_data()
{
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<bool>("withSite");
    // The result holds indexes into positions, not positions. Without a site, 1800 at index 1 and
    // -1800 at index 5 tie for first and keep their input order, then come 192, 1, 0, -10 and
    // -1799: 1, 5, 6, 3, 2, 0, 4.
    QTest::addColumn<QList<int>>("order");
    // From 180.0E (where 180.0W sorts too) to 0.1E, 0.0, then 0.1W to 179.9W.
    QTest::newRow("no site") << QList<int>{-10, 1800, 0, 1, -1799, -1800, 192} << false
                             << QList<int>{1, 5, 6, 3, 2, 0, 4};
    // From London: visible east to west, then 130.0E and 97.0W below the horizon.
    QTest::newRow("London") << QList<int>{192, -970, 282, -300, 1300, -50} << true
                            << QList<int>{2, 0, 5, 3, 4, 1};
    QTest::newRow("ties keep their order")
        << QList<int>{192, 130, 192, 192} << true << QList<int>{0, 2, 3, 1};
}

void TestJobSite::arcOrder()
{
    QFETCH(QList<int>, positions);
    QFETCH(bool, withSite);
    QFETCH(QList<int>, order);
    // Left empty, it asks for the plain order from 180.0E round to 179.9W, with no regard to the
    // horizon.
    std::optional<ArcSite> site;
    if (withSite)
        site = ArcSite{51.5, -0.12};
    const std::vector<int> sorted =
        ArcOrder(std::vector<int>(positions.begin(), positions.end()), site);
    // Turned back into a QList because QCOMPARE can then report which element differs.
    QCOMPARE(QList<int>(sorted.begin(), sorted.end()), order);
}

// Nothing here needs a window, so the tests run without a display.
QTEST_GUILESS_MAIN(TestJobSite)
#include "tst_jobsite.moc"
