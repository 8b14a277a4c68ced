// The list check's engine: runs the rules of the table and orders what they
// find; the rules themselves are in listcheckrules.cpp.

#include "listcheck.h"

#include "placeholders.h"

#include <QCoreApplication>

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <optional>

namespace
{
constexpr std::array<const char*, 3> kSeverityNames{"error", "warning", "note"};
constexpr int kIndexBits = 16;
constexpr std::ptrdiff_t kFewEntries = 16; // compared each with each; more are sorted
constexpr std::size_t kBucketsAnEntry = 4; // more symbol rates than this are not counted out

/** An entry as its symbol rate, polarity byte and frequency above its index. */
std::uint64_t Packed(const TransponderEntry& entry, std::uint64_t index)
{
    return std::uint64_t(entry.symbolRate) << 40 |
           std::uint64_t(std::uint8_t(entry.polarity)) << 32 |
           std::uint64_t(entry.frequency) << kIndexBits | index;
}

/**
 * Puts the entries in the order of their symbol rate, with one counting
 * pass, each as symbol rate, polarity byte and frequency above its index;
 * those of one symbol rate stay in list order. ends receives where each
 * symbol rate's entries end. Only entries of one symbol rate can repeat
 * each other, and a list's symbol rates are many, so each is a few entries.
 */
void BucketBySymbolRate(const CTransponderList& list, std::vector<std::uint64_t>& bucketed,
                        std::vector<std::uint32_t>& ends)
{
    ends.clear();
    const std::size_t count = std::size_t(list.GetCount());
    // Kept at its size: a list checks after one of its own size, and what
    // it held is written over before it is read.
    if (bucketed.size() < count)
        bucketed.resize(count);
    if (count == 0)
        return;
    // How many entries each symbol rate has, counted in the pass that finds
    // their range; all 0 again before this returns.
    thread_local std::vector<std::uint32_t> counts(std::size_t(0xFFFF) + 1, 0);
    int lowest = 0xFFFF;
    int highest = 0;
    for (const TransponderEntry& entry : list) {
        lowest = std::min<int>(lowest, entry.symbolRate);
        highest = std::max<int>(highest, entry.symbolRate);
        ++counts[entry.symbolRate];
    }
    // A short list of far-apart symbol rates is sorted whole instead: one
    // bucket, ending at the end.
    if (std::size_t(highest - lowest) > count * kBucketsAnEntry) {
        std::uint64_t index = 0;
        for (const TransponderEntry& entry : list) {
            counts[entry.symbolRate] = 0;
            bucketed[index] = Packed(entry, index);
            ++index;
        }
        ends.push_back(std::uint32_t(count));
        return;
    }
    ends.resize(std::size_t(highest - lowest + 2));
    ends[0] = 0;
    for (int rate = lowest; rate <= highest; ++rate) {
        const std::size_t i = std::size_t(rate - lowest);
        ends[i + 1] = ends[i] + counts[std::size_t(rate)];
        counts[std::size_t(rate)] = 0;
    }
    std::uint64_t index = 0;
    for (const TransponderEntry& entry : list)
        bucketed[ends[std::size_t(entry.symbolRate - lowest)]++] = Packed(entry, index++);
    ends.pop_back(); // each now holds where its bucket ends
}

int IndexOfEntry(std::uint64_t value)
{
    return int(value & 0xFFFF);
}

// A few entries of one symbol rate, in list order: each against those before it.
void FindRepeatsAmongFew(const std::uint64_t* begin, const std::uint64_t* end, int nearbyMHz,
                         CheckContext::Repeats& repeats)
{
    // Polarity above frequency, the symbol rate being one: entries of one
    // polarity within nearbyMHz are that close as numbers too, so one
    // comparison passes over most pairs.
    const std::uint32_t nearby = std::uint32_t(std::max(0, nearbyMHz));
    std::array<std::uint32_t, kFewEntries> keys;
    const std::size_t count = std::size_t(end - begin);
    for (std::size_t i = 0; i < count; ++i)
        keys[i] = std::uint32_t(begin[i] >> kIndexBits);
    // Mostly none is close to another: sorted, each is then closest to its
    // neighbours, and a look at those tells. The sort is written out: for a
    // handful of keys std::sort's set-up costs more than the sorting (lint
    // of the largest list ran 6 % slower with it).
    std::array<std::uint32_t, kFewEntries> sorted = keys;
    for (std::size_t i = 1; i < count; ++i) {
        const std::uint32_t key = sorted[i];
        std::size_t j = i;
        for (; j > 0 && sorted[j - 1] > key; --j)
            sorted[j] = sorted[j - 1];
        sorted[j] = key;
    }
    bool anyClose = false;
    for (std::size_t i = 1; i < count; ++i)
        anyClose |= sorted[i] - sorted[i - 1] <= nearby;
    if (!anyClose)
        return;
    for (std::size_t later = 1; later < count; ++later) {
        const std::uint32_t key = keys[later];
        int same = -1;
        int nearest = -1;
        int apart = 0;
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            const std::uint32_t other = keys[earlier];
            if (key - other + nearby > 2 * nearby || (key ^ other) >> 16 != 0)
                continue; // far apart, or another polarity byte
            const int distance = std::abs(int(other & 0xFFFF) - int(key & 0xFFFF));
            if (distance == 0) {
                if (same < 0)
                    same = IndexOfEntry(begin[earlier]);
            } else if (nearest < 0) {
                nearest = IndexOfEntry(begin[earlier]);
                apart = distance;
            }
        }
        if (same >= 0)
            repeats.same.push_back({IndexOfEntry(begin[later]), same, 0});
        if (nearest >= 0)
            repeats.nearby.push_back({IndexOfEntry(begin[later]), nearest, apart});
    }
}

