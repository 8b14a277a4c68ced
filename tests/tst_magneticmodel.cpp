// The compass's declination from the World Magnetic Model: the built-in
// WMM2025 against values an independent implementation of the model gives,
// the years it is made for, and COF texts that must be refused.

#include "worldmagneticmodel.h"

#include <QFile>
#include <QTest>

// Checks the model's declinations against a table of reference values, then its date arithmetic,
// its status values and its refusal of damaged coefficient texts. A function ending in _data fills
// the rows that its namesake fetches one at a time. The one state carried between tests is
// m_worst: referenceDeclinations raises it row by row and worstDifference prints it, which works
// because Qt Test runs the slots in the order they are declared.
class TestMagneticModel : public QObject
{
    Q_OBJECT

private slots:
    void builtinIsWmm2025();
    void referenceDeclinations_data();
    void referenceDeclinations();
    void decimalYear_data();
    void decimalYear();
    void outOfDate_data();
    void outOfDate();
    void nearMagneticPole();
    void badCof_data();
    void badCof();
    void worstDifference();

private:
    // In degrees; it stays 0 when worstDifference is run by itself.
    double m_worst = 0;
};

namespace
{
// Degrees to either side: for an expected 1.250, a result of 1.241 passes and 1.261 fails.
constexpr double kReferenceTolerance = 0.01;

// A file that can't be opened gives an empty array, which badCof_data notices at once because an
// empty text is no valid model.
QByteArray BuiltinCof()
{
    QFile file(QStringLiteral(":/jobsite/WMM.COF"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The dates in the other tests lean on these two years: a newer built-in model would move the
// limits that outOfDate_data spells out.
void TestMagneticModel::builtinIsWmm2025()
{
    const WorldMagneticModel& model = WorldMagneticModel::Builtin();
    QCOMPARE(model.Name(), QStringLiteral("WMM-2025"));
    QCOMPARE(model.Epoch(), 2025.0);
    QCOMPARE(model.ValidUntil(), 2030.0);
}

void TestMagneticModel::referenceDeclinations_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("heightKm");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("declination");
    QFile file(QStringLiteral(TALVEX_TEST_DATA "/reference-declinations.csv"));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    // Trimming first drops the final newline, which would otherwise leave an empty last line that
    // fails the check for six fields.
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    // The fields below are read by position, so the header is compared whole: a reordered column
    // fails here instead of giving wrong expectations.
    QCOMPARE(lines.first(),
             QByteArray("place,date,latitude,longitude,altitude_km,declination_deg"));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines.at(i).trimmed().split(',');
        QCOMPARE(f.size(), 6);
        const QDate date = QDate::fromString(QString::fromLatin1(f.at(1)), Qt::ISODate);
        QVERIFY(date.isValid());
        QTest::addRow("%s %s", f.at(0).constData(), f.at(1).constData())
            << f.at(2).toDouble() << f.at(3).toDouble() << f.at(4).toDouble() << date
            << f.at(5).toDouble();
    }
    // A table cut short would still pass row by row; the count, without the header line, catches
    // that.
    QCOMPARE(lines.size() - 1, 32);
}

void TestMagneticModel::referenceDeclinations()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, heightKm);
    QFETCH(QDate, date);
    QFETCH(double, declination);
    const MagneticDeclination result =
        WorldMagneticModel::Builtin().Declination(latitude, longitude, date, heightKm);
    QCOMPARE(result.status, DeclinationStatus::Valid);
    // Updated before the check, so a row that misses the tolerance still counts towards the worst
    // figure. A NaN leaves the maximum as it was but fails the check below, since no comparison
    // with NaN is true.
    m_worst = std::max(m_worst, std::abs(result.declination - declination));
    QVERIFY2(std::abs(result.declination - declination) <= kReferenceTolerance,
             qPrintable(QStringLiteral("%1, expected %2")
                            .arg(result.declination, 0, 'f', 4)
                            .arg(declination, 0, 'f', 3)));
}

// The fraction is the number of full days before the date over the length of its year. Before 1
// July lie 182 days in 2028 (31 + 29 + 31 + 30 + 31 + 30) and 181 in 2027. The last day of 2029
// gives 364/365, still short of 2030.
void TestMagneticModel::decimalYear_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("year");
    QTest::newRow("first day") << QDate(2025, 1, 1) << 2025.0;
    QTest::newRow("1 July of a leap year") << QDate(2028, 7, 1) << 2028 + 182 / 366.0;
    QTest::newRow("1 July of a common year") << QDate(2027, 7, 1) << 2027 + 181 / 365.0;
    QTest::newRow("last day") << QDate(2029, 12, 31) << 2029 + 364 / 365.0;
}

