#include "jobsite.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace
{

constexpr double kMaxLatitude = 90.0;
constexpr double kMaxLongitude = 180.0;
constexpr double kMinutesPerDegree = 60.0;
constexpr int kCoordinateDecimals = 4;

// A sign or a hemisphere letter before the number, degrees with their marks,
// minutes and seconds as map apps write them, a hemisphere letter after.
const QRegularExpression& AnglePattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "^([NSEWnsew])?\\s*([+\\-\\x{2212}])?\\s*(\\d+(?:[.]\\d+)?)\\s*(?:[°º˚]\\s*)?"
        "(?:(\\d+(?:[.]\\d+)?)\\s*['′’]\\s*"
        "(?:(\\d+(?:[.]\\d+)?)\\s*(?:[\"″”]|''|′′|’’)\\s*)?)?"
        "([NSEWnsew])?$"));
    return pattern;
}

QString Hemispheres(bool latitude, double degrees, int decimals)
{
    // The letter follows the number as printed, so that the text reads back
    // as itself: a site that rounds to zero is N or E, and one that rounds to
    // 180 degrees west is 180 degrees east, as the reader takes both.
    QString number = QString::number(degrees, 'f', decimals);
    const bool minus = number.startsWith(QLatin1Char('-'));
    if (minus)
        number.remove(0, 1);
    const double shown = number.toDouble();
    const bool negative = minus && shown != 0 && !(!latitude && shown == kMaxLongitude);
    const QChar letter =
        latitude ? (negative ? QChar('S') : QChar('N')) : (negative ? QChar('W') : QChar('E'));
    return number + letter;
}

} // namespace

QString JobSite::CoordinatesText() const
{
    return Hemispheres(true, latitude, kCoordinateDecimals) + QLatin1Char(' ') +
           Hemispheres(false, longitude, kCoordinateDecimals);
}

AngleRead JobSiteParser::ReadAngle(const QString& text, Axis axis)
{
    AngleRead read;
    const QString what = axis == Axis::Latitude    ? tr("Latitude")
                         : axis == Axis::Longitude ? tr("Longitude")
                                                   : tr("Declination");
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        //: %1 is "Latitude", "Longitude" or "Declination".
        read.error = tr("%1: nothing is typed.").arg(what);
        return read;
    }
    const QRegularExpressionMatch match = AnglePattern().match(trimmed);
    if (!match.hasMatch()) {
        //: %1 is "Latitude", "Longitude" or "Declination"; %2 what was typed.
        read.error = tr("%1 \"%2\": not a number of degrees, as 51.5074, 51.5074N or "
                        "51°30'26.6\"N.")
                         .arg(what, trimmed);
        return read;
    }
    const QString before = match.captured(1).toUpper();
    const QString after = match.captured(6).toUpper();
    const bool signed_ = match.hasCaptured(2) && !match.captured(2).isEmpty();
    if (!before.isEmpty() && !after.isEmpty()) {
        //: %1 is "Latitude", "Longitude" or "Declination"; %2 what was typed.
        read.error = tr("%1 \"%2\": two hemisphere letters.").arg(what, trimmed);
        return read;
    }
    const QString hemisphere = before.isEmpty() ? after : before;
    const QString allowed = axis == Axis::Latitude ? QStringLiteral("NS") : QStringLiteral("EW");
    if (!hemisphere.isEmpty() && !allowed.contains(hemisphere)) {
        //: %1 is "Latitude", "Longitude" or "Declination"; %2 what was typed.
        read.error = axis == Axis::Latitude ? tr("%1 \"%2\": N or S only.").arg(what, trimmed)
                                            : tr("%1 \"%2\": E or W only.").arg(what, trimmed);
        return read;
    }
    if (signed_ && !hemisphere.isEmpty()) {
        //: %1 is "Latitude", "Longitude" or "Declination"; %2 what was typed.
        read.error = tr("%1 \"%2\": a sign and a hemisphere letter both.").arg(what, trimmed);
        return read;
    }
    const QString degreesText = match.captured(3);
    const QString minutesText = match.captured(4);
    const QString secondsText = match.captured(5);
    // Only the last of degrees, minutes and seconds may have decimals.
    if ((!minutesText.isEmpty() && degreesText.contains(QLatin1Char('.'))) ||
        (!secondsText.isEmpty() && minutesText.contains(QLatin1Char('.')))) {
        //: %1 is "Latitude", "Longitude" or "Declination"; %2 what was typed.
        read.error = tr("%1 \"%2\": decimals only in its last part.").arg(what, trimmed);
        return read;
    }
    const double minutes = minutesText.toDouble();
    const double seconds = secondsText.toDouble();
    if (minutes >= kMinutesPerDegree || seconds >= kMinutesPerDegree) {
        //: %1 is "Latitude", "Longitude" or "Declination"; %2 what was typed.
        read.error = tr("%1 \"%2\": minutes and seconds go up to 59.").arg(what, trimmed);
        return read;
    }
    double degrees = degreesText.toDouble() + minutes / kMinutesPerDegree +
                     seconds / (kMinutesPerDegree * kMinutesPerDegree);
    const double limit = axis == Axis::Latitude ? kMaxLatitude : kMaxLongitude;
    if (degrees > limit) {
        //: %1 is "Latitude", "Longitude" or "Declination"; %2 what was typed; %3
        //: the largest number of degrees it may have.
        read.error =
            tr("%1 \"%2\": past %3°.")
                .arg(what, trimmed, QString::number(limit, 'g', QLocale::FloatingPointShortest));
        return read;
    }
    if ((signed_ && match.captured(2) != QLatin1String("+")) || hemisphere == QLatin1String("S") ||
        hemisphere == QLatin1String("W"))
        degrees = -degrees;
    read.ok = true;
    read.degrees = degrees + 0.0;
    return read;
}

