#pragma once

#include "jobsite.h"

#include <QSettings>
#include <QString>

#include <optional>

/**
 * The job site as the person last set it, with the texts as typed so the
 * dialog shows them again, and whether the job sheet lists every
 * transponder. Kept in the user's settings for the next start.
 */
struct JobSiteSettings {
    QString name;
    QString coordinates; // as typed: "51.5074, -0.1278", "51°30'26.6"N 0°07'40.1"W", ...
    QString declination; // as typed; empty for none
    bool sheetTransponders = false;

    /** The site these texts make; none while the coordinates are empty or do not read. */
    std::optional<JobSite> Site() const;

    static JobSiteSettings Load();
    void Save() const;
};

/**
 * The user's settings opened at the site's group, one file for every window
 * and run (~/.config/talvex/talvex.conf): the site and all that is kept with it.
 */
class JobSiteStore : public QSettings
{
public:
    JobSiteStore();
};
