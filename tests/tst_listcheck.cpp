// The list check: each rule finds exactly what it is about in a small list,
// and a list a meter handles well gives nothing.

#include "gridcolumns.h"
#include "listcheck.h"
#include "satellitecells.h"

#include "optiontables.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <limits>

using namespace GridColumns;

namespace
{

/** A satellite of a test list: a clean one unless told otherwise. */
struct Sat {
    // Column and text pairs, written by Build in this order, so a later entry for the same column
    // wins.
    QList<QPair<int, QString>> cells;
    QList<TransponderEntry> transponders;
    // Set by At. While false, Build gives the satellite a longitude of its own, so that rows about
    // other rules do not trip same-satellite.
    bool positioned = false;

    // Returns the satellite itself so that settings can be chained; a chain that starts from a
    // temporary must be copied within the same statement, as the SatList braces do.
    Sat& Cell(int column, const QString& text)
    {
        cells.append({column, text});
        return *this;
    }
    Sat& Lnb(const QString& type) { return Cell(kSatLnbType, type); }
    Sat& Tone(const QString& tone) { return Cell(kSatTone, tone); }
    Sat& Power(const QString& power) { return Cell(kSatPower, power); }
    // The longitude is text in tenths of a degree: "970" with "W" is 97.0W.
    Sat& At(const QString& longitude, const QString& direction)
    {
        positioned = true;
        return Cell(kSatLong, longitude).Cell(kSatDir, direction);
    }
    // The caller names the port column because DiSEqC 1.0 and 1.1 keep their ports in different
    // ones.
    Sat& Switch(const QString& type, int portColumn, const QString& port)
    {
        return Cell(kSatSwitchType, type).Cell(portColumn, port);
    }
    // Takes frequency, polarity and symbol rate, while TransponderEntry is filled with the symbol
    // rate first. Both numbers are cut to 16 bits, so a test value has to stay within 65535.
    Sat& Tp(int frequency, char polarity, int symbolRate)
    {
        transponders.append({std::uint16_t(symbolRate), std::uint16_t(frequency), polarity});
        return *this;
    }
};
using SatList = QList<Sat>;

// The context holds pointers into lists, so the two are kept together. A copy of a Built would
// still point at the lists of the one it was copied from.
struct Built {
    std::vector<CTransponderList> lists;
    CheckContext context;
};

// Turns the short descriptions into what CheckList reads: default cells, then the test's own cells
// over them, and a transponder list. Expects a fresh Built, since satellites are appended to the
// context.
void Build(const SatList& satellites, Built& built)
{
    // Sized once before the loop: the addresses of the elements go into the context, and growing
    // the vector later could move them.
    built.lists.resize(std::size_t(satellites.size()));
    for (int i = 0; i < satellites.size(); ++i) {
        const Sat& sat = satellites[i];
        SatelliteCells cells = NewSatelliteCells(i);
        cells[kSatPower] = QStringLiteral("AUTO");
        if (!sat.positioned) {
            // Satellite 0 gets "100", which is 10.0E, and satellite 1 gets "200", 20.0E; the
            // port-clash row's message relies on these.
            cells[kSatLong] = QString::number(100 * (i + 1)); // a place of its own
            cells[kSatDir] = QStringLiteral("E");
        }
        // Comes after the defaults so that a test can override any of them, the position and power
        // included.
        for (const auto& [column, text] : sat.cells)
            cells[std::size_t(column)] = text;
        CTransponderList& list = built.lists[std::size_t(i)];
        for (const TransponderEntry& entry : sat.transponders)
            list.AddTail(entry);
        built.context.satellites.push_back({cells, &list});
    }
}

// One transponder on either side of 11700 MHz and one of each polarity, so a fixed tone or voltage
// has something to be wrong about. Rows that add another transponder expect it as number 3.
Sat Clean()
{
    return Sat().Tp(11000, 'H', 27500).Tp(12188, 'V', 27500);
}

} // namespace

// QTest columns need a type known to Qt's meta-type system. The macro specialises a Qt template
// and so has to stand at global scope, which is why the unnamed namespace is closed before it and
// opened again after.
Q_DECLARE_METATYPE(SatList)