/** Equal entries, together in the sorted order. */
struct Run {
    std::uint64_t key = 0;
    std::uint32_t start = 0;
    int first = 0;    // the first of them in the list
    int nearest = -1; // the first entry of the earliest run close by
    int apart = 0;
};

// Many entries of one symbol rate, sorted.
void FindRepeatsSorted(const std::uint64_t* sortedBegin, const std::uint64_t* sortedEnd,
                       int nearbyMHz, CheckContext::Repeats& repeats)
{
    const std::size_t size = std::size_t(sortedEnd - sortedBegin);
    const std::uint64_t* sorted = sortedBegin;
    const auto index = [](std::uint64_t value) { return int(value & 0xFFFF); };
    const auto frequency = [](std::uint64_t key) { return int(key & 0xFFFF); };
    const auto group = [](std::uint64_t key) { return key >> 16; };
    // Runs of equal entries, each led by the first of them in the list; the
    // runs of one polarity follow each other by frequency, one MHz apart at
    // least, so a run can be close only to the two before it and the two
    // after it: a run three back is done with.
    constexpr std::size_t kWindow = 3;
    std::array<Run, kWindow> window{}; // a ring: the newest run last
    std::size_t oldest = 0;
    std::size_t held = 0;
    const auto at = [&](std::size_t k) -> Run& { return window[(oldest + k) % kWindow]; };
    const auto finish = [&](const Run& run, std::size_t end) {
        if (run.nearest < 0)
            return;
        for (std::size_t i = run.start; i < end; ++i) {
            if (index(sorted[i]) > run.nearest)
                repeats.nearby.push_back({index(sorted[i]), run.nearest, run.apart});
        }
    };
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint64_t key = sorted[i] >> kIndexBits;
        if (held > 0 && at(held - 1).key == key) {
            repeats.same.push_back({index(sorted[i]), at(held - 1).first, 0});
            continue;
        }
        if (held == kWindow) {
            finish(at(0), at(1).start);
            oldest = (oldest + 1) % kWindow;
            --held;
        }
        Run& run = at(held);
        run = {key, std::uint32_t(i), index(sorted[i]), -1, 0};
        for (std::size_t back = held; back-- > 0;) {
            Run& other = at(back);
            const int distance = frequency(key) - frequency(other.key);
            if (group(other.key) != group(key) || distance > nearbyMHz)
                break;
            if (run.nearest < 0 || other.first < run.nearest)
                run.nearest = other.first, run.apart = distance;
            if (other.nearest < 0 || run.first < other.nearest)
                other.nearest = run.first, other.apart = distance;
        }
        ++held;
    }
    for (std::size_t k = 0; k < held; ++k)
        finish(at(k), k + 1 < held ? at(k + 1).start : size);
}

} // namespace

