#include "filereading.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Why a file that opened is still refused.
QString NotRegularText(const struct stat& info)
{
    if (S_ISDIR(info.st_mode))
        //: Why a file could not be read.
        return QCoreApplication::translate("MeterFileLoad", "it is a folder");
    //: Why a file could not be read.
    return QCoreApplication::translate("MeterFileLoad",
                                       "it is not a regular file but a pipe, a device or a socket");
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Hands fd to file, which closes it from then on; closes it here on failure.
bool Adopt(QFile& file, int fd, QString* why)
{
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    if (why)
        *why = file.errorString();
    ::close(fd);
    return false;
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
            *why = SystemReason(errno);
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
    return Adopt(file, fd, why);
}

bool OpenForReading(QFile& file, const QString& path, QString* why)
{
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (why)
            *why = SystemReason(errno);
        return false;
    }
    struct stat info {
    };
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        if (why)
            *why = NotRegularText(info);
        ::close(fd);
        return false;
    }
    return Adopt(file, fd, why);
}