namespace
{

/** A row of eachRuleFindsWhatItIsAbout, kept where everyRuleHasARow can read it too. */
struct RuleCase {
    QByteArray name;
    SatList list;
    QString rule; // empty: no finding at all
    // Counted from 1, with 0 for the whole list; transponder likewise, with 0 for the satellite
    // itself.
    int satellite = 0;
    int transponder = 0;
    QString message;
    // A FixKind as an int, so that it can travel through a plain int column.
    int fix = 0;
    // "name|latitude, longitude", or empty for a check without a site.
    QString site;
};

/** Takes a row's values in the order of its columns, as QTest::newRow does. */
class RuleCaseRow
{
public:
    explicit RuleCaseRow(RuleCase& row) : m_row(row) {}
    RuleCaseRow& operator<<(const SatList& list)
    {
        m_row.list = list;
        return *this;
    }
    // Texts are told apart only by their order: the first is the rule, the second the message, the
    // third the site. A fourth would write past the array.
    RuleCaseRow& operator<<(const QString& text)
    {
        QString* const texts[] = {&m_row.rule, &m_row.message, &m_row.site};
        *texts[m_texts++] = text;
        return *this;
    }
    // Literals are read as UTF-8, which the degree sign in the elevation messages needs, and then
    // count as a text like any other.
    RuleCaseRow& operator<<(const char* text) { return *this << QString::fromUtf8(text); }
    // The first number is the satellite, the second the transponder, the third the fix. In
    // "power-off" << 1 << 0 << message << fix, the 1 and 0 land before the fix although a text
    // stands between them.
    RuleCaseRow& operator<<(int number)
    {
        int* const numbers[] = {&m_row.satellite, &m_row.transponder, &m_row.fix};
        *numbers[m_numbers++] = number;
        return *this;
    }

private:
    RuleCase& m_row;
    int m_texts = 0;
    int m_numbers = 0;
};

struct RuleCaseTable {
    std::vector<RuleCase> rows;
    // The writer refers to the row just added, and the next call may move the rows, so each row
    // has to be filled in before Row is called again.
    RuleCaseRow Row(const char* name)
    {
        rows.push_back({});
        rows.back().name = name;
        return RuleCaseRow(rows.back());
    }
};

// Builds the table anew on each call. Both the data method and everyRuleHasARow read it, so the
// rows that run and the rows that are counted are the same.
std::vector<RuleCase> RuleCases()
{
    RuleCaseTable table;
    const int none = int(FixKind::None);
    // The rows down to the first not-received one have an empty rule: they are settings that look
    // odd but must give no finding.
    table.Row("a clean list") << SatList{Clean(), Clean()} << QString() << 0 << 0 << QString()
                              << none << QString();
    table.Row("polarity bytes V and v are two transponders")
        << SatList{Sat().Tp(11000, 'V', 27500).Tp(11000, 'v', 27500)} << QString() << 0 << 0
        << QString() << none << QString();
    table.Row("Unicable receives the Ku band whatever its LO and 22K")
        << SatList{Sat()
                       .Lnb("unicable_B2")
                       .Tone("OFF")
                       .Cell(kSatLoHigh, "0")
                       .Tp(10700, 'H', 22000)
                       .Tp(12750, 'V', 22000)}
        << QString() << 0 << 0 << QString() << none << QString();
    // 12188 - 10750 = 1438 MHz, inside the tuner's 950 to 2150 MHz, so the tone makes no
    // difference.
    table.Row("a single oscillator ignores 22K")
        << SatList{Sat()
                       .Lnb("10750")
                       .Cell(kSatLoLow, "10750")
                       .Cell(kSatLoHigh, "0")
                       .Tone("ON")
                       .Tp(12188, 'H', 27500)}
        << QString() << 0 << 0 << QString() << none << QString();

    // With LO 9750, 12188 comes to 2438 MHz, over the tuner's 2150; with 10750 it would be 1438.
    // The first transponder, 11000 - 9750 = 1250, is fine, so the finding is on number 2.
    table.Row("not-received: the tone leaves the high oscillator off")
        << SatList{Sat().Lnb("9750/10750").Tone("OFF").Tp(11000, 'H', 27500).Tp(12188, 'H', 27500)}
        << "not-received" << 1 << 2 << "12188 MHz needs LO HIGH 10750, but 22K is OFF"
        << int(FixKind::ToneAuto) << QString();
    // The other way round: 11000 - 10000 = 1000 MHz would do, but the tone is fixed on.
    table.Row("not-received: the tone leaves the low oscillator off")
        << SatList{Sat().Lnb("MDU1").Tone("ON").Tp(11000, 'H', 27500)} << "not-received" << 1 << 1
        << "11000 MHz needs LO LOW 10000, but 22K is ON" << int(FixKind::ToneAuto) << QString();
    // 11000 - 5150 = 5850 MHz. No tone setting can help, so no fix is offered.
    table.Row("not-received: out of the LNB's reach")
        << SatList{Sat()
                       .Lnb("5150")
                       .Cell(kSatLoLow, "5150")
                       .Cell(kSatLoHigh, "0")
                       .Tp(11000, 'H', 27500)}
        << "not-received" << 1 << 1
        << "11000 MHz comes to 5850 MHz with LO 5150, outside the tuner's 950 to 2150 MHz" << none
        << QString();
    table.Row("not-received: out of two oscillators' reach")
        << SatList{Sat()
                       .Lnb("Customised")
                       .Cell(kSatLoLow, "5150")
                       .Cell(kSatLoHigh, "5750")
                       .Tp(11000, 'V', 27500)}
        << "not-received" << 1 << 1
        << "11000 MHz comes to 5850 and 5250 MHz with LO LOW 5150 and LO HIGH 5750, outside the "
           "tuner's 950 to 2150 MHz"
        << none << QString();
    // The only transponder is above 11700 MHz and is received with the tone on, so the warning
    // about the satellite stands alone, without a not-received beside it.
    table.Row("tone-fixed") << SatList{Sat().Tone("ON").Tp(12188, 'H', 27500)} << "tone-fixed" << 1
                            << 0
                            << "22K is ON on a Universal LNB: nothing below 11700 MHz is received"
                            << int(FixKind::ToneAuto) << QString();
    // Satellite 1 has AUTO power from Build and stays silent, which also shows that the number
    // reported is the right satellite's.
    table.Row("power-polarity: 13V with H")
        << SatList{Clean(), Sat().Power("13V").Tp(11000, 'H', 27500).Tp(11500, 'H', 27500)}
        << "power-polarity" << 2 << 0 << "LNB power 13V selects V only, but 2 transponders are H"
        << int(FixKind::PowerAuto) << QString();
    // One V among the two, which also tests the singular wording of the message.
    table.Row("power-polarity: 18V with one V")
        << SatList{Sat().Power("18V").Tp(11000, 'H', 27500).Tp(11500, 'V', 27500)}
        << "power-polarity" << 1 << 0 << "LNB power 18V selects H only, but 1 transponder is V"
        << int(FixKind::PowerAuto) << QString();
    table.Row("power-off") << SatList{Clean().Power("OFF")} << "power-off" << 1 << 0
                           << "LNB power is OFF: the LNB needs power from elsewhere"
                           << int(FixKind::PowerAuto) << QString();
    table.Row("power-off: a Unicable LNB is fed through its cable")
        << SatList{Clean().Lnb("unicable_A1").Power("OFF")} << QString() << 0 << 0 << QString()
        << none << QString();
    // A finding about the whole list belongs to no satellite, hence the two zeros.
    table.Row("empty-list") << SatList{} << "empty-list" << 0 << 0
                            << "the list has no satellites: the meter has nothing to tune to"
                            << none << QString();
    table.Row("zero-value") << SatList{Clean().Tp(0, 'H', 27500)} << "zero-value" << 1 << 3
                            << "frequency is 0 MHz: nothing can be tuned"
                            << int(FixKind::DeleteTransponder) << QString();
    // One step over the upper limit of 45000.
    table.Row("symbol-rate") << SatList{Clean().Tp(11500, 'V', 45001)} << "symbol-rate" << 1 << 3
                             << "symbol rate 45001 kS/s is outside 1000 to 45000 kS/s" << none
                             << QString();
    table.Row("duplicate") << SatList{Clean(), Clean().Tp(11000, 'H', 27500)} << "duplicate" << 2
                           << 3 << "11000 H 27500 repeats transponder 1"
                           << int(FixKind::RemoveDuplicates) << QString();
    // 11000 is 2 MHz from 11002 at the same symbol rate and polarity. 11001 is closer to both, but
    // its symbol rate differs, so it is not reported.
    table.Row("near-duplicate")
        << SatList{Sat().Tp(11002, 'V', 22000).Tp(11000, 'V', 22000).Tp(11001, 'V', 27500)}
        << "near-duplicate" << 1 << 2 << "11000 V 22000 is 2 MHz from transponder 1" << none
        << QString();
    table.Row("no-transponders") << SatList{Clean(), Sat()} << "no-transponders" << 2 << 0
                                 << "no transponders" << none << QString();
    // East and west meet at 180 degrees, so texts that differ can still name one position.
    table.Row("same-satellite: 180.0E is 180.0W")
        << SatList{Clean().At("1800", "E"), Clean().At("1800", "W")} << "same-satellite" << 2 << 0
        << "the same position 180.0E and LNB type Universal, with no switch, as satellite 1" << none
        << QString();
    // The positions differ, so same-satellite keeps quiet and only the shared port is reported.
    table.Row("port-clash")
        << SatList{Clean().Switch("DiSEqC1.1", kSatDiseqc11Port, "Port 9"),
                   Clean().Switch("DiSEqC1.1", kSatDiseqc11Port, "Port 9")}
        << "port-clash" << 2 << 0
        << "DiSEqC1.1 Port 9 is taken by satellite 1 at 10.0E; this one is at 20.0E" << none
        << QString();
    table.Row("port-missing") << SatList{Clean().Switch("DiSEqC1.0", kSatDiseqc10Port, "None")}
                              << "port-missing" << 1 << 0 << "switch type DiSEqC1.0 with port None"
                              << none << QString();
    table.Row("port-lost")
        << SatList{Clean().Switch("DiSEqC1.0", kSatDiseqc10Port, "Port 6")} << "port-lost" << 1 << 0
        << "Port 6 on DiSEqC1.0: Save writes the port as None, as DiSEqC 1.0 has Port 1 to Port 4"
        << none << QString();
    // Neither satellite names a user band, so both have the default one, band 1 in the message;
    // giving it two frequencies is the clash.
    table.Row("user-band")
        << SatList{Clean().Lnb("unicable_A1").Cell(kSatUserBandFrequency, "1210"),
                   Clean().Lnb("unicable_A2").Cell(kSatUserBandFrequency, "1284")}
        << "user-band" << 2 << 0 << "user band 1 at 1284 MHz, but satellite 1 has it at 1210 MHz"
        << none << QString();
    table.Row("unknown-code") << SatList{Clean().Power("Code 9")} << "unknown-code" << 1 << 0
                              << "Power shows Code 9, a code outside its table" << none
                              << QString();
    const QString london = QStringLiteral("London|51.5074, -0.1278");
    table.Row("with a site: what the dish sees well gives nothing")
        << SatList{Clean(), Clean()} << QString() << 0 << 0 << QString() << none << london;
    // The same 97.0W satellite as in the not-visible row below; elevation is judged only when
    // there is a site to judge it from.
    table.Row("without a site: nothing about elevation")
        << SatList{Clean(), Clean().At("970", "W")} << QString() << 0 << 0 << QString() << none
        << QString();
    table.Row("not-visible") << SatList{Clean(), Clean().At("970", "W")} << "not-visible" << 2 << 0
                             << "below the horizon from London: elevation -12.8°" << none << london;
    // Nothing stands before the bar, so the name is empty and the message falls back to the
    // coordinates.
    table.Row("not-visible: a site without a name")
        << SatList{Clean().At("970", "W")} << "not-visible" << 1 << 0
        << "below the horizon from 60.1700N 24.9400E: elevation -23.2°" << none << "|60.17, 24.94";
    // Above the horizon, but 3.7 is under the limit of 5 degrees, so this is the milder rule and
    // not not-visible.
    table.Row("low-elevation") << SatList{Clean().At("700", "W")} << "low-elevation" << 1 << 0
                               << "elevation 3.7° from London, under 5°" << none << london;
    // A site's name is the person's words: a placeholder in it stays as typed.
    const QString placeholderName = QStringLiteral("Block %1 %2|51.5074, -0.1278");
    table.Row("not-visible: a site named with placeholders")
        << SatList{Clean().At("970", "W")} << "not-visible" << 1 << 0
        << "below the horizon from Block %1 %2: elevation -12.8°" << none << placeholderName;
    table.Row("low-elevation: a site named with placeholders")
        << SatList{Clean().At("700", "W")} << "low-elevation" << 1 << 0
        << "elevation 3.7° from Block %1 %2, under 5°" << none << placeholderName;
    // "1900" is 190.0 degrees, past the 180.0 where east and west meet.
    table.Row("position") << SatList{Clean().At("1900", "W")} << "position" << 1 << 0
                          << "position 190.0W is above 180.0" << none << QString();
    return table.rows;
}

} // namespace

