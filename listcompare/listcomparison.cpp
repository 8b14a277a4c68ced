#include "listcomparison.h"

#include "headercells.h"
#include "meterreader.h"
#include "orbitalposition.h"
#include "polarity.h"
#include "satjson.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>

using namespace GridColumns;

namespace
{

// How far ahead the walk through two transponder lists looks for the entry
// that brings them in step again.
constexpr int kResyncWindow = 8;
// What a satellite's changes are indented by under its line.
const QLatin1StringView kIndent("    ");

// Frequency, then polarity, then symbol rate, in one number.
std::uint64_t TransponderKey(const TransponderEntry& entry)
{
    return std::uint64_t(entry.frequency) << 24 |
           std::uint64_t(std::uint8_t(entry.polarity)) << 16 | entry.symbolRate;
}

QString TransponderText(const TransponderEntry& entry)
{
    const QString polarity = IsPlainPolarity(entry.polarity)
                                 ? QString(QLatin1Char(entry.polarity))
                                 //: A polarity the file holds as a byte other than H or V.
                                 : QCoreApplication::translate("ListComparison", "(byte %1)")
                                       .arg(std::uint8_t(entry.polarity));
    return QStringLiteral("%1 %2 %3")
        .arg(QString::number(entry.frequency), polarity, QString::number(entry.symbolRate));
}

void CompareTransponders(const CTransponderList* before, const CTransponderList* after,
                         MatchedSatellite& match)
{
    static const CTransponderList kNone;
    const CTransponderList& a = before ? *before : kNone;
    const CTransponderList& b = after ? *after : kNone;
    if (std::equal(a.begin(), a.end(), b.begin(), b.end()))
        return;
    // Walk both lists side by side, stepping over a few entries that came or
    // went to find the two in step again, so a long list with a few changes
    // costs one pass; only the entries left over are sorted and matched.
    const int na = a.GetCount();
    const int nb = b.GetCount();
    std::vector<TransponderEntry> gone;
    std::vector<TransponderEntry> come;
    int i = 0;
    int j = 0;
    while (i < na && j < nb) {
        if (a.GetAt(i) == b.GetAt(j)) {
            ++i;
            ++j;
            continue;
        }
        int skip = 1;
        for (; skip <= kResyncWindow; ++skip) {
            if (j + skip < nb && a.GetAt(i) == b.GetAt(j + skip)) {
                come.insert(come.end(), b.begin() + j, b.begin() + j + skip);
                j += skip;
                break;
            }
            if (i + skip < na && a.GetAt(i + skip) == b.GetAt(j)) {
                gone.insert(gone.end(), a.begin() + i, a.begin() + i + skip);
                i += skip;
                break;
            }
        }
        if (skip > kResyncWindow) {
            gone.push_back(a.GetAt(i++));
            come.push_back(b.GetAt(j++));
        }
    }
    gone.insert(gone.end(), a.begin() + i, a.end());
    come.insert(come.end(), b.begin() + j, b.end());
    const auto byKey = [](const TransponderEntry& x, const TransponderEntry& y) {
        return TransponderKey(x) < TransponderKey(y);
    };
    std::stable_sort(gone.begin(), gone.end(), byKey);
    std::stable_sort(come.begin(), come.end(), byKey);
    std::size_t g = 0;
    std::size_t c = 0;
    while (g < gone.size() || c < come.size()) {
        if (c == come.size() || (g < gone.size() && byKey(gone[g], come[c]))) {
            match.transpondersGone.push_back(gone[g++]);
        } else if (g == gone.size() || byKey(come[c], gone[g])) {
            match.transpondersCome.push_back(come[c++]);
        } else {
            ++g;
            ++c;
        }
    }
    match.reordered = match.transpondersGone.empty() && match.transpondersCome.empty();
}

// Marks the matches outside a longest run that keeps its order as moved.
void MarkMoved(std::vector<MatchedSatellite>& matched)
{
    std::sort(
        matched.begin(), matched.end(),
        [](const MatchedSatellite& x, const MatchedSatellite& y) { return x.before < y.before; });
    // Patience sorting: tails[k] is the match ending the best run of length k + 1.
    std::vector<int> tails;
    std::vector<int> previous(matched.size(), -1);
    for (int i = 0; i < int(matched.size()); ++i) {
        const auto at = std::lower_bound(
            tails.begin(), tails.end(), matched[std::size_t(i)].after,
            [&](int index, int after) { return matched[std::size_t(index)].after < after; });
        if (at != tails.begin())
            previous[std::size_t(i)] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    for (MatchedSatellite& match : matched)
        match.moved = true;
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[std::size_t(i)])
        matched[std::size_t(i)].moved = false;
}

// The head line of a satellite found in both lists, with %1 for its places
// and %2 for its name and position.
QString ChangedText(const MatchedSatellite& match)
{
    if (match.moved && match.Changed())
        //: %1 is the satellite's number in the list before, "->" and its number after; %2
        //: its name and position.
        return QCoreApplication::translate("ListComparison", "moved and changed: %1 %2");
    if (match.moved)
        //: %1 is the satellite's number in the list before, "->" and its number after; %2
        //: its name and position.
        return QCoreApplication::translate("ListComparison", "moved: %1 %2");
    //: %1 is the satellite's number in the list, %2 its name and position.
    return QCoreApplication::translate("ListComparison", "changed: %1 %2");
}

} // namespace