CoordinatesRead JobSiteParser::ReadCoordinates(const QString& text)
{
    CoordinatesRead read;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        read.error = tr("The latitude and longitude are missing.");
        return read;
    }
    // A comma parts the two as map apps copy them; else the latitude's
    // hemisphere letter does, or the blank between two bare numbers.
    QString latitude;
    QString longitude;
    static const QRegularExpression afterLetter(
        QStringLiteral("^([^NSns]*[NSns])\\s*([^NSns]*[EWew].*)$"));
    static const QRegularExpression beforeLetter(
        QStringLiteral("^([NSns][^EWew]*?)\\s*([EWew].*)$"));
    static const QRegularExpression blank(QStringLiteral("^(\\S+)\\s+(\\S+)$"));
    QRegularExpressionMatch match;
    if (trimmed.count(QLatin1Char(',')) == 1) {
        latitude = trimmed.section(QLatin1Char(','), 0, 0);
        longitude = trimmed.section(QLatin1Char(','), 1);
    } else if (trimmed.contains(QLatin1Char(','))) {
        read.error = tr("\"%1\" has more than one comma: write the latitude, a comma, and the "
                        "longitude, with points for decimals.")
                         .arg(trimmed);
        return read;
    } else if ((match = beforeLetter.match(trimmed)).hasMatch() ||
               (match = afterLetter.match(trimmed)).hasMatch() ||
               (match = blank.match(trimmed)).hasMatch()) {
        latitude = match.captured(1);
        longitude = match.captured(2);
    } else {
        read.error = tr("\"%1\" is not a latitude and a longitude, as 51.5074, -0.1278 or 51.5074N "
                        "0.1278W.")
                         .arg(trimmed);
        return read;
    }
    const AngleRead lat = ReadAngle(latitude, Axis::Latitude);
    if (!lat.ok) {
        read.error = lat.error;
        return read;
    }
    const AngleRead lon = ReadAngle(longitude, Axis::Longitude);
    if (!lon.ok) {
        read.error = lon.error;
        return read;
    }
    read.ok = true;
    read.latitude = lat.degrees;
    // 180 degrees west is 180 degrees east.
    read.longitude = lon.degrees == -kMaxLongitude ? kMaxLongitude : lon.degrees;
    return read;
}

AngleRead JobSiteParser::ReadDeclination(const QString& text)
{
    return ReadAngle(text, Axis::Declination);
}