// Tests CheckList and ListCheckAsRead in three ways: a table with one small list per case, a
// comparison of the repeat search with a plain double loop, and large generated lists checked
// whole, shared out between threads, added satellite by satellite, or stopped early.
class TestListCheck : public QObject
{
    Q_OBJECT

private slots:
    void eachRuleFindsWhatItIsAbout_data();
    void eachRuleFindsWhatItIsAbout();
    void everyRuleHasARow();
    void findingsGoInListOrder();
    void repeatsAgreeWithAPlainSearch_data();
    void repeatsAgreeWithAPlainSearch();
    void aStoppedCheckGivesNothing();
    void aSharedOutCheckFindsWhatThePlainOneDoes_data();
    void aSharedOutCheckFindsWhatThePlainOneDoes();
    void aStoppedSharedOutCheckGivesNothing();
    void aCheckAsReadLeftUnfinishedStopsItsThreads();

private:
    QSet<QString> m_rulesTested; // the rules eachRuleFindsWhatItIsAbout has rows for
};

void TestListCheck::eachRuleFindsWhatItIsAbout_data()
{
    QTest::addColumn<SatList>("list");
    QTest::addColumn<QString>("rule");    // empty: no finding at all
    QTest::addColumn<int>("satellite");   // from 1, as the grid's No; 0 for the whole list
    QTest::addColumn<int>("transponder"); // from 1; 0 for the satellite itself
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("fix");
    QTest::addColumn<QString>("site"); // "name|coordinates", or empty for none

    for (const RuleCase& row : RuleCases())
        QTest::newRow(row.name.constData())
            << row.list << row.rule << row.satellite << row.transponder << row.message << row.fix
            << row.site;
}

