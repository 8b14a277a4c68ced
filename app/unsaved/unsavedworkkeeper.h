#pragma once

#include "listsnapshot.h"
#include "recoverycopy.h"

#include <QDateTime>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QLockFile;

/**
 * Keeps one window's unsaved work in a copy of its own (see CRecoveryCopy).
 * The window's thread only takes a snapshot of the rows; the copy is written
 * and removed on a thread of its own, one job after the other, so a slow or
 * stalled disk never stops the window. The copy's lock is held until its
 * last job is done, so no other window takes a copy that is still being
 * written.
 */
class CUnsavedWorkKeeper : public QObject
{
    Q_OBJECT

public:
    /** What a copy holds: the rows and the file they came from. */
    struct Contents {
        ListSnapshot rows;
        QString originalPath;
    };
    explicit CUnsavedWorkKeeper(std::function<Contents()> snapshot, QObject* parent = nullptr);
    ~CUnsavedWorkKeeper() override;

    /** The list changed; unsaved says whether it still differs from its file. */
    void ListChanged(bool unsaved);
    /** Starts writing what the copy lacks now, rather than when the timer runs out. */
    void WritePending();
    /** The window's list is replaced: the copy is written and kept, no longer the window's. */
    void LetGo();
    /** A reopened copy, whose lock the window took, becomes the window's own. */
    void Adopt(const CRecoveryCopy& copy, std::shared_ptr<QLockFile> lock);
    /** The list was saved: the window's copy goes. */
    void Discard();
    /** Waits until every write and removal asked for so far is done. */
    void WaitForDisk();

private:
    struct CopyJobs;
    void Enqueue(std::function<void()> job);

    std::function<Contents()> m_snapshot;
    QTimer m_timer;
    QThreadPool m_disk;               // one thread: the jobs run in the order given
    std::shared_ptr<CopyJobs> m_jobs; // the window's own copy; null until it needs one
    bool m_bPending = false;          // changes that no write has taken yet
    QDateTime m_lastChange;
};
