#include "meterfilesave.h"

#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Into the file itself: it keeps its inode, links, owner and mode, and a
// device or pipe stays one. The old bytes are cut off only after the new
// ones are written.
SaveStatus WriteInPlace(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    // O_NONBLOCK: a pipe that nobody reads refuses the open instead of blocking.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return SaveStatus::OpenFailed;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    struct stat info {
    };
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return SaveStatus::OpenFailed;
    }
    if (!write(file) || !file.flush())
        return SaveStatus::WriteFailed;
    if (regular && (::ftruncate(fd, file.pos()) != 0 || ::fsync(fd) != 0))
        return SaveStatus::WriteFailed;
    return SaveStatus::Saved;
}

// Gives the new file the old one's owner and mode; false when this process
// may not.
bool TakeOverOwnerAndMode(int fd, const struct stat& old)
{
    struct stat now {
    };
    if (::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

} // namespace

SaveStatus SaveFileThrough(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    struct stat old {
    };
    const bool exists = ::stat(QFile::encodeName(path).constData(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || old.st_nlink > 1))
        return WriteInPlace(path, write);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return exists ? WriteInPlace(path, write) : SaveStatus::OpenFailed;
    if (exists && !TakeOverOwnerAndMode(file.handle(), old)) {
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return WriteInPlace(path, write);
    }
    if (!write(file) || !file.flush() || !file.commit())
        return SaveStatus::WriteFailed;
    return SaveStatus::Saved;
}