CheckContext CheckContext::Part(std::size_t begin, std::size_t end) const
{
    CheckContext part;
    part.satellites.assign(satellites.begin() + std::ptrdiff_t(begin),
                           satellites.begin() + std::ptrdiff_t(end));
    part.site = site;
    return part;
}

const CheckContext::Repeats& CheckContext::RepeatsOf(int satellite, int nearbyMHz) const
{
    if (m_repeats.size() != satellites.size())
        m_repeats.assign(satellites.size(), std::nullopt);
    std::optional<Repeats>& repeats = m_repeats[std::size_t(satellite)];
    if (repeats)
        return *repeats;
    repeats.emplace();
    const CTransponderList* list = satellites[std::size_t(satellite)].transponders;
    if (!list || list->GetCount() < 2)
        return *repeats;
    // Each thread keeps its own, so that checks beside each other share nothing.
    thread_local std::vector<std::uint64_t> scratch;
    thread_local std::vector<std::uint32_t> bucketEnds;
    BucketBySymbolRate(*list, scratch, bucketEnds);
    std::uint32_t bucketBegin = 0;
    for (const std::uint32_t bucketEnd : bucketEnds) {
        std::uint64_t* begin = scratch.data() + bucketBegin;
        std::uint64_t* end = scratch.data() + bucketEnd;
        bucketBegin = bucketEnd;
        if (end - begin < 2)
            continue;
        // A bucket of symbol rates far apart (the list sorted whole) is sorted however short.
        if (end - begin <= kFewEntries && bucketEnds.size() > 1) {
            FindRepeatsAmongFew(begin, end, nearbyMHz, *repeats);
            continue;
        }
        std::sort(begin, end);
        FindRepeatsSorted(begin, end, nearbyMHz, *repeats);
    }
    const auto inListOrder = [](const Repeat& a, const Repeat& b) {
        return a.transponder < b.transponder;
    };
    std::sort(repeats->same.begin(), repeats->same.end(), inListOrder);
    std::sort(repeats->nearby.begin(), repeats->nearby.end(), inListOrder);
    return *repeats;
}

const char* SeverityName(Severity severity)
{
    return kSeverityNames[std::size_t(severity)];
}

std::optional<Severity> SeverityNamed(const QString& name)
{
    for (std::size_t i = 0; i < kSeverityNames.size(); ++i) {
        if (name == QLatin1StringView(kSeverityNames[i]))
            return Severity(i);
    }
    return std::nullopt;
}

int RuleIndex(const QString& name)
{
    const std::vector<CheckRule>& rules = CheckRules();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (name == QLatin1StringView(rules[i].name))
            return int(i);
    }
    return -1;
}

// The threads that share out a check, named rather than anonymous: the
// check of a list being read holds them.
namespace CheckThreads
{

/** Satellites of a list from begin on, checked by the rules that look at one satellite each. */
struct Chunk {
    std::size_t begin = 0;
    CheckContext part; // the satellites, as a list of their own
    std::vector<Finding> findings;
};

bool LooksAtOneSatellite(const CheckRule& rule)
{
    return rule.scope == RuleScope::Transponders || rule.scope == RuleScope::Satellite;
}

/**
 * Runs the rules that look at one satellite over the chunk and numbers what
 * they find as in the whole list.
 */
bool CheckChunk(Chunk& chunk, const std::function<bool()>& goOn)
{
    const std::vector<CheckRule>& rules = CheckRules();
    for (std::size_t rule = 0; rule < rules.size(); ++rule) {
        if (!LooksAtOneSatellite(rules[rule]))
            continue;
        if (!goOn())
            return false;
        rules[rule].check(chunk.part, int(rule), chunk.findings);
    }
    for (Finding& finding : chunk.findings)
        finding.satellite += int(chunk.begin);
    return true;
}

/** Runs the rules that look at pairs of satellites or at the list as a whole, over the whole list.
 */
bool CheckPairs(const CheckContext& context, std::vector<Finding>& findings,
                const std::function<bool()>& goOn)
{
    const std::vector<CheckRule>& rules = CheckRules();
    for (std::size_t rule = 0; rule < rules.size(); ++rule) {
        if (LooksAtOneSatellite(rules[rule]))
            continue;
        if (!goOn())
            return false;
        rules[rule].check(context, int(rule), findings);
    }
    return true;
}

void InListOrder(std::vector<Finding>& findings)
{
    // Each rule adds in list order; the rules' order stays among equal places.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        if (a.satellite != b.satellite)
            return a.satellite < b.satellite;
        if (a.transponder != b.transponder)
            return a.transponder < b.transponder;
        return a.rule < b.rule;
    });
}

