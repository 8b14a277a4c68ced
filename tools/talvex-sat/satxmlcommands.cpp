/*
 * Brings transponders from a satellites.xml into a meter list, and writes a meter list out as a
 * satellites.xml. Both commands read the whole list into MeterRows, work on it in memory and start
 * saving only when the planning is done. Import plans each row against the XML, appends what --add
 * asks for and saves through MeterWriter; Export has its plan made from all rows at once, with a
 * reference file if one is given. What matches what is decided by the planning functions called
 * here, while the commands carry their results over and settle messages and exit codes. Both print
 * their report after the save.
 */
#include "satxmlcommands.h"

#include "cliio.h"
#include "fetchcommand.h"
#include "gridcolumns.h"
#include "headercells.h"
#include "meterwriter.h"
#include "orbitalposition.h"
#include "receivable.h"
#include "satxmlexport.h"

#include <QCommandLineParser>
#include <QFile>

using namespace GridColumns;

namespace
{

// A whole meter file as rows of cells and lists, as the editor holds it.
struct MeterRows {
    // Entry i of cells and entry i of lists are the same satellite, so a row has to be added to or
    // removed from both.
    std::vector<SatelliteCells> cells;
    std::vector<CTransponderList> lists;
};

// Fills rows as the blocks arrive, so after a false they hold the satellites up to the break; both
// callers give up then and use none of them.
bool ReadRows(const QString& path, MeterRows& rows)
{
    int number = 0;
    return ReadList(path,
                    [&](SatelliteBlock&& block) {
                        SatelliteCells cells = CellsFromHeader(block.header.data());
                        // The number is the satellite's place in the file, counted from 1. It is
                        // set here because CellsFromHeader sees a single header and cannot know
                        // that place.
                        cells[kSatNo] = QString::number(++number);
                        rows.cells.push_back(std::move(cells));
                        rows.lists.push_back(std::move(block.transponders));
                    })
        .Whole();
}

bool SaveRows(const QString& path, const MeterRows& rows)
{
    QString reason;
    const SaveStatus status = SaveMeterFile(
        path,
        [&](MeterWriter& writer) {
            // Counts by cells and indexes lists with the same number, which relies on the two
            // being equally long. The first row the writer does not take ends the save.
            for (std::size_t i = 0; i < rows.cells.size(); ++i) {
                if (!writer.AddSatellite(rows.cells[i], rows.lists[i]))
                    return false;
            }
            return true;
        },
        &reason);
    return SavedOrSay(path, status, reason);
}

} // namespace

// Everything that can refuse the job comes before SaveRows: options, positions, the list, the XML,
// the additions and the limit. A wrong call gives 2, the rest 1.
int Import(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption from(
        QStringLiteral("from"),
        QStringLiteral("The satellites.xml to take transponders from; without it, the "
                       "copy that fetch keeps of the chosen source."),
        QStringLiteral("XML"));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The meter data file to write."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption add(
        QStringLiteral("add"),
        QStringLiteral("Also append the satellites at POS (such as 19.2E); repeatable."),
        QStringLiteral("POS"));
    parser.addOptions({from, output, add});
    const int parsed = ParseCommand(
        parser, arguments,
        QStringLiteral("Replaces the transponders of every satellite of FILE whose position "
                       "the satellites.xml has with those its LNB receives there, and prints "
                       "what came in. Nothing is written when anything is wrong."),
        QStringLiteral("FILE"));
    if (parsed >= 0)
        return parsed;
    if (!parser.isSet(output))
        return UsageError(QStringLiteral("import needs -o FILE"));
    std::vector<int> added;
    // The positions are parsed before any file is opened, so a mistyped one is reported as a usage
    // error whatever state the files are in.
    for (const QString& text : parser.values(add)) {
        int position = 0;
        if (!ParsePosition(text, position))
            return UsageError(
                QStringLiteral("--add takes a position such as 19.2E, not '%1'").arg(text));
        added.push_back(position);
    }

    MeterRows rows;
    if (!ReadRows(parser.positionalArguments().at(1), rows))
        return kBroken;
    SatXmlFile xml;
    QString error;
    // Without --from, the copy that fetch keeps of the chosen source.
    QString xmlName = parser.value(from);
    if (!parser.isSet(from)) {
        // Puts a description of the copy into xmlName, so that the messages further down can name
        // their source in the same way with and without --from.
        if (!ReadDownloadedCopy(xml, xmlName, error)) {
            Print(stderr, QStringLiteral("talvex-sat: %1").arg(error));
            return kBroken;
        }
        Print(stdout, QStringLiteral("From %1.").arg(xmlName));
    } else if (!LoadSatellitesXml(xmlName, xml, error, SatXmlSource::AnyFile)) {
        Print(stderr, QStringLiteral("talvex-sat: %1: %2").arg(xmlName, error));
        return kBroken;
    }

    QStringList report;
    int updated = 0;
    for (std::size_t i = 0; i < rows.cells.size(); ++i) {
        SatelliteUpdate update = PlanUpdate(xml, rows.cells[i]);
        // Described before the list is moved out of update below, since a moved-from list can no
        // longer be relied on for the text.
        report << DescribeUpdate(update);
        // Each row gets its line in the report, but only an Updated one gets a new list; with
        // another outcome the row keeps the transponders it had.
        if (update.outcome == UpdateOutcome::Updated) {
            rows.lists[i] = std::move(update.received.list);
            ++updated;
        }
    }
    const std::size_t addedFrom = rows.cells.size();
    for (int position : added) {
        const std::vector<int> entries = EntriesAt(xml, position);
        if (entries.empty()) {
            Print(stderr, QStringLiteral("talvex-sat: %1 has no satellite at %2; nothing written")
                              .arg(xmlName, PositionText(position)));
            return kBroken;
        }
        // Gets the present number of rows, which includes those appended for an earlier --add.
        NewSatellitesPlan plan = PlanNewSatellites(xml, entries, int(rows.cells.size()));
        // A position where nothing can be added ends the import, with the reason for each refused
        // satellite. If at least one can be added, the refused ones only get a line in the report.
        if (plan.added.empty()) {
            for (const NewSatellite& satellite : plan.refused)
                Print(stderr,
                      QStringLiteral("talvex-sat: %1").arg(DescribeNewSatellite(satellite)));
            Print(stderr, QStringLiteral("talvex-sat: nothing at %1 makes a satellite; nothing "
                                         "written")
                              .arg(PositionText(position)));
            return kBroken;
        }
        for (NewSatellite& satellite : plan.added) {
            // Described first here too, before its cells and list are moved into the rows.
            report << DescribeNewSatellite(satellite);
            rows.cells.push_back(std::move(satellite.cells));
            rows.lists.push_back(std::move(satellite.received.list));
        }
        for (const NewSatellite& satellite : plan.refused)
            report << DescribeNewSatellite(satellite);
    }
    // If 40 satellites were read and 2 appended, the size is now 42 and this is 2; the summary
    // below takes it off again and counts the updates out of 40.
    const std::size_t addedCount = rows.cells.size() - addedFrom;
    // A list past the limit may still be updated; only adding to it is refused.
    if (addedCount > 0 && int(rows.cells.size()) > kMaxInsertedSatellites) {
        Print(stderr, QStringLiteral("talvex-sat: that makes %1 satellites, more than the %2 a "
                                     "meter holds; nothing written")
                          .arg(rows.cells.size())
                          .arg(kMaxInsertedSatellites));
        return kBroken;
    }
    // Saved before the report is printed, so that standard output does not tell of updates that
    // were never written.
    if (!SaveRows(parser.value(output), rows))
        return kBroken;
    for (const QString& line : report)
        Print(stdout, line);
    Print(stdout, QStringLiteral("%1 of %2 updated, %3 added.")
                      .arg(QString::number(updated),
                           SatelliteCountText(qsizetype(rows.cells.size() - addedCount)),
                           QString::number(addedCount)));
    return kOk;
}

