#pragma once

#include <QList>
#include <QString>

#include <utility>
#include <vector>

class QIODevice;

/** The attributes of a <transponder> beyond frequency, symbol rate and polarisation. */
using SatXmlTuning = QList<std::pair<QString, QString>>;

/** One <transponder> as the file gives it. */
struct SatXmlTransponder {
    qint64 frequency = 0;  // kHz
    qint64 symbolRate = 0; // symbols per second
    int polarization = 0;  // 0 horizontal, 1 vertical, 2 circular left, 3 circular right
    SatXmlTuning tuning;   // in file order; read only when asked for, written as it stands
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

/** What a read keeps besides what the meter holds. */
enum class SatXmlDetail {
    MeterValues, // frequency, symbol rate and polarisation only
    WithTuning,  // also system, modulation, FEC and the other tuning attributes
};

/**
 * The most a satellites.xml may hold: the largest published file is 0.4 MB,
 * and a bound keeps a wrong file, or a pipe that never ends, from filling
 * memory. Whatever brings a satellites.xml in reads at most this much.
 */
constexpr qint64 kMaxSatellitesXmlBytes = 16 * 1024 * 1024;

/**
 * Reads a satellites.xml document, of at most kMaxSatellitesXmlBytes: a
 * device that says it is larger is refused before it is read, a stream once
 * it brings more. On failure returns false with error
 * naming the line and column (counted from 0, as XML tools count them), and
 * leaves file empty.
 */
bool ReadSatellitesXml(QIODevice& device, SatXmlFile& file, QString& error,
                       SatXmlDetail detail = SatXmlDetail::MeterValues);
/** The same, of a document already in memory. */
bool ReadSatellitesXml(const QByteArray& bytes, SatXmlFile& file, QString& error,
                       SatXmlDetail detail = SatXmlDetail::MeterValues);
/** Why a document that goes on past kMaxSatellitesXmlBytes is not read. */
QString SatXmlTooLongText();

/** Where a file to read may come from. */
enum class SatXmlSource {
    RegularFile, // refuses pipes, devices and folders at once, never waiting on them
    AnyFile,     // also reads a pipe, as command-line tools do
};
bool LoadSatellitesXml(const QString& path, SatXmlFile& file, QString& error,
                       SatXmlSource source = SatXmlSource::RegularFile,
                       SatXmlDetail detail = SatXmlDetail::MeterValues);

/**
 * Writes a satellites.xml document. Characters that XML cannot carry or that
 * a receiver would show as codes (control characters) are left out of names.
 * A transponder without tuning attributes is written as DVB-S with automatic
 * modulation and FEC. On failure returns false with error naming the
 * satellite being written and the reason.
 */
bool WriteSatellitesXml(QIODevice& device, const SatXmlFile& file, QString* error = nullptr);

/** A name as the writer puts it: without control characters, blanks trimmed. */
QString WritableName(const QString& name);