// Runs the check on one row's list and requires either no finding or exactly one that matches in
// rule, place, message and fix. A second rule firing on the same list therefore fails the row too.
void TestListCheck::eachRuleFindsWhatItIsAbout()
{
    QFETCH(SatList, list);
    QFETCH(QString, rule);
    QFETCH(int, satellite);
    QFETCH(int, transponder);
    QFETCH(QString, message);
    QFETCH(int, fix);
    QFETCH(QString, site);
    m_rulesTested.insert(rule);
    Built built;
    Build(list, built);
    // The part before the first bar is the name; all after it is parsed as coordinates, and a row
    // with unreadable ones fails here, not in the check.
    if (!site.isEmpty()) {
        const CoordinatesRead read = JobSiteParser::ReadCoordinates(site.section('|', 1));
        QVERIFY2(read.ok, qPrintable(read.error));
        built.context.site = JobSite{site.section('|', 0, 0), read.latitude, read.longitude, {}};
    }
    // The result is empty only for a check told to stop. No callback is passed, so it can be
    // dereferenced directly.
    const std::vector<Finding> findings = *CheckList(built.context);
    // Lists every finding in readable form, so that a failure shows what was found and not just
    // how many.
    QStringList found;
    for (const Finding& finding : findings)
        found << QStringLiteral("%1 sat %2 tp %3: %4")
                     .arg(QLatin1StringView(CheckRules()[std::size_t(finding.rule)].name))
                     .arg(finding.satellite + 1)
                     .arg(finding.transponder + 1)
                     .arg(FindingMessage(finding));
    // Returns here because front() below needs at least one finding.
    if (rule.isEmpty()) {
        QVERIFY2(findings.empty(), qPrintable(found.join('\n')));
        return;
    }
    QVERIFY2(findings.size() == 1, qPrintable(found.join('\n')));
    const Finding& finding = findings.front();
    QCOMPARE(QLatin1StringView(CheckRules()[std::size_t(finding.rule)].name), rule);
    // Findings count from 0, with -1 for none; adding 1 gives the numbering of the rows.
    QCOMPARE(finding.satellite + 1, satellite);
    QCOMPARE(finding.transponder + 1, transponder);
    QCOMPARE(FindingMessage(finding), message);
    QCOMPARE(int(finding.fix), fix);
}

