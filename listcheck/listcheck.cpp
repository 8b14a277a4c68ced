// The list check's engine: runs the rules of the table and orders what they
// find; the rules themselves are in listcheckrules.cpp.

#include "listcheck.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr std::array<const char*, 3> kSeverityNames{"error", "warning", "note"};
constexpr int kIndexBits = 16;
constexpr int kSmallBucket = 16; // sorted by insertion; larger ones by std::sort

/**
 * Sorts the entries by symbol rate with one counting pass, then each symbol
 * rate's few entries by the rest of the key. A full sort of 65,535 entries
 * costs several passes over more than the processor's cache holds.
 */
void SortEntries(const CTransponderList& list, std::vector<std::uint64_t>& sorted)
{
    sorted.clear();
    if (list.IsEmpty())
        return;
    int lowest = 0xFFFF;
    int highest = 0;
    for (const TransponderEntry& entry : list) {
        lowest = std::min<int>(lowest, entry.symbolRate);
        highest = std::max<int>(highest, entry.symbolRate);
    }
    std::vector<std::uint32_t> starts(std::size_t(highest - lowest + 2), 0);
    for (const TransponderEntry& entry : list)
        ++starts[std::size_t(entry.symbolRate - lowest + 1)];
    for (std::size_t i = 1; i < starts.size(); ++i)
        starts[i] += starts[i - 1];
    sorted.resize(std::size_t(list.GetCount()));
    std::uint64_t index = 0;
    for (const TransponderEntry& entry : list)
        sorted[starts[std::size_t(entry.symbolRate - lowest)]++] =
            std::uint64_t(entry.symbolRate) << 40 |
            std::uint64_t(std::uint8_t(entry.polarity)) << 32 |
            std::uint64_t(entry.frequency) << kIndexBits | index++;
    // starts[b] is now where bucket b ends.
    std::uint32_t begin = 0;
    for (std::size_t bucket = 0; bucket + 1 < starts.size(); ++bucket) {
        const std::uint32_t end = starts[bucket];
        if (end - begin > kSmallBucket) {
            std::sort(sorted.begin() + begin, sorted.begin() + end);
        } else {
            for (std::uint32_t i = begin + 1; i < end; ++i) {
                const std::uint64_t value = sorted[i];
                std::uint32_t j = i;
                for (; j > begin && sorted[j - 1] > value; --j)
                    sorted[j] = sorted[j - 1];
                sorted[j] = value;
            }
        }
        begin = end;
    }
}

} // namespace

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
    std::vector<std::uint64_t>& sorted = m_scratch;
    SortEntries(*list, sorted);
    const auto index = [](std::uint64_t value) { return int(value & 0xFFFF); };
    const auto frequency = [](std::uint64_t key) { return int(key & 0xFFFF); };
    const auto group = [](std::uint64_t key) { return key >> 16; };
    // Runs of equal entries, each led by the first of them in the list; the
    // runs of one symbol rate and polarity follow each other by frequency,
    // one MHz apart at least, so a run can be close only to the two before
    // it and the two after it: a run three back is done with.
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
                repeats->nearby.push_back({index(sorted[i]), run.nearest, run.apart});
        }
    };
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const std::uint64_t key = sorted[i] >> kIndexBits;
        if (held > 0 && at(held - 1).key == key) {
            repeats->same.push_back({index(sorted[i]), at(held - 1).first, 0});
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
        finish(at(k), k + 1 < held ? at(k + 1).start : sorted.size());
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

std::optional<std::vector<Finding>> CheckList(const CheckContext& context, const CheckGoOn& goOn)
{
    const std::vector<CheckRule>& rules = CheckRules();
    std::vector<Finding> findings;
    for (std::size_t rule = 0; rule < rules.size(); ++rule) {
        if (goOn && !goOn())
            return std::nullopt;
        rules[rule].check(context, int(rule), findings);
    }
    // Each rule adds in list order; the rules' order stays among equal places.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.satellite != b.satellite ? a.satellite < b.satellite
                                          : a.transponder < b.transponder;
    });
    return findings;
}

QString FindingMessage(const Finding& finding)
{
    QString message = finding.plural >= 0 ? QCoreApplication::translate("ListCheck", finding.text,
                                                                        nullptr, finding.plural)
                                          : QCoreApplication::translate("ListCheck", finding.text);
    for (int i = 0; i < finding.numberCount; ++i)
        message = message.arg(finding.numbers[std::size_t(i)]);
    for (const QString& word : finding.words)
        message = message.arg(word);
    return message;
}
