#pragma once

#include "jobsite.h"
#include "satellitecells.h"
#include "transponderlist.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

/** How much a finding matters; the order is from most to least. */
enum class Severity { Error, Warning, Note };

/** "error", "warning", "note": the CLI's and the JSON's words. */
const char* SeverityName(Severity severity);
/** The severity a word names; none for another word. */
std::optional<Severity> SeverityNamed(const QString& name);

/** One satellite of a checked list: its cell texts and its transponders. */
struct CheckedSatellite {
    SatelliteCells cells;
    const CTransponderList* transponders = nullptr; // not owned; null for none
};

/**
 * What the rules look at: the list, and extras that some rules need. A rule
 * whose extra is absent finds nothing, so a new extra (where the dish
 * stands, say) is one optional member here and its rules one entry each.
 */
struct CheckContext {
    std::vector<CheckedSatellite> satellites;
    std::optional<JobSite> site; // where the dish stands: for the rules of elevation

    /** Satellites begin to end as a list of their own, with every extra above. */
    CheckContext Part(std::size_t begin, std::size_t end) const;

    /** A transponder that repeats an earlier one, or comes within a few MHz of one. */
    struct Repeat {
        int transponder = 0;
        int earlier = 0; // the first earlier one it pairs with
        int apartMHz = 0;
    };
    struct Repeats {
        std::vector<Repeat> same;   // same frequency, polarity byte and symbol rate
        std::vector<Repeat> nearby; // same polarity byte and symbol rate, frequency close
    };
    /**
     * The repeats among a satellite's transponders, in list order, found
     * once a check for the rules that report them. Found among the entries
     * of each symbol rate: a table of a list of 65,535 would outgrow the
     * processor's cache. Every call of one check passes the same nearbyMHz.
     */
    const Repeats& RepeatsOf(int satellite, int nearbyMHz) const;

private:
    mutable std::vector<std::optional<Repeats>> m_repeats;
};

/** What a fix changes, applied by whoever holds the list. */
enum class FixKind {
    None,
    ToneAuto,          // 22K becomes AUTO
    PowerAuto,         // LNB power becomes AUTO
    DeleteTransponder, // the finding's transponder goes
    RemoveDuplicates,  // the satellite's repeated transponders go, as Remove Duplicates does
};

/** The satellite of a finding about the whole list (an empty one), first in list order. */
inline constexpr int kListFinding = -1;

/**
 * One finding: a rule that a satellite, or one of its transponders, breaks.
 * The message is kept as its English text and the values it names, and is
 * put together (translated, where translators are installed) when shown.
 */
struct Finding {
    int rule = 0;         // index into CheckRules()
    int satellite = 0;    // row, from 0; kListFinding when about the list as a whole
    int transponder = -1; // entry, from 0; -1 when the finding is about the satellite
    FixKind fix = FixKind::None;
    const char* text = nullptr; // English, with %1... for the values
    int plural = -1;            // the count that picks a plural form of text; -1 for none
    std::array<int, 8> numbers{};
    int numberCount = 0; // numbers fill %1 on, words the placeholders after them
    QStringList words;
};

/** Where a rule looks; says which part of the list may change its findings. */
enum class RuleScope { Transponders, Satellite, SatellitePairs, List };

using FindingSink = std::vector<Finding>;
/** A rule's check: appends its findings, in the list's order. */
using RuleCheck = void (*)(const CheckContext& context, int rule, FindingSink& findings);

/** One rule of the check: a row of the one table that holds them all. */
struct CheckRule {
    const char* name; // stable: the CLI's --ignore and the tests use it
    Severity severity;
    RuleScope scope;
    RuleCheck check;
    FixKind fix; // what the rule's findings may offer; each finding says whether it does
};

const std::vector<CheckRule>& CheckRules();
/** The rule's index, or -1. */
int RuleIndex(const QString& name);

/** Says whether to go on; called between rules. */
using CheckGoOn = std::function<bool()>;

/**
 * How a check shares out a large list: runs of satellites of about
 * chunkEntries transponders each (one satellite at least), checked by up to
 * threads threads. A run stays in the processor's cache while every rule
 * of one satellite looks at it.
 */
struct CheckSharing {
    std::size_t chunkEntries = 32768;
    unsigned threads = 0; // 0: as many as the machine has
};

/**
 * Every finding of every rule for the list, ordered by satellite, then by
 * transponder (the satellite's own first), then by the rules' order. Nothing
 * when goOn said to stop; goOn is called on the caller's thread only.
 */
std::optional<std::vector<Finding>> CheckList(const CheckContext& context,
                                              const CheckGoOn& goOn = {},
                                              const CheckSharing& sharing = {});

/**
 * The check of a list that is still being read: the satellites added are
 * checked on other threads while later ones are read, and Finish gives what
 * CheckList gives for the whole list. The transponder lists added must stay
 * where they are until Finish returns.
 */
class ListCheckAsRead
{
public:
    explicit ListCheckAsRead(std::optional<JobSite> site = std::nullopt,
                             const CheckSharing& sharing = {});
    ~ListCheckAsRead(); // stops the threads, for a read that went wrong
    ListCheckAsRead(const ListCheckAsRead&) = delete;
    ListCheckAsRead& operator=(const ListCheckAsRead&) = delete;

    void Add(const CheckedSatellite& satellite);
    /** The list as added so far. */
    const CheckContext& Context() const;
    /** Every finding, once the last satellite is added. */
    std::vector<Finding> Finish();

private:
    void CloseRun();

    struct Shared;
    std::unique_ptr<Shared> m_shared;
};

/** The finding's message, in the language of the installed translators. */
QString FindingMessage(const Finding& finding);
