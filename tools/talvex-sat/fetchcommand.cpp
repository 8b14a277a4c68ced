/*
 * Downloads a satellites.xml for the command line and reads the kept copy back for import. Fetch
 * parses its options, settles the source, starts the asynchronous fetcher and waits for it in a
 * local event loop; separate switches over the outcome then turn the one FetchResult into a line
 * of text and an exit code. Both -o and ReadDownloadedCopy take their bytes from SatXmlCopy::Read
 * by the source's URL, not from the transfer itself. The chosen source outlives a run: Fetch may
 * change it, and ReadDownloadedCopy looks it up again.
 */
#include "fetchcommand.h"

#include "cliio.h"
#include "fetchsource.h"
#include "satellitesxml.h"
#include "satxmlcopy.h"
#include "satxmlfetcher.h"

#include <QCommandLineParser>
#include <QEventLoop>

namespace
{

// One day, 86400 seconds: --timeout 86400 is taken and 86401 refused, and the usage error prints
// this bound.
constexpr int kMaxTimeoutSeconds = 24 * 60 * 60;

QString DateText(const CopyRecord& record)
{
    // A record without a usable date gives an invalid QDate; words take its place so that the
    // sentences built around it still read.
    const QDate date = SatXmlCopy::DataDate(record);
    return date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("an unknown date");
}

// Ends the messages of fetches that brought nothing new, so that the user learns whether an older
// copy is still there to work with.
QString CopyStays(const CopyState& copy)
{
    return copy.present ? QStringLiteral("the copy of %1 stays").arg(DateText(copy.record))
                        : QStringLiteral("there is no copy");
}

QString Describe(const FetchResult& result)
{
    switch (result.outcome) {
    case FetchOutcome::Downloaded:
        return QStringLiteral("downloaded, %1, data of %2")
            .arg(Counted(result.satellites, "satellite", "satellites"),
                 DateText(result.copy.record));
    case FetchOutcome::Unchanged:
        return QStringLiteral("unchanged since %1").arg(DateText(result.copy.record));
    case FetchOutcome::Unreachable:
        // The arg() with several strings fills all places in one pass, so a percent sign and a
        // digit inside the reason are not taken for a place.
        return QStringLiteral("could not reach the source: %1, %2")
            .arg(result.reason, CopyStays(result.copy));
    case FetchOutcome::Waiting:
        // The quoted 'UTC' is literal text and toString() converts nothing, so waitUntil has to be
        // in UTC already for this line to be true.
        return QStringLiteral("the source asked to wait until %1%2, %3")
            .arg(result.waitUntil.toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'")),
                 result.reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(result.reason),
                 CopyStays(result.copy));
    case FetchOutcome::Refused:
        return QStringLiteral("refused: %1, %2").arg(result.reason, CopyStays(result.copy));
    case FetchOutcome::Shrunk:
        return QStringLiteral("refused: %1 (--force keeps it), %2")
            .arg(result.reason, CopyStays(result.copy));
    case FetchOutcome::Cancelled:
        break;
    }
    // Cancelled ends up here. The switch has no default, so a compiler can warn when a new outcome
    // is left out of it.
    return QStringLiteral("cancelled");
}

// An unreachable or waiting source gives 1 when an older copy stays and 2 when there is none.
// Refused, Shrunk and Cancelled give 2 even if a copy stays, because the default case does not
// look at it.
int FetchExitCode(const FetchResult& result)
{
    switch (result.outcome) {
    case FetchOutcome::Downloaded:
    case FetchOutcome::Unchanged:
        return kOk;
    case FetchOutcome::Unreachable:
    case FetchOutcome::Waiting:
        return result.copy.present ? kBroken : kUsage;
    default:
        return kUsage;
    }
}

// Writes what is stored for url, so it has to run after the fetch has finished to pick up a new
// download.
bool CopyTo(const QUrl& url, const QString& path, QString& error)
{
    QByteArray bytes;
    if (!SatXmlCopy::Read(url, &bytes).present) {
        error = QStringLiteral("there is no copy to write");
        return false;
    }
    return SatXmlCopy::WriteAtomically(path, bytes, error);
}

} // namespace

