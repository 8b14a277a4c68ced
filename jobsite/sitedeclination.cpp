/*
 * Fills in a site's declination from the built-in magnetic model. A set site.model marks the value
 * as computed, so a later call replaces it, while a declination without that mark is left alone.
 */
#include "sitedeclination.h"

#include <cmath>

ModelDeclination SiteDeclination::FromModel(double latitude, double longitude, const QDate& date)
{
    const WorldMagneticModel& model = WorldMagneticModel::Builtin();
    const MagneticDeclination magnetic = model.Declination(latitude, longitude, date);
    return {int(std::floor(model.Epoch())), magnetic.declination, date, magnetic.status};
}

void SiteDeclination::Fill(JobSite& site, const QDate& date)
{
    // A declination the model gave earlier is the model's again, for this date.
    if (site.model) {
        site.model.reset();
        site.declination.reset();
    }
    if (site.declination)
        return;
    site.model = FromModel(site.latitude, site.longitude, date);
    // Near a pole site.model still records the result and its status, but the declination stays
    // unset.
    if (site.model->status != DeclinationStatus::NearMagneticPole)
        site.declination = site.model->declination;
}
