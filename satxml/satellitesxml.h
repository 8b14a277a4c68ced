#pragma once

#include <QString>

#include <vector>

class QIODevice;

/** One <transponder> as the file gives it. */
struct SatXmlTransponder {
    qint64 frequency = 0;  // kHz
    qint64 symbolRate = 0; // symbols per second
    int polarization = 0;  // 0 horizontal, 1 vertical, 2 circular left, 3 circular right
};

/** One <sat>: a position's transponders of one band. */
struct SatXmlSatellite {
    QString name;     // as decoded, entities and UTF-8 resolved
    int position = 0; // the attribute: tenths of a degree, West negative
    std::vector<SatXmlTransponder> transponders;
};

struct SatXmlFile {
    std::vector<SatXmlSatellite> satellites;
};

/**
 * Reads a satellites.xml document. On failure returns false with error
 * naming the line and column, and leaves file empty. Attributes the meter
 * cannot hold (FEC, system, modulation, streams) are not kept.
 */
bool ReadSatellitesXml(QIODevice& device, SatXmlFile& file, QString& error);
bool LoadSatellitesXml(const QString& path, SatXmlFile& file, QString& error);

/** Writes a satellites.xml document; false when the device refused a write. */
bool WriteSatellitesXml(QIODevice& device, const SatXmlFile& file);
