#include "comparisontask.h"

#include "headercells.h"
#include "listcomparison.h"

#include <QtConcurrent/QtConcurrentRun>

#include <array>
#include <new>

namespace
{

// Progress goes to the window in steps of a thousandth, each phase taking its
// share by what it costs on a long report.
constexpr qint64 kSteps = 1000;
// Indexed by Phase; the shares must add up to kSteps.
constexpr std::array<qint64, 3> kPhaseSteps{100, 300, 600};

// The rows as Save would write them.
std::vector<ComparedSatellite> SavedForm(const ListSnapshot& rows)
{
    // Cells are packed into a header and read back, so what the file format cannot keep does not
    // show as a difference. The result points into rows, which must outlive it.
    std::vector<ComparedSatellite> satellites;
    satellites.reserve(std::size_t(rows.SatelliteCount()));
    for (int row = 0; row < rows.SatelliteCount(); ++row) {
        std::array<std::uint8_t, MeterLayout::kSatelliteHeaderSize> header{};
        PackSatelliteRecord(BuildSatelliteRecord(rows.Cells(row)), header.data());
        satellites.push_back({CellsFromHeader(header.data()), &rows.List(row)});
    }
    return satellites;
}

} // namespace

CComparisonTask::CComparisonTask(Lists lists, const MeterFileBounds& bounds,
                                 std::unique_ptr<CProgressReport> progress, Done done,
                                 QObject* parent)
    : QObject(parent), m_lists(std::move(lists)), m_bounds(bounds), m_progress(std::move(progress)),
      m_done(std::move(done))
{
    connect(&m_watcher, &QFutureWatcher<Result>::finished, this, &CComparisonTask::OnFinished);
    m_future = QtConcurrent::run([this](QPromise<Result>& promise) {
        Result result;
        try {
            result = Work(promise);
        } catch (const std::bad_alloc&) {
            result = {};
            result.status = LoadStatus::TooLarge;
        }
        m_lists = {}; // the snapshot's lists go as soon as the work is done
        promise.addResult(std::move(result));
    });
    m_watcher.setFuture(m_future);
}

CComparisonTask::~CComparisonTask()
{
    // The worker uses this object's members, and a std::thread may not be destroyed while
    // joinable.
    Stop();
}

void CComparisonTask::Stop()
{
    if (!m_bEnded) {
        m_future.cancel();
        m_future.waitForFinished();
    }
    m_bEnded = true;
    if (!m_bInUpdate) // else the update in progress lets it go
        m_progress.reset();
}

CComparisonTask::Result CComparisonTask::Work(QPromise<Result>& promise)
{
    Result result;
    MeterData data;
    result.status = LoadMeterFile(
        m_lists.path, data,
        [&](qint64 done, qint64 total) { return Reached(promise, kLoad, done, total); }, m_bounds);
    if (result.status != LoadStatus::Loaded)
        return result;
    if (data.error) {
        result.error = data.error;
        return result;
    }
    const std::vector<ComparedSatellite> before = ComparedSatellites(data.satellites);
    const std::vector<ComparedSatellite> after = SavedForm(m_lists.rows);
    const std::optional<ListComparison> comparison =
        CompareLists(before, after, [&](qint64 done, qint64 total) {
            return Reached(promise, kCompare, done, total);
        });
    result.status = LoadStatus::Cancelled;
    if (!comparison)
        return result;
    auto report = std::make_shared<CReportLines>();
    const qint64 lines = DescribedLineCount(*comparison);
    qint64 written = 0;
    const auto keep = [&](const QString& line) {
        report->Append(line);
        return Reached(promise, kDescribe, ++written, lines);
    };
    if (!DescribeComparison(*comparison, before, after, m_lists.path, m_lists.screenName, keep))
        return result;
    result.status = LoadStatus::Loaded;
    result.report = std::move(report);
    return result;
}

bool CComparisonTask::Reached(QPromise<Result>& promise, Phase phase, qint64 done, qint64 total)
{
    if (promise.isCanceled())
        return false;
    qint64 step = 0;
    for (int earlier = 0; earlier < phase; ++earlier)
        step += kPhaseSteps[std::size_t(earlier)];
    if (total > 0)
        step += std::min(done, total) * kPhaseSteps[std::size_t(phase)] / total;
    if (step != m_lastStep) {
        m_lastStep = step;
        // Every step, rather than through the promise: Qt 6.4 passes on at
        // most 25 of a promise's progress values a second, and drops the rest.
        QMetaObject::invokeMethod(
            this, [this, step] { OnProgress(step); }, Qt::QueuedConnection);
    }
    return true;
}

void CComparisonTask::OnProgress(qint64 step)
{
    // A progress window runs the events while it updates: a step or the end
    // that comes in then waits for the update to return.
    if (m_bEnded || m_bInUpdate || !m_progress)
        return;
    const std::shared_ptr<CProgressReport> progress = m_progress;
    m_bInUpdate = true;
    const bool goOn = progress->Update(step, kSteps);
    m_bInUpdate = false;
    if (!goOn || m_bEnded) {
        m_future.cancel();
        m_progress.reset();
    }
    if (m_bFinishDeferred)
        OnFinished();
}

void CComparisonTask::OnFinished()
{
    if (m_bEnded)
        return;
    if (m_bInUpdate) {
        m_bFinishDeferred = true;
        return;
    }
    m_bFinishDeferred = false;
    m_bEnded = true;
    m_progress.reset();
    if (m_future.isCanceled() || m_future.resultCount() == 0)
        return;
    Result result = m_future.takeResult();
    m_future = {}; // takeResult leaves a future that must not be waited for
    m_done(std::move(result));
}
