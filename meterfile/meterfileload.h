#pragma once

#include "filereading.h"
#include "meterreader.h"

#include <QString>

#include <functional>

/**
 * How much of a meter data file Open will hold. A meter keeps 64 satellites
 * of at most 255 transponders, a few hundred kilobytes; the bounds sit far
 * above any real list and far below what would exhaust a desktop's memory.
 */
struct MeterFileBounds {
    qint64 maxBytes = qint64(1) << 30; // 1 GiB: at most 0.5 GiB of decoded transponders
    int maxSatellites = 65535;         // about 85 MB of cell texts in the satellite grid
};

/** What Open says of a file past the bounds. */
QString TooLargeMessage(const QString& path, const MeterFileBounds& bounds);

enum class LoadStatus {
    Loaded,    // data holds the blocks; data.error says whether the file broke off
    NotOpened, // missing, unreadable, or not a regular file of stable size
    TooLarge,  // past the bounds, or more than this process could allocate
    Cancelled, // the progress callback asked to stop
};

/**
 * Says how far a load has come, in bytes of the file; returns false to
 * cancel. Called often: it must be cheap.
 */
using LoadProgress = std::function<bool(qint64 bytesDone, qint64 bytesTotal)>;

/**
 * Reads a whole meter data file without ever blocking on what is not a
 * regular file (a pipe, a device) and without holding more than the bounds
 * allow. Nothing outside data is touched, so a caller can keep what it shows
 * until the load has succeeded.
 */
LoadStatus LoadMeterFile(const QString& path, MeterData& data, const LoadProgress& progress = {},
                         const MeterFileBounds& bounds = {});
