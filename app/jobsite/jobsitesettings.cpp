/*
 * Turns the typed site texts into a usable JobSite and keeps them between runs. Load and Save go
 * through JobSiteStore, which opens the settings already inside one group, so both use the same
 * short keys. The texts are stored as typed, and Site parses them afresh on each call.
 */
#include "jobsitesettings.h"

#include <QSettings>

namespace
{
const QString kGroup = QStringLiteral("JobSite");
const QString kName = QStringLiteral("name");
const QString kCoordinates = QStringLiteral("coordinates");
const QString kDeclination = QStringLiteral("declination");
const QString kSheetTransponders = QStringLiteral("sheetTransponders");
} // namespace

JobSiteStore::JobSiteStore() : QSettings(QStringLiteral("talvex"), QStringLiteral("talvex"))
{
    // The group stays open for the store's lifetime, so a key such as "name" is kept as
    // "JobSite/name". JobTimeSettings writes through this store too, so its keys must differ from
    // the ones above.
    beginGroup(kGroup);
}

std::optional<JobSite> JobSiteSettings::Site() const
{
    const CoordinatesRead read = JobSiteParser::ReadCoordinates(coordinates);
    if (!read.ok)
        return std::nullopt;
    JobSite site{name.trimmed(), read.latitude, read.longitude, std::nullopt};
    // A blank declination leaves the site without one, but a typed one that does not read voids
    // the whole site, even with good coordinates.
    if (!declination.trimmed().isEmpty()) {
        const AngleRead magnetic = JobSiteParser::ReadDeclination(declination);
        if (!magnetic.ok)
            return std::nullopt;
        site.declination = magnetic.degrees;
    }
    return site;
}

JobSiteSettings JobSiteSettings::Load()
{
    JobSiteStore settings;
    JobSiteSettings loaded;
    loaded.name = settings.value(kName).toString();
    loaded.coordinates = settings.value(kCoordinates).toString();
    loaded.declination = settings.value(kDeclination).toString();
    loaded.sheetTransponders = settings.value(kSheetTransponders, false).toBool();
    return loaded;
}

void JobSiteSettings::Save() const
{
    JobSiteStore settings;
    settings.setValue(kName, name);
    settings.setValue(kCoordinates, coordinates);
    settings.setValue(kDeclination, declination);
    settings.setValue(kSheetTransponders, sheetTransponders);
}