std::vector<ComparedSatellite> ComparedSatellites(const std::vector<SatelliteBlock>& blocks)
{
    std::vector<ComparedSatellite> satellites;
    satellites.reserve(blocks.size());
    for (const SatelliteBlock& block : blocks)
        satellites.push_back({CellsFromHeader(block.header.data()), &block.transponders});
    return satellites;
}

bool ListComparison::Same() const
{
    return removed.empty() && added.empty() &&
           std::none_of(matched.begin(), matched.end(), [](const MatchedSatellite& match) {
               return match.moved || match.Changed();
           });
}

std::optional<ListComparison> CompareLists(const std::vector<ComparedSatellite>& before,
                                           const std::vector<ComparedSatellite>& after,
                                           const ComparisonProgress& progress)
{
    // Progress counts the transponders compared; matching only asks whether to go on.
    qint64 total = 0;
    for (const auto* list : {&before, &after})
        for (const ComparedSatellite& satellite : *list)
            total += satellite.transponders ? satellite.transponders->GetCount() : 0;
    qint64 done = 0;
    const auto goOn = [&] { return !progress || progress(done, total); };

    ListComparison comparison;
    std::vector<bool> beforeTaken(before.size());
    std::vector<bool> afterTaken(after.size());
    const auto pair = [&](std::size_t i, std::size_t j) {
        beforeTaken[i] = afterTaken[j] = true;
        comparison.matched.push_back({int(i), int(j), false, {}, {}, {}, false});
    };

    std::unordered_map<int, std::vector<std::size_t>> afterAt;
    for (std::size_t j = 0; j < after.size(); ++j)
        afterAt[MeterPosition(after[j].cells)].push_back(j);
    // At one position the same name first, then the others in their order.
    for (const bool sameName : {true, false}) {
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (!goOn())
                return std::nullopt;
            if (beforeTaken[i])
                continue;
            const auto found = afterAt.find(MeterPosition(before[i].cells));
            if (found == afterAt.end())
                continue;
            for (std::size_t j : found->second) {
                if (!afterTaken[j] &&
                    (!sameName || after[j].cells[kSatName] == before[i].cells[kSatName])) {
                    pair(i, j);
                    break;
                }
            }
        }
    }
    // A satellite whose position was set right keeps its name.
    std::map<QString, std::vector<std::size_t>> afterNamed;
    for (std::size_t j = 0; j < after.size(); ++j)
        if (!afterTaken[j])
            afterNamed[after[j].cells[kSatName]].push_back(j);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!goOn())
            return std::nullopt;
        if (beforeTaken[i])
            continue;
        const auto found = afterNamed.find(before[i].cells[kSatName]);
        if (found == afterNamed.end())
            continue;
        for (std::size_t j : found->second) {
            if (!afterTaken[j]) {
                pair(i, j);
                break;
            }
        }
    }

    for (std::size_t i = 0; i < before.size(); ++i)
        if (!beforeTaken[i])
            comparison.removed.push_back(int(i));
    for (std::size_t j = 0; j < after.size(); ++j)
        if (!afterTaken[j])
            comparison.added.push_back(int(j));

    MarkMoved(comparison.matched);
    for (MatchedSatellite& match : comparison.matched) {
        const ComparedSatellite& a = before[std::size_t(match.before)];
        const ComparedSatellite& b = after[std::size_t(match.after)];
        for (int column = kSatName; column < kSatelliteColumnCount; ++column) {
            const QString& was = a.cells[std::size_t(column)];
            const QString& is = b.cells[std::size_t(column)];
            if (was != is)
                match.settings.push_back({SatJson::kCellKeys[std::size_t(column)], was, is});
        }
        CompareTransponders(a.transponders, b.transponders, match);
        for (const ComparedSatellite* satellite : {&a, &b})
            done += satellite->transponders ? satellite->transponders->GetCount() : 0;
        if (!goOn())
            return std::nullopt;
    }
    done = total;
    if (!goOn())
        return std::nullopt;
    return comparison;
}

ListComparison CompareLists(const std::vector<ComparedSatellite>& before,
                            const std::vector<ComparedSatellite>& after)
{
    return *CompareLists(before, after, {});
}

