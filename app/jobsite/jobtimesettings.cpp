/*
 * Keeps the job's date and zone as texts in the job site's settings group, and turns them into a
 * JobTime, with today and the system's zone in place of what does not read.
 */
#include "jobtimesettings.h"

#include "jobsitesettings.h"

namespace
{
const QString kDate = QStringLiteral("jobDate");
const QString kZone = QStringLiteral("timeZone");
} // namespace

JobTime JobTimeSettings::Time() const
{
    JobTime time;
    // The zone is settled before the date, since which day is today depends on it.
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
    JobSiteStore settings;
    JobTimeSettings loaded;
    loaded.date = settings.value(kDate).toString();
    loaded.zone = settings.value(kZone).toString();
    return loaded;
}

void JobTimeSettings::Save() const
{
    JobSiteStore settings;
    settings.setValue(kDate, date);
    settings.setValue(kZone, zone);
}
