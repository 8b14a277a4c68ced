#include "transpondertable.h"

#include "satellitetable.h"
#include "satxmlunits.h"
#include "transpondervalue.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace
{

// How a value is scaled to the meter's unit: MHz for frequencies, kS/s for
// symbol rates. Unknown lets the size of the value decide.
enum class Scale { Unknown, Base, Thousandth, Thousand };

struct Number {
    double value = 0;
    bool whole = true; // written without decimals
};

struct UnitName {
    const char* text;
    Scale frequency; // what the unit means on a frequency, or Unknown
    Scale symbolRate;
};

// Units as tables write them, matched without regard to case.
constexpr std::array<UnitName, 19> kUnits{{
    {"mhz", Scale::Base, Scale::Unknown},         {"ghz", Scale::Thousand, Scale::Unknown},
    {"khz", Scale::Thousandth, Scale::Unknown},   {"ks/s", Scale::Unknown, Scale::Base},
    {"ksym/s", Scale::Unknown, Scale::Base},      {"ksps", Scale::Unknown, Scale::Base},
    {"kbaud", Scale::Unknown, Scale::Base},       {"kbd", Scale::Unknown, Scale::Base},
    {"ms/s", Scale::Unknown, Scale::Thousand},    {"msym/s", Scale::Unknown, Scale::Thousand},
    {"msps", Scale::Unknown, Scale::Thousand},    {"mbaud", Scale::Unknown, Scale::Thousand},
    {"mbd", Scale::Unknown, Scale::Thousand},     {"msymb/s", Scale::Unknown, Scale::Thousand},
    {"ksymb/s", Scale::Unknown, Scale::Base},     {"s/s", Scale::Unknown, Scale::Thousandth},
    {"sym/s", Scale::Unknown, Scale::Thousandth}, {"baud", Scale::Unknown, Scale::Thousandth},
    {"hz", Scale::Unknown, Scale::Unknown},
}};

enum class Quantity { Frequency, SymbolRate };

Scale UnitScale(QStringView text, Quantity quantity)
{
    for (const UnitName& unit : kUnits) {
        if (text.compare(QLatin1StringView(unit.text), Qt::CaseInsensitive) == 0)
            return quantity == Quantity::Frequency ? unit.frequency : unit.symbolRate;
    }
    return Scale::Unknown;
}

bool IsUnit(QStringView text)
{
    for (const UnitName& unit : kUnits) {
        if (text.compare(QLatin1StringView(unit.text), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A number, perhaps with a decimal point or comma, perhaps followed at once
// by a unit, or by a dash and the FEC ("22000-3/4").
const QRegularExpression& NumberPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)(?:[.,](\\d+))?(.*)$"));
    return pattern;
}

const QRegularExpression& FecPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[-/]\\d+/\\d+$"));
    return pattern;
}

struct Token {
    QString text;
    std::optional<Number> number;
    QString unit;     // the unit after the number, in the token or the next one
    bool fec = false; // the number carries a FEC ("22000-3/4")
    int column = -1;  // the tab-separated cell it came from
};

std::optional<Number> ParseNumber(const QString& text, QString& unit, bool* fec = nullptr)
{
    const QRegularExpressionMatch match = NumberPattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString rest = match.captured(3);
    if (!rest.isEmpty() && !IsUnit(rest) && !FecPattern().match(rest).hasMatch())
        return std::nullopt;
    Number number;
    number.whole = match.captured(2).isEmpty();
    number.value = (match.captured(1) + QLatin1Char('.') +
                    (number.whole ? QStringLiteral("0") : match.captured(2)))
                       .toDouble();
    if (IsUnit(rest))
        unit = rest;
    if (fec)
        *fec = !rest.isEmpty() && !IsUnit(rest);
    return number;
}

std::vector<Token> Tokens(QStringView line)
{
    static const QRegularExpression separators(QStringLiteral("[\\s;|]+"));
    std::vector<Token> tokens;
    const QStringList cells = line.toString().split(QLatin1Char('\t'));
    for (int column = 0; column < cells.size(); ++column) {
        for (const QString& part : cells[column].split(separators, Qt::SkipEmptyParts)) {
            Token token;
            token.text = part;
            token.column = column;
            token.number = ParseNumber(part, token.unit, &token.fec);
            if (!token.number && IsUnit(part) && !tokens.empty() && tokens.back().number &&
                tokens.back().unit.isEmpty()) {
                tokens.back().unit = part; // "22000 kS/s"
                continue;
            }
            tokens.push_back(token);
        }
    }
    return tokens;
}

// 'H' or 'V' for a polarisation as tables name it; circular left is sent as
// H and right as V, the voltages a receiver uses for them.
std::optional<char> Polarisation(QStringView text)
{
    static const std::array<const char*, 9> kHorizontal{"h",    "hor", "horiz", "horizontal",   "l",
                                                        "left", "lhc", "lhcp",  "circular-left"};
    static const std::array<const char*, 9> kVertical{"v",     "ver", "vert", "vertical",      "r",
                                                      "right", "rhc", "rhcp", "circular-right"};
    for (const char* name : kHorizontal) {
        if (text.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0)
            return 'H';
    }
    for (const char* name : kVertical) {
        if (text.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0)
            return 'V';
    }
    return std::nullopt;
}

// The value in the meter's unit, through the check a typed cell gets.
std::optional<std::uint16_t> MeterValue(const Number& number, Scale scale, Quantity quantity)
{
    if (scale == Scale::Unknown) {
        // Frequencies are MHz unless far too small (GHz) or too large (kHz);
        // symbol rates kS/s unless under 1000 (MS/s) or past a million (S/s).
        const double small = quantity == Quantity::Frequency ? 100 : 1000;
        const double large = quantity == Quantity::Frequency ? 100000 : 1000000;
        scale = number.value < small    ? Scale::Thousand
                : number.value >= large ? Scale::Thousandth
                                        : Scale::Base;
    }
    // kHz and S/s round as the satellites.xml import rounds them.
    const double rounded = scale == Scale::Thousandth ? RoundedThousandths(number.value)
                           : scale == Scale::Thousand ? std::floor(number.value * 1000 + 0.5)
                                                      : std::floor(number.value + 0.5);
    if (!(rounded >= 1 && rounded < 1e9))
        return std::nullopt;
    return CheckedTransponderValue(QString::number(qint64(rounded)));
}

std::optional<std::uint16_t> TokenValue(const Token& token, Quantity quantity, Scale columnScale)
{
    if (!token.number)
        return std::nullopt;
    Scale scale = columnScale;
    if (!token.unit.isEmpty())
        scale = UnitScale(token.unit, quantity);
    return MeterValue(*token.number, scale, quantity);
}

// The symbol rates tables write in kS/s, alone or with the FEC joined on.
constexpr double kLeastKiloRate = 1000;
constexpr double kMostKiloRate = 45000;

// How surely a number after the polarisation is the symbol rate, best first:
// one with a symbol rate's unit; a whole number in the range of kS/s, as
// "22000" or "22000-4/5"; decimals (MS/s) or a large number; any number. A
// small decimal is as often a transponder's number ("1.001") as a rate in
// MS/s, so a rate in kS/s later on the line wins over it.
int SymbolRateRank(const Token& token)
{
    if (!token.number)
        return 0;
    if (!token.unit.isEmpty())
        return UnitScale(token.unit, Quantity::SymbolRate) != Scale::Unknown ? 4 : 1;
    const Number& number = *token.number;
    if (number.whole && number.value >= kLeastKiloRate && number.value <= kMostKiloRate)
        return 3;
    if (!number.whole || number.value >= kLeastKiloRate)
        return 2;
    return 1;
}

// A line read in order: the last number before a polarisation is the
// frequency and the surest number after it the symbol rate. Cells of the
// columns in skipColumns hold transponder numbers and are passed over.
std::optional<TransponderEntry> ReadInOrder(QStringView line, const std::vector<bool>& skipColumns)
{
    std::vector<Token> tokens = Tokens(line);
    tokens.erase(std::remove_if(tokens.begin(), tokens.end(),
                                [&skipColumns](const Token& token) {
                                    return token.column < int(skipColumns.size()) &&
                                           skipColumns[std::size_t(token.column)];
                                }),
                 tokens.end());
    for (std::size_t pol = 0; pol < tokens.size(); ++pol) {
        const std::optional<char> polarity = Polarisation(tokens[pol].text);
        if (!polarity)
            continue;
        std::optional<std::uint16_t> frequency;
        for (std::size_t i = pol; i-- > 0;) {
            if (tokens[i].number) {
                frequency = TokenValue(tokens[i], Quantity::Frequency, Scale::Unknown);
                break;
            }
        }
        if (!frequency)
            continue;
        const Token* rate = nullptr;
        int best = 0;
        for (std::size_t i = pol + 1; i < tokens.size(); ++i) {
            const int rank = SymbolRateRank(tokens[i]);
            if (rank > best) {
                best = rank;
                rate = &tokens[i];
            }
        }
        const std::optional<std::uint16_t> symbolRate =
            rate ? TokenValue(*rate, Quantity::SymbolRate, Scale::Unknown) : std::nullopt;
        if (!symbolRate)
            continue;
        TransponderEntry entry;
        entry.frequency = *frequency;
        entry.polarity = *polarity;
        entry.symbolRate = *symbolRate;
        return entry;
    }
    return std::nullopt;
}

// A <transponder .../> element of a satellites.xml: kHz, symbols per
// second, and polarisation 0 to 3 (H, V, circular left, circular right).
std::optional<TransponderEntry> ReadXmlElement(QStringView line)
{
    // Whole attribute names only: "x:frequency" or "nominal_frequency" is not the frequency.
    static const QRegularExpression attribute(
        QStringLiteral("(?<![^\\s])([^\\s=\"]+)\\s*=\\s*\"([^\"]*)\""));
    QString frequency;
    QString symbolRate;
    QString polarization;
    QRegularExpressionMatchIterator it = attribute.globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        if (name == QLatin1StringView("frequency"))
            frequency = match.captured(2);
        else if (name == QLatin1StringView("symbol_rate"))
            symbolRate = match.captured(2);
        else if (name == QLatin1StringView("polarization"))
            polarization = match.captured(2);
    }
    QString unit;
    const std::optional<Number> khz = ParseNumber(frequency, unit);
    const std::optional<Number> perSecond = ParseNumber(symbolRate, unit);
    bool ok = false;
    const int pol = polarization.toInt(&ok);
    if (!khz || !perSecond || !ok || pol < 0 || pol > 3)
        return std::nullopt;
    const auto meterFrequency = MeterValue(*khz, Scale::Thousandth, Quantity::Frequency);
    const auto meterRate = MeterValue(*perSecond, Scale::Thousandth, Quantity::SymbolRate);
    if (!meterFrequency || !meterRate)
        return std::nullopt;
    TransponderEntry entry;
    entry.frequency = *meterFrequency;
    entry.symbolRate = *meterRate;
    entry.polarity = SatXmlPolarity(pol);
    return entry;
}

/** The columns a tab-separated header names, with the unit it gives each. */
struct HeaderColumns {
    int frequency = -1;
    int polarisation = -1;
    int symbolRate = -1;
    Scale frequencyScale = Scale::Unknown;
    Scale symbolRateScale = Scale::Unknown;
};

Scale HeaderUnit(const QString& name, Quantity quantity)
{
    static const QRegularExpression words(QStringLiteral("[\\s()\\[\\],]+"));
    for (const QString& word : name.split(words, Qt::SkipEmptyParts)) {
        const Scale scale = UnitScale(word, quantity);
        if (scale != Scale::Unknown)
            return scale;
    }
    return Scale::Unknown;
}

// How column headers begin, in lower case, as satellite sites and
// spreadsheets name the three columns in English and the languages the
// window speaks.
constexpr std::array<const char*, 8> kFrequencyHeaders{
    "freq",
    "fr\u00e9q",
    "frec",
    "frek",
    "downlink",
    "mhz",
    "cz\u0119stotliwo",
    "\u0447\u0430\u0441\u0442\u043e\u0442\u0430"};
constexpr std::array<const char*, 2> kPolarisationHeaders{"pol", "\u043f\u043e\u043b\u044f\u0440"};
constexpr std::array<const char*, 18> kSymbolRateHeaders{
    "sym",
    "rate",
    "d\u00e9bit symbole",
    "debit symbole",
    "d\u00e9bit de symbole",
    "taux de symbole",
    "velocit\u00e0 di simbolo",
    "velocita di simbolo",
    "velocidad de s\u00edmbolo",
    "tasa de s\u00edmbolo",
    "tasa de simbolo",
    "szybko\u015b\u0107 symbol",
    "szybkosc symbol",
    "sembol",
    "symbool",
    "\u0441\u043a\u043e\u0440\u043e\u0441\u0442\u044c \u043f\u043e\u0442\u043e\u043a\u0430",
    "\u0441\u0438\u043c\u0432\u043e\u043b\u044c\u043d",
    "\u0441\u043a\u043e\u0440. \u043f\u043e\u0442"};
// Abbreviations name the column alone or before a separator: "SR-FEC" and
// "SR (kS/s)" are rates, "Src" is not.
constexpr std::array<const char*, 4> kSymbolRateAbbreviations{"sr", "s.r", "s/r", "\u0441\u0441"};

template <std::size_t N>
bool HeaderStartsWith(const QString& name, const std::array<const char*, N>& prefixes)
{
    for (const char* prefix : prefixes) {
        if (name.startsWith(QString::fromUtf8(prefix)))
            return true;
    }
    return false;
}

template <std::size_t N>
bool HeaderIsAbbreviation(const QString& name, const std::array<const char*, N>& abbreviations)
{
    for (const char* abbreviation : abbreviations) {
        const QString start = QString::fromUtf8(abbreviation);
        if (name.startsWith(start) &&
            (name.size() == start.size() || !name.at(start.size()).isLetter()))
            return true;
    }
    return false;
}

std::optional<HeaderColumns> ReadHeader(QStringView line)
{
    if (!line.contains(QLatin1Char('\t')))
        return std::nullopt;
    HeaderColumns columns;
    const QStringList cells = line.toString().split(QLatin1Char('\t'));
    for (int i = 0; i < cells.size(); ++i) {
        const QString name = cells[i].trimmed().toLower();
        if (columns.frequency < 0 && HeaderStartsWith(name, kFrequencyHeaders)) {
            columns.frequency = i;
            columns.frequencyScale = HeaderUnit(name, Quantity::Frequency);
        } else if (columns.polarisation < 0 && HeaderStartsWith(name, kPolarisationHeaders)) {
            columns.polarisation = i;
        } else if (columns.symbolRate < 0 &&
                   (HeaderStartsWith(name, kSymbolRateHeaders) ||
                    HeaderIsAbbreviation(name, kSymbolRateAbbreviations))) {
            columns.symbolRate = i;
            columns.symbolRateScale = HeaderUnit(name, Quantity::SymbolRate);
        }
    }
    if (columns.frequency < 0 || columns.polarisation < 0 || columns.symbolRate < 0)
        return std::nullopt;
    return columns;
}

std::optional<TransponderEntry> ReadByColumns(QStringView line, const HeaderColumns& columns)
{
    const QStringList cells = line.toString().split(QLatin1Char('\t'));
    const auto cellTokens = [&cells](int column) {
        return column < cells.size() ? Tokens(cells[column]) : std::vector<Token>{};
    };
    const auto firstValue = [](const std::vector<Token>& tokens, Quantity quantity, Scale scale) {
        for (const Token& token : tokens) {
            if (token.number)
                return TokenValue(token, quantity, scale);
        }
        return std::optional<std::uint16_t>{};
    };
    const std::optional<std::uint16_t> frequency =
        firstValue(cellTokens(columns.frequency), Quantity::Frequency, columns.frequencyScale);
    const std::optional<std::uint16_t> symbolRate =
        firstValue(cellTokens(columns.symbolRate), Quantity::SymbolRate, columns.symbolRateScale);
    std::optional<char> polarity;
    for (const Token& token : cellTokens(columns.polarisation)) {
        if ((polarity = Polarisation(token.text)))
            break;
    }
    if (!frequency || !polarity || !symbolRate)
        return std::nullopt;
    TransponderEntry entry;
    entry.frequency = *frequency;
    entry.polarity = *polarity;
    entry.symbolRate = *symbolRate;
    return entry;
}

// Columns that number the transponders as sites do, 1.001, 1.002, ... (a
// beam or satellite, then the transponder): looked at alone, such a cell
// reads as a symbol rate in MS/s.
std::vector<bool> TransponderNumberColumns(const QList<QStringView>& lines)
{
    // Nine digits at most before the point: no site numbers more groups, and
    // the number in thousandths then stays far inside 64 bits.
    static const QRegularExpression numbered(QStringLiteral("^\\s*(\\d{1,9})\\.(\\d{3})\\s*$"));
    struct Run {
        qint64 last = -1; // in thousandths
        int steps = 0;
        bool broken = false;
    };
    std::vector<Run> runs;
    for (QStringView line : lines) {
        if (!line.contains(QLatin1Char('\t')))
            continue;
        const QList<QStringView> cells = line.split(QLatin1Char('\t'));
        if (runs.size() < std::size_t(cells.size()))
            runs.resize(std::size_t(cells.size()));
        for (qsizetype column = 0; column < cells.size(); ++column) {
            Run& run = runs[std::size_t(column)];
            const QRegularExpressionMatch match = numbered.match(cells[column]);
            if (!match.hasMatch() || run.broken)
                continue;
            const qint64 whole = match.capturedView(1).toLongLong();
            const qint64 part = match.capturedView(2).toLongLong();
            const qint64 value = whole * 1000 + part;
            // The next number of the same group, or the first of the next group.
            const bool follows = run.last < 0 || value == run.last + 1 ||
                                 (part == 1 && whole == run.last / 1000 + 1);
            if (!follows)
                run.broken = true;
            else if (run.last >= 0)
                ++run.steps;
            run.last = value;
        }
    }
    std::vector<bool> columns(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i)
        columns[i] = !runs[i].broken && runs[i].steps > 0;
    return columns;
}

} // namespace