QStringList DescribeComparison(const ListComparison& comparison,
                               const std::vector<ComparedSatellite>& before,
                               const std::vector<ComparedSatellite>& after,
                               const QString& beforeName, const QString& afterName)
{
    QStringList lines;
    DescribeComparison(comparison, before, after, beforeName, afterName,
                       [&lines](const QString& line) {
                           lines << line;
                           return true;
                       });
    return lines;
}

qint64 DescribedLineCount(const ListComparison& comparison)
{
    // The two names, a line for each satellite that came or went, and the summary.
    qint64 lines = 3 + qint64(comparison.removed.size()) + qint64(comparison.added.size());
    for (const MatchedSatellite& match : comparison.matched) {
        if (match.moved || match.Changed())
            lines += 1 + qint64(match.settings.size()) + qint64(match.transpondersGone.size()) +
                     qint64(match.transpondersCome.size()) + (match.reordered ? 1 : 0);
    }
    return lines;
}

bool DescribeComparison(const ListComparison& comparison,
                        const std::vector<ComparedSatellite>& before,
                        const std::vector<ComparedSatellite>& after, const QString& beforeName,
                        const QString& afterName, const ComparisonLineSink& sink)
{
    const auto satellite = [](const ComparedSatellite& s) {
        return QStringLiteral("\"%1\" %2").arg(s.cells[kSatName], RowPositionText(s.cells));
    };
    if (!sink(QStringLiteral("--- ") + beforeName) || !sink(QStringLiteral("+++ ") + afterName))
        return false;
    for (int i : comparison.removed) {
        //: %1 is the satellite's number in the list before, %2 its name and position.
        if (!sink(QCoreApplication::translate("ListComparison", "removed: %1 %2")
                      .arg(QString::number(i + 1), satellite(before[std::size_t(i)]))))
            return false;
    }

    // Looked up once: a report may have millions of transponder lines.
    //: %1 is the transponder: MHz, polarity and kS/s.
    const QString gone =
        kIndent + QCoreApplication::translate("ListComparison", "transponder removed: %1");
    //: %1 is the transponder: MHz, polarity and kS/s.
    const QString come =
        kIndent + QCoreApplication::translate("ListComparison", "transponder added: %1");

    // The rest in the order of the list after.
    std::vector<const MatchedSatellite*> byAfter(after.size(), nullptr);
    for (const MatchedSatellite& match : comparison.matched)
        byAfter[std::size_t(match.after)] = &match;
    int same = 0;
    int changed = 0;
    int moved = 0;
    for (std::size_t j = 0; j < after.size(); ++j) {
        const MatchedSatellite* match = byAfter[j];
        if (!match) {
            //: %1 is the satellite's number in the list after, %2 its name and position.
            if (!sink(QCoreApplication::translate("ListComparison", "added: %1 %2")
                          .arg(QString::number(j + 1), satellite(after[j]))))
                return false;
            continue;
        }
        if (!match->moved && !match->Changed()) {
            ++same;
            continue;
        }
        moved += match->moved ? 1 : 0;
        changed += match->Changed() ? 1 : 0;
        const QString places = match->moved
                                   ? QStringLiteral("%1 -> %2").arg(match->before + 1).arg(j + 1)
                                   : QString::number(j + 1);
        if (!sink(ChangedText(*match).arg(places, satellite(after[j]))))
            return false;
        for (const SettingChange& setting : match->settings) {
            if (!sink(kIndent + QStringLiteral("%1: \"%2\" -> \"%3\"")
                                    .arg(QCoreApplication::translate("SettingNames", setting.key),
                                         setting.before, setting.after)))
                return false;
        }
        for (const TransponderEntry& entry : match->transpondersGone) {
            if (!sink(gone.arg(TransponderText(entry))))
                return false;
        }
        for (const TransponderEntry& entry : match->transpondersCome) {
            if (!sink(come.arg(TransponderText(entry))))
                return false;
        }
        if (match->reordered &&
            !sink(kIndent +
                  QCoreApplication::translate("ListComparison", "transponders in another order")))
            return false;
    }

    if (comparison.Same()) {
        return sink(after.size() == 1
                        ? QCoreApplication::translate("ListComparison",
                                                      "The lists are the same: 1 satellite.")
                        : QCoreApplication::translate("ListComparison",
                                                      "The lists are the same: %n satellites.",
                                                      nullptr, int(after.size())));
    }
    //: How many satellites are the same, changed, moved, added and removed. A language
    //: whose words agree with a number may write it as "label: number" pairs.
    return sink(QCoreApplication::translate("ListComparison",
                                            "Satellites: %1 the same, %2 changed, %3 moved, "
                                            "%4 added, %5 removed.")
                    .arg(same)
                    .arg(changed)
                    .arg(moved)
                    .arg(comparison.added.size())
                    .arg(comparison.removed.size()));
}
