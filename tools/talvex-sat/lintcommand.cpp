/*
 * Checks a list against the rules of CheckRules() and prints the findings as text or JSON. Lint
 * settles its options first, so a usage error comes before the list is opened. ReadList then hands
 * over one block at a time, which is kept and passed to the check, and Finish() returns the
 * findings. These are filtered by severity and --ignore, counted, and gathered in one byte array
 * that is written at the very end. The exit code rests on the findings that passed the filters.
 */
#include "lintcommand.h"

#include "cliio.h"
#include "gridcolumns.h"
#include "headercells.h"
#include "listcheck.h"
#include "meterreader.h"
#include "satjson.h"

#include <QCommandLineParser>
#include <QFile>

#include <array>
#include <deque>

namespace
{

// Same numbers as ExitCode but another meaning: 1 stands for findings, so a list that cannot be
// read gives 2 here, where dump and check return 1.
enum LintExit { kClean = 0, kFound = 1, kTrouble = 2 };

// JSON allows no bare quote, backslash or character below 0x20 inside a string, so these are
// escaped. The surrounding quotes are added here too, and a caller must not add its own.
QByteArray JsonString(const QString& text)
{
    QByteArray json = "\"";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '"' || u == '\\') {
            json += '\\';
            json += char(u);
        } else if (u < 0x20) {
            json += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0')).toLatin1();
        } else {
            json += QString(c).toUtf8();
        }
    }
    return json + '"';
}

} // namespace

