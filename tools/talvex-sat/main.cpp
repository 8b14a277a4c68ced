// talvex-sat: a meter data file as text, and back, with the editor's own
// conversions.
//
//   talvex-sat dump FILE [--format json|text]
//   talvex-sat build JSON -o FILE [--strict]
//   talvex-sat check FILE
//   talvex-sat import FILE [--from satellites.xml] -o FILE [--add POS]...
//   talvex-sat export FILE -o satellites.xml [--like satellites.xml]
//   talvex-sat diff A B
//   talvex-sat sheet FILE -o OUT.pdf|OUT.csv [--site LAT,LON] [--transponders]
//                  [--date YYYY-MM-DD] [--zone ZONE]
//   talvex-sat fetch [--source openpli|oe-alliance|URL] [-o FILE] [--timeout SECONDS] [--force]
//   talvex-sat lint FILE [--format text|json] [--severity S] [--ignore RULE,...]
//                  [--site LAT,LON]

#include "bigendian.h"
#include "cliio.h"
#include "diffcommand.h"
#include "fetchcommand.h"
#include "filereading.h"
#include "lintcommand.h"
#include "meterreader.h"
#include "meterwriter.h"
#include "satjson.h"
#include "satxmlcommands.h"
#include "sheetcommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace
{

// A new command needs a line here, a comparison in Run and its name in the help of Run's
// positional argument; nothing in the code ties the three together.
const char* const kSummary =
    "Turns a satellite meter's data file (*.SAT) into text and back.\n\n"
    "Commands:\n"
    "  dump FILE [--format json|text]  what the editor shows for FILE\n"
    "  build JSON -o FILE [--strict]   writes the file the editor would save\n"
    "  check FILE                      says whether FILE is whole, or where it breaks\n"
    "  import FILE --from XML -o OUT   updates transponders from a satellites.xml\n"
    "                                  (without --from, the downloaded one)\n"
    "  export FILE -o XML [--like REF] writes the list as a satellites.xml\n"
    "  diff A B                        what differs between two lists\n"
    "  lint FILE                       what the meter cannot do, or likely mistakes\n"
    "  sheet FILE -o OUT [--site SITE] writes the job sheet, a PDF or a CSV\n"
    "  fetch [--source SOURCE]         downloads a current satellites.xml and keeps it\n\n"
    "Run 'talvex-sat COMMAND --help' for a command's options.";

// Writes each satellite as soon as ReadList hands it over instead of gathering the list first, so
// a list that breaks midway is still printed up to the break.
int Dump(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("json (the default) or text."),
                                    QStringLiteral("format"), QStringLiteral("json"));
    parser.addOption(format);
    const int parsed = ParseCommand(
        parser, arguments,
        QStringLiteral("Prints every satellite of FILE with all its cell texts, hidden ones "
                       "included, and its transponders."),
        QStringLiteral("FILE"));
    if (parsed >= 0)
        return parsed;
    const QString kind = parser.value(format);
    if (kind != QLatin1StringView("json") && kind != QLatin1StringView("text"))
        return UsageError(QStringLiteral("--format is json or text, not '%1'").arg(kind));

    // Index 0 is the command word and 1 the file. This relies on ParseCommand having returned an
    // exit code when the file is absent, since at() must not go past the end.
    const QString path = parser.positionalArguments().at(1);
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    // Both writers are set on the same output, but only the one that --format names is ever
    // called.
    SatJson::JsonWriter json(out);
    SatJson::TextWriter text(out);
    const bool asJson = kind == QLatin1StringView("json");
    // Begun with the first block, so a file that cannot be read prints nothing.
    bool begun = false;
    // Called for each block and once more after the read; the flag makes sure that the JSON is
    // opened only once.
    const auto begin = [&] {
        if (asJson && !begun)
            json.Begin();
        begun = true;
    };
    // A block whose records failed is kept with its header, as the editor keeps it.
    ListReading how;
    how.takeBrokenBlock = true;
    const ListRead read = ReadList(
        path,
        [&](SatelliteBlock&& block) {
            begin();
            if (asJson)
                json.Satellite(block);
            else
                text.Satellite(block);
        },
        how);
    // A stream past the bounds still ends the document it began.
    if (read.outcome == ListRead::NotRead && !begun)
        return kBroken;
    // A whole list without satellites has handed over no block, so the document is opened here and
    // closed at once, which still gives complete JSON.
    begin();
    if (asJson)
        json.End();
    out.flush();
    // A broken list returns 1 although its JSON was closed properly, so a script has to look at
    // the exit code and not only at whether the output parses.
    return read.Whole() ? kOk : kBroken;
}

