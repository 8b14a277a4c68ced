#pragma once

#include "listsnapshot.h"
#include "meterfileload.h"
#include "progressreport.h"
#include "reportlines.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

/**
 * Compare with File's work on a thread of Qt's pool: it reads the file, compares
 * it (before) with a snapshot of the window's rows (after) and keeps the
 * report compactly, so the window goes on answering. Its progress shows on the
 * window's thread; Cancel there, or Stop, ends the work at once, since every
 * long loop of it asks whether to go on.
 */
class CComparisonTask : public QObject
{
    Q_OBJECT

public:
    struct Result {
        LoadStatus status = LoadStatus::Cancelled;
        std::optional<MeterReadError> error; // the file broke off: nothing was compared
        std::shared_ptr<const CReportLines> report;
    };
    /** What is compared: the file at path with rows, which the report names screenName. */
    struct Lists {
        QString path;
        ListSnapshot rows;
        QString screenName;
    };
    using Done = std::function<void(Result)>;

    /** Starts the work; done is called on this object's thread unless it is cancelled. */
    CComparisonTask(Lists lists, const MeterFileBounds& bounds,
                    std::unique_ptr<CProgressReport> progress, Done done, QObject* parent);
    ~CComparisonTask() override;

    bool Running() const { return !m_bEnded; }
    /** Ends the work and waits for it; done is not called. */
    void Stop();

private:
    enum Phase { kLoad, kCompare, kDescribe, kPhaseCount };
    Result Work(QPromise<Result>& promise);
    /** On the work's thread: passes progress on; false once the work is to stop. */
    bool Reached(QPromise<Result>& promise, Phase phase, qint64 done, qint64 total);
    void OnProgress(qint64 step);
    void OnFinished();

    Lists m_lists;
    const MeterFileBounds m_bounds;
    std::shared_ptr<CProgressReport> m_progress;
    Done m_done;
    qint64 m_lastStep = -1; // the work's own
    bool m_bInUpdate = false;
    bool m_bFinishDeferred = false;
    bool m_bEnded = false;
    QFuture<Result> m_future;
    QFutureWatcher<Result> m_watcher;
};