/**
 * Checks chunks on the threads of Qt's pool as they are added, in list
 * order: the machine's own pool, or one of threads - 1 threads when the
 * sharing names a count (one thread: the caller's alone). The caller's
 * thread checks those no thread has taken yet while it waits for them. A
 * deque, so that a chunk stays where it is while it is checked and more are
 * added.
 */
class ChunkCheckers
{
public:
    explicit ChunkCheckers(unsigned threads)
    {
        if (threads > 1)
            m_pool.emplace().setMaxThreadCount(int(threads - 1));
        m_bInline = threads == 1;
    }
    ~ChunkCheckers()
    {
        for (QFuture<void>& future : m_futures)
            future.cancel();
        for (QFuture<void>& future : m_futures)
            future.waitForFinished();
    }
    ChunkCheckers(const ChunkCheckers&) = delete;
    ChunkCheckers& operator=(const ChunkCheckers&) = delete;

    void Add(Chunk chunk)
    {
        Chunk* added = &m_chunks.emplace_back(std::move(chunk));
        if (m_bInline)
            return;
        QThreadPool* pool = m_pool ? &*m_pool : QThreadPool::globalInstance();
        m_futures.push_back(QtConcurrent::run(pool, [added](QPromise<void>& promise) {
            CheckChunk(*added, [&promise] { return !promise.isCanceled(); });
        }));
    }
    /** Waits until every chunk is checked; false when goOn said to stop. */
    bool WorkHere(const CheckGoOn& goOn)
    {
        if (m_bInline) {
            for (Chunk& chunk : m_chunks) {
                if (!CheckChunk(chunk, [&] { return GoOnHere(goOn); }))
                    return false;
            }
            return true;
        }
        for (QFuture<void>& future : m_futures) {
            if (!GoOnHere(goOn))
                return false;
            future.waitForFinished();
            if (future.isCanceled())
                return false;
        }
        return true;
    }
    bool GoOnHere(const CheckGoOn& goOn)
    {
        if (!m_bStopped && goOn && !goOn()) {
            m_bStopped = true;
            for (QFuture<void>& future : m_futures)
                future.cancel();
        }
        return !m_bStopped;
    }
    /** Every chunk; only once WorkHere has returned true. */
    std::deque<Chunk>& All() { return m_chunks; }

private:
    std::deque<Chunk> m_chunks;
    std::vector<QFuture<void>> m_futures; // one a chunk
    std::optional<QThreadPool> m_pool;
    bool m_bInline = false;
    bool m_bStopped = false;
};

/** The findings of the pairs and of every chunk, in list order. */
std::vector<Finding> Gathered(std::vector<Finding> findings, std::deque<Chunk>& chunks)
{
    std::size_t count = findings.size();
    for (const Chunk& chunk : chunks)
        count += chunk.findings.size();
    findings.reserve(count);
    for (Chunk& chunk : chunks)
        std::move(chunk.findings.begin(), chunk.findings.end(), std::back_inserter(findings));
    InListOrder(findings);
    return findings;
}

