#include "recoveryinfo.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace
{

const QString kSource = QStringLiteral("source");
const QString kSatellites = QStringLiteral("satellites");
const QString kChanged = QStringLiteral("changed");

// A time as milliseconds since 1970 in a JSON number, which is a double:
// beyond 2^53 it no longer holds whole milliseconds, and past the qint64
// range its conversion is undefined. The range taken is ECMAScript's
// (100 million days either side of 1970), and far wider than any clock's.
constexpr double kMaxMilliseconds = 8.64e15;

QDateTime TimeFrom(const QJsonValue& value)
{
    if (!value.isDouble())
        return {};
    const double milliseconds = value.toDouble();
    if (!std::isfinite(milliseconds) || std::abs(milliseconds) > kMaxMilliseconds ||
        milliseconds != std::trunc(milliseconds))
        return {};
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), Qt::UTC);
    return time.isValid() ? time.toLocalTime() : QDateTime();
}

} // namespace

QByteArray RecoveryInfo::Text() const
{
    QJsonObject object;
    object.insert(kSource, originalPath);
    if (satellites >= 0)
        object.insert(kSatellites, satellites);
    if (lastChange.isValid())
        object.insert(kChanged, double(lastChange.toMSecsSinceEpoch()));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

RecoveryInfo RecoveryInfo::FromText(const QByteArray& bytes)
{
    RecoveryInfo info;
    const QJsonDocument json = QJsonDocument::fromJson(bytes);
    if (json.isObject()) {
        const QJsonObject object = json.object();
        info.counted = true;
        info.originalPath = object.value(kSource).toString();
        info.satellites = std::max(-1, object.value(kSatellites).toInt(-1));
        info.lastChange = TimeFrom(object.value(kChanged));
        return info;
    }
    // Earlier copies: the source file's name on one line.
    info.originalPath = QString::fromUtf8(bytes);
    if (info.originalPath.endsWith(QLatin1Char('\n')))
        info.originalPath.chop(1);
    return info;
}
