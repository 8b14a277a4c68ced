#include "meterfileload.h"

#include <QCoreApplication>
#include <QFile>

#include <new>

namespace
{

// Files in /proc and the like report a size that is not what they hold:
// after the blocks that the size promised, a real file has nothing more.
bool DeliversMoreThanItsSize(QFile& file)
{
    char extra = 0;
    return file.read(&extra, 1) > 0;
}

} // namespace

LoadStatus LoadMeterFile(const QString& path, MeterData& data, const LoadProgress& progress,
                         const MeterFileBounds& bounds)
{
    QFile file;
    if (!OpenRegularFile(file, path))
        return LoadStatus::NotOpened;
    const qint64 total = file.size();
    if (total > bounds.maxBytes)
        return LoadStatus::TooLarge;

    bool tooLarge = false;
    try {
        const bool whole = ReadMeterData(file, data, [&](const MeterData& sofar) {
            if (int(sofar.satellites.size()) > bounds.maxSatellites) {
                tooLarge = true;
                return false;
            }
            return !progress || progress(file.pos(), total);
        });
        if (!whole)
            return tooLarge ? LoadStatus::TooLarge : LoadStatus::Cancelled;
    } catch (const std::bad_alloc&) {
        data = MeterData();
        return LoadStatus::TooLarge;
    }
    // The block that broke off in its records is kept beside the others.
    if (int(data.satellites.size()) > bounds.maxSatellites)
        return LoadStatus::TooLarge;
    if (!data.error && DeliversMoreThanItsSize(file))
        return LoadStatus::NotOpened;
    return LoadStatus::Loaded;
}

QString TooLargeMessage(const QString& path, const MeterFileBounds& bounds)
{
    //: %1 is the file's path, %2 the largest file size in megabytes.
    return QCoreApplication::translate("MeterFileLoad",
                                       "The file '%1' is too large to open: a list may hold up to "
                                       "%n satellites in at most %2 MB.",
                                       nullptr, bounds.maxSatellites)
        .arg(path, QString::number(bounds.maxBytes / (1024 * 1024)));
}
