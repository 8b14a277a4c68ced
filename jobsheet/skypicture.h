#pragma once

#include "lookangles.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

class QPainter;
class QRectF;

/** One satellite as a dot in the sky. */
struct SkyDot {
    QString label;
    LookAngles angles;
    bool current = false;
};

/**
 * The sky from a site: azimuth across (south in the middle for a site north
 * of the equator, north for one south of it), elevation up, the geostationary
 * arc as a line, each satellite a labelled dot, those below the horizon
 * greyed under it.
 */
class SkyPicture
{
    Q_DECLARE_TR_FUNCTIONS(JobSheet)

public:
    /** Dots carry angles from the site; the arc needs only its latitude. */
    static void Paint(QPainter& painter, const QRectF& area, double latitude,
                      const std::vector<SkyDot>& dots);
    /** The sky, the grid and the arc: what stays while the list changes. */
    static void PaintBackground(QPainter& painter, const QRectF& area, double latitude);
    /** The dots and their labels over the background of the same area. */
    static void PaintDots(QPainter& painter, const QRectF& area, double latitude,
                          const std::vector<SkyDot>& dots);
};