void TestMagneticModel::decimalYear()
{
    QFETCH(QDate, date);
    QFETCH(double, year);
    QCOMPARE(WorldMagneticModel::DecimalYear(date), year);
}

// Both ends of the range belong to it: 1 January 2030 is exactly 2030.0 and still accepted, while
// 2 January, at 2030 + 1/365, is out.
void TestMagneticModel::outOfDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("outOfDate");
    QTest::newRow("the day before the epoch") << QDate(2024, 12, 31) << true;
    QTest::newRow("the epoch") << QDate(2025, 1, 1) << false;
    QTest::newRow("the last day of 2029") << QDate(2029, 12, 31) << false;
    QTest::newRow("the model's end") << QDate(2030, 1, 1) << false;
    QTest::newRow("the day after") << QDate(2030, 1, 2) << true;
    QTest::newRow("a job ten years on") << QDate(2035, 6, 1) << true;
}

void TestMagneticModel::outOfDate()
{
    QFETCH(QDate, date);
    QFETCH(bool, outOfDate);
    // London: far from the magnetic poles, so only the date decides.
    const MagneticDeclination result =
        WorldMagneticModel::Builtin().Declination(51.5074, -0.1278, date);
    QCOMPARE(result.status == DeclinationStatus::ModelOutOfDate, outOfDate);
    // The status is a warning beside the number, not in place of it: an out-of-date model still
    // has to give a finite declination.
    QVERIFY(std::isfinite(result.declination));
}

void TestMagneticModel::nearMagneticPole()
{
    // Near the north magnetic pole a compass points nowhere in particular;
    // in London it points well.
    const WorldMagneticModel& model = WorldMagneticModel::Builtin();
    const MagneticDeclination pole = model.Declination(85.8, 139.3, QDate(2025, 6, 1));
    QCOMPARE(pole.status, DeclinationStatus::NearMagneticPole);
    QVERIFY2(pole.horizontalIntensity < 2000,
             qPrintable(QString::number(pole.horizontalIntensity)));
    const MagneticDeclination london = model.Declination(51.5, -0.13, QDate(2025, 6, 1));
    QCOMPARE(london.status, DeclinationStatus::Valid);
    QVERIFY(london.horizontalIntensity > 15000);
    // A site on the geographic pole still gets a number, not a NaN.
    QVERIFY(std::isfinite(model.Declination(90, 0, QDate(2025, 6, 1)).declination));
    // The usual formula for the east component divides by the cosine of the latitude, which
    // vanishes at both poles. Only a finite number is asked for here; the status is left open.
    QVERIFY(std::isfinite(model.Declination(-90, 0, QDate(2025, 6, 1)).declination));
}

void TestMagneticModel::badCof_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray good = BuiltinCof();
    // Each row below damages this text in one way, so the undamaged text must be accepted first;
    // otherwise a refusal would prove nothing.
    QVERIFY(WorldMagneticModel::FromCof(good).has_value());
    QByteArray missing = good;
    missing.replace(" 12 12       -0.7       0.2      -0.1      -0.1\n", "");
    // A replace that finds no match changes nothing and reports nothing, so this confirms that the
    // line, spaces included, was really there to remove.
    QVERIFY(missing != good);
    QTest::newRow("a coefficient missing") << missing;
    QByteArray twice = good;
    // Turns the line for 1 1 into a second 1 0. The number of lines stays the same, so counting
    // them would not reveal the fault.
    twice.replace("  1  1 ", "  1  0 ");
    QTest::newRow("a coefficient twice") << twice;
    QByteArray word = good;
    word.replace("-29351.8", "-29351,8");
    QTest::newRow("a decimal comma") << word;
    QByteArray degree = good;
    degree.replace("  1  1 ", " 13  1 ");
    QTest::newRow("a degree beyond 12") << degree;
    QTest::newRow("no end line") << good.left(good.indexOf("9999"));
    // Drops the first line, leaving the coefficient lines and the end line in place.
    QTest::newRow("no epoch") << good.mid(good.indexOf('\n') + 1);
    QTest::newRow("empty") << QByteArray();
}

// A refusal must also say why. The error string is new for each row, so a message can't be left
// over from an earlier one.
void TestMagneticModel::badCof()
{
    QFETCH(QByteArray, text);
    QString error;
    QVERIFY(!WorldMagneticModel::FromCof(text, &error).has_value());
    QVERIFY(!error.isEmpty());
}

void TestMagneticModel::worstDifference()
{
    // Not a check: the figure the reference was met with, for the record.
    qInfo("worst declination difference %.4f deg", m_worst);
}

// The guiless main creates a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestMagneticModel)
#include "tst_magneticmodel.moc"