std::vector<Chunk> ChunksOf(const CheckContext& context, std::size_t chunkEntries)
{
    std::vector<Chunk> chunks;
    std::size_t begin = 0;
    std::size_t entries = 0;
    for (std::size_t s = 0; s < context.satellites.size(); ++s) {
        const CTransponderList* list = context.satellites[s].transponders;
        entries += list ? std::size_t(list->GetCount()) : 0;
        if (entries >= chunkEntries || s + 1 == context.satellites.size()) {
            chunks.push_back({begin, context.Part(begin, s + 1), {}});
            begin = s + 1;
            entries = 0;
        }
    }
    return chunks;
}

} // namespace CheckThreads

using namespace CheckThreads;

std::optional<std::vector<Finding>> CheckList(const CheckContext& context, const CheckGoOn& goOn,
                                              const CheckSharing& sharing)
{
    const std::vector<CheckRule>& rules = CheckRules();
    std::vector<Chunk> chunks = ChunksOf(context, sharing.chunkEntries);
    std::vector<Finding> findings;
    if (chunks.size() < 2) {
        for (std::size_t rule = 0; rule < rules.size(); ++rule) {
            if (goOn && !goOn())
                return std::nullopt;
            rules[rule].check(context, int(rule), findings);
        }
        InListOrder(findings);
        return findings;
    }

    ChunkCheckers checkers(sharing.threads);
    for (Chunk& chunk : chunks)
        checkers.Add(std::move(chunk));
    if (!CheckPairs(context, findings, [&] { return checkers.GoOnHere(goOn); }) ||
        !checkers.WorkHere(goOn))
        return std::nullopt;
    return Gathered(std::move(findings), checkers.All());
}

struct ListCheckAsRead::Shared {
    explicit Shared(unsigned threads) : checkers(threads) {}
    CheckSharing sharing;
    CheckContext context;
    Chunk open;                  // the run of satellites being added to
    std::size_t openEntries = 0; // and its transponders
    ChunkCheckers checkers;
};

ListCheckAsRead::ListCheckAsRead(std::optional<JobSite> site, const CheckSharing& sharing)
    : m_shared(std::make_unique<Shared>(sharing.threads))
{
    m_shared->sharing = sharing;
    m_shared->context.site = site;
    m_shared->open.part.site = std::move(site);
}

ListCheckAsRead::~ListCheckAsRead() = default;

void ListCheckAsRead::Add(const CheckedSatellite& satellite)
{
    Shared& shared = *m_shared;
    shared.context.satellites.push_back(satellite);
    shared.open.part.satellites.push_back(satellite);
    shared.openEntries +=
        satellite.transponders ? std::size_t(satellite.transponders->GetCount()) : 0;
    if (shared.openEntries >= shared.sharing.chunkEntries)
        CloseRun();
}

void ListCheckAsRead::CloseRun()
{
    Shared& shared = *m_shared;
    if (shared.open.part.satellites.empty())
        return;
    const std::size_t next = shared.open.begin + shared.open.part.satellites.size();
    shared.checkers.Add(std::move(shared.open));
    shared.open = Chunk{};
    shared.open.begin = next;
    shared.open.part.site = shared.context.site;
    shared.openEntries = 0;
}

const CheckContext& ListCheckAsRead::Context() const
{
    return m_shared->context;
}

std::vector<Finding> ListCheckAsRead::Finish()
{
    Shared& shared = *m_shared;
    CloseRun();
    std::vector<Finding> findings;
    CheckPairs(shared.context, findings, [] { return true; });
    shared.checkers.WorkHere({});
    return Gathered(std::move(findings), shared.checkers.All());
}

QString FindingMessage(const Finding& finding)
{
    QString message = finding.plural >= 0 ? QCoreApplication::translate("ListCheck", finding.text,
                                                                        nullptr, finding.plural)
                                          : QCoreApplication::translate("ListCheck", finding.text);
    QStringList values;
    for (int i = 0; i < finding.numberCount; ++i)
        values.append(QString::number(finding.numbers[std::size_t(i)]));
    values += finding.words;
    return FillPlaceholders(message, values);
}
