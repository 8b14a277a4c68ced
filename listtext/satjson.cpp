/*
 * Turns satellite blocks into JSON or a fixed-width text table, and reads the JSON back into cell
 * texts and transponder lists. Both writers decode a block's header into cells first; kCellKeys,
 * indexed by grid column, names those cells for the JSON writer and the parser alike, so the two
 * agree on every key. Reading goes from the whole document down to satellites and then
 * transponders, and stops at the first refusal with error naming its place. A CellPolicy passed
 * down that path decides whether a cell Save would change is refused or only noted. JsonWriter
 * needs Begin, then Satellite for each block, then End; TextWriter needs only the Satellite calls.
 */
#include "satjson.h"

#include "headercells.h"
#include "polarity.h"
#include "satellitecellcheck.h"
#include "satellitename.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <functional>
#include <optional>

using namespace GridColumns;

namespace SatJson
{

// The keys are also the settings' names in the comparison report, which
// the window shows in its language.
const std::array<const char*, kSatelliteColumnCount> kCellKeys{
    nullptr,
    QT_TRANSLATE_NOOP("SettingNames", "name"),
    QT_TRANSLATE_NOOP("SettingNames", "longitude"),
    QT_TRANSLATE_NOOP("SettingNames", "direction"),
    QT_TRANSLATE_NOOP("SettingNames", "lnbType"),
    QT_TRANSLATE_NOOP("SettingNames", "loLow"),
    QT_TRANSLATE_NOOP("SettingNames", "loHigh"),
    QT_TRANSLATE_NOOP("SettingNames", "tone"),
    QT_TRANSLATE_NOOP("SettingNames", "power"),
    QT_TRANSLATE_NOOP("SettingNames", "switchType"),
    QT_TRANSLATE_NOOP("SettingNames", "portSelector"),
    QT_TRANSLATE_NOOP("SettingNames", "switchInput"),
    QT_TRANSLATE_NOOP("SettingNames", "keptSetting"),
    QT_TRANSLATE_NOOP("SettingNames", "customLoLow"),
    QT_TRANSLATE_NOOP("SettingNames", "customLoHigh"),
    QT_TRANSLATE_NOOP("SettingNames", "diseqc10Port"),
    QT_TRANSLATE_NOOP("SettingNames", "diseqc11Port"),
    QT_TRANSLATE_NOOP("SettingNames", "userBandSlot"),
    QT_TRANSLATE_NOOP("SettingNames", "userBandFrequency"),
    QT_TRANSLATE_NOOP("SettingNames", "unicablePosition"),
};

namespace
{

// Long output goes to the device in pieces of about this many bytes, so a big list is not held
// whole in the writer's buffer.
constexpr qsizetype kFlushSize = 1 << 20;
// Serves twice: as the largest frequency and symbol rate, which are stored in 16 bits, and as the
// most transponders one list may hold.
constexpr int kMaxValue16 = 0xFFFF;
constexpr int kMaxByte = 0xFF;
constexpr const char* kTranspondersKey = "transponders";

QByteArray JsonString(const QString& text)
{
    // Escaping done by Qt's own JSON writer: the text as the one element of an array.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Takes off the array's brackets and keeps the quotes: a"b is written as ["a\"b"], 8
    // characters, and the middle 6 are the JSON string.
    return array.mid(1, array.size() - 2);
}

void Flush(QIODevice& out, QByteArray& buffer, bool always)
{
    // With always unset, a short buffer is left to grow, so calling this after every transponder
    // costs little.
    if (always || buffer.size() >= kFlushSize) {
        out.write(buffer);
        buffer.clear();
    }
}

} // namespace

// The polarity is written as a letter for people, and a byte that is not a plain polarity is added
// as polarityByte. ParseTransponder lets that number win over the letter, so the exact byte
// survives writing and reading.
void AppendTransponderObject(QByteArray& out, const TransponderEntry& entry)
{
    out += "{\"frequency\": ";
    out += QByteArray::number(entry.frequency);
    out += PolarityLetter(entry.polarity) == kHorizontalByte ? ", \"polarity\": \"H\""
                                                             : ", \"polarity\": \"V\"";
    out += ", \"symbolRate\": ";
    out += QByteArray::number(entry.symbolRate);
    if (!IsPlainPolarity(entry.polarity)) {
        out += ", \"polarityByte\": ";
        // The cast keeps bytes of 0x80 and up positive where char is signed: 0x90 is written as
        // 144, not -112, which ReadNumber would refuse.
        out += QByteArray::number(std::uint8_t(entry.polarity));
    }
    out += "}";
}

// The indent is what tells a transponder from a satellite row when the table is read back, as a
// satellite row starts with its number in the first column. Values up to 65535 have five digits,
// so a column six wide leaves at least one blank. Entry 1 at 11778, H, 27500 gives four blanks,
// then "1     11778 H 27500".
void AppendTransponderLine(QByteArray& out, int number, const TransponderEntry& entry)
{
    out += "    " + QByteArray::number(number).leftJustified(6, ' ') +
           QByteArray::number(entry.frequency).leftJustified(6, ' ') +
           PolarityLetter(entry.polarity) + ' ' + QByteArray::number(entry.symbolRate);
    if (!IsPlainPolarity(entry.polarity))
        out += "  (polarity byte " + QByteArray::number(std::uint8_t(entry.polarity)) + ")";
    out += '\n';
}

JsonWriter::JsonWriter(QIODevice& out) : m_out(out)
{
    // The room past kFlushSize takes the text that crosses the limit before Flush is next asked,
    // so the buffer seldom has to grow.
    m_buffer.reserve(kFlushSize + 4096);
}

void JsonWriter::Begin()
{
    // No line break follows the bracket, so that End can close an empty list as [].
    m_buffer += "{\n  \"satellites\": [";
}

void JsonWriter::Satellite(const SatelliteBlock& block)
{
    const SatelliteCells cells = CellsFromHeader(block.header.data());
    // The comma goes before each satellite but the first, as the writer cannot know which will be
    // the last. End reads the same count to choose its closing text.
    m_buffer += m_count++ ? ",\n    {\n" : "\n    {\n";
    // Starts at kSatName because the column before it has a null key.
    for (int column = kSatName; column < kSatelliteColumnCount; ++column) {
        m_buffer += "      \"";
        m_buffer += kCellKeys[std::size_t(column)];
        m_buffer += "\": ";
        m_buffer += JsonString(cells[std::size_t(column)]);
        m_buffer += ",\n";
    }
    m_buffer += "      \"transponders\": [";
    bool first = true;
    for (const TransponderEntry& entry : block.transponders) {
        m_buffer += first ? "\n        " : ",\n        ";
        first = false;
        AppendTransponderObject(m_buffer, entry);
        // Asked after each transponder and not only after the satellite, so that one very long
        // list does not fill memory.
        Flush(m_out, m_buffer, false);
    }
    // first is still true when the block has no transponders; the list then closes on its own line
    // as [].
    m_buffer += first ? "]\n    }" : "\n      ]\n    }";
    Flush(m_out, m_buffer, false);
}

void JsonWriter::End()
{
    m_buffer += m_count ? "\n  ]\n}\n" : "]\n}\n";
    // Forced, because the rest in the buffer is usually shorter than kFlushSize and would
    // otherwise stay there.
    Flush(m_out, m_buffer, true);
}

// Escapes a name so that it fills one cell of one line and NameFromTable can restore it. A
// backslash is doubled; a control character or a blank at the very end becomes \x and two hex
// digits. "Sat 1 " becomes "Sat 1\x20", as a bare last blank would be lost in the column's
// padding.
QString TableName(const QString& name)
{
    QString text;
    text.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        // Only the last blank needs the escape: with two at the end, the first is kept apart from
        // the padding by the escaped second.
        const bool lastBlank = c == u' ' && i == name.size() - 1;
        if (c == u'\\')
            text += QStringLiteral("\\\\");
        else if (control || lastBlank)
            text += QStringLiteral("\\x") +
                    QStringLiteral("%1").arg(int(c), 2, 16, QLatin1Char('0')).toUpper();
        else
            text += name[i];
    }
    return text;
}