// Adds up what the headers state and decodes no transponder; the number of satellites and bytes
// comes from ReadList itself.
int Check(const QStringList& arguments)
{
    QCommandLineParser parser;
    const int parsed =
        ParseCommand(parser, arguments,
                     QStringLiteral("Walks the blocks of FILE. Exit status 0 for a whole file, "
                                    "1 for a broken one, 2 for a usage error."),
                     QStringLiteral("FILE"));
    if (parsed >= 0)
        return parsed;
    const QString path = parser.positionalArguments().at(1);
    qint64 transponders = 0;
    ListReading how;
    how.skipRecords = true;
    how.brokenTo = stdout;
    const ListRead read = ReadList(
        path,
        [&](SatelliteBlock&& block) {
            // The count is read from the header, big-endian in two bytes, because
            // block.transponders is not decoded with skipRecords. The bytes 01 02, for example,
            // add 258.
            transponders += GetBigEndian16(block.header.data() + MeterLayout::kTransponderCount);
        },
        how);
    // ReadList has already reported the break, and on standard output because of brokenTo, so only
    // the exit code is left to give.
    if (!read.Whole())
        return kBroken;
    // "1 satellite", as in every other report; a script reads the counts with "satellites?".
    Print(stdout, QStringLiteral("%1: whole: %2, %3, %4 bytes")
                      .arg(path, Counted(read.satellites, "satellite", "satellites"),
                           Counted(transponders, "transponder", "transponders"),
                           QString::number(read.bytes)));
    return kOk;
}

// Works in stages that each return before the next begins: options, reading, parsing, notes,
// saving. A wrong call gives 2, and whatever fails after that gives 1.
int Build(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The meter data file to write."),
                                    QStringLiteral("FILE"));
    parser.addOption(output);
    const QCommandLineOption strict(
        QStringLiteral("strict"),
        QStringLiteral("Refuses, as errors, the texts that would otherwise be written as the "
                       "editor saves them and said on standard error."));
    parser.addOption(strict);
    const int parsed = ParseCommand(
        parser, arguments,
        QStringLiteral("Writes the bytes that the editor saves for the satellites of JSON (as "
                       "'dump' prints them). Nothing is written unless all of JSON is valid: a "
                       "cell Save would write as another value is refused. Texts that match no "
                       "option, ports Save drops and longitudes above 1800 are written as the "
                       "editor saves them, and said on standard error."),
        QStringLiteral("JSON"));
    if (parsed >= 0)
        return parsed;
    if (!parser.isSet(output))
        return UsageError(QStringLiteral("build needs -o FILE"));

    const QString inputPath = parser.positionalArguments().at(1);
    QFile input;
    QString why;
    if (!OpenForReading(input, inputPath, &why)) {
        Print(stderr, QStringLiteral("talvex-sat: %1: %2").arg(inputPath, why));
        return kBroken;
    }
    std::vector<SatJson::ParsedSatellite> satellites;
    QString error;
    QStringList notes;
    // All of the JSON is in memory and parsed before SaveMeterFile is called, so an error in the
    // last satellite still leaves the output untouched.
    if (!SatJson::Parse(input.readAll(), satellites, error, &notes)) {
        Print(stderr, QStringLiteral("talvex-sat: %1: %2").arg(inputPath, error));
        return kBroken;
    }
    // The notes are printed either way, all of them before the command gives up, so that one run
    // shows everything to correct. Without --strict each is marked "note: " and the save goes on;
    // with it they stand as errors, and a single one ends the command with 1.
    const bool refuseNotes = parser.isSet(strict);
    for (const QString& note : notes)
        Print(stderr,
              QStringLiteral("talvex-sat: %1: %2%3")
                  .arg(inputPath, refuseNotes ? QString() : QStringLiteral("note: "), note));
    if (refuseNotes && !notes.isEmpty())
        return kBroken;
    const QString outputPath = parser.value(output);
    QString reason;
    // The callback stops at the first satellite that the writer does not take and hands that
    // failure to SaveMeterFile. The status and reason that come back go to SavedOrSay, which words
    // the message.
    const SaveStatus status = SaveMeterFile(
        outputPath,
        [&](MeterWriter& writer) {
            for (const SatJson::ParsedSatellite& satellite : satellites) {
                if (!writer.AddSatellite(satellite.cells, satellite.transponders))
                    return false;
            }
            return true;
        },
        &reason);
    return SavedOrSay(outputPath, status, reason) ? kOk : kBroken;
}