void TestListCheck::everyRuleHasARow()
{
    // A rule added to the table without a row of eachRuleFindsWhatItIsAbout
    // that finds it, or a row naming a rule the table lacks, fails here.
    QStringList tested;
    for (const CheckRule& rule : CheckRules())
        tested << QString::fromLatin1(rule.name);
    QSet<QString> withRows;
    for (const RuleCase& row : RuleCases()) {
        if (!row.rule.isEmpty())
            withRows.insert(row.rule);
    }
    QStringList missing;
    // Each rule takes its name out of the set. A name that could not be taken out has no row, and
    // what is left over at the end belongs to no rule.
    for (const QString& rule : tested) {
        if (!withRows.remove(rule))
            missing << rule;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no row finds: ") + missing.join(u' ')));
    QVERIFY2(withRows.isEmpty(), qPrintable(QStringLiteral("rows of rules not in the table: ") +
                                            QStringList(withRows.values()).join(u' ')));
    // Compared as a list, so the order of the rule table is fixed here as well as its names. A new
    // rule has to be added in its place.
    const QStringList source = {
        "not-received", "tone-fixed",   "power-polarity", "power-off",       "zero-value",
        "symbol-rate",  "duplicate",    "near-duplicate", "no-transponders", "same-satellite",
        "port-clash",   "port-missing", "port-lost",      "user-band",       "unknown-code",
        "position",     "not-visible",  "low-elevation",  "empty-list"};
    QCOMPARE(tested, source);
}

void TestListCheck::findingsGoInListOrder()
{
    // The satellite's own findings first, then its transponders', then the next satellite.
    Built built;
    // 13V with H gives the satellite's own finding. Both transponders have symbol rate 0 and are
    // equal, so the second gets zero-value and then duplicate. The second satellite has no
    // transponders at all.
    Build({Sat().Power("13V").Tp(11000, 'H', 0).Tp(11000, 'H', 0), Sat()}, built);
    QStringList order;
    const std::vector<Finding> findings = *CheckList(built.context);
    for (const Finding& finding : findings)
        order << QStringLiteral("%1/%2 %3")
                     .arg(finding.satellite + 1)
                     .arg(finding.transponder + 1)
                     .arg(QLatin1StringView(CheckRules()[std::size_t(finding.rule)].name));
    QCOMPARE(order, (QStringList{"1/0 power-polarity", "1/1 zero-value", "1/2 zero-value",
                                 "1/2 duplicate", "2/0 no-transponders"}));
}

void TestListCheck::repeatsAgreeWithAPlainSearch_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("symbolRates");
    QTest::addColumn<int>("apart"); // kS/s between them
    // 3000 entries over 2 symbol rates are 1500 of each; over 400 rates, in the next row, they are
    // 7 or 8 of each. The row names say which way of searching each shape is meant for.
    QTest::newRow("many of each symbol rate: sorted") << 3000 << 2 << 1;
    QTest::newRow("a few of each symbol rate: each against each") << 3000 << 400 << 1;
    QTest::newRow("symbol rates far apart: the list sorted whole") << 3000 << 8 << 5000;
    QTest::newRow("a short list of symbol rates far apart") << 14 << 2 << 5000;
}

