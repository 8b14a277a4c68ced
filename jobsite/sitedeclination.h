#pragma once

#include "jobsite.h"

#include <QDate>

/**
 * A site's magnetic declination where the person typed none: the World
 * Magnetic Model's at the site on the job's date. A typed value stands.
 */
class SiteDeclination
{
public:
    /** The built-in model's declination at a place on a date. */
    static ModelDeclination FromModel(double latitude, double longitude, const QDate& date);
    /**
     * Gives a site without a typed declination the model's, except near a
     * magnetic pole, where a compass does not point and no value is right.
     */
    static void Fill(JobSite& site, const QDate& date);
};