// Undoes TableName. A backslash that starts neither a doubled backslash nor \x with two hex digits
// is kept as it stands, so no text is refused here.
QString NameFromTable(const QString& text)
{
    QString name;
    name.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Must be tried before the \x form: TableName writes the name \x41 as \\x41, and reading
        // the pair first gives \x41 back, not the letter A.
        if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] == u'\\') {
            name += QLatin1Char('\\');
            ++i;
            continue;
        }
        if (text[i] == u'\\' && i + 3 < text.size() && text[i + 1] == u'x') {
            const auto hex = [](QChar c) {
                return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') ||
                       (c >= u'a' && c <= u'f');
            };
            if (hex(text[i + 2]) && hex(text[i + 3])) {
                const uint code = text.mid(i + 2, 2).toUInt(nullptr, 16);
                name += QChar(char16_t(code));
                // The escape is four characters long: three are skipped here and the loop's own
                // step passes the fourth.
                i += 3;
                continue;
            }
        }
        name += text[i];
    }
    return name;
}

TextWriter::TextWriter(QIODevice& out) : m_out(out) {}

void TextWriter::Satellite(const SatelliteBlock& block)
{
    const SatelliteCells cells = CellsFromHeader(block.header.data());
    QByteArray text;
    // The header row is printed with the first satellite, so a table of none is empty text.
    // HeaderPattern in satellitetable.cpp matches these labels word for word and has to change
    // with them.
    if (m_count == 0)
        text += "No  Name                              Long Dir LNB type     LO.LOW LO.HIGH "
                "22K  Power Switch Type Switch Input\n";
    ++m_count;
    // A value longer than its width is not cut; it pushes the rest of the row to the right. The
    // blank added after every field still parts the cells, and the table's reader goes by blanks,
    // not by fixed positions.
    const auto field = [&text](const QString& value, int width) {
        text += value.toUtf8().leftJustified(width, ' ');
        text += ' ';
    };
    // Three characters and a blank put the name at the fifth character, and ReadSatelliteRow
    // counts on that to tell the padding from blanks that begin the name. For row 12 it drops two
    // blanks; from row 1000 on, just one.
    field(QString::number(m_count), 3);
    field(TableName(cells[kSatName]), 33);
    field(cells[kSatLong], 4);
    field(cells[kSatDir], 3);
    field(cells[kSatLnbType], 12);
    field(cells[kSatLoLow], 6);
    field(cells[kSatLoHigh], 7);
    field(cells[kSatTone], 4);
    field(cells[kSatPower], 5);
    field(cells[kSatSwitchType], 11);
    // The last cell gets no padding, so rows do not end in a run of blanks.
    text += cells[kSatSwitchInput].toUtf8() + '\n';
    int number = 0;
    for (const TransponderEntry& entry : block.transponders) {
        AppendTransponderLine(text, ++number, entry);
        if (text.size() > kFlushSize) {
            m_out.write(text);
            text.clear();
        }
    }
    m_out.write(text);
}