void TestListCheck::repeatsAgreeWithAPlainSearch()
{
    // What finds repeats against a search of every earlier entry, on a list
    // with many of both.
    QFETCH(int, count);
    QFETCH(int, symbolRates);
    QFETCH(int, apart);
    CTransponderList list;
    // Entries come in groups holding each symbol rate once; the group number sets frequency and
    // polarity. With 2 rates, entry 10 is in group 5: rate 1000, 11001 MHz, H. Entry 2, in group
    // 1, is the same, and entry 4, in group 2, is 11002 H, so entry 10 has both a repeat and a
    // neighbour.
    for (int i = 0; i < count; ++i)
        list.AddTail({std::uint16_t(1000 + i % symbolRates * apart),
                      std::uint16_t(11000 + (i / symbolRates) % 4),
                      i / symbolRates % 3 ? 'H' : 'V'});
    CheckContext context;
    context.satellites.push_back({NewSatelliteCells(0), &list});
    // The 2 is the reach in MHz and has to match the limit in the plain search below.
    const CheckContext::Repeats& repeats = context.RepeatsOf(0, 2);
    // Each tuple is the transponder, the earlier one it matches, and the MHz between them.
    std::vector<std::tuple<int, int, int>> same;
    std::vector<std::tuple<int, int, int>> nearby;
    for (int i = 0; i < list.GetCount(); ++i) {
        const TransponderEntry& a = list.GetAt(i);
        int firstSame = -1;
        int firstNear = -1;
        int apart = 0;
        // Runs from the start and keeps the first match of each kind, so the earliest neighbour
        // counts, not the closest.
        for (int j = 0; j < i; ++j) {
            const TransponderEntry& b = list.GetAt(j);
            // Polarity and symbol rate both have to be equal before the frequencies are compared
            // at all.
            if (a.polarity != b.polarity || a.symbolRate != b.symbolRate)
                continue;
            const int distance = std::abs(int(a.frequency) - int(b.frequency));
            if (distance == 0 && firstSame < 0)
                firstSame = j;
            if (distance > 0 && distance <= 2 && firstNear < 0) {
                firstNear = j;
                apart = distance;
            }
        }
        if (firstSame >= 0)
            same.emplace_back(i, firstSame, 0);
        if (firstNear >= 0)
            nearby.emplace_back(i, firstNear, apart);
    }
    // Turns the results into tuples, which compare with ==.
    const auto asTuples = [](const std::vector<CheckContext::Repeat>& repeats) {
        std::vector<std::tuple<int, int, int>> tuples;
        for (const CheckContext::Repeat& repeat : repeats)
            tuples.emplace_back(repeat.transponder, repeat.earlier, repeat.apartMHz);
        return tuples;
    };
    // Without this, two empty results would agree and the test would prove nothing.
    QVERIFY(!same.empty() && !nearby.empty());
    // The order counts too: repeats have to come by rising transponder number, as the loop above
    // collects them.
    QVERIFY(asTuples(repeats.same) == same);
    QVERIFY(asTuples(repeats.nearby) == nearby);
}

