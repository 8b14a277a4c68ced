// The rules of the list check, one row of kRules each. What an LNB receives
// and where a satellite sits come from model/, as for the satellites.xml
// import, so the two never disagree.

#include "listcheck.h"

#include "decimalvalue.h"
#include "gridcolumns.h"
#include "lnboscillators.h"
#include "lookangles.h"
#include "optiontables.h"
#include "orbitalposition.h"
#include "polarity.h"
#include "switchport.h"

#include <QHash>

#include <cstdlib>
#include <initializer_list>

using namespace GridColumns;
using namespace OptionTables;

namespace
{

// Walks the satellites of a CheckContext once per rule and appends a Finding to the sink for each
// problem met. CheckRules lists the rule functions with their id, severity, scope and fix; each
// builds its findings through Make. The rules read only the context and keep what they remember in
// locals, so none needs another to have run first. Some divide a subject between them, as when a
// frequency or symbol rate of 0 is left to ZeroValue. Satellite and transponder indexes are
// zero-based, with -1 for a finding that belongs to no single transponder, and 1 is added where a
// message shows a number.
constexpr int kLowestSymbolRate = 1000; // kS/s the meter's demodulator locks to
constexpr int kHighestSymbolRate = 45000;
constexpr int kNearestApartMHz = 2; // transponders this close are likely one signal
// An index into kSwitchPortOptions, not a count: entry 0 is None, so the ports themselves start at
// 1. PortLost reports any index above this one.
constexpr int kDiseqc10LastPort = kPortsForDiseqc10 - 1;

// Builds a finding whose text stays untranslated, with the values kept apart from it. Placeholders
// count through the numbers first and then the words: with three numbers and one word, the word is
// %4. A caller that adds a number must therefore renumber the words in its text. The numbers have
// to fit Finding::numbers, as the loop does not check; the longest list here has seven.
Finding Make(int rule, int satellite, int transponder, const char* text,
             std::initializer_list<int> numbers, QStringList words = {},
             FixKind fix = FixKind::None)
{
    Finding finding;
    finding.rule = rule;
    finding.satellite = satellite;
    finding.transponder = transponder;
    finding.fix = fix;
    finding.text = text;
    // numberCount serves as the next free place and ends up as the count, so it has to start at 0
    // in a new Finding.
    for (int number : numbers)
        finding.numbers[std::size_t(finding.numberCount++)] = number;
    finding.words = std::move(words);
    return finding;
}

bool IsOption(const QString& text, const char* option)
{
    return text == QLatin1StringView(option);
}

int SwitchType(const SatelliteCells& cells)
{
    return SwitchTypeCode(cells[kSatSwitchType]);
}

// Calls visit with the satellite's index, the satellite, the transponder's index in its list and
// the entry. ZeroValue and SymbolRate use it; rules that need work done once per satellite loop
// for themselves.
template <class Visit> void ForEachTransponder(const CheckContext& context, Visit visit)
{
    for (std::size_t s = 0; s < context.satellites.size(); ++s) {
        const CheckedSatellite& satellite = context.satellites[s];
        // A satellite may come without a list, and the pointer is then null. The index s still
        // counts it, so later findings keep the right satellite.
        if (!satellite.transponders)
            continue;
        int index = 0;
        for (const TransponderEntry& entry : *satellite.transponders)
            visit(int(s), satellite, index++, entry);
    }
}

// --- The rules ------------------------------------------------------------

void NotReceived(const CheckContext& context, int rule, FindingSink& findings)
{
    for (std::size_t s = 0; s < context.satellites.size(); ++s) {
        const CheckedSatellite& satellite = context.satellites[s];
        if (!satellite.transponders || satellite.transponders->IsEmpty())
            continue;
        // The reception follows from the satellite's cells alone, so it is worked out once here
        // and not for each transponder, and not at all for an empty list.
        const LnbReception reception = ReceptionOf(satellite.cells);
        const LnbOscillators& lnb = reception.lnb;
        const ReceivedFrequencies received(reception);
        int index = 0;
        for (const TransponderEntry& entry : *satellite.transponders) {
            // Counted up before any continue below, so that a skipped entry does not shift the
            // numbers of those after it.
            const int tp = index++;
            const int frequency = entry.frequency;
            if (frequency == 0 || received.Contains(frequency))
                continue; // zero-value says what is wrong with 0
            // The frequency is missed with the settings as they are. ReachOf tells whether the
            // LNB's other oscillator would bring it in, which a change of tone can cure, or
            // whether it is out of reach whatever the tone.
            const LnbReception::Reach reach = reception.ReachOf(frequency);
            if (reach != LnbReception::OutOfReach) {
                // An oscillator the tone leaves off receives it: AUTO uses both.
                const FixKind fix = FixKind::ToneAuto;
                // OutOfReach is excluded by now, and whatever is not NeedsHigh is reported as
                // needing the low oscillator. A new Reach value would fall into that second
                // message.
                const bool high = reach == LnbReception::NeedsHigh;
                findings.push_back(Make(
                    rule, int(s), tp,
                    high ? QT_TRANSLATE_NOOP("ListCheck", "%1 MHz needs LO HIGH %2, but 22K is %3")
                         : QT_TRANSLATE_NOOP("ListCheck", "%1 MHz needs LO LOW %2, but 22K is %3"),
                    {frequency, high ? lnb.high : lnb.low}, {satellite.cells[kSatTone]}, fix));
                continue;
            }
            // From here no tone helps, and the message shows the arithmetic. A banded LNB has one
            // oscillator for the frequency's band; otherwise LO LOW is tried first.
            int lo = lnb.banded ? reception.BandOscillator(frequency) : lnb.low;
            // With two oscillators and no bands, neither is the obvious one to blame, so the
            // message gives the result for both. For 12700 MHz with LO 9750 and 10600 those are
            // 2950 and 2100 MHz.
            if (!lnb.banded && lnb.low > 0 && lnb.high > 0) {
                findings.push_back(
                    Make(rule, int(s), tp,
                         QT_TRANSLATE_NOOP("ListCheck", "%1 MHz comes to %2 and %3 MHz with LO "
                                                        "LOW %4 and LO HIGH %5, outside the "
                                                        "tuner's %6 to %7 MHz"),
                         {frequency, std::abs(frequency - lnb.low), std::abs(frequency - lnb.high),
                          lnb.low, lnb.high, kTunerLowMHz, kTunerHighMHz}));
                continue;
            }
            // At most one of the two is set at this point, since the case of both has been dealt
            // with. With LOW 0 and HIGH 10600, lo becomes 10600; with both 0 it stays unusable and
            // the next test reports that.
            if (!lnb.banded && lo <= 0)
                lo = lnb.high;
            // Must come before the last message, which would otherwise subtract a missing
            // oscillator and show the frequency itself as the result. It also catches a banded LNB
            // whose band has no oscillator.
            if (lo <= 0) {
                findings.push_back(Make(
                    rule, int(s), tp,
                    QT_TRANSLATE_NOOP("ListCheck", "%1 MHz cannot be received: the LNB has no LO "
                                                   "frequency"),
                    {frequency}));
                continue;
            }
            // The absolute difference covers an oscillator above the signal as well as one below
            // it: 3400 MHz with LO 5150 comes to 1750 MHz, not to -1750.
            findings.push_back(
                Make(rule, int(s), tp,
                     QT_TRANSLATE_NOOP("ListCheck", "%1 MHz comes to %2 MHz with LO %3, "
                                                    "outside the tuner's %4 to %5 MHz"),
                     {frequency, std::abs(frequency - lo), lo, kTunerLowMHz, kTunerHighMHz}));
        }
    }
}

// Judges the settings alone, so it warns even when the satellite has no transponders or none that
// the fixed tone shuts out. NotReceived reports the transponders actually lost.
void ToneFixed(const CheckContext& context, int rule, FindingSink& findings)
{
    for (std::size_t s = 0; s < context.satellites.size(); ++s) {
        const SatelliteCells& cells = context.satellites[s].cells;
        // On a Universal LNB the 22 kHz tone picks the band, so a fixed tone gives up the other
        // half. Other LNB types are left to NotReceived.
        if (LnbPresetRow(cells[kSatLnbType]) != kUniversalRow)
            continue;
        // A text outside the table matches neither kToneAuto nor kToneOn, so it gets the message
        // for OFF, while %2 still shows the text as it stands in the cell.
        const int tone = IndexOf(kToneOptions, cells[kSatTone]);
        if (tone == kToneAuto)
            continue;
        // Save writes a tone it does not know as OFF.
        findings.push_back(Make(
            rule, int(s), -1,
            tone == kToneOn ? QT_TRANSLATE_NOOP("ListCheck", "22K is %2 on a Universal LNB: "
                                                             "nothing below %1 MHz is received")
                            : QT_TRANSLATE_NOOP("ListCheck", "22K is %2 on a Universal LNB: "
                                                             "nothing from %1 MHz up is received"),
            {kUniversalSwitchMHz}, {cells[kSatTone]}, FixKind::ToneAuto));
    }
}

// Gives one finding per satellite with a count, not one per transponder, because a single setting
// is the cause and one change of it cures them all.
void PowerPolarity(const CheckContext& context, int rule, FindingSink& findings)
{
    for (std::size_t s = 0; s < context.satellites.size(); ++s) {
        const CheckedSatellite& satellite = context.satellites[s];
        const SatelliteCells& cells = satellite.cells;
        const int power = IndexOf(kPowerOptions, cells[kSatPower]);
        // Only a fixed voltage can contradict a polarity, so AUTO, OFF and unknown texts drop out
        // here. A Unicable LNB is told the polarity by command and not by voltage, so the rule
        // does not apply to it.
        if ((power != kPower13V && power != kPower18V) || IsUnicableLnb(cells[kSatLnbType]) ||
            !satellite.transponders)
            continue;
        // 13 V selects vertical, 18 V horizontal.
        const bool wantsHorizontal = power == kPower18V;
        int against = 0;
        // Adds 1 for each entry whose polarity disagrees with the voltage: at 18 V, the entries H,
        // V, V give 2. Any byte other than H counts as not horizontal, so an odd byte counts
        // against 18 V but not against 13 V.
        for (const TransponderEntry& entry : *satellite.transponders)
            against += (entry.polarity == kHorizontalByte) != wantsHorizontal;
        if (against == 0)
            continue;
        const QString& selected = PolarityText(wantsHorizontal ? kHorizontalByte : kVerticalByte);
        const QString& other = PolarityText(wantsHorizontal ? kVerticalByte : kHorizontalByte);
        Finding finding =
            Make(rule, int(s), -1,
                 against == 1 ? QT_TRANSLATE_NOOP("ListCheck", "LNB power %1 selects %2 only, but "
                                                               "1 transponder is %3")
                              : QT_TRANSLATE_N_NOOP("ListCheck", "LNB power %1 selects %2 only, "
                                                                 "but %n transponders are %3"),
                 {}, {cells[kSatPower], selected, other}, FixKind::PowerAuto);
        // Only the text with %n needs a plural count. The text for one transponder has the 1
        // written out, so plural keeps its default there.
        if (against != 1)
            finding.plural = against;
        findings.push_back(std::move(finding));
    }
}

// A Unicable LNB is left out, as in PowerPolarity. Power OFF is no error in itself, since another
// receiver or a power supply may feed the LNB, hence the milder severity in the table.
void PowerOff(const CheckContext& context, int rule, FindingSink& findings)
{
    for (std::size_t s = 0; s < context.satellites.size(); ++s) {
        const SatelliteCells& cells = context.satellites[s].cells;
        if (IndexOf(kPowerOptions, cells[kSatPower]) == kPowerOff &&
            !IsUnicableLnb(cells[kSatLnbType]))
            findings.push_back(Make(rule, int(s), -1,
                                    QT_TRANSLATE_NOOP("ListCheck", "LNB power is OFF: the LNB "
                                                                   "needs power from elsewhere"),
                                    {}, {}, FixKind::PowerAuto));
    }
}

// Takes over the zeros that NotReceived and SymbolRate skip, so that an entry with a 0 is reported
// once, with the real cause.
void ZeroValue(const CheckContext& context, int rule, FindingSink& findings)
{
    ForEachTransponder(
        context, [&](int s, const CheckedSatellite&, int tp, const TransponderEntry& entry) {
            if (entry.frequency != 0 && entry.symbolRate != 0)
                return;
            // At least one of the two is 0 here. A frequency other than 0 thus means the symbol
            // rate is 0, and the last branch is left with both at 0.
            const char* text =
                entry.frequency != 0
                    ? QT_TRANSLATE_NOOP("ListCheck", "symbol rate is 0 kS/s: nothing can be tuned")
                : entry.symbolRate != 0
                    ? QT_TRANSLATE_NOOP("ListCheck", "frequency is 0 MHz: nothing can be tuned")
                    : QT_TRANSLATE_NOOP("ListCheck",
                                        "frequency and symbol rate are 0: nothing can be tuned");
            findings.push_back(Make(rule, s, tp, text, {}, {}, FixKind::DeleteTransponder));
        });
}

// Both limits are allowed values: 1000 and 45000 pass, 999 and 45001 are reported. A rate of 0 is
// left to ZeroValue.
void SymbolRate(const CheckContext& context, int rule, FindingSink& findings)
{
    ForEachTransponder(context, [&](int s, const CheckedSatellite&, int tp,
                                    const TransponderEntry& entry) {
        const int rate = entry.symbolRate;
        if (rate != 0 && (rate < kLowestSymbolRate || rate > kHighestSymbolRate))
            findings.push_back(
                Make(rule, s, tp,
                     QT_TRANSLATE_NOOP("ListCheck", "symbol rate %1 kS/s is outside %2 to %3 kS/s"),
                     {rate, kLowestSymbolRate, kHighestSymbolRate}));
    });
}

// The comparing is done by RepeatsOf, which sorts its results into same and nearby; this rule
// reports the first group and NearDuplicate the second. Both pass the same distance, which keeps
// the two reports in line with each other.
void Duplicate(const CheckContext& context, int rule, FindingSink& findings)
{
    for (std::size_t s = 0; s < context.satellites.size(); ++s) {
        for (const CheckContext::Repeat& repeat :
             context.RepeatsOf(int(s), kNearestApartMHz).same) {
            // The list pointer is used without a test, so RepeatsOf must give repeats only for a
            // satellite that has a list, with indexes inside it.
            const TransponderEntry& entry =
                context.satellites[s].transponders->GetAt(repeat.transponder);
            // The finding sits on the later entry and names the earlier one, with 1 added for
            // display. An earlier index of 4 reads like "11739 V 27500 repeats transponder 5".
            findings.push_back(
                Make(rule, int(s), repeat.transponder,
                     QT_TRANSLATE_NOOP("ListCheck", "%1 %4 %2 repeats transponder %3"),
                     {entry.frequency, entry.symbolRate, repeat.earlier + 1},
                     {PolarityText(entry.polarity)}, FixKind::RemoveDuplicates));
        }
    }
}

void NearDuplicate(const CheckContext& context, int rule, FindingSink& findings)
{
    for (std::size_t s = 0; s < context.satellites.size(); ++s) {
        for (const CheckContext::Repeat& repeat :
             context.RepeatsOf(int(s), kNearestApartMHz).nearby) {
            const TransponderEntry& entry =
                context.satellites[s].transponders->GetAt(repeat.transponder);
            // Four numbers come first here, so the polarity is %5 and not %4 as in Duplicate. No
            // fix is attached, as the two entries are not equal and may both be real.
            findings.push_back(
                Make(rule, int(s), repeat.transponder,
                     QT_TRANSLATE_NOOP("ListCheck", "%1 %5 %2 is %3 MHz from transponder %4"),
                     {entry.frequency, entry.symbolRate, repeat.apartMHz, repeat.earlier + 1},
                     {PolarityText(entry.polarity)}));
        }
    }
}

// A missing list and an empty one mean the same to the user and get the same message.
void NoTransponders(const CheckContext& context, int rule, FindingSink& findings)
{
    for (std::size_t s = 0; s < context.satellites.size(); ++s) {
        const CTransponderList* list = context.satellites[s].transponders;
        if (!list || list->IsEmpty())
            findings.push_back(
                Make(rule, int(s), -1, QT_TRANSLATE_NOOP("ListCheck", "no transponders"), {}));
    }
}

// Finds satellites that agree in position, switch type, port and LNB type. Only the first of each
// kind is remembered, so if satellites 2, 5 and 7 agree, both 5 and 7 are reported against 2.
void SameSatellite(const CheckContext& context, int rule, FindingSink& findings)
{
    QHash<QString, int> first;
    for (std::size_t s = 0; s < context.satellites.size(); ++s) {
        const SatelliteCells& cells = context.satellites[s].cells;
        const int position = MeterPosition(cells);
        const int type = SwitchType(cells);
        const int port = SavedSwitchPort(cells);
        // The bars keep neighbouring numbers apart: without them, position 19 with type 2 and
        // position 1 with type 92 would give the same key.
        const QString key =
            QStringLiteral("%1|%2|%3|%4").arg(position).arg(type).arg(port).arg(cells[kSatLnbType]);
        const auto found = first.constFind(key);
        if (found == first.constEnd()) {
            first.insert(key, int(s));
            continue;
        }
        const QString place = PositionText(position);
        // Without a switch there is no port worth naming, so the message leaves both out. The
        // other branch uses port as an index into kSwitchPortOptions, which SavedSwitchPort must
        // keep within the table.
        if (type == kSwitchNone)
            findings.push_back(
                Make(rule, int(s), -1,
                     QT_TRANSLATE_NOOP("ListCheck", "the same position %2 and LNB type %3, "
                                                    "with no switch, as satellite %1"),
                     {*found + 1}, {place, cells[kSatLnbType]}));
        else
            findings.push_back(
                Make(rule, int(s), -1,
                     QT_TRANSLATE_NOOP("ListCheck", "the same position %2, LNB type %3 and "
                                                    "switch %4 %5 as satellite %1"),
                     {*found + 1},
                     {place, cells[kSatLnbType], cells[kSatSwitchType],
                      QLatin1StringView(kSwitchPortOptions[std::size_t(port)])}));
    }
}

// One switch port leads to one LNB, so two positions on it cannot both be right. Take satellites 1
// to 4 on one port at 19.2, 19.2, 13.0 and 19.2. Satellite 2 agrees with 1 and passes, 3 is
// reported against 1, and 4 agrees with 1 but is reported against 3. Remembering two satellites
// per port is enough, as a later one must differ in position from at least one of them.
void PortClash(const CheckContext& context, int rule, FindingSink& findings)
{
    // For each switch and port: the first satellite on it, and the first
    // after it at another position.
    struct Taken {
        int first = -1;
        int otherPlace = -1;
    };
    QHash<int, Taken> taken;
    const auto positionOf = [&context](int s) {
        return MeterPosition(context.satellites[std::size_t(s)].cells);
    };
    for (std::size_t s = 0; s < context.satellites.size(); ++s) {
        const SatelliteCells& cells = context.satellites[s].cells;
        const int type = SwitchType(cells);
        const int port = SavedSwitchPort(cells);
        // A port of None is PortMissing's subject. Counting it here would make all satellites
        // without a port clash with each other.
        if (type == kSwitchNone || port == 0)
            continue;
        // Port is always less than the number of options, so each pair of type and port has its
        // own key: with 10 options, type 2 and port 3 would give 23. The reference holds for this
        // pass because nothing else is inserted into the hash before it ends.
        Taken& switchPort = taken[type * int(kSwitchPortOptions.size()) + port];
        const int position = positionOf(int(s));
        if (switchPort.first < 0) {
            switchPort.first = int(s);
            continue;
        }
        int earlier = switchPort.first;
        // A satellite at the first one's position can only clash with otherPlace, which is -1
        // while all so far agree. One at another position clashes with the first, and is
        // remembered as otherPlace if it is the earliest such.
        if (positionOf(earlier) == position)
            earlier = switchPort.otherPlace;
        else if (switchPort.otherPlace < 0)
            switchPort.otherPlace = int(s);
        if (earlier < 0)
            continue;
        findings.push_back(
            Make(rule, int(s), -1,
                 QT_TRANSLATE_NOOP("ListCheck", "%2 %3 is taken by satellite %1 "
                                                "at %4; this one is at %5"),
                 {earlier + 1},
                 {cells[kSatSwitchType], QLatin1StringView(kSwitchPortOptions[std::size_t(port)]),
                  PositionText(positionOf(earlier)), PositionText(position)}));
    }
}

void PortMissing(const CheckContext& context, int rule, FindingSink& findings)
{
    for (std::size_t s = 0; s < context.satellites.size(); ++s) {
        const SatelliteCells& cells = context.satellites[s].cells;
        // Negative for a switch type that has no port column, which must be tested before the
        // value is used as an index.
        const int portColumn = PortColumnOf(cells[kSatSwitchType]);
        if (portColumn >= 0 && IsOption(cells[std::size_t(portColumn)], kSwitchPortOptions[0]))
            findings.push_back(Make(rule, int(s), -1,
                                    QT_TRANSLATE_NOOP("ListCheck", "switch type %1 with port None"),
                                    {}, {cells[kSatSwitchType]}));
    }
}

// Concerns only the DiSEqC 1.0 type, whose port column can show any entry of the longer table
// shared with DiSEqC 1.1.
void PortLost(const CheckContext& context, int rule, FindingSink& findings)
{
    for (std::size_t s = 0; s < context.satellites.size(); ++s) {
        const SatelliteCells& cells = context.satellites[s].cells;
        if (SwitchType(cells) != kSwitchDiseqc10)
            continue;
        const int port = IndexOf(kSwitchPortOptions, cells[kSatDiseqc10Port]);
        // IndexOf gives a negative number for a text outside the table, so such a cell passes here
        // and is reported by UnknownCode instead.
        if (port > kDiseqc10LastPort)
            findings.push_back(
                Make(rule, int(s), -1,
                     QT_TRANSLATE_NOOP("ListCheck", "%1 on DiSEqC1.0: Save writes the port as "
                                                    "None, as DiSEqC 1.0 has Port 1 to Port 4"),
                     {}, {cells[kSatDiseqc10Port]}));
    }
}

// Works like PortClash, with the user band slot in place of the port and the frequency in place of
// the position. Slot 1 at 1210, 1210 and 1420 MHz gives one finding, for the third satellite
// against the first.
void UserBand(const CheckContext& context, int rule, FindingSink& findings)
{
    struct Slot {
        int first = -1;
        int otherFrequency = -1;
    };
    QHash<QString, Slot> bandSlots;
    const auto frequencyOf = [&context](int s) {
        return context.satellites[std::size_t(s)].cells[kSatUserBandFrequency];
    };
    for (std::size_t s = 0; s < context.satellites.size(); ++s) {
        const SatelliteCells& cells = context.satellites[s].cells;
        // The user band cells mean something only with a Unicable LNB, so what other satellites
        // hold there must not take up a slot.
        if (!IsUnicableLnb(cells[kSatLnbType]))
            continue;
        Slot& slot = bandSlots[cells[kSatUserBandSlot]];
        if (slot.first < 0) {
            slot.first = int(s);
            continue;
        }
        const QString& frequency = cells[kSatUserBandFrequency];
        int earlier = slot.first;
        // Frequencies are compared as the cells' texts, not as numbers, so two spellings of one
        // value would count as different.
        if (frequencyOf(earlier) == frequency)
            earlier = slot.otherFrequency;
        else if (slot.otherFrequency < 0)
            slot.otherFrequency = int(s);
        if (earlier < 0)
            continue;
        findings.push_back(Make(rule, int(s), -1,
                                QT_TRANSLATE_NOOP("ListCheck", "user band %2 at %3 MHz, but "
                                                               "satellite %1 has it at %4 MHz"),
                                {earlier + 1},
                                {cells[kSatUserBandSlot], frequency, frequencyOf(earlier)}));
    }
}

void UnknownCode(const CheckContext& context, int rule, FindingSink& findings)
{
    // One checked column: its message, whether it matters only with a Unicable LNB, and the test
    // of its text. The option tables can differ in type and length, so each test is a lambda
    // without captures, which converts to a plain function pointer.
    struct CodeCell {
        int column;
        const char* text;
        bool unicableOnly;
        bool (*known)(const QString&);
    };
    static const CodeCell kCells[] = {
        {kSatTone, QT_TRANSLATE_NOOP("ListCheck", "22K shows %1, a code outside its table"), false,
         [](const QString& t) { return IndexOf(kToneOptions, t) >= 0; }},
        {kSatPower, QT_TRANSLATE_NOOP("ListCheck", "Power shows %1, a code outside its table"),
         false, [](const QString& t) { return IndexOf(kPowerOptions, t) >= 0; }},
        {kSatDiseqc10Port,
         QT_TRANSLATE_NOOP("ListCheck", "the DiSEqC 1.0 port shows %1, a code outside its table"),
         false, [](const QString& t) { return IndexOf(kSwitchPortOptions, t) >= 0; }},
        {kSatDiseqc11Port,
         QT_TRANSLATE_NOOP("ListCheck", "the DiSEqC 1.1 port shows %1, a code outside its table"),
         false, [](const QString& t) { return IndexOf(kSwitchPortOptions, t) >= 0; }},
        {kSatUserBandSlot,
         QT_TRANSLATE_NOOP("ListCheck", "the user band slot shows %1, outside its table"), true,
         [](const QString& t) { return IndexOf(kUserBandSlotOptions, t) >= 0; }},
        {kSatUserBandFrequency,
         QT_TRANSLATE_NOOP("ListCheck", "the user band frequency shows %1, outside its table"),
         true, [](const QString& t) { return IndexOf(kUserBandFrequencyOptions, t) >= 0; }},
    };
    for (std::size_t s = 0; s < context.satellites.size(); ++s) {
        const SatelliteCells& cells = context.satellites[s].cells;
        const bool unicable = IsUnicableLnb(cells[kSatLnbType]);
        for (const CodeCell& cell : kCells) {
            const QString& text = cells[std::size_t(cell.column)];
            // The user band cells of an ordinary LNB are passed over, as they have no effect
            // there. The other cells are tested for every satellite, even a port column that its
            // switch type does not use.
            if ((unicable || !cell.unicableOnly) && !cell.known(text))
                findings.push_back(Make(rule, int(s), -1, cell.text, {}, {text}));
        }
    }
}

void Position(const CheckContext& context, int rule, FindingSink& findings)
{
    for (std::size_t s = 0; s < context.satellites.size(); ++s) {
        const SatelliteCells& cells = context.satellites[s].cells;
        // Compares in tenths of a degree, and 180.0 itself is allowed: 1800 passes and 1801 is
        // reported.
        if (DecimalValue(cells[kSatLong]) > kHalfCircleTenths)
            findings.push_back(Make(rule, int(s), -1,
                                    QT_TRANSLATE_NOOP("ListCheck", "position %1 is above 180.0"),
                                    {}, {RowPositionText(cells)}));
    }
}

/** The site as a message names it: its name, or its coordinates when it has none. */
QString SiteText(const JobSite& site)
{
    // Trimmed before the test, so a name of nothing but spaces counts as none and the message
    // shows the coordinates.
    return site.name.trimmed().isEmpty() ? site.CoordinatesText() : site.name.trimmed();
}

/** Calls visit with each satellite's angles from the site; nothing without a site. */
template <class Visit> void ForEachLookAngles(const CheckContext& context, Visit visit)
{
    // NotVisible and LowElevation read *context.site in their callbacks without a test of their
    // own and rely on this return.
    if (!context.site)
        return;
    for (std::size_t s = 0; s < context.satellites.size(); ++s)
        visit(int(s), ComputeLookAngles(context.site->latitude, context.site->longitude,
                                        MeterPosition(context.satellites[s].cells)));
}

void NotVisible(const CheckContext& context, int rule, FindingSink& findings)
{
    ForEachLookAngles(context, [&](int s, const LookAngles& angles) {
        if (!angles.Visible())
            findings.push_back(Make(rule, s, -1,
                                    QT_TRANSLATE_NOOP("ListCheck", "below the horizon from %1: "
                                                                   "elevation %2°"),
                                    {}, {SiteText(*context.site), AngleText(angles.elevation)}));
    });
}

void LowElevation(const CheckContext& context, int rule, FindingSink& findings)
{
    ForEachLookAngles(context, [&](int s, const LookAngles& angles) {
        // The limit is the only number and so becomes %1, ahead of the elevation and the site. It
        // is cut to whole degrees for the message, so a limit with a fraction would be shown too
        // low.
        if (angles.Low())
            findings.push_back(Make(rule, s, -1,
                                    QT_TRANSLATE_NOOP("ListCheck", "elevation %2° from %3, "
                                                                   "under %1°"),
                                    {int(kLowElevationDegrees)},
                                    {AngleText(angles.elevation), SiteText(*context.site)}));
    });
}

// Every other rule loops over the satellites and stays silent on an empty list, so this is the one
// finding such a list can get. It carries kListFinding in place of a satellite index, as there is
// none to point to.
void EmptyList(const CheckContext& context, int rule, FindingSink& findings)
{
    // A file can be whole and still hold nothing: no clean bill for it.
    if (context.satellites.empty())
        findings.push_back(Make(rule, kListFinding, -1,
                                QT_TRANSLATE_NOOP("ListCheck", "the list has no satellites: the "
                                                               "meter has nothing to tune to"),
                                {}));
}

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. A new rule needs its function above and a row here. The last field names the fix that
// the rule's findings can carry and has to match what the function passes to Make; single findings
// may still carry none, as some from NotReceived do.
const std::vector<CheckRule>& CheckRules()
{
    using S = Severity;
    using R = RuleScope;
    static const std::vector<CheckRule> kRules{
        {"not-received", S::Error, R::Transponders, NotReceived, FixKind::ToneAuto},
        {"tone-fixed", S::Warning, R::Satellite, ToneFixed, FixKind::ToneAuto},
        {"power-polarity", S::Error, R::Transponders, PowerPolarity, FixKind::PowerAuto},
        {"power-off", S::Warning, R::Satellite, PowerOff, FixKind::PowerAuto},
        {"zero-value", S::Error, R::Transponders, ZeroValue, FixKind::DeleteTransponder},
        {"symbol-rate", S::Warning, R::Transponders, SymbolRate, FixKind::None},
        {"duplicate", S::Warning, R::Transponders, Duplicate, FixKind::RemoveDuplicates},
        {"near-duplicate", S::Note, R::Transponders, NearDuplicate, FixKind::None},
        {"no-transponders", S::Warning, R::Satellite, NoTransponders, FixKind::None},
        {"same-satellite", S::Warning, R::SatellitePairs, SameSatellite, FixKind::None},
        {"port-clash", S::Warning, R::SatellitePairs, PortClash, FixKind::None},
        {"port-missing", S::Warning, R::Satellite, PortMissing, FixKind::None},
        {"port-lost", S::Error, R::Satellite, PortLost, FixKind::None},
        {"user-band", S::Warning, R::SatellitePairs, UserBand, FixKind::None},
        {"unknown-code", S::Error, R::Satellite, UnknownCode, FixKind::None},
        {"position", S::Error, R::Satellite, Position, FixKind::None},
        {"not-visible", S::Error, R::Satellite, NotVisible, FixKind::None},
        {"low-elevation", S::Warning, R::Satellite, LowElevation, FixKind::None},
        {"empty-list", S::Note, R::List, EmptyList, FixKind::None},
    };
    return kRules;
}
