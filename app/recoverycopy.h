#pragma once

#include <QString>

#include <functional>
#include <optional>

class MeterWriter;

/**
 * A copy of a list with unsaved changes, kept in the user's data folder in
 * the meter's own format beside a small file that names the file the list
 * came from, so that a closed window or a killed process costs no work.
 * Each source file has a copy of its own, so one list's copy never takes the
 * place of another's.
 */
class CRecoveryCopy
{
public:
    /** The copy for a list that came from originalPath (empty: never saved). */
    explicit CRecoveryCopy(const QString& originalPath);

    /** The folder, from QStandardPaths::AppLocalDataLocation. */
    static QString Folder();
    /** The copy written last, if any is there. */
    static std::optional<CRecoveryCopy> Latest();

    QString CopyPath() const;
    QString SourcePath() const;
    const QString& OriginalPath() const { return m_originalPath; }
    bool Exists() const;
    /** Replaces the copy atomically; false when it could not be written. */
    bool Write(const std::function<bool(MeterWriter&)>& writeBlocks) const;
    void Remove() const;

private:
    QString m_originalPath;
    QString m_key;
};
