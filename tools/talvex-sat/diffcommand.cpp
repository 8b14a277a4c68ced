/*
 * Compares two list files and prints the differences. Both files are read in full, turned into
 * comparable satellites and matched, and the same two converted lists then serve to word the
 * result. The exit status carries the answer for scripts, so a failure to read or to print must
 * not end in 0 or 1.
 */
#include "diffcommand.h"

#include "cliio.h"
#include "listcomparison.h"
#include "meterreader.h"

#include <QCommandLineParser>
#include <QFile>

namespace
{

// kTrouble has the value of kUsage, so what UsageError() returns fits this scale too.
enum DiffExit { kSame = 0, kDiffer = 1, kTrouble = 2 };

} // namespace

int Diff(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints what differs between two lists: the satellites added, removed, moved or "
        "changed, each changed setting with its old and new text, and the transponders that "
        "came and went. Satellites are matched by position, then by name. Exit status 0 "
        "when the lists are the same, 1 when they differ, 2 on trouble."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("A"), QStringLiteral("The list before."));
    parser.addPositionalArgument(QStringLiteral("B"), QStringLiteral("The list after."));
    if (!parser.parse(arguments))
        return UsageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        Print(stdout, parser.helpText());
        return kSame;
    }
    // Drops the command's own name, which the parser counts as a positional.
    const QStringList files = parser.positionalArguments().mid(1);
    if (files.size() != 2)
        return UsageError(QStringLiteral("diff takes two files, A and B"));

    std::vector<SatelliteBlock> before;
    std::vector<SatelliteBlock> after;
    if (!ReadList(files[0], before) || !ReadList(files[1], after))
        return kTrouble;
    const std::vector<ComparedSatellite> a = ComparedSatellites(before);
    const std::vector<ComparedSatellite> b = ComparedSatellites(after);
    const ListComparison comparison = CompareLists(a, b);
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return kTrouble;
    out.write(DescribeComparison(comparison, a, b, files[0], files[1]).join('\n').toUtf8() + '\n');
    // QFile buffers its output, so a failed write may show only here; the status is then 2 rather
    // than a comparison result.
    if (!out.flush())
        return kTrouble;
    return comparison.Same() ? kSame : kDiffer;
}