int Lint(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("text (the default) or json."),
                                    QStringLiteral("format"), QStringLiteral("text"));
    const QCommandLineOption severity(
        QStringLiteral("severity"),
        QStringLiteral("Prints and counts only findings at or above error, warning or note."),
        QStringLiteral("severity"), QStringLiteral("note"));
    const QCommandLineOption ignore(QStringLiteral("ignore"),
                                    QStringLiteral("Rules to leave out, separated by commas."),
                                    QStringLiteral("rules"));
    parser.addOption(format);
    parser.addOption(severity);
    const QCommandLineOption site(
        QStringLiteral("site"),
        QStringLiteral("The job site, as for sheet; adds the rules of elevation from it."),
        QStringLiteral("LAT,LON"));
    parser.addOption(ignore);
    parser.addOption(site);
    const int parsed = ParseCommand(
        parser, arguments,
        QStringLiteral("Checks FILE against what the meter can do: its LNBs, tones, power, "
                       "switches and transponders. Exit status 0 with no findings, 1 with "
                       "some, 2 on trouble."),
        QStringLiteral("FILE"));
    if (parsed >= 0)
        return parsed;
    const QString kind = parser.value(format);
    if (kind != QLatin1StringView("json") && kind != QLatin1StringView("text"))
        return UsageError(QStringLiteral("--format is text or json, not '%1'").arg(kind));
    const std::optional<Severity> least = SeverityNamed(parser.value(severity));
    if (!least)
        return UsageError(QStringLiteral("--severity is error, warning or note, not '%1'")
                              .arg(parser.value(severity)));
    // One flag for each rule in the order of CheckRules(), so that finding.rule indexes it
    // directly. Names are trimmed and empty parts skipped, so "a, b" and "a,,b" both name two
    // rules; an unknown name is an error, since a typing slip would otherwise ignore nothing
    // without a word.
    std::vector<bool> ignored(CheckRules().size(), false);
    for (const QString& values : parser.values(ignore)) {
        for (const QString& name : values.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const int rule = RuleIndex(name.trimmed());
            if (rule < 0)
                return UsageError(QStringLiteral("--ignore: no rule is called '%1'").arg(name));
            ignored[std::size_t(rule)] = true;
        }
    }

    // Stays empty without --site, and the check is then built without a place to reckon elevation
    // from.
    std::optional<JobSite> jobSite;
    if (const int wrong = ReadSiteOption(parser, site, jobSite); wrong >= 0)
        return wrong;

    // Satellites are checked while later ones are still decoded; a deque
    // keeps each block's transponders where the check looks for them.
    const QString path = parser.positionalArguments().at(1);
    std::deque<SatelliteBlock> blocks;
    // Declared after blocks and so destroyed before them, as it is given pointers into them.
    ListCheckAsRead check(jobSite);
    const ListRead read = ReadList(path, [&](SatelliteBlock&& block) {
        // The block is moved into the deque first, and the check gets the address of the kept
        // transponders: block itself does not outlast this call.
        const SatelliteBlock& kept = blocks.emplace_back(std::move(block));
        check.Add({CellsFromHeader(kept.header.data()), &kept.transponders});
    });
    // The satellites read before a break are dropped with whatever was found in them; ReadList has
    // already said what went wrong.
    if (!read.Whole())
        return kTrouble;
    const std::vector<Finding> findings = check.Finish();
    const CheckContext& context = check.Context();

    const std::vector<CheckRule>& rules = CheckRules();
    const bool asJson = kind == QLatin1StringView("json");
    // Indexed by severity: 0 errors, 1 warnings, 2 notes. The values of Severity have to stay in
    // this order and range.
    std::array<int, 3> counts{};
    QByteArray out;
    if (asJson)
        out += "{\"findings\": [";
    for (const Finding& finding : findings) {
        const CheckRule& rule = rules[std::size_t(finding.rule)];
        // A graver severity has the lower value: with --severity warning, a note's 2 is above 1
        // and is skipped. Skipping comes before counting, so filtered findings change neither the
        // totals nor the exit code.
        if (ignored[std::size_t(finding.rule)] || rule.severity > *least)
            continue;
        const QString message = FindingMessage(finding);
        if (asJson) {
            // The counts go up at the end of the loop, so their sum is still 0 at the first
            // finding printed, which gets no comma. The position in findings would not do, as
            // earlier ones may have been skipped.
            out += counts[0] + counts[1] + counts[2] == 0 ? "\n  " : ",\n  ";
            // Indexes run from 0 inside and from 1 in the output; null stands for a finding that
            // belongs to no single satellite or transponder. The rule's name goes in unescaped, so
            // it must hold no quote or backslash.
            out += "{\"rule\": \"" + QByteArray(rule.name) + "\", \"severity\": \"" +
                   SeverityName(rule.severity) + "\", \"satellite\": " +
                   (finding.satellite == kListFinding ? QByteArray("null")
                                                      : QByteArray::number(finding.satellite + 1)) +
                   ", \"transponder\": " +
                   (finding.transponder < 0 ? QByteArray("null")
                                            : QByteArray::number(finding.transponder + 1)) +
                   ", \"message\": " + JsonString(message) + '}';
        } else {
            // A name is the file's bytes: escaped as dump's table has it, so that
            // a line feed in one cannot pass for a finding of its own.
            QString place = path;
            if (finding.satellite != kListFinding) {
                const QString& name =
                    context.satellites[std::size_t(finding.satellite)].cells[GridColumns::kSatName];
                place += QStringLiteral(": sat %1 \"%2\"")
                             .arg(QString::number(finding.satellite + 1), SatJson::TableName(name));
            }
            if (finding.transponder >= 0)
                place += QStringLiteral(", tp %1").arg(finding.transponder + 1);
            // arg() works on the literal alone before place is put in front, so a "%1" in a path
            // or satellite name stays as it is.
            out += (place + QStringLiteral(": %1: %2 [%3]\n")
                                .arg(QLatin1StringView(SeverityName(rule.severity)), message,
                                     QLatin1StringView(rule.name)))
                       .toUtf8();
        }
        ++counts[std::size_t(rule.severity)];
    }
    if (asJson) {
        // Without findings the array closes on its own line as "[]"; otherwise the bracket goes
        // below the last finding.
        out += counts[0] + counts[1] + counts[2] == 0 ? "]" : "\n]";
        out += ", \"errors\": " + QByteArray::number(counts[0]) +
               ", \"warnings\": " + QByteArray::number(counts[1]) +
               ", \"notes\": " + QByteArray::number(counts[2]) + "}\n";
    } else {
        out +=
            QStringLiteral("%1: %2, %3, %4\n")
                .arg(path, Counted(counts[0], "error", "errors"),
                     Counted(counts[1], "warning", "warnings"), Counted(counts[2], "note", "notes"))
                .toUtf8();
    }
    // A short write or a failed flush, as on a full disk, gives 2, so that cut-off output cannot
    // pass for a finished report.
    QFile output;
    if (!output.open(stdout, QIODevice::WriteOnly) || output.write(out) != out.size() ||
        !output.flush())
        return kTrouble;
    return counts[0] + counts[1] + counts[2] == 0 ? kClean : kFound;
}
