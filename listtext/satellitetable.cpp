#include "satellitetable.h"

#include "optiontables.h"
#include "satellitecellcheck.h"
#include "satellitename.h"
#include "transpondervalue.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

using namespace GridColumns;
using namespace OptionTables;

namespace
{

constexpr int kMaxByte = 0xFF;
constexpr qsizetype kShownLine = 80;
// The number column is three characters and a blank wide; the name starts after it.
constexpr qsizetype kNameColumn = 4;

// The header row TextWriter prints above the first satellite.
const QRegularExpression& HeaderPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*No\\s+Name\\s+Long\\s+Dir\\s+LNB type\\s+LO\\.LOW\\s+LO\\.HIGH\\s+22K"
                       "\\s+Power\\s+Switch Type\\s+Switch Input\\s*$"));
    return pattern;
}

// The cells after the name, each as the grid can show it; the name is what
// stands before them.
const QRegularExpression& SatellitePattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(.*?) +(\\d+) +([EW]) +(\\S+) +(-?\\d+) +(\\d+) +(OFF|ON|AUTO|Code \\d+) +"
        "(OFF|AUTO|13V|18V|Code \\d+) +(None|DiSEqC1\\.0|DiSEqC1\\.1) +(None|Port \\d+|Code \\d+)"
        " *$"));
    return pattern;
}

const QRegularExpression& TransponderPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "^\\s*\\d+\\s+(\\d+)\\s+([HV])\\s+(\\d+)(?:\\s+\\(polarity byte (\\d+)\\))?\\s*$"));
    return pattern;
}

const QRegularExpression& NumberedPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)( +)(.*)$"));
    return pattern;
}

QString Shown(QStringView line)
{
    QString text = line.trimmed().toString();
    if (text.size() > kShownLine)
        text = text.left(kShownLine) + QStringLiteral("...");
    return text;
}

QString NotARowText(int line, QStringView text)
{
    //: %1 is a line number of the pasted text, %2 the line itself.
    return QCoreApplication::translate("SatelliteTable",
                                       "line %1 is not a row of the table that talvex-sat dump "
                                       "--format text prints: \"%2\"")
        .arg(QString::number(line), Shown(text));
}

// The satellite of a row, or nullopt when the row is none.
std::optional<SatJson::ParsedSatellite> ReadSatelliteRow(QStringView line)
{
    const QRegularExpressionMatch numbered = NumberedPattern().match(line);
    if (!numbered.hasMatch())
        return std::nullopt;
    // The name keeps blanks of its own at its start: only the column's padding goes.
    const qsizetype padding = std::max<qsizetype>(1, kNameColumn - numbered.capturedLength(1));
    if (numbered.capturedLength(2) < padding)
        return std::nullopt;
    const QString rest = numbered.captured(2).mid(padding) + numbered.captured(3);
    const QRegularExpressionMatch match = SatellitePattern().match(rest);
    if (!match.hasMatch())
        return std::nullopt;

    SatJson::ParsedSatellite satellite;
    SatelliteCells& cells = satellite.cells;
    cells = NewSatelliteCells(0);
    // A zero character ends the name, as it does in the file.
    cells[kSatName] = NameUpToZero(SatJson::NameFromTable(match.captured(1)));
    cells[kSatLong] = match.captured(2);
    cells[kSatDir] = match.captured(3);
    cells[kSatLnbType] = match.captured(4);
    cells[kSatLoLow] = match.captured(5);
    cells[kSatLoHigh] = match.captured(6);
    cells[kSatTone] = match.captured(7);
    cells[kSatPower] = match.captured(8);
    cells[kSatSwitchType] = match.captured(9);
    cells[kSatSwitchInput] = match.captured(10);

    // What the shown cells imply of the hidden ones, so a save and an open
    // show the same row again.
    if (LnbPresetRow(cells[kSatLnbType]) == kCustomisedRow) {
        cells[kSatCustomLoLow] = cells[kSatLoLow];
        cells[kSatCustomLoHigh] = cells[kSatLoHigh];
    } else if (IsUnicableLnb(cells[kSatLnbType])) {
        cells[kSatUserBandSlot] = cells[kSatLoLow];
        cells[kSatUserBandFrequency] = cells[kSatLoHigh];
        cells[kSatUnicablePosition] = cells[kSatLnbType];
    }
    const int port = IndexOf(kSwitchPortOptions, cells[kSatSwitchInput]);
    if (port != 0) {
        // The port selector picks which switch type's port shows. A DiSEqC 1.0
        // row keeps its port where Save drops one past 4, as the file's row
        // does; with no switch type, only the DiSEqC 1.1 port holds one past 4.
        const bool diseqc11 = Is(cells[kSatSwitchType], kSwitchTypeOptions[kSwitchDiseqc11]) ||
                              (Is(cells[kSatSwitchType], kSwitchTypeOptions[kSwitchNone]) &&
                               port >= kPortsForDiseqc10);
        cells[kSatPortSelector] = diseqc11 ? QStringLiteral("2") : QStringLiteral("1");
        cells[diseqc11 ? kSatDiseqc11Port : kSatDiseqc10Port] = cells[kSatSwitchInput];
    }
    return satellite;
}