TransponderTableRead ReadTransponderTable(QStringView text)
{
    TransponderTableRead read;
    // Talvex's own table is read as printed, in MHz and kS/s whatever the size,
    // each value as a typed cell takes it: a Pol cell is H or V, and a 0 is
    // left to the reading below, which skips it.
    if (std::optional<CTransponderList> dump = ReadDumpTransponders(text)) {
        const bool typable = std::all_of(dump->begin(), dump->end(), [](const TransponderEntry& e) {
            return e.frequency != 0 && e.symbolRate != 0;
        });
        if (typable) {
            for (const TransponderEntry& entry : *dump) {
                TransponderEntry typed = entry;
                typed.polarity = entry.polarity == 'H' ? 'H' : 'V';
                read.transponders.AddTail(typed);
            }
            return read;
        }
    }
    std::optional<HeaderColumns> header;
    QList<QStringView> lines = text.split(QLatin1Char('\n'));
    for (QStringView& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    const std::vector<bool> numberColumns = TransponderNumberColumns(lines);
    for (QStringView line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        std::optional<TransponderEntry> entry;
        if (IsSatelliteTableRow(line)) {
            // A satellite row of talvex-sat's table, whose name may read as a transponder.
        } else if (line.contains(QLatin1StringView("<transponder"))) {
            entry = ReadXmlElement(line);
        } else if (std::optional<HeaderColumns> named = ReadHeader(line)) {
            header = named;
            continue;
        } else if (header && line.contains(QLatin1Char('\t'))) {
            entry = ReadByColumns(line, *header);
        } else {
            entry = ReadInOrder(line, numberColumns);
        }
        if (entry) {
            read.transponders.AddTail(*entry);
        } else if (read.skippedLines++ == 0) {
            read.firstSkipped = line.trimmed().toString();
        }
    }
    return read;
}

QString DescribeTableRead(const TransponderTableRead& read)
{
    // English takes its singular from texts of their own, as no translator is loaded for
    // it; the plural texts carry every form a language has.
    constexpr qsizetype kShownLine = 80;
    const int came = read.transponders.GetCount();
    QString skipped;
    if (read.skippedLines == 1)
        //: Completes "N transponders came in, %1.": one line of the pasted text held no
        //: transponder.
        skipped = QCoreApplication::translate("TransponderTable", "1 line was skipped");
    else
        //: Completes "N transponders came in, %1.": %n lines of the pasted text held no
        //: transponder.
        skipped = QCoreApplication::translate("TransponderTable", "%n lines were skipped", nullptr,
                                              read.skippedLines);
    QString text;
    if (came == 1)
        //: One transponder was read from the pasted text; %1 says how many lines were
        //: skipped, as "2 lines were skipped".
        text = QCoreApplication::translate("TransponderTable", "1 transponder came in, %1.")
                   .arg(skipped);
    else
        //: %n transponders were read from the pasted text; %1 says how many lines were
        //: skipped, as "2 lines were skipped".
        text = QCoreApplication::translate("TransponderTable", "%n transponders came in, %1.",
                                           nullptr, came)
                   .arg(skipped);
    int lowRates = 0;
    for (const TransponderEntry& entry : read.transponders) {
        if (entry.symbolRate < kLeastKiloRate)
            ++lowRates;
    }
    // Rates that low are rare, and more often a number read from the wrong column.
    if (lowRates == 1)
        //: Follows "N transponders came in, ...": one of them.
        text += QLatin1Char(' ') + QCoreApplication::translate(
                                       "TransponderTable",
                                       "1 of them has a symbol rate under 1000 kS/s: check the "
                                       "symbol rate column.");
    else if (lowRates > 1)
        //: Follows "N transponders came in, ...": %n of them.
        text += QLatin1Char(' ') +
                QCoreApplication::translate("TransponderTable",
                                            "%n of them have a symbol rate under 1000 kS/s: check "
                                            "the symbol rate column.",
                                            nullptr, lowRates);
    if (read.skippedLines > 0) {
        QString line = read.firstSkipped;
        if (line.size() > kShownLine)
            line = line.left(kShownLine) + QStringLiteral("...");
        //: %1 is the first line of the pasted text that held no transponder.
        text += QLatin1Char(' ') +
                QCoreApplication::translate("TransponderTable", "The first skipped line: \"%1\"")
                    .arg(line);
    }
    return text;
}
