/*
 * Converts satellite positions between signed tenths of a degree, texts such as "19.2E" and a
 * row's Long and Dir cells. Both text readers share one pattern: ReadPositionPrefix accepts a
 * position at the start of a longer text, and ParsePosition adds that nothing may follow it.
 */
#include "orbitalposition.h"

#include "decimalvalue.h"
#include "gridcolumns.h"
#include "optiontables.h"

#include <QRegularExpression>

#include <cstdlib>

using namespace GridColumns;
using namespace OptionTables;

namespace
{

constexpr int kWest = 0; // index of "W" among the direction options
constexpr int kEast = 1;

const QRegularExpression& LeadingPosition()
{
    // The lookahead makes a blank or the end follow the letter without counting it, so "19.2E
    // Astra" matches with length 5, while "19.2East" does not match.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,3})(?:\\.(\\d))?\\s?([EW])(?=\\s|$)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QString DegreesText(int tenths, const QString& direction)
{
    return QStringLiteral("%1.%2%3").arg(tenths / 10).arg(tenths % 10).arg(direction);
}

} // namespace

int CanonicalPosition(int position)
{
    // The remainder keeps the sign of position and stays within 3599 either way, so one correction
    // is enough: 1900 becomes -1700, and -1800 becomes 1800.
    int canonical = position % kFullCircleTenths;
    if (canonical > kHalfCircleTenths)
        canonical -= kFullCircleTenths;
    else if (canonical <= -kHalfCircleTenths)
        canonical += kFullCircleTenths;
    return canonical;
}

QString PositionText(int position)
{
    return DegreesText(std::abs(position),
                       QLatin1StringView(kDirectionOptions[position < 0 ? kWest : kEast]));
}

bool ParsePosition(const QString& text, int& position)
{
    const PositionPrefix prefix = ReadPositionPrefix(text);
    // Blanks before the position count towards the length and are accepted; one after it is not.
    // An empty text passes the length test with 0 and is turned down by onCircle.
    if (prefix.length != text.size() || !prefix.onCircle)
        return false;
    position = prefix.position;
    return true;
}

PositionPrefix ReadPositionPrefix(const QString& text)
{
    PositionPrefix prefix;
    const QRegularExpressionMatch match = LeadingPosition().match(text);
    if (!match.hasMatch())
        return prefix;
    prefix.length = match.capturedLength();
    // A missing decimal is an empty capture that reads as 0, so "133W" gives 1330.
    const int tenths = match.captured(1).toInt() * 10 + match.captured(2).toInt();
    // Three digits allow up to 999.9 degrees. Past 180 the length stays set, so a caller can tell
    // such a position from none.
    if (tenths > kHalfCircleTenths)
        return prefix;
    prefix.onCircle = true;
    prefix.position = match.captured(3).compare(QLatin1StringView(kDirectionOptions[kWest]),
                                                Qt::CaseInsensitive) == 0
                          ? -tenths
                          : tenths;
    return prefix;
}

int MeterPosition(const SatelliteCells& cells)
{
    const int longitude = DecimalValue(cells[kSatLong]);
    // Any direction other than an exact "W" counts as East. Long "3500" with "W" is -3500, which
    // becomes 100, or 10.0E.
    return CanonicalPosition(
        cells[kSatDir] == QLatin1StringView(kDirectionOptions[kWest]) ? -longitude : longitude);
}

void SetMeterPosition(SatelliteCells& cells, int position)
{
    cells[kSatLong] = QString::number(std::abs(position));
    // Position 0 is written as "E", although a new row starts with "W"; MeterPosition reads both
    // as 0.
    cells[kSatDir] = QLatin1StringView(kDirectionOptions[position < 0 ? kWest : kEast]);
}

QString RowPositionText(const SatelliteCells& cells)
{
    return DegreesText(DecimalValue(cells[kSatLong]), cells[kSatDir]);
}