int Fetch(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Downloads the current satellites.xml of the chosen source, checks it and keeps it "
        "as the copy that import and the editor use. Exit status 0 when the copy is current, "
        "1 when the source could not be reached or asked to wait and an older copy stays, 2 "
        "when the download was refused, on a usage error, or when there is no copy."));
    parser.addHelpOption();
    const QCommandLineOption source(
        QStringLiteral("source"),
        QStringLiteral("openpli (the default), oe-alliance or an https:// address; remembered."),
        QStringLiteral("SOURCE"));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Also write the copy to FILE."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption timeout(
        QStringLiteral("timeout"),
        QStringLiteral("Give up a transfer that brings nothing for SECONDS (30)."),
        QStringLiteral("SECONDS"), QStringLiteral("30"));
    const QCommandLineOption force(
        QStringLiteral("force"),
        QStringLiteral("Keep a file with fewer than 90 % of the copy's satellites or "
                       "transponders."));
    parser.addOptions({source, output, timeout, force});
    // parse() only reports, where process() would print and exit by itself; errors and --help
    // therefore return through here with this program's own exit codes.
    if (!parser.parse(arguments))
        return UsageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        Print(stdout, parser.helpText());
        return kOk;
    }
    // The word "fetch" is itself the first positional argument, so a count of one means that no
    // file was given.
    if (parser.positionalArguments().size() != 1)
        return UsageError(QStringLiteral("fetch takes no file; -o FILE writes the copy"));
    FetchOptions options;
    bool number = false;
    options.stallSeconds = parser.value(timeout).toInt(&number);
    // toInt() clears number for text that is no integer or does not fit an int, so such input gets
    // the same message as a value out of range.
    if (!number || options.stallSeconds < 1 || options.stallSeconds > kMaxTimeoutSeconds)
        return UsageError(QStringLiteral("--timeout takes seconds, 1 to %1, not '%2'")
                              .arg(QString::number(kMaxTimeoutSeconds), parser.value(timeout)));
    options.force = parser.isSet(force);

    QUrl url = FetchSource::Chosen();
    if (parser.isSet(source)) {
        QString error;
        if (!FetchSource::FromText(parser.value(source), url, error))
            return UsageError(QStringLiteral("--source: %1").arg(error));
        // Failing to remember the source is only a warning: url already holds the new source, and
        // this run goes on with it.
        if (!FetchSource::Choose(url, error))
            Print(stderr,
                  QStringLiteral("talvex-sat: the source could not be remembered: %1").arg(error));
    }

    SatXmlFetcher fetcher;
    FetchResult result;
    QEventLoop loop;
    QObject::connect(&fetcher, &SatXmlFetcher::Finished, &loop, [&](const FetchResult& finished) {
        result = finished;
        loop.quit();
    });
    // Finished has to arrive from within exec(): a quit() on a loop that is not running yet has no
    // effect, and exec() would then go on waiting.
    fetcher.Start(url, options);
    loop.exec();

    Print(stdout, QStringLiteral("%1: %2").arg(FetchSource::Name(url), Describe(result)));
    const int code = FetchExitCode(result);
    // With exit code 1 the older copy that stayed is written to FILE; with 2 nothing is written,
    // even if a copy exists. A write that fails turns the exit code into 2.
    if (parser.isSet(output) && code != kUsage) {
        QString error;
        if (!CopyTo(url, parser.value(output), error)) {
            Print(stderr, QStringLiteral("talvex-sat: %1: %2").arg(parser.value(output), error));
            return kUsage;
        }
    }
    return code;
}

bool ReadDownloadedCopy(SatXmlFile& file, QString& name, QString& error)
{
    const QUrl url = FetchSource::Chosen();
    QByteArray bytes;
    const CopyState copy = SatXmlCopy::Read(url, &bytes);
    name = QStringLiteral("the %1 copy, data of %2")
               .arg(FetchSource::Name(url), DateText(copy.record));
    if (!copy.present) {
        error = QStringLiteral("there is no downloaded satellites.xml of %1; run 'talvex-sat "
                               "fetch' or give --from")
                    .arg(FetchSource::Name(url));
        return false;
    }
    // The kept bytes are parsed anew on each call, so a copy that does not read fails here with
    // the parser's error.
    return ReadSatellitesXml(bytes, file, error);
}
