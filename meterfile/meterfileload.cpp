#include "meterfileload.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Files in /proc and the like report a size that is not what they hold:
// after the blocks that the size promised, a real file has nothing more.
bool DeliversMoreThanItsSize(QFile& file)
{
    char extra = 0;
    return file.read(&extra, 1) > 0;
}

// Why a file that opened is still refused: it is not a regular file.
QString NotRegularText(const struct stat& info)
{
    if (S_ISDIR(info.st_mode))
        //: Why a file could not be read.
        return QCoreApplication::translate("MeterFileLoad", "it is a folder");
    //: Why a file could not be read.
    return QCoreApplication::translate("MeterFileLoad",
                                       "it is not a regular file but a pipe, a device or a socket");
}

} // namespace

// O_NONBLOCK keeps a pipe with no writer from blocking the open; fstat then
// judges the file that was really opened, not whatever the name pointed at a
// moment before.
bool OpenRegularFile(QFile& file, const QString& path, QString* why)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (why)
            *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat info {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (why)
            *why = NotRegularText(info);
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (why)
            *why = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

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