namespace
{

QString LineAndColumn(const QByteArray& json, int offset)
{
    int line = 1;
    int column = 1;
    for (int i = 0; i < offset && i < json.size(); ++i) {
        if (json[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    //: Where in the pasted text a JSON error is; Qt's description of it follows.
    return QCoreApplication::translate("SatJson", "line %1, column %2").arg(line).arg(column);
}

// Parse errors name the place in the JSON text, as "satellites[2].name",
// and what is wrong with it.

QString MissingText(const QString& where)
{
    //: %1 is a place in the JSON text, as "satellites[2].name".
    return QCoreApplication::translate("SatJson", "%1: missing").arg(where);
}

QString NotStringText(const QString& where)
{
    //: %1 is a place in the JSON text, as "satellites[2].name".
    return QCoreApplication::translate("SatJson", "%1: must be a string").arg(where);
}

QString NotObjectText(const QString& where)
{
    //: %1 is a place in the JSON text, as "satellites[2]".
    return QCoreApplication::translate("SatJson", "%1: must be an object").arg(where);
}

QString NotArrayText(const QString& where)
{
    //: %1 is a place in the JSON text, as "satellites[2].transponders".
    return QCoreApplication::translate("SatJson", "%1: must be an array").arg(where);
}

QString TooManyText(const QString& where)
{
    //: %1 is a place in the JSON text that holds transponders, as "satellites[2].transponders";
    //: %2 is how many it may hold.
    return QCoreApplication::translate("SatJson", "%1: more than %2")
        .arg(where, QString::number(kMaxValue16));
}

// Reads a required whole number from 0 to max. value is set only on success; on failure error
// names the full path of the key.
bool ReadNumber(const QJsonObject& object, const char* key, int max, const QString& path,
                int& value, QString& error)
{
    const QJsonValue item = object.value(QLatin1StringView(key));
    if (item.isUndefined()) {
        error = MissingText(path + QLatin1Char('.') + QLatin1StringView(key));
        return false;
    }
    // The range is checked first: a double past int's range has no int value.
    const double number = item.toDouble(-1);
    // 3.0 passes as 3, while 3.5, -1 and the text "3" are refused, as is 65536 where max is 65535.
    if (!item.isDouble() || !(number >= 0 && number <= max) || number != std::floor(number)) {
        //: %1 is a place in the JSON text, as "satellites[2].transponders[5].frequency".
        error = QCoreApplication::translate("SatJson", "%1: must be a whole number from 0 to %2")
                    .arg(path + QLatin1Char('.') + QLatin1StringView(key), QString::number(max));
        return false;
    }
    value = int(number);
    return true;
}

// What a reader does with cells that Save would not write as they stand.
struct CellPolicy {
    // Strict unless changed: ParseRows keeps this default, while Parse turns it off and collects
    // notes instead.
    bool refuseUnsaved = true; // a cell that reads back as another text
    // Not owned; when null, findings that are let through are dropped without a word.
    QStringList* notes = nullptr;
};

// False, with error set, when a finding is refused; the others go into notes.
bool TakeFindings(const std::vector<CellFinding>& findings, const CellPolicy& policy,
                  const std::function<QString(const CellFinding&)>& where, QString& error)
{
    for (const CellFinding& finding : findings) {
        const QString text = DescribeCellFinding(finding, where(finding));
        // Refused findings stop the reading under either policy, Unsaved ones only under the
        // strict one, and the rest become notes. Notes taken before a refusal stay in the list.
        if (finding.kind == CellFinding::Refused ||
            (finding.kind == CellFinding::Unsaved && policy.refuseUnsaved)) {
            error = text;
            return false;
        }
        if (policy.notes)
            policy.notes->append(text);
    }
    return true;
}

// Adds one entry to list, and only after every key has been read and checked, so a refused item
// adds nothing.
bool ParseTransponder(const QJsonValue& item, const QString& path, CTransponderList& list,
                      QString& error, const CellPolicy& policy = {})
{
    if (!item.isObject()) {
        error = NotObjectText(path);
        return false;
    }
    const QJsonObject object = item.toObject();
    int frequency = 0;
    int symbolRate = 0;
    // The limit also makes the casts to 16 bits below exact.
    if (!ReadNumber(object, "frequency", kMaxValue16, path, frequency, error) ||
        !ReadNumber(object, "symbolRate", kMaxValue16, path, symbolRate, error))
        return false;
    const QJsonValue polarity = object.value(QLatin1StringView("polarity"));
    if (!polarity.isString()) {
        const QString where = path + QStringLiteral(".polarity");
        error = polarity.isUndefined() ? MissingText(where) : NotStringText(where);
        return false;
    }
    TransponderEntry entry;
    entry.frequency = std::uint16_t(frequency);
    entry.symbolRate = std::uint16_t(symbolRate);
    // As the editor commits a Pol cell: "H" is 'H', any other text 'V'.
    entry.polarity = PolarityFromText(polarity.toString());
    // polarityByte replaces what the letter gave, and the letter's text is then not checked: "V"
    // with 144 stores the byte 0x90. The polarity key itself must still be there as a string.
    if (object.contains(QLatin1StringView("polarityByte"))) {
        int byte = 0;
        if (!ReadNumber(object, "polarityByte", kMaxByte, path, byte, error))
            return false;
        entry.polarity = char(byte);
    } else if (const std::optional<CellFinding> finding = CheckPolarityText(polarity.toString())) {
        const auto where = [&path](const CellFinding&) {
            return path + QStringLiteral(".polarity");
        };
        if (!TakeFindings({*finding}, policy, where, error))
            return false;
    }
    list.AddTail(entry);
    return true;
}

// Every cell key from the name on is required and must be a string, hidden cells included; keys
// not looked up here are ignored. On failure satellite may be partly filled, so callers must go by
// the result.
bool ParseSatellite(const QJsonValue& item, const QString& path, ParsedSatellite& satellite,
                    QString& error, const CellPolicy& policy)
{
    if (!item.isObject()) {
        error = NotObjectText(path);
        return false;
    }
    const QJsonObject object = item.toObject();
    for (int column = kSatName; column < kSatelliteColumnCount; ++column) {
        const char* key = kCellKeys[std::size_t(column)];
        const QJsonValue value = object.value(QLatin1StringView(key));
        if (!value.isString()) {
            const QString where = path + QLatin1Char('.') + QLatin1StringView(key);
            error = value.isUndefined() ? MissingText(where) : NotStringText(where);
            return false;
        }
        satellite.cells[std::size_t(column)] = value.toString();
    }
    // A zero character ends the name, as it does in the file.
    QString& name = satellite.cells[kSatName];
    // Cut before the checks below, so characters after the zero cannot get the satellite refused.
    name = NameUpToZero(name);
    if (!NameFitsLatin1(name)) {
        //: %1 is a place in the JSON text, as "satellites[2].name".
        error =
            QCoreApplication::translate("SatJson", "%1: holds a character the file cannot store")
                .arg(path + QStringLiteral(".name"));
        return false;
    }
    const auto key = [&path](const CellFinding& finding) {
        return path + QLatin1Char('.') + QLatin1StringView(kCellKeys[std::size_t(finding.column)]);
    };
    if (!TakeFindings(CheckSatelliteCells(satellite.cells), policy, key, error))
        return false;
    const QJsonValue transponders = object.value(QLatin1StringView("transponders"));
    if (!transponders.isArray()) {
        const QString where = path + QStringLiteral(".transponders");
        error = transponders.isUndefined() ? MissingText(where) : NotArrayText(where);
        return false;
    }
    const QJsonArray array = transponders.toArray();
    // Checked before any item is read, so an overlong list is refused at once.
    if (array.size() > kMaxValue16) {
        error = TooManyText(path + QStringLiteral(".transponders"));
        return false;
    }
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString itemPath =
            QStringLiteral("%1.transponders[%2]").arg(path, QString::number(i));
        if (!ParseTransponder(array[i], itemPath, satellite.transponders, error, policy))
            return false;
    }
    return true;
}

} // namespace

namespace
{

bool ParseDocument(const QByteArray& json, QJsonObject& document, QString& error)
{
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = QStringLiteral("%1: %2").arg(LineAndColumn(json, parseError.offset),
                                             parseError.errorString());
        return false;
    }
    // A text whose top level is not an object, such as [], gives an empty object here. The callers
    // then report it as a missing satellites list.
    document = parsed.object();
    return true;
}

bool ParseSatellites(const QJsonValue& list, std::vector<ParsedSatellite>& satellites,
                     QString& error, const CellPolicy& policy)
{
    // A missing key gives an undefined value, which is no array either, so this one test covers
    // both cases in the message.
    if (!list.isArray()) {
        //: %1 is "satellites", the key in the JSON text that holds the list.
        error = QCoreApplication::translate("SatJson", "%1: missing, or not an array")
                    .arg(QLatin1StringView("satellites"));
        return false;
    }
    const QJsonArray array = list.toArray();
    satellites.clear();
    // Fresh elements matter: ParseTransponder appends, so a satellite left from an earlier call
    // would keep its old transponders.
    satellites.resize(std::size_t(array.size()));
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString path = QStringLiteral("satellites[%1]").arg(i);
        if (!ParseSatellite(array[i], path, satellites[std::size_t(i)], error, policy))
            return false;
    }
    return true;
}

} // namespace

