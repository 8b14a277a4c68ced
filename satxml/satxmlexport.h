#pragma once

#include "satellitecells.h"
#include "satellitesxml.h"
#include "transponderlist.h"

#include <QStringList>

#include <vector>

/** One meter satellite to export: its cells and its transponders (not owned). */
struct SatXmlExportRow {
    SatelliteCells cells;
    const CTransponderList* list = nullptr;
};

/** A satellites.xml made from a meter list, and what to tell about it. */
struct SatXmlExport {
    SatXmlFile file;
    QStringList report; // one line each
};

/**
 * The satellites.xml for a meter list. Receivers keep one <sat> per position
 * attribute, the last one winning, so satellites that share a real position
 * are written the way the published files keep a position's bands apart:
 * the name starts with the real position and the band ("4.8E C-band ..."),
 * which is what Talvex's import goes by, and the attribute moves a tenth
 * (C band) or two (Ka band) away from 0, or two towards it (S band), to a
 * place no other satellite of the list uses. Transponders with a frequency or
 * symbol rate of 0, which a reader refuses, are left out. With a reference
 * file, each transponder takes the tuning attributes of the reference's
 * transponder at the same position and polarisation, with the same symbol
 * rate and a frequency within 2 MHz.
 */
SatXmlExport PlanSatXmlExport(const std::vector<SatXmlExportRow>& rows,
                              const SatXmlFile* reference = nullptr,
                              const QString& referenceName = {});
