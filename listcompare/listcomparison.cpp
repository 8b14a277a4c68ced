#include "listcomparison.h"

#include "headercells.h"
#include "meterreader.h"
#include "satjson.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>

using namespace GridColumns;

namespace
{

constexpr int kFullCircle = 3600; // tenths of a degree

// The orbital position in tenths of a degree east, 0 to 3599, so that 180.0E
// and 180.0W, or 0.0E and 0.0W, are one place.
int PositionKey(const SatelliteCells& cells)
{
    const int tenths = cells[kSatLong].toInt() % kFullCircle;
    const bool west = cells[kSatDir] == QLatin1StringView("W");
    return west ? (kFullCircle - tenths) % kFullCircle : tenths;
}

QString PositionText(const SatelliteCells& cells)
{
    const int tenths = cells[kSatLong].toInt();
    return QStringLiteral("%1.%2%3").arg(tenths / 10).arg(tenths % 10).arg(cells[kSatDir]);
}

// Frequency, then polarity, then symbol rate, in one number.
std::uint64_t TransponderKey(const TransponderEntry& entry)
{
    return std::uint64_t(entry.frequency) << 24 |
           std::uint64_t(std::uint8_t(entry.polarity)) << 16 | entry.symbolRate;
}

QString TransponderText(const TransponderEntry& entry)
{
    const QString polarity = entry.polarity == 'H' || entry.polarity == 'V'
                                 ? QString(QLatin1Char(entry.polarity))
                                 : QStringLiteral("(byte %1)").arg(std::uint8_t(entry.polarity));
    return QStringLiteral("%1 %2 %3").arg(entry.frequency).arg(polarity).arg(entry.symbolRate);
}

void CompareTransponders(const CTransponderList* before, const CTransponderList* after,
                         MatchedSatellite& match)
{
    static const CTransponderList kNone;
    const CTransponderList& a = before ? *before : kNone;
    const CTransponderList& b = after ? *after : kNone;
    if (std::equal(a.begin(), a.end(), b.begin(), b.end()))
        return;
    // Only what lies between the common head and tail is sorted and matched:
    // a few transponders changed in a long list cost a pass over it.
    const int na = a.GetCount();
    const int nb = b.GetCount();
    int head = 0;
    while (head < na && head < nb && a.GetAt(head) == b.GetAt(head))
        ++head;
    int tail = 0;
    while (tail < na - head && tail < nb - head && a.GetAt(na - 1 - tail) == b.GetAt(nb - 1 - tail))
        ++tail;
    std::vector<TransponderEntry> gone(a.begin() + head, a.end() - tail);
    std::vector<TransponderEntry> come(b.begin() + head, b.end() - tail);
    const auto byKey = [](const TransponderEntry& x, const TransponderEntry& y) {
        return TransponderKey(x) < TransponderKey(y);
    };
    std::stable_sort(gone.begin(), gone.end(), byKey);
    std::stable_sort(come.begin(), come.end(), byKey);
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < gone.size() || j < come.size()) {
        if (j == come.size() || (i < gone.size() && byKey(gone[i], come[j]))) {
            match.transpondersGone.push_back(gone[i++]);
        } else if (i == gone.size() || byKey(come[j], gone[i])) {
            match.transpondersCome.push_back(come[j++]);
        } else {
            ++i;
            ++j;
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

ListComparison CompareLists(const std::vector<ComparedSatellite>& before,
                            const std::vector<ComparedSatellite>& after)
{
    ListComparison comparison;
    std::vector<bool> beforeTaken(before.size());
    std::vector<bool> afterTaken(after.size());
    const auto pair = [&](std::size_t i, std::size_t j) {
        beforeTaken[i] = afterTaken[j] = true;
        comparison.matched.push_back({int(i), int(j), false, {}, {}, {}, false});
    };

    std::unordered_map<int, std::vector<std::size_t>> afterAt;
    for (std::size_t j = 0; j < after.size(); ++j)
        afterAt[PositionKey(after[j].cells)].push_back(j);
    // At one position the same name first, then the others in their order.
    for (const bool sameName : {true, false}) {
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (beforeTaken[i])
                continue;
            const auto found = afterAt.find(PositionKey(before[i].cells));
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
    }
    return comparison;
}

QStringList DescribeComparison(const ListComparison& comparison,
                               const std::vector<ComparedSatellite>& before,
                               const std::vector<ComparedSatellite>& after,
                               const QString& beforeName, const QString& afterName)
{
    const auto satellite = [](const ComparedSatellite& s) {
        return QStringLiteral("\"%1\" %2").arg(s.cells[kSatName], PositionText(s.cells));
    };
    QStringList lines{QStringLiteral("--- ") + beforeName, QStringLiteral("+++ ") + afterName};
    for (int i : comparison.removed)
        lines << QStringLiteral("removed: %1 %2").arg(i + 1).arg(satellite(before[std::size_t(i)]));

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
            lines << QStringLiteral("added: %1 %2").arg(j + 1).arg(satellite(after[j]));
            continue;
        }
        if (!match->moved && !match->Changed()) {
            ++same;
            continue;
        }
        moved += match->moved ? 1 : 0;
        changed += match->Changed() ? 1 : 0;
        const QString what = match->moved && match->Changed() ? QStringLiteral("moved and changed")
                             : match->moved                   ? QStringLiteral("moved")
                                                              : QStringLiteral("changed");
        const QString places = match->moved
                                   ? QStringLiteral("%1 -> %2").arg(match->before + 1).arg(j + 1)
                                   : QString::number(j + 1);
        lines << QStringLiteral("%1: %2 %3").arg(what, places, satellite(after[j]));
        for (const SettingChange& setting : match->settings)
            lines << QStringLiteral("    %1: \"%2\" -> \"%3\"")
                         .arg(QLatin1StringView(setting.key), setting.before, setting.after);
        for (const TransponderEntry& entry : match->transpondersGone)
            lines << QStringLiteral("    transponder removed: ") + TransponderText(entry);
        for (const TransponderEntry& entry : match->transpondersCome)
            lines << QStringLiteral("    transponder added: ") + TransponderText(entry);
        if (match->reordered)
            lines << QStringLiteral("    transponders in another order");
    }

    if (comparison.Same()) {
        lines << (after.size() == 1
                      ? QStringLiteral("The lists are the same: 1 satellite.")
                      : QStringLiteral("The lists are the same: %1 satellites.").arg(after.size()));
    } else {
        lines << QStringLiteral("Satellites: %1 the same, %2 changed, %3 moved, %4 added, "
                                "%5 removed.")
                     .arg(same)
                     .arg(changed)
                     .arg(moved)
                     .arg(comparison.added.size())
                     .arg(comparison.removed.size());
    }
    return lines;
}