bool Parse(const QByteArray& json, std::vector<ParsedSatellite>& satellites, QString& error,
           QStringList* notes)
{
    // What build writes is what the editor saves: a text Save writes as it
    // stands is taken, and said.
    CellPolicy policy;
    // With this off, a cell that reads back as another text is described in notes and the reading
    // goes on; refused findings still end it.
    policy.refuseUnsaved = false;
    policy.notes = notes;
    QJsonObject document;
    return ParseDocument(json, document, error) &&
           ParseSatellites(document.value(QLatin1StringView("satellites")), satellites, error,
                           policy);
}

// Reads either whole satellites or a list of transponders alone, and transpondersOnly tells the
// caller which. Cells that Save would change are refused here, with no notes. When the text is not
// valid JSON, rows is left as it was.
bool ParseRows(const QByteArray& json, ParsedRows& rows, QString& error)
{
    QJsonObject document;
    if (!ParseDocument(json, document, error))
        return false;
    rows = {};
    const QJsonValue transponders = document.value(QLatin1StringView(kTranspondersKey));
    // A satellites key always wins, even beside a transponders list. A transponders value that is
    // no array also falls through, and the error is then about the missing satellites.
    if (!document.contains(QLatin1StringView("satellites")) && transponders.isArray()) {
        rows.transpondersOnly = true;
        const QJsonArray array = transponders.toArray();
        if (array.size() > kMaxValue16) {
            error = TooManyText(QLatin1StringView(kTranspondersKey));
            return false;
        }
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString path = QStringLiteral("transponders[%1]").arg(i);
            if (!ParseTransponder(array[i], path, rows.transponders, error))
                return false;
        }
        return true;
    }
    return ParseSatellites(document.value(QLatin1StringView("satellites")), rows.satellites, error,
                           CellPolicy{});
}