void TestListCheck::aStoppedCheckGivesNothing()
{
    Built built;
    Build({Clean().Power("OFF")}, built);
    int asked = 0;
    // The callback answers whether to go on. It says no the third time, and the result must then
    // be empty although the list has a power-off finding.
    QVERIFY(!CheckList(built.context, [&asked] { return ++asked < 3; }));
    // Exactly three: after a no, the check must not ask again.
    QCOMPARE(asked, 3);
}

namespace
{

/**
 * A list with findings of every kind in every satellite: settings drawn
 * from their tables (and a few codes outside them), transponders that
 * repeat, come close, carry zeros and odd symbol rates.
 */
SatList MixedList(int satellites, int transponders)
{
    using namespace OptionTables;
    // The fixed seed makes each call with the same sizes give the same list; the sharing test
    // builds it twice and compares the findings.
    QRandomGenerator random(27);
    const auto pick = [&random](const auto& options) {
        return QString::fromLatin1(options[random.bounded(int(options.size()))]);
    };
    SatList list;
    for (int s = 0; s < satellites; ++s) {
        Sat sat;
        // The longitudes come from six values, 0, 100, 200, 1700, 1800 and 1900, so many
        // satellites share a position and some lie past 180.0 degrees.
        sat.Lnb(QString::fromLatin1(kLnbPresets[random.bounded(int(kLnbPresets.size()))].name))
            .Tone(random.bounded(10) ? pick(kToneOptions) : QStringLiteral("7"))
            .Power(pick(kPowerOptions))
            .At(QString::number(random.bounded(3) * 100 + random.bounded(2) * 1700),
                pick(kDirectionOptions))
            .Switch(pick(kSwitchTypeOptions),
                    random.bounded(2) ? kSatDiseqc10Port : kSatDiseqc11Port,
                    pick(kSwitchPortOptions))
            .Cell(kSatUserBandSlot, pick(kUserBandSlotOptions))
            .Cell(kSatUserBandFrequency, pick(kUserBandFrequencyOptions));
        // Every seventh satellite, starting with index 3, has no transponders; the others have
        // fewer than the number given and may also come out with none.
        const int count = s % 7 == 3 ? 0 : random.bounded(transponders);
        // Frequencies lie on a 40 MHz raster plus 0 to 2 MHz, which makes equal and nearly equal
        // ones common. About one in twenty is 0, and about one symbol rate in twenty is drawn from
        // 0 to 49999, which reaches past both limits.
        for (int t = 0; t < count; ++t)
            sat.Tp(random.bounded(20) ? 10700 + random.bounded(60) * 40 + random.bounded(3) : 0,
                   "HVv"[random.bounded(3)],
                   random.bounded(20) ? 22000 + random.bounded(4) * 5500 : random.bounded(50000));
        list << sat;
    }
    return list;
}

QStringList Described(const std::vector<Finding>& findings)
{
    // Puts place, rule, message and fix into one text, so comparing two lists of texts compares
    // all of these and the order.
    QStringList described;
    for (const Finding& finding : findings)
        described << QStringLiteral("%1/%2 %3 %4 (fix %5)")
                         .arg(finding.satellite + 1)
                         .arg(finding.transponder + 1)
                         .arg(QLatin1StringView(CheckRules()[std::size_t(finding.rule)].name),
                              FindingMessage(finding))
                         .arg(int(finding.fix));
    return described;
}

} // namespace

