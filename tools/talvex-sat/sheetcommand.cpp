/*
 * Turns one satellite list into a job sheet, written as a PDF or a CSV. Every option is checked
 * before the list is read, so a mistyped option ends the run early. The list's blocks then gather
 * in one JobSheetData, which also carries the site, date and file name. That sheet gets its
 * findings last and goes to one of two writers, and the output path is not handed to either until
 * then.
 */
#include "sheetcommand.h"

#include "cliio.h"
#include "filesaving.h"
#include "headercells.h"
#include "jobsheetcsv.h"
#include "jobsheetpages.h"
#include "sitedeclination.h"

#include <QCommandLineParser>
#include <QFileInfo>

int Sheet(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The sheet to write: a .pdf or a .csv."),
                                    QStringLiteral("OUT"));
    const QCommandLineOption site(
        QStringLiteral("site"),
        QStringLiteral("The job site, as 51.5074,-0.1278, 51.5074N 0.1278W or "
                       "51°30'26.6\"N 0°07'40.1\"W; adds each satellite's look angles."),
        QStringLiteral("LAT,LON"));
    const QCommandLineOption transponders(QStringLiteral("transponders"),
                                          QStringLiteral("Lists every transponder too."));
    parser.addOption(output);
    parser.addOption(site);
    parser.addOption(transponders);
    const QCommandLineOption date(QStringLiteral("date"),
                                  QStringLiteral("The job's date, as 2025-03-21; today unless "
                                                 "given."),
                                  QStringLiteral("DATE"));
    const QCommandLineOption zone(QStringLiteral("zone"),
                                  QStringLiteral("The site's time zone, as Europe/London or "
                                                 "UTC+02:00; the computer's unless given."),
                                  QStringLiteral("ZONE"));
    const QCommandLineOption declination(
        QStringLiteral("declination"),
        QStringLiteral("The magnetic declination, degrees east, as 1.5, 1.5E or 1.5W; the World "
                       "Magnetic Model's at the site on the job's date unless given."),
        QStringLiteral("DEG"));
    parser.addOption(date);
    parser.addOption(zone);
    parser.addOption(declination);
    const int parsed = ParseCommand(
        parser, arguments,
        QStringLiteral("Writes the job sheet of FILE: each satellite's settings and, with a "
                       "site, its elevation, azimuth and LNB skew, and the sky from the site. "
                       "A PDF or a CSV, by OUT's suffix."),
        QStringLiteral("FILE"));
    // A negative result means carry on; zero or above is the exit code to return at once. The
    // option readers below follow the same convention.
    if (parsed >= 0)
        return parsed;
    if (!parser.isSet(output))
        return UsageError(QStringLiteral("sheet needs -o OUT.pdf or -o OUT.csv"));
    const QString outputPath = parser.value(output);
    // Only the text after the last dot counts, in lower case: "job.v2.PDF" gives "pdf". A name
    // without a dot gives an empty suffix and is refused below.
    const QString suffix = QFileInfo(outputPath).suffix().toLower();
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("csv"))
        return UsageError(
            QStringLiteral("the sheet is a .pdf or a .csv, not '%1'").arg(outputPath));

    JobSheetData sheet;
    if (const int wrong = ReadSiteOption(parser, site, sheet.site); wrong >= 0)
        return wrong;
    sheet.withTransponders = parser.isSet(transponders);
    JobTime jobTime;
    if (const int wrong = ReadJobTimeOptions(parser, date, zone, jobTime); wrong >= 0)
        return wrong;
    if (parser.isSet(declination)) {
        // The declination is stored inside the site, so the site option has to be read first and
        // be present before the dereference below.
        if (!sheet.site)
            return UsageError(QStringLiteral("--declination needs --site"));
        const AngleRead read = JobSiteParser::ReadDeclination(parser.value(declination));
        if (!read.ok)
            return UsageError(QStringLiteral("--declination: ") + read.error);
        sheet.site->declination = read.degrees;
    }
    // Runs after both the job date and any declination from the command line are in place, as it
    // is handed both.
    if (sheet.site)
        SiteDeclination::Fill(*sheet.site, jobTime.date);

    const QString path = parser.positionalArguments().at(1);
    // Cells are made from the block's header, while its transponders are moved out rather than
    // copied, so the block must not be used for them afterwards.
    const ListRead read = ReadList(path, [&sheet](SatelliteBlock&& block) {
        sheet.satellites.push_back(
            {CellsFromHeader(block.header.data()), std::move(block.transponders), {}});
    });
    // An incompletely read list ends here, so the satellites already gathered are dropped and no
    // partial sheet is written.
    if (!read.Whole())
        return kBroken;
    sheet.fileName = QFileInfo(path).fileName();
    sheet.date = jobTime.date;
    // Needs the satellites, site and date filled in beforehand, and must precede both writers.
    JobSheet::AddFindings(sheet);

    if (suffix == QLatin1String("pdf")) {
        QString error;
        if (!JobSheetPages::WritePdf(outputPath, sheet, error)) {
            // Passing both values to one arg call keeps a "%2" within the path literal; chained
            // calls would replace it with the error.
            Print(stderr, QStringLiteral("talvex-sat: %1: %2").arg(outputPath, error));
            return kBroken;
        }
        return kOk;
    }
    // Only "csv" gets this far, since other suffixes were refused and the PDF branch always
    // returns.
    QString reason;
    if (!SaveBytes(outputPath, JobSheetCsv(sheet), reason)) {
        Print(stderr, QStringLiteral("talvex-sat: %1: %2").arg(outputPath, reason));
        return kBroken;
    }
    return kOk;
}
