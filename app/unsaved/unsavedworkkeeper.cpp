#include "unsavedworkkeeper.h"

#include "meterwriter.h"

#include <QLockFile>
#include <QtConcurrent/QtConcurrentRun>

#include <mutex>

namespace
{
// A copy is written at most this often while changes go on.
constexpr int kIntervalMs = 2000;
} // namespace

/** One copy, shared by the window and the jobs that write or remove it. */
struct CUnsavedWorkKeeper::CopyJobs {
    CopyJobs(const CRecoveryCopy& copy, std::shared_ptr<QLockFile> lock)
        : copy(copy), lock(std::move(lock))
    {
    }
    CRecoveryCopy copy;
    std::shared_ptr<QLockFile> lock; // let go with the last job

    std::mutex mutex;
    // The newest contents not yet written: a write takes whatever is newest
    // when it starts, so writes never queue up behind a slow disk.
    std::optional<Contents> next;
    QDateTime nextChange;
};

CUnsavedWorkKeeper::CUnsavedWorkKeeper(std::function<Contents()> snapshot, QObject* parent)
    : QObject(parent), m_snapshot(std::move(snapshot))
{
    m_disk.setMaxThreadCount(1);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CUnsavedWorkKeeper::WritePending);
}

CUnsavedWorkKeeper::~CUnsavedWorkKeeper()
{
    m_jobs.reset();
    m_disk.waitForDone();
}

void CUnsavedWorkKeeper::ListChanged(bool unsaved)
{
    if (!unsaved) {
        Discard();
        return;
    }
    m_bPending = true;
    m_lastChange = QDateTime::currentDateTime();
    if (!m_timer.isActive())
        m_timer.start(kIntervalMs);
}

void CUnsavedWorkKeeper::Enqueue(std::function<void()> job)
{
    // Nothing waits for one job: WaitForDisk waits for them all.
    (void)QtConcurrent::run(&m_disk, std::move(job));
}

void CUnsavedWorkKeeper::WritePending()
{
    m_timer.stop();
    if (!m_bPending)
        return;
    if (!m_jobs) {
        CRecoveryCopy copy = CRecoveryCopy::CreateNew();
        std::shared_ptr<QLockFile> lock = copy.TryLock();
        if (!lock)
            return; // no folder to keep copies in: the changes stay pending
        m_jobs = std::make_shared<CopyJobs>(copy, std::move(lock));
    }
    m_bPending = false;
    Contents contents = m_snapshot();
    bool queued = false;
    {
        const std::lock_guard<std::mutex> guard(m_jobs->mutex);
        queued = m_jobs->next.has_value();
        m_jobs->next = std::move(contents);
        m_jobs->nextChange = m_lastChange;
    }
    if (queued)
        return; // the write already queued takes these contents
    Enqueue([jobs = m_jobs] {
        std::optional<Contents> contents;
        QDateTime changed;
        {
            const std::lock_guard<std::mutex> guard(jobs->mutex);
            contents.swap(jobs->next);
            changed = jobs->nextChange;
        }
        if (!contents)
            return;
        jobs->copy.Write(contents->originalPath, contents->rows.SatelliteCount(), changed,
                         [&](MeterWriter& writer) { return contents->rows.WriteTo(writer); });
    });
}

void CUnsavedWorkKeeper::LetGo()
{
    WritePending();
    m_bPending = false;
    m_jobs.reset();
}

void CUnsavedWorkKeeper::Adopt(const CRecoveryCopy& copy, std::shared_ptr<QLockFile> lock)
{
    LetGo();
    m_jobs = std::make_shared<CopyJobs>(copy, std::move(lock));
}

void CUnsavedWorkKeeper::Discard()
{
    m_timer.stop();
    m_bPending = false;
    if (!m_jobs)
        return;
    {
        const std::lock_guard<std::mutex> guard(m_jobs->mutex);
        m_jobs->next.reset();
    }
    Enqueue([jobs = std::move(m_jobs)] { jobs->copy.Remove(); });
    m_jobs.reset();
}

void CUnsavedWorkKeeper::WaitForDisk()
{
    m_disk.waitForDone();
}
