#pragma once

#include "recoverycopy.h"
#include "unsavedworkkeeper.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <optional>

class CListWindow;
class QLockFile;
class CUndoRecorder;

/**
 * A window's unsaved work: whether the list differs from the file it was
 * last opened from or saved to, the copy of it kept on disk, and reopening
 * copies that no live window holds.
 */
class CUnsavedWork
{
    // The texts belong with the window's own.
    Q_DECLARE_TR_FUNCTIONS(CMeterDataDlg)

public:
    CUnsavedWork(CListWindow& window, const CUndoRecorder& undo);

    bool HasUnsavedChanges() const;
    /** The file the list was last opened from or saved to; empty for none. */
    const QString& OriginalPath() const { return m_strOriginalPath; }
    /** Whether the list came from a copy of unsaved work and was not saved since. */
    bool OpenedFromCopy() const { return m_bOpenedFromCopy; }

    /** The list changed, or a step was undone or redone. */
    void ListChanged();
    /** Before anything replaces the list on screen: what is unsaved goes to the copy. */
    void KeepBeforeReplacingList() { m_keeper.WritePending(); }
    /** Writes the copy now rather than when its timer runs out, and waits for it. */
    void WriteNow();
    /** The window closes: the copy is written, and waited for once the window is gone. */
    void WritePending() { m_keeper.WritePending(); }
    void WaitForDisk() { m_keeper.WaitForDisk(); }
    void FileOpened(const QString& path);
    void FileSaved(const QString& path);
    /** Opens a copy of unsaved work, as Open would, and makes it this window's own. */
    void Reopen();

private:
    struct HeldCopy {
        CRecoveryCopy copy;
        std::shared_ptr<QLockFile> lock;
    };
    /** The copy to reopen, with its lock; none when cancelled or none is left. */
    std::optional<HeldCopy> ChooseCopy();
    /** One line of the list of copies: the file's name, its satellites, its last change. */
    static QString Describe(const CRecoveryCopy& copy);

    CListWindow& m_window;
    const CUndoRecorder& m_undo;
    QString m_strOriginalPath;
    bool m_bOpenedFromCopy = false;
    CUnsavedWorkKeeper m_keeper;
};