int Export(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The satellites.xml to write."),
                                    QStringLiteral("XML"));
    const QCommandLineOption like(
        QStringLiteral("like"),
        QStringLiteral("A satellites.xml whose matching transponders (same position, "
                       "polarisation and symbol rate, frequency within 2 MHz) lend their "
                       "system, modulation, FEC and other tuning attributes."),
        QStringLiteral("REF"));
    parser.addOptions({output, like});
    const int parsed = ParseCommand(
        parser, arguments,
        QStringLiteral("Writes the satellites of FILE as a satellites.xml that receivers and "
                       "'import' read, one entry a position, and prints what it did."),
        QStringLiteral("FILE"));
    if (parsed >= 0)
        return parsed;
    if (!parser.isSet(output))
        return UsageError(QStringLiteral("export needs -o XML"));
    MeterRows rows;
    if (!ReadRows(parser.positionalArguments().at(1), rows))
        return kBroken;
    SatXmlFile reference;
    if (parser.isSet(like)) {
        QString error;
        // Asks for the tuning attributes as well, which Import's load does without: they are what
        // the reference lends to the matching transponders.
        if (!LoadSatellitesXml(parser.value(like), reference, error, SatXmlSource::AnyFile,
                               SatXmlDetail::WithTuning)) {
            Print(stderr, QStringLiteral("talvex-sat: %1: %2").arg(parser.value(like), error));
            return kBroken;
        }
    }
    std::vector<SatXmlExportRow> exported;
    // Holds pointers into rows.lists, so rows must not change until the plan has been made.
    for (std::size_t i = 0; i < rows.cells.size(); ++i)
        exported.push_back({rows.cells[i], &rows.lists[i]});
    // A null reference tells the planner that there was no --like, which an empty SatXmlFile could
    // not.
    const SatXmlExport plan =
        PlanSatXmlExport(exported, parser.isSet(like) ? &reference : nullptr, parser.value(like));
    // Written as a list is saved: whole or not at all, keeping what the name was.
    QString error;
    QString reason;
    const SaveStatus status = SaveFileThrough(
        parser.value(output),
        [&](QIODevice& device) { return WriteSatellitesXml(device, plan.file, &error); }, &reason);
    // Two texts can explain a failure: error comes from WriteSatellitesXml and reason from the
    // save around it. The writer's own error is printed first if there is one, and other failures
    // are left to SavedOrSay.
    if (status != SaveStatus::Saved && !error.isEmpty()) {
        Print(
            stderr,
            QStringLiteral("talvex-sat: %1: %2; nothing written").arg(parser.value(output), error));
        return kBroken;
    }
    if (!SavedOrSay(parser.value(output), status, reason))
        return kBroken;
    // Waits for the save as in Import, so the report describes a file that was written.
    for (const QString& line : plan.report)
        Print(stdout, line);
    return kOk;
}
