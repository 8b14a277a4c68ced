#pragma once

#include "satellitecells.h"
#include "transponderlist.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct SatelliteBlock;

/** One satellite of a list being compared: its cell texts and its transponders. */
struct ComparedSatellite {
    SatelliteCells cells;
    const CTransponderList* transponders = nullptr; // not owned; null for none
};

/** The satellites of a file's blocks, as Open would show them. */
std::vector<ComparedSatellite> ComparedSatellites(const std::vector<SatelliteBlock>& blocks);

/** One setting of a satellite that differs, by its dump key. */
struct SettingChange {
    const char* key = nullptr;
    QString before;
    QString after;
};

/** A satellite found in both lists: where it stands in each, and what differs. */
struct MatchedSatellite {
    int before = 0;
    int after = 0;
    bool moved = false; // its place among the satellites found in both changed
    std::vector<SettingChange> settings;
    std::vector<TransponderEntry> transpondersGone;
    std::vector<TransponderEntry> transpondersCome;
    bool reordered = false; // the same transponders, in another order

    bool Changed() const
    {
        return !settings.empty() || !transpondersGone.empty() || !transpondersCome.empty() ||
               reordered;
    }
};

/**
 * What differs between two lists. Satellites are matched by orbital position,
 * then by name among those at one position; what is left is matched by name
 * alone (a satellite whose position was corrected), and the rest were added
 * or removed. A matched satellite has moved when its place among the
 * satellites found in both changed: the fewest such satellites that explain
 * the new order.
 */
struct ListComparison {
    std::vector<int> removed; // indexes in the list before
    std::vector<int> added;   // indexes in the list after
    std::vector<MatchedSatellite> matched;

    bool Same() const;
};

ListComparison CompareLists(const std::vector<ComparedSatellite>& before,
                            const std::vector<ComparedSatellite>& after);

/** Says how far a comparison has come; returns false to stop it. Called often: keep it cheap. */
using ComparisonProgress = std::function<bool(qint64 done, qint64 total)>;

/** The same, telling progress how far it has come; nothing when progress stopped it. */
std::optional<ListComparison> CompareLists(const std::vector<ComparedSatellite>& before,
                                           const std::vector<ComparedSatellite>& after,
                                           const ComparisonProgress& progress);

/**
 * The comparison as lines for people, headed by the two lists' names:
 * each satellite that came, went, moved or changed with every changed
 * setting's old and new text and the transponders that came and went, then
 * a summary line.
 */
QStringList DescribeComparison(const ListComparison& comparison,
                               const std::vector<ComparedSatellite>& before,
                               const std::vector<ComparedSatellite>& after,
                               const QString& beforeName, const QString& afterName);

/** Takes the report a line at a time; returns false to stop it. */
using ComparisonLineSink = std::function<bool(const QString& line)>;

/**
 * The same lines, each handed to sink as it is made, so a long report need
 * not be held as a list of texts; false when sink stopped it.
 */
bool DescribeComparison(const ListComparison& comparison,
                        const std::vector<ComparedSatellite>& before,
                        const std::vector<ComparedSatellite>& after, const QString& beforeName,
                        const QString& afterName, const ComparisonLineSink& sink);

/** How many lines DescribeComparison makes of comparison. */
qint64 DescribedLineCount(const ListComparison& comparison);
