#include "filesaving.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

void Say(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
}

// What a device that failed says; nothing where the writer gave up on its own.
void SayDeviceError(QString* reason, const QFileDevice& file)
{
    if (file.error() != QFileDevice::NoError)
        Say(reason, file.errorString());
}

// Into the file itself: it keeps its inode, links, owner and mode, and a
// device or pipe stays one. The old bytes are cut off only after the new
// ones are written.
SaveStatus WriteInPlace(const QString& path, const std::function<bool(QIODevice&)>& write,
                        QString* reason)
{
    // O_NONBLOCK: a pipe that nobody reads refuses the open instead of blocking.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Say(reason, SystemReason(errno));
        return SaveStatus::OpenFailed;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    struct stat info {
    };
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        Say(reason, file.errorString());
        ::close(fd);
        return SaveStatus::OpenFailed;
    }
    if (!write(file) || !file.flush()) {
        SayDeviceError(reason, file);
        return SaveStatus::WriteFailed;
    }
    if (regular && (::ftruncate(fd, file.pos()) != 0 || ::fsync(fd) != 0)) {
        Say(reason, SystemReason(errno));
        return SaveStatus::WriteFailed;
    }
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

// A temporary file that cannot be made in a folder this process may write
// means the disk refused it (full, out of inodes): writing into the old file
// then would cut it short.
bool FolderWritable(const QString& path)
{
    // AT_EACCESS: judged as this process writes, not as its real user would.
    return ::faccessat(AT_FDCWD, QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                       W_OK | X_OK, AT_EACCESS) == 0;
}

} // namespace

SaveStatus SaveFileThrough(const QString& path, const std::function<bool(QIODevice&)>& write,
                           QString* reason)
{
    struct stat old {
    };
    const bool exists = ::stat(QFile::encodeName(path).constData(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || old.st_nlink > 1))
        return WriteInPlace(path, write, reason);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (exists && !FolderWritable(path))
            return WriteInPlace(path, write, reason);
        Say(reason, file.errorString());
        return SaveStatus::OpenFailed;
    }
    if (exists && !TakeOverOwnerAndMode(file.handle(), old)) {
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return WriteInPlace(path, write, reason);
    }
    // commit() flushes too, but ignores a flush that fails and then calls
    // the cut-short file written: flush and sync first, and check both.
    if (!write(file) || !file.flush()) {
        SayDeviceError(reason, file);
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return SaveStatus::WriteFailed;
    }
    if (::fsync(file.handle()) != 0 && errno != EINVAL) {
        Say(reason, SystemReason(errno));
        file.cancelWriting();
        file.commit();
        return SaveStatus::WriteFailed;
    }
    if (!file.commit()) {
        Say(reason, file.errorString());
        return SaveStatus::WriteFailed;
    }
    return SaveStatus::Saved;
}

bool SaveBytes(const QString& path, const QByteArray& bytes, QString& reason)
{
    reason.clear();
    const SaveStatus status = SaveFileThrough(
        path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); }, &reason);
    return status == SaveStatus::Saved;
}