void TestListCheck::aSharedOutCheckFindsWhatThePlainOneDoes_data()
{
    // How many transponder entries make a run. The satellites have up to 119 each, so 300 puts
    // several in one run, while 1 leaves each on its own.
    QTest::addColumn<int>("chunkEntries");
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("asRead");
    QTest::newRow("a satellite a run, on two threads") << 1 << 2 << false;
    QTest::newRow("runs of several satellites, on three threads") << 300 << 3 << false;
    QTest::newRow("runs of several satellites, on this thread alone") << 300 << 1 << false;
    // 0 threads leaves the number to the machine.
    QTest::newRow("as many threads as the machine has") << 50 << 0 << false;
    QTest::newRow("as read, a satellite a run") << 1 << 2 << true;
    QTest::newRow("as read, runs of several satellites") << 300 << 3 << true;
    QTest::newRow("as read, on this thread alone") << 300 << 1 << true;
    QTest::newRow("as read, as one run") << std::numeric_limits<int>::max() << 0 << true;
}

void TestListCheck::aSharedOutCheckFindsWhatThePlainOneDoes()
{
    // The same findings, in the same order, however the list is shared out.
    QFETCH(int, chunkEntries);
    QFETCH(int, threads);
    QFETCH(bool, asRead);
    // A site that sees some of the list low and most of it not at all.
    const JobSite site{QStringLiteral("East"), 51.5, 93.0, {}};
    Built built;
    Build(MixedList(60, 120), built);
    built.context.site = site;
    // No list reaches this run size and there is one thread, so this is the undivided check the
    // others are measured against.
    const CheckSharing plain{std::numeric_limits<std::size_t>::max(), 1};
    const QStringList expected = Described(*CheckList(built.context, {}, plain));
    // The rule is the second word of each text: "3/2 duplicate ..." gives "duplicate".
    QSet<QString> rulesFound;
    for (const QString& finding : expected)
        rulesFound << finding.section(QLatin1Char(' '), 1, 1);
    // Makes sure the comparison covers nearly every rule. One may be missing, as empty-list cannot
    // come up in a list of 60 satellites.
    QVERIFY2(rulesFound.size() >= int(CheckRules().size()) - 1,
             qPrintable(QStringList(rulesFound.values()).join(QLatin1Char(' '))));
    // A second build of the same list, so the shared check starts from a context the plain one has
    // not worked on.
    Built again;
    Build(MixedList(60, 120), again);
    const CheckSharing sharing{std::size_t(chunkEntries), unsigned(threads)};
    if (asRead) {
        // Here the site goes to the constructor, since the check starts before there is a complete
        // context to set it in.
        ListCheckAsRead check(site, sharing);
        for (const CheckedSatellite& satellite : again.context.satellites)
            check.Add(satellite);
        QCOMPARE(Described(check.Finish()), expected);
        // The context has to stay readable after Finish and hold every satellite added.
        QCOMPARE(check.Context().satellites.size(), again.context.satellites.size());
        return;
    }
    again.context.site = site;
    const std::optional<std::vector<Finding>> shared = CheckList(again.context, {}, sharing);
    // Checked before the dereference below, as a stopped check would have no value.
    QVERIFY(shared);
    QCOMPARE(Described(*shared), expected);
}

void TestListCheck::aStoppedSharedOutCheckGivesNothing()
{
    Built built;
    Build(MixedList(20, 50), built);
    int asked = 0;
    // Runs of one entry on two threads. The counter is a plain int, so the test counts on the
    // question being put from one thread at a time.
    QVERIFY(!CheckList(built.context, [&asked] { return ++asked < 4; }, {1, 2}));
    QCOMPARE(asked, 4);
}

void TestListCheck::aCheckAsReadLeftUnfinishedStopsItsThreads()
{
    // As when a file turns out broken halfway: the threads end, nothing waits.
    Built built;
    Build(MixedList(40, 200), built);
    {
        ListCheckAsRead check(std::nullopt, {1, 3});
        // Only half the list is added and Finish is not called, so the end of this block has to
        // wind the threads up. If that waited for more satellites, the test would hang here. The
        // list is built outside the block and so outlives the threads reading it.
        for (std::size_t s = 0; s < 20; ++s)
            check.Add(built.context.satellites[s]);
        // Satellites added are in the context at once, before any Finish.
        QCOMPARE(check.Context().satellites.size(), std::size_t(20));
    }
    // Nothing added is the empty list, with its one note.
    ListCheckAsRead empty;
    // "0/0" is a finding with -1 for both satellite and transponder, and fix 0 is FixKind::None,
    // as in the empty-list row.
    QCOMPARE(Described(empty.Finish()),
             QStringList{"0/0 empty-list the list has no satellites: the meter has nothing to tune "
                         "to (fix 0)"});
}

// Needs no display, as it runs on a QCoreApplication.
QTEST_GUILESS_MAIN(TestListCheck)
#include "tst_listcheck.moc"