// Picks the command and passes it the whole argument list, program name included, because
// QCommandLineParser expects that name in front. An application object has to exist by now, since
// QCoreApplication::arguments() reads from it.
int Run()
{
    QCoreApplication::setApplicationName(QStringLiteral("talvex-sat"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TALVEX_VERSION));
    const QStringList arguments = QCoreApplication::arguments();
    // value() gives an empty string when there is no such argument, where at() would go past the
    // end. The empty string matches no command and ends in "no command given".
    const QString command = arguments.value(1);

    // Only the first argument is compared, and exactly, so options cannot come before the command:
    // "talvex-sat --help dump" falls through to the general help.
    if (command == QLatin1StringView("dump"))
        return Dump(arguments);
    if (command == QLatin1StringView("build"))
        return Build(arguments);
    if (command == QLatin1StringView("check"))
        return Check(arguments);
    if (command == QLatin1StringView("import"))
        return Import(arguments);
    if (command == QLatin1StringView("export"))
        return Export(arguments);
    if (command == QLatin1StringView("diff"))
        return Diff(arguments);
    if (command == QLatin1StringView("sheet"))
        return Sheet(arguments);
    if (command == QLatin1StringView("fetch"))
        return Fetch(arguments);
    if (command == QLatin1StringView("lint"))
        return Lint(arguments);

    // Reached only when the first argument is no command. This parser knows just --help and
    // --version, and what it cannot parse is a usage error.
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kSummary));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("command"),
        QStringLiteral("dump, build, check, import, export, diff, lint, sheet or fetch"));
    if (!parser.parse(arguments))
        return UsageError(parser.errorText());
    if (parser.isSet(QStringLiteral("version"))) {
        Print(stdout, QStringLiteral("talvex-sat ") + QCoreApplication::applicationVersion());
        return kOk;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        Print(stdout, parser.helpText());
        return kOk;
    }
    // Neither option was given, so what is left is an absent or unknown command, and the exit code
    // is 2.
    return UsageError(command.isEmpty() ? QStringLiteral("no command given")
                                        : QStringLiteral("unknown command '%1'").arg(command));
}

// The handler that was in place before WithoutPlatformNoise. main sets it from
// qInstallMessageHandler, which returns Qt's default handler when no other was installed, so it
// can be called; it stays null for the commands that do not install the filter.
QtMessageHandler g_qtMessages = nullptr;

/**
 * Passes Qt's messages on, less the one that a platform started as root
 * (no XDG_RUNTIME_DIR) prints: Qt makes a runtime folder of its own, and
 * the sheet needs none.
 */
void WithoutPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Compared with the start of Qt's own wording; if Qt words it otherwise, the message is simply
    // passed on like the rest.
    if (text.startsWith(QLatin1StringView("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    g_qtMessages(type, context, text);
}

} // namespace

// Looks at argv directly because the kind of application object has to be chosen before one
// exists, and only one may exist at a time. The comparison is as exact as the one in Run, so Sheet
// always runs under a QGuiApplication.
int main(int argc, char* argv[])
{
    // The sheet is drawn with fonts and a painter, which need a platform;
    // the offscreen one needs no display.
    if (argc > 1 && qstrcmp(argv[1], "sheet") == 0) {
        // Has to be set before the QGuiApplication is made, as its constructor picks the platform
        // by this variable. It replaces any value the user has set.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Installed before the application object too, so that messages from the platform's start
        // already pass through the filter.
        g_qtMessages = qInstallMessageHandler(WithoutPlatformNoise);
        QGuiApplication app(argc, argv);
        return Run();
    }
    // The other commands make do without a platform and so start without loading one.
    QCoreApplication app(argc, argv);
    return Run();
}