// With no blocks this is still a complete document, with "satellites": [] in it.
QByteArray SatellitesJson(const std::vector<SatelliteBlock>& blocks)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    JsonWriter writer(buffer);
    writer.Begin();
    for (const SatelliteBlock& block : blocks)
        writer.Satellite(block);
    writer.End();
    return bytes;
}

// No closing call is needed, as TextWriter hands over all its text at the end of each satellite.
QByteArray SatellitesText(const std::vector<SatelliteBlock>& blocks)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TextWriter writer(buffer);
    for (const SatelliteBlock& block : blocks)
        writer.Satellite(block);
    return bytes;
}

// The object has no satellites key, which is how ParseRows knows it for transponders alone.
QByteArray TranspondersJson(const CTransponderList& transponders)
{
    QByteArray bytes = "{\n  \"transponders\": [";
    bool first = true;
    for (const TransponderEntry& entry : transponders) {
        bytes += first ? "\n    " : ",\n    ";
        first = false;
        AppendTransponderObject(bytes, entry);
    }
    bytes += first ? "]\n}\n" : "\n  ]\n}\n";
    return bytes;
}

// Numbers start at 1 and no header or satellite row is printed; ReadDumpTransponders takes such
// lines by themselves.
QByteArray TranspondersText(const CTransponderList& transponders)
{
    QByteArray bytes;
    int number = 0;
    for (const TransponderEntry& entry : transponders)
        AppendTransponderLine(bytes, ++number, entry);
    return bytes;
}

} // namespace SatJson
