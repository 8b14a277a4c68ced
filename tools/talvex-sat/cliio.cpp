/*
 * Gives command-line tools their shared steps: parse the arguments, read a list file block by
 * block, and print results or complaints. The functions that read arguments return -1 when the
 * command should go on, and any other value is the exit code it should end with, its message
 * already printed. Reading hands each satellite block to a callback as it comes, so a caller need
 * not hold the whole list, and the returned outcome tells a whole list from a broken one.
 */
#include "cliio.h"

#include "filereading.h"
#include "meterfileload.h"

#include <QCommandLineParser>
#include <QFile>

namespace
{

// The same words for every command, whatever stream they go to.
QString BrokenMessage(const QString& path, const MeterReadError& error)
{
    return QStringLiteral("%1: broken at %2").arg(path, DescribeReadError(error));
}

} // namespace

// Uses fputs, not printf, so a percent sign in a path or name is printed as it is.
void Print(FILE* stream, const QString& text)
{
    std::fputs(qPrintable(text), stream);
    std::fputc('\n', stream);
}

int UsageError(const QString& text)
{
    Print(stderr, QStringLiteral("talvex-sat: ") + text);
    Print(stderr, QStringLiteral("Run 'talvex-sat --help' for usage."));
    return kUsage;
}

// Leaves site untouched when the option is absent, so the caller's own value stands.
int ReadSiteOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                   std::optional<JobSite>& site)
{
    if (!parser.isSet(option))
        return -1;
    const CoordinatesRead read = JobSiteParser::ReadCoordinates(parser.value(option));
    if (!read.ok)
        return UsageError(QStringLiteral("--site: ") + read.error);
    site = JobSite{QString(), read.latitude, read.longitude, std::nullopt};
    return -1;
}

int ReadJobTimeOptions(const QCommandLineParser& parser, const QCommandLineOption& date,
                       const QCommandLineOption& zone, JobTime& time)
{
    time.zone = QTimeZone::systemTimeZone();
    if (parser.isSet(zone)) {
        time.zone = JobTime::ZoneFrom(parser.value(zone));
        if (!time.zone.isValid())
            return UsageError(QStringLiteral("--zone: \"%1\" is not a time zone (a name such as "
                                             "Europe/London, or UTC+02:00)")
                                  .arg(parser.value(zone)));
    }
    // The zone has to be settled first, because today depends on it: at 23:30 UTC on 1 May it is
    // already 2 May in UTC+02:00.
    time.date = JobTime::Today(time.zone);
    if (parser.isSet(date)) {
        time.date = JobTime::DateFrom(parser.value(date));
        if (!time.date.isValid())
            return UsageError(QStringLiteral("--date: \"%1\" is not a date as YYYY-MM-DD")
                                  .arg(parser.value(date)));
    }
    return -1;
}

// Only exactly 1 takes the singular; 0 takes the plural.
QString Counted(qint64 count, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(QString::number(count),
                                       QLatin1StringView(count == 1 ? one : many));
}

bool SavedOrSay(const QString& path, SaveStatus status, const QString& reason)
{
    if (status == SaveStatus::Saved)
        return true;
    Print(stderr, QStringLiteral("talvex-sat: %1: could not be %2%3")
                      .arg(path,
                           status == SaveStatus::OpenFailed ? QStringLiteral("opened for writing")
                                                            : QStringLiteral("written"),
                           reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
    return false;
}

// A command's own options must be added to the parser before this call, since parse() refuses
// those it doesn't know.
int ParseCommand(QCommandLineParser& parser, const QStringList& arguments,
                 const QString& description, const QString& positional)
{
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addPositionalArgument(positional, QStringLiteral("The input file."));
    if (!parser.parse(arguments))
        return UsageError(parser.errorText());
    // Help is looked at before the count of arguments, so it works without an input file.
    if (parser.isSet(QStringLiteral("help"))) {
        Print(stdout, parser.helpText());
        return kOk;
    }
    // Two, because the command's own name counts as the first positional argument and the input
    // file as the second.
    if (parser.positionalArguments().size() != 2)
        return UsageError(QStringLiteral("%1 takes one %2").arg(arguments.value(1), positional));
    return -1;
}

ListRead ReadList(const QString& path, const std::function<void(SatelliteBlock&& block)>& take,
                  const ListReading& how)
{
    ListRead read;
    QFile file;
    QString why;
    if (!OpenForReading(file, path, &why)) {
        Print(stderr, QStringLiteral("talvex-sat: %1: %2").arg(path, why));
        return read;
    }
    // A file's size bounds what it holds; a stream is bounded as it comes.
    const bool stream = file.isSequential();
    const MeterFileBounds bounds;
    MeterBlockReader reader(file);
    SatelliteBlock block;
    while (reader.Next(block, how.skipRecords)) {
        // Checked before the block is handed on, so the one that crosses a limit never reaches
        // take; the blocks before it already have.
        if (stream &&
            (reader.BlocksRead() > bounds.maxSatellites || reader.Offset() > bounds.maxBytes)) {
            Print(stderr, QStringLiteral("talvex-sat: %1: it goes on past %2 satellites or %3 MB, "
                                         "the most a list may hold")
                              .arg(path, QString::number(bounds.maxSatellites),
                                   QString::number(bounds.maxBytes / (1024 * 1024))));
            return read;
        }
        take(std::move(block));
    }
    // Set before the error is looked at, so a broken list also reports how far reading got.
    read.satellites = reader.BlocksRead();
    read.bytes = reader.Offset();
    if (!reader.Error()) {
        read.outcome = ListRead::WholeList;
        return read;
    }
    // Next() has returned false here, so the loop did not hand over this block; a caller that asks
    // for it gets it only when the break is in the records.
    if (how.takeBrokenBlock && reader.Error()->inRecords)
        take(std::move(block));
    const QString broken = BrokenMessage(path, *reader.Error());
    Print(how.brokenTo, how.brokenTo == stderr ? QStringLiteral("talvex-sat: ") + broken : broken);
    read.outcome = ListRead::BrokenList;
    return read;
}

// Appends without clearing, and blocks read before a failure stay in the vector, so check the
// result before using them.
bool ReadList(const QString& path, std::vector<SatelliteBlock>& blocks)
{
    return ReadList(path, [&blocks](SatelliteBlock&& block) { blocks.push_back(std::move(block)); })
        .Whole();
}
