/*
 * Keeps unsaved lists on disk and finds those left behind by windows that are gone. A copy is up
 * to three files with one key in their names: the list, its info and a lock. Write stores the list
 * before the info and Remove deletes the info first, so a list without info is one not to be
 * offered, and Unheld passes over it. Holding the lock is up to the caller, as Write and Remove
 * don't take it.
 */
#include "recoverycopy.h"

#include "filereading.h"
#include "meterlayout.h"
#include "meterwriter.h"
#include "recoveryinfo.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>

namespace
{

const QString kPrefix = QStringLiteral("unsaved-");
const QString kCopySuffix = QStringLiteral(".SAT");
const QString kInfoSuffix = QStringLiteral(".source");
const QString kLockSuffix = QStringLiteral(".lock");

// Counts the blocks of a copy by their headers alone, for copies written
// before the info file kept the count.
int CountBlocks(const QString& path)
{
    QFile file;
    if (!OpenRegularFile(file, path))
        return -1;
    int blocks = 0;
    qint64 offset = 0;
    uchar count[2];
    // Each header gives the size of its block, and with it the place of the next header. The
    // record count has its high byte first, so bytes 1 and 2 mean 258 records. A rest shorter than
    // a header is not counted.
    while (offset + MeterLayout::kSatelliteHeaderSize <= file.size()) {
        if (!file.seek(offset + MeterLayout::kTransponderCount) ||
            file.read(reinterpret_cast<char*>(count), 2) != 2)
            return -1;
        ++blocks;
        offset += MeterLayout::kSatelliteHeaderSize +
                  qint64((count[0] << 8) | count[1]) * MeterLayout::kTransponderRecordSize;
    }
    return blocks;
}

std::unique_ptr<QLockFile> LockFileFor(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    // A window holds its lock for as long as it lives: only a lock whose
    // process is gone is stale, however old it is.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

CRecoveryCopy CRecoveryCopy::CreateNew()
{
    // The Id128 form is hex digits only, without braces or dashes, so it can go into a file name
    // as it is.
    return CRecoveryCopy(QUuid::createUuid().toString(QUuid::Id128));
}

QString CRecoveryCopy::Folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

std::vector<CRecoveryCopy> CRecoveryCopy::Unheld()
{
    std::vector<CRecoveryCopy> found;
    const QFileInfoList copies = QDir(Folder()).entryInfoList(
        {kPrefix + QLatin1Char('*') + kCopySuffix}, QDir::Files | QDir::System);
    for (const QFileInfo& file : copies) {
        // Takes the key back out of the name: completeBaseName drops ".SAT" and mid drops the
        // prefix.
        CRecoveryCopy copy(file.completeBaseName().mid(kPrefix.size()));
        if (!copy.ReadInfo())
            continue;
        // Taken and let go at once: only a lock that no live window holds can be taken.
        if (!copy.TryLock())
            continue;
        // Info without a usable time falls back on the copy's file time, so the sort below has a
        // date to go by.
        if (!copy.m_lastChange.isValid())
            copy.m_lastChange = file.lastModified();
        found.push_back(std::move(copy));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const CRecoveryCopy& a, const CRecoveryCopy& b) {
                         return a.m_lastChange > b.m_lastChange;
                     });
    return found;
}

QString CRecoveryCopy::PathWith(const QString& suffix) const
{
    return Folder() + QLatin1Char('/') + kPrefix + m_key + suffix;
}

QString CRecoveryCopy::CopyPath() const
{
    return PathWith(kCopySuffix);
}

bool CRecoveryCopy::Exists() const
{
    return QFile::exists(CopyPath());
}

bool CRecoveryCopy::ReadInfo()
{
    QFile info;
    if (!OpenRegularFile(info, PathWith(kInfoSuffix)))
        return false;
    const RecoveryInfo read = RecoveryInfo::FromText(info.readAll());
    m_originalPath = read.originalPath;
    m_satellites = read.counted ? read.satellites : CountBlocks(CopyPath());
    m_lastChange = read.lastChange;
    return true;
}

std::shared_ptr<QLockFile> CRecoveryCopy::TryLock() const
{
    // The lock file is created in this folder, so the folder has to exist first.
    if (!QDir().mkpath(Folder()))
        return nullptr;
    std::shared_ptr<QLockFile> lock = LockFileFor(PathWith(kLockSuffix));
    // Zero means no waiting: a held lock gives null at once.
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

bool CRecoveryCopy::Write(const QString& originalPath, int satellites, const QDateTime& lastChange,
                          const std::function<bool(MeterWriter&)>& writeBlocks)
{
    if (!QDir().mkpath(Folder()))
        return false;
    if (SaveMeterFile(CopyPath(), writeBlocks) != SaveStatus::Saved)
        return false;
    // The info last: a copy is offered only once its bytes are whole.
    const QByteArray info = RecoveryInfo{originalPath, satellites, lastChange, true}.Text();
    QString reason;
    if (!SaveBytes(PathWith(kInfoSuffix), info, reason))
        return false;
    // Set only after both files are written, so a failed write leaves the values of the last
    // complete one.
    m_originalPath = originalPath;
    m_satellites = satellites;
    m_lastChange = lastChange;
    return true;
}

void CRecoveryCopy::Remove() const
{
    QFile::remove(PathWith(kInfoSuffix));
    QFile::remove(CopyPath());
}
