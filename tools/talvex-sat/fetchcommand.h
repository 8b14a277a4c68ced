#pragma once

#include <QStringList>

struct SatXmlFile;

/** talvex-sat fetch: the chosen source's satellites.xml downloaded, checked and kept. */
int Fetch(const QStringList& arguments);

/**
 * The kept copy of the chosen source, for import without --from: read into
 * file, with what it is ("the OpenPLi copy, data of 2026-08-22") in name.
 * False with error when there is none or it does not read.
 */
bool ReadDownloadedCopy(SatXmlFile& file, QString& name, QString& error);
