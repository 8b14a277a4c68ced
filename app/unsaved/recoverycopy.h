#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class MeterWriter;
class QLockFile;

/**
 * A copy of a list with unsaved changes, kept in the user's data folder in
 * the meter's own format beside a small file that names the file the list
 * came from, how many satellites it holds and when it last changed. Every
 * window keeps a copy of its own under a name no other window uses, and
 * holds the copy's lock file while it lives, so no window, in this process
 * or another, takes or offers a copy that a live window still writes.
 */
class CRecoveryCopy
{
public:
    /** A copy under a name no other window has used. */
    static CRecoveryCopy CreateNew();
    /** The folder, from QStandardPaths::AppLocalDataLocation. */
    static QString Folder();
    /** The copies that no live window holds, the latest change first. */
    static std::vector<CRecoveryCopy> Unheld();

    QString CopyPath() const;
    const QString& OriginalPath() const { return m_originalPath; }
    /** The number of satellites in the copy; -1 where that is not known. */
    int SatelliteCount() const { return m_satellites; }
    const QDateTime& LastChange() const { return m_lastChange; }
    bool Exists() const;

    /** Takes the copy's lock, held until the last holder lets go; null when a live window holds it.
     */
    std::shared_ptr<QLockFile> TryLock() const;

    /** Replaces the copy atomically; false when it could not be written. */
    bool Write(const QString& originalPath, int satellites, const QDateTime& lastChange,
               const std::function<bool(MeterWriter&)>& writeBlocks);
    void Remove() const;

private:
    explicit CRecoveryCopy(const QString& key) : m_key(key) {}
    QString PathWith(const QString& suffix) const;
    bool ReadInfo();

    QString m_key;
    QString m_originalPath;
    int m_satellites = -1;
    QDateTime m_lastChange;
};
