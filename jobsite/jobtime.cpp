#include "jobtime.h"

#include <QDateTime>
#include <QRegularExpression>

QDate JobTime::Today(const QTimeZone& zone)
{
    return QDateTime::currentDateTime().toTimeZone(zone).date();
}

QDate JobTime::DateFrom(const QString& text)
{
    // Only the one form: "03/04/2025" reads differently on each side of the Atlantic.
    static const QRegularExpression isoDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QString trimmed = text.trimmed();
    if (!isoDate.match(trimmed).hasMatch())
        return QDate();
    return QDate::fromString(trimmed, Qt::ISODate);
}

QTimeZone JobTime::ZoneFrom(const QString& text)
{
    const QByteArray id = text.trimmed().toUtf8();
    if (id.isEmpty())
        return QTimeZone();
    // Qt reads a name it does not list as a POSIX rule: "London" would be a
    // zone at UTC, "UTC+15:00" one 15 hours behind it. So only listed names
    // ("Europe/London", "UTC", "UTC+02:00") and the database's own
    // area/place names ("Etc/GMT+12") count.
    const bool listed = QTimeZone::isTimeZoneIdAvailable(id);
    if (!listed && !id.contains('/'))
        return QTimeZone();
    const QTimeZone zone(id);
    return zone.isValid() ? zone : QTimeZone();
}