// Why the cells of a row would not be saved as they show, or empty.
QString RefusedCells(const SatelliteCells& cells)
{
    QStringList reasons;
    for (const CellFinding& finding : CheckSatelliteCells(cells)) {
        if (finding.kind == CellFinding::Kept)
            continue; // a text an opened file shows too, saved as the editor saves it
        const char* key = SatJson::kCellKeys[std::size_t(finding.column)];
        reasons.append(
            DescribeCellFinding(finding, QCoreApplication::translate("SettingNames", key)));
    }
    return reasons.join(QStringLiteral(", "));
}

// A transponder row of the table, its numbers checked as a typed cell's are:
// a number past its bits is no row, never another number.
std::optional<TransponderEntry> ReadTransponderRow(QStringView line)
{
    const QRegularExpressionMatch transponder = TransponderPattern().match(line);
    const std::optional<std::uint16_t> frequency = CheckedTransponderValue(transponder.captured(1));
    const std::optional<std::uint16_t> symbolRate =
        CheckedTransponderValue(transponder.captured(3));
    bool byteOk = true;
    const uint byte =
        transponder.captured(4).isEmpty() ? 0 : transponder.captured(4).toUInt(&byteOk);
    if (!transponder.hasMatch() || !frequency || !symbolRate || !byteOk || byte > kMaxByte)
        return std::nullopt;
    TransponderEntry entry;
    entry.frequency = *frequency;
    entry.symbolRate = *symbolRate;
    entry.polarity =
        transponder.captured(4).isEmpty() ? transponder.captured(2).at(0).toLatin1() : char(byte);
    return entry;
}

} // namespace

bool IsSatelliteTableRow(QStringView line)
{
    return ReadSatelliteRow(line).has_value();
}

std::optional<CTransponderList> ReadDumpTransponders(QStringView text)
{
    CTransponderList transponders;
    bool any = false;
    for (QStringView line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || HeaderPattern().match(line).hasMatch() ||
            ReadSatelliteRow(line))
            continue;
        const std::optional<TransponderEntry> entry = ReadTransponderRow(line);
        if (!entry)
            return std::nullopt;
        transponders.AddTail(*entry);
        any = true;
    }
    if (!any)
        return std::nullopt;
    return transponders;
}

SatelliteTableRead ReadSatelliteTable(QStringView text)
{
    constexpr qsizetype kMostRefusedShown = 10;
    SatelliteTableRead read;
    QStringList refused;
    int lineNumber = 0;
    for (QStringView line : text.split(QLatin1Char('\n'))) {
        ++lineNumber;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || HeaderPattern().match(line).hasMatch())
            continue;
        if (std::optional<SatJson::ParsedSatellite> satellite = ReadSatelliteRow(line)) {
            if (!NameFitsLatin1(satellite->cells[kSatName])) {
                //: %1 is a line number of the pasted text.
                read.error = QCoreApplication::translate(
                                 "SatelliteTable",
                                 "line %1: the name holds a character the file cannot store")
                                 .arg(lineNumber);
                break;
            }
            const QString reasons = RefusedCells(satellite->cells);
            if (!reasons.isEmpty())
                //: %1 is a line number of the pasted text, %2 why its satellite is refused.
                refused.append(QCoreApplication::translate("SatelliteTable", "line %1: %2")
                                   .arg(lineNumber)
                                   .arg(reasons));
            read.satellites.push_back(std::move(*satellite));
            continue;
        }
        const std::optional<TransponderEntry> entry = ReadTransponderRow(line);
        if (!entry) {
            read.error = NotARowText(lineNumber, line);
            break;
        }
        if (read.satellites.empty()) {
            //: %1 is a line number of the pasted text, %2 the line itself.
            read.error =
                QCoreApplication::translate("SatelliteTable",
                                            "line %1 is a transponder before any satellite: \"%2\"")
                    .arg(QString::number(lineNumber), Shown(line));
            break;
        }
        read.satellites.back().transponders.AddTail(*entry);
    }
    if (read.error.isEmpty() && !refused.isEmpty()) {
        if (refused.size() > kMostRefusedShown) {
            refused.resize(kMostRefusedShown);
            refused.append(QStringLiteral("\u2026"));
        }
        read.error = refused.join(QStringLiteral("; "));
    }
    if (!read.error.isEmpty())
        read.satellites.clear();
    else if (read.satellites.empty())
        read.error = QCoreApplication::translate(
            "SatelliteTable", "no line of it is a satellite row of the table that talvex-sat "
                              "dump --format text prints");
    return read;
}

QString DescribeSatelliteTableRead(const SatelliteTableRead& read)
{
    // English takes its singular from a text of its own, as no translator is loaded for it.
    const int count = int(read.satellites.size());
    if (count == 1)
        return QCoreApplication::translate(
            "SatelliteTable",
            "1 satellite came in from the text, with its transponders. What the table does not "
            "show is as on a new satellite: header bytes 37 and 44, the port kept for the other "
            "switch type, and the LO frequencies and user band kept for other LNB types.");
    return QCoreApplication::translate(
        "SatelliteTable",
        "%n satellites came in from the text, with their transponders. What the table does not "
        "show is as on a new satellite: header bytes 37 and 44, the port kept for the other "
        "switch type, and the LO frequencies and user band kept for other LNB types.",
        nullptr, count);
}
