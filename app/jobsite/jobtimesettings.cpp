#include "jobtimesettings.h"

#include <QSettings>

namespace
{
// The site's own group: the day and zone belong to the site.
const QString kGroup = QStringLiteral("JobSite");
const QString kDate = QStringLiteral("jobDate");
const QString kZone = QStringLiteral("timeZone");

QSettings Store()
{
    return QSettings(QStringLiteral("talvex"), QStringLiteral("talvex"));
}
} // namespace

JobTime JobTimeSettings::Time() const
{
    JobTime time;
    time.zone = JobTime::ZoneFrom(zone);
    if (!time.zone.isValid())
        time.zone = QTimeZone::systemTimeZone();
    time.date = JobTime::DateFrom(date);
    if (!time.date.isValid())
        time.date = JobTime::Today(time.zone);
    return time;
}

JobTimeSettings JobTimeSettings::Load()
{
    QSettings settings = Store();
    settings.beginGroup(kGroup);
    JobTimeSettings loaded;
    loaded.date = settings.value(kDate).toString();
    loaded.zone = settings.value(kZone).toString();
    return loaded;
}

void JobTimeSettings::Save() const
{
    QSettings settings = Store();
    settings.beginGroup(kGroup);
    settings.setValue(kDate, date);
    settings.setValue(kZone, zone);
}
