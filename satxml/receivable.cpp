#include "receivable.h"

#include "gridcolumns.h"
#include "optiontables.h"
#include "orbitalposition.h"
#include "satellitename.h"
#include "satxmlunits.h"

#include <QCoreApplication>

#include <algorithm>
#include <tuple>

using namespace GridColumns;
using namespace OptionTables;

namespace
{

constexpr int kCBandTopMHz = 5000; // C and S band below, Ku and Ka above
// Oscillators of LNBs on sale for S, C, Ku and Ka band: the first choices of
// LO for a Customised LNB.
constexpr int kCommonOscillators[] = {3650,  5150,  5750,  9750,  10000, 10600, 10750,
                                      11300, 11475, 17250, 18250, 19250, 20250, 21200};
// LO values are rounded down to this where every transponder stays received.
constexpr int kOscillatorStep = 50;

int MeterUnits(qint64 thousandths)
{
    return int(RoundedThousandths(double(thousandths)));
}

struct Reduced {
    int frequency;
    char polarity;
    int symbolRate;
    auto Key() const { return std::tie(frequency, polarity, symbolRate); }
};

} // namespace

int RealPosition(const SatXmlSatellite& satellite)
{
    const PositionPrefix prefix = ReadPositionPrefix(satellite.name);
    return CanonicalPosition(prefix.onCircle ? prefix.position : satellite.position);
}

// The singular has a message of its own, so English keeps "1 transponder"
// with no translator loaded; the plural is a numerus message, which
// languages with several plural forms translate once for each.
QString TransponderCountText(qsizetype count)
{
    return count == 1
               ? QCoreApplication::translate("Counts", "1 transponder")
               : QCoreApplication::translate("Counts", "%n transponders", nullptr, int(count));
}

QString SatelliteCountText(qsizetype count)
{
    return count == 1 ? QCoreApplication::translate("Counts", "1 satellite")
                      : QCoreApplication::translate("Counts", "%n satellites", nullptr, int(count));
}

QString MeterName(const QString& xmlName, int position, bool* changed)
{
    QString name = xmlName;
    name.remove(0, ReadPositionPrefix(name).length);
    name = name.trimmed();
    QString kept;
    for (QChar c : name) {
        if (IsNameCharacter(c) && c.isPrint())
            kept.append(c);
    }
    kept = kept.trimmed();
    if (std::none_of(kept.begin(), kept.end(), [](QChar c) { return c.isLetter(); }))
        kept = PositionText(position);
    kept.truncate(kNameBytes); // one byte a character
    kept = kept.trimmed();
    if (changed)
        *changed = kept != name;
    return kept;
}

ReceivedTransponders ReceivableAt(const SatXmlFile& file, int position, const LnbOscillators& lnb)
{
    position = CanonicalPosition(position);
    ReceivedTransponders result;
    std::vector<Reduced> received;
    for (const SatXmlSatellite& satellite : file.satellites) {
        if (RealPosition(satellite) != position)
            continue;
        ++result.entries;
        for (const SatXmlTransponder& transponder : satellite.transponders) {
            ++result.offered;
            const int frequency = MeterUnits(transponder.frequency);
            if (!lnb.Receives(frequency)) {
                ++result.outsideLnb;
                continue;
            }
            const char polarity = SatXmlPolarity(transponder.polarization);
            received.push_back({frequency, polarity, MeterUnits(transponder.symbolRate)});
        }
    }
    std::sort(received.begin(), received.end(),
              [](const Reduced& a, const Reduced& b) { return a.Key() < b.Key(); });
    const auto last =
        std::unique(received.begin(), received.end(),
                    [](const Reduced& a, const Reduced& b) { return a.Key() == b.Key(); });
    result.duplicates = int(received.end() - last);
    received.erase(last, received.end());
    if (int(received.size()) > kMaxInsertedTransponders) {
        result.overLimit = int(received.size()) - kMaxInsertedTransponders;
        received.resize(kMaxInsertedTransponders);
    }
    result.list.Reserve(int(received.size()));
    for (const Reduced& transponder : received) {
        TransponderEntry entry;
        entry.frequency = std::uint16_t(transponder.frequency);
        entry.symbolRate = std::uint16_t(transponder.symbolRate);
        entry.polarity = transponder.polarity;
        result.list.AddTail(entry);
    }
    return result;
}

SatelliteUpdate PlanUpdate(const SatXmlFile& file, const SatelliteCells& cells)
{
    SatelliteUpdate update;
    update.name = cells[kSatName];
    update.position = MeterPosition(cells);
    update.lnbType = cells[kSatLnbType];
    update.received =
        ReceivableAt(file, update.position,
                     LnbFromCells(cells[kSatLnbType], cells[kSatLoLow], cells[kSatLoHigh]));
    if (update.received.entries == 0)
        update.outcome = UpdateOutcome::PositionMissing;
    else if (update.received.list.IsEmpty())
        update.outcome = UpdateOutcome::NothingReceivable;
    else
        update.outcome = UpdateOutcome::Updated;
    return update;
}

namespace
{

QString SkippedText(const ReceivedTransponders& received)
{
    QStringList reasons;
    if (received.outsideLnb > 0)
        //: %n transponders skipped for this reason.
        reasons << QCoreApplication::translate("Receivable", "%n outside what the LNB receives",
                                               nullptr, received.outsideLnb);
    if (received.duplicates > 0)
        //: %n transponders skipped for this reason.
        reasons << QCoreApplication::translate("Receivable",
                                               "%n the same as another in MHz, polarity and kS/s",
                                               nullptr, received.duplicates);
    if (received.overLimit > 0)
        //: %n transponders skipped for this reason; %1 is how many a satellite may hold.
        reasons << QCoreApplication::translate("Receivable", "%n past the limit of %1 a satellite",
                                               nullptr, received.overLimit)
                       .arg(kMaxInsertedTransponders);
    const int skipped = received.outsideLnb + received.duplicates + received.overLimit;
    if (skipped == 0)
        //: No transponder was skipped.
        return QCoreApplication::translate("Receivable", "none skipped");
    //: %n transponders skipped; %1 lists the reasons, as "2 outside what the LNB receives".
    return QCoreApplication::translate("Receivable", "%n skipped: %1", nullptr, skipped)
        .arg(reasons.join(QStringLiteral(", ")));
}

} // namespace

QString DescribeUpdate(const SatelliteUpdate& update)
{
    const QString position = PositionText(update.position);
    const QString who = QStringLiteral("%1 (%2)").arg(update.name, position);
    const int offered = update.received.offered;
    const qsizetype came = update.received.list.GetCount();
    switch (update.outcome) {
    case UpdateOutcome::PositionMissing:
        //: %1 is a satellite's name and position, %2 its position, as "19.2E".
        return QCoreApplication::translate("Receivable",
                                           "%1: unchanged, the file has no satellite at %2.")
            .arg(who, position);
    case UpdateOutcome::NothingReceivable:
        if (offered == 1)
            //: %1 is a satellite's name and position, %2 its LNB type, %3 its position.
            return QCoreApplication::translate(
                       "Receivable",
                       "%1: unchanged, its LNB (%2) receives not the one transponder at %3.")
                .arg(who, update.lnbType, position);
        //: %1 is a satellite's name and position, %2 its LNB type, %3 its position.
        return QCoreApplication::translate(
                   "Receivable",
                   "%1: unchanged, its LNB (%2) receives none of the %n transponders at %3.",
                   nullptr, offered)
            .arg(who, update.lnbType, position);
    case UpdateOutcome::Updated:
        break;
    }
    if (came == 1)
        //: %1 is a satellite's name and position, %2 says what was skipped, as "none skipped".
        return QCoreApplication::translate("Receivable", "%1: 1 transponder came in, %2.")
            .arg(who, SkippedText(update.received));
    //: %1 is a satellite's name and position, %2 says what was skipped, as "none skipped".
    return QCoreApplication::translate("Receivable", "%1: %n transponders came in, %2.", nullptr,
                                       int(came))
        .arg(who, SkippedText(update.received));
}

namespace
{

// An LNB for a new satellite: its cell texts and what it receives.
struct LnbChoice {
    QString type;
    QString loLow;
    QString loHigh;
    LnbOscillators lnb;
    int received = -1; // of the entry's own transponders
};

LnbChoice PresetChoice(int row)
{
    const LnbPreset& preset = kLnbPresets[std::size_t(row)];
    const QString type = QLatin1StringView(preset.name);
    return {type, QLatin1StringView(preset.loLow), QLatin1StringView(preset.loHigh),
            LnbOfType(type)};
}

LnbChoice CustomisedChoice(int lo)
{
    return {QLatin1StringView(kLnbPresets[kCustomisedRow].name), QString::number(lo),
            QStringLiteral("0"), LnbOscillators{false, lo, 0}};
}

int ReceivedCount(const std::vector<SatXmlTransponder>& transponders, const LnbOscillators& lnb)
{
    return int(
        std::count_if(transponders.begin(), transponders.end(), [&](const SatXmlTransponder& t) {
            return lnb.Receives(MeterUnits(t.frequency));
        }));
}

void TakeIfBetter(LnbChoice candidate, const std::vector<SatXmlTransponder>& transponders,
                  LnbChoice& best)
{
    candidate.received = ReceivedCount(transponders, candidate.lnb);
    if (candidate.received > best.received)
        best = std::move(candidate);
}

// The single oscillator that receives most of the transponders: one of an
// LNB on sale first, else one just below the band that holds the most.
LnbChoice BestCustomised(const std::vector<SatXmlTransponder>& transponders)
{
    LnbChoice best = CustomisedChoice(kCommonOscillators[0]);
    for (int lo : kCommonOscillators)
        TakeIfBetter(CustomisedChoice(lo), transponders, best);
    std::vector<int> frequencies;
    for (const SatXmlTransponder& transponder : transponders)
        frequencies.push_back(MeterUnits(transponder.frequency));
    std::sort(frequencies.begin(), frequencies.end());
    std::size_t last = 0;
    for (std::size_t first = 0; first < frequencies.size(); ++first) {
        last = std::max(last, first);
        while (last + 1 < frequencies.size() &&
               frequencies[last + 1] - frequencies[first] <= kTunerHighMHz - kTunerLowMHz)
            ++last;
        if (int(last - first + 1) <= best.received)
            continue;
        const int highest = frequencies[first] - kTunerLowMHz;
        int lo = highest / kOscillatorStep * kOscillatorStep;
        if (frequencies[last] - lo > kTunerHighMHz)
            lo = highest;
        if (lo > 0)
            TakeIfBetter(CustomisedChoice(lo), transponders, best);
    }
    return best;
}

// The LNB an entry's satellite gets; received is 0 when none receives anything.
LnbChoice ChooseLnb(const std::vector<SatXmlTransponder>& transponders)
{
    // A C-band entry gets the C-band type that receives most of its transponders.
    const auto below =
        std::count_if(transponders.begin(), transponders.end(), [](const SatXmlTransponder& t) {
            return MeterUnits(t.frequency) < kCBandTopMHz;
        });
    LnbChoice choice;
    if (below * 2 > qsizetype(transponders.size())) {
        for (const char* name : {"5150", "5750"})
            TakeIfBetter(PresetChoice(LnbPresetRow(QLatin1StringView(name))), transponders, choice);
    } else {
        TakeIfBetter(PresetChoice(kUniversalRow), transponders, choice);
    }
    if (choice.received > 0)
        return choice;
    for (int row = 0; row < kCustomisedRow; ++row)
        TakeIfBetter(PresetChoice(row), transponders, choice);
    if (choice.received > 0)
        return choice;
    return BestCustomised(transponders);
}

} // namespace

NewSatellite PlanNewSatellite(const SatXmlFile& file, int entry, int rowIndex)
{
    const SatXmlSatellite& source = file.satellites[std::size_t(entry)];
    NewSatellite satellite;
    satellite.xmlName = source.name;
    satellite.mergedNames = QStringList{source.name};
    satellite.cells = NewSatelliteCells(rowIndex);
    // On a roof the meter is the LNB's only supply: a satellite made for a
    // job powers its LNB, as Insert's default (OFF) would not.
    satellite.cells[kSatPower] = QLatin1StringView(kPowerOptions[kPowerAuto]);
    const int position = RealPosition(source);
    satellite.cells[kSatName] = MeterName(source.name, position, &satellite.nameChanged);
    SetMeterPosition(satellite.cells, position);
    if (source.transponders.empty()) {
        satellite.refusal =
            QCoreApplication::translate("Receivable", "the entry has no transponders");
        return satellite;
    }
    const LnbChoice lnb = ChooseLnb(source.transponders);
    if (lnb.received <= 0) {
        satellite.refusal = QCoreApplication::translate(
                                "Receivable", "no LNB that the meter can be set to brings its "
                                              "transponders into the tuner's %1 to %2 MHz")
                                .arg(kTunerLowMHz)
                                .arg(kTunerHighMHz);
        return satellite;
    }
    satellite.cells[kSatLnbType] = lnb.type;
    satellite.cells[kSatLoLow] = lnb.loLow;
    satellite.cells[kSatLoHigh] = lnb.loHigh;
    if (LnbPresetRow(lnb.type) == kCustomisedRow) {
        satellite.cells[kSatCustomLoLow] = lnb.loLow;
        satellite.cells[kSatCustomLoHigh] = lnb.loHigh;
    }
    satellite.entryReceived = lnb.received;
    satellite.received = ReceivableAt(file, position, lnb.lnb);
    return satellite;
}

NewSatellitesPlan PlanNewSatellites(const SatXmlFile& file, const std::vector<int>& entries,
                                    int firstRow)
{
    NewSatellitesPlan plan;
    for (int entry : entries) {
        NewSatellite satellite = PlanNewSatellite(file, entry, firstRow + int(plan.added.size()));
        if (!satellite.refusal.isEmpty()) {
            plan.refused.push_back(std::move(satellite));
            continue;
        }
        const auto same =
            std::find_if(plan.added.begin(), plan.added.end(), [&](const NewSatellite& s) {
                return MeterPosition(s.cells) == MeterPosition(satellite.cells) &&
                       s.cells[kSatLnbType] == satellite.cells[kSatLnbType] &&
                       s.cells[kSatLoLow] == satellite.cells[kSatLoLow] &&
                       s.cells[kSatLoHigh] == satellite.cells[kSatLoHigh];
            });
        if (same == plan.added.end()) {
            plan.added.push_back(std::move(satellite));
            continue;
        }
        // One satellite, named after the entry whose transponders it mostly holds.
        same->mergedNames.append(satellite.xmlName);
        if (satellite.entryReceived > same->entryReceived) {
            same->cells[kSatName] = satellite.cells[kSatName];
            same->xmlName = satellite.xmlName;
            same->nameChanged = satellite.nameChanged;
            same->entryReceived = satellite.entryReceived;
        }
    }
    return plan;
}

std::vector<int> EntriesAt(const SatXmlFile& file, int position)
{
    position = CanonicalPosition(position);
    std::vector<int> entries;
    for (std::size_t i = 0; i < file.satellites.size(); ++i) {
        if (RealPosition(file.satellites[i]) == position)
            entries.push_back(int(i));
    }
    return entries;
}

namespace
{

QString AddedText(const NewSatellite& satellite, const QString& position, const QString& lnb)
{
    const qsizetype count = satellite.received.list.GetCount();
    if (count == 1)
        //: %1 is the new satellite's name, %2 its position, %3 its LNB type, %4 says what
        //: was skipped, as "none skipped".
        return QCoreApplication::translate("Receivable",
                                           "%1 (%2, %3): added with 1 transponder, %4.")
            .arg(satellite.cells[kSatName], position, lnb, SkippedText(satellite.received));
    //: %1 is the new satellite's name, %2 its position, %3 its LNB type, %4 says what was
    //: skipped, as "none skipped".
    return QCoreApplication::translate("Receivable", "%1 (%2, %3): added with %n transponders, %4.",
                                       nullptr, int(count))
        .arg(satellite.cells[kSatName], position, lnb, SkippedText(satellite.received));
}

} // namespace

QString DescribeNewSatellite(const NewSatellite& satellite)
{
    const QString position = PositionText(MeterPosition(satellite.cells));
    if (!satellite.refusal.isEmpty())
        //: %1 is the entry's name in the file, %2 its position, %3 why it was not added.
        return QCoreApplication::translate("Receivable", "\"%1\" (%2): not added, %3.")
            .arg(satellite.xmlName, position, satellite.refusal);
    QString lnb = satellite.cells[kSatLnbType];
    if (LnbPresetRow(lnb) == kCustomisedRow)
        lnb +=
            QStringLiteral(" %1/%2").arg(satellite.cells[kSatLoLow], satellite.cells[kSatLoHigh]);
    QString text = AddedText(satellite, position, lnb);
    if (satellite.nameChanged) {
        //: %1 is the entry's name in the file, before it was made fit for the meter.
        text += QLatin1Char(' ') + QCoreApplication::translate("Receivable", "Its name was \"%1\".")
                                       .arg(satellite.xmlName);
    }
    if (satellite.mergedNames.size() > 1) {
        QStringList quoted;
        for (const QString& name : satellite.mergedNames)
            quoted << QLatin1Char('"') + name + QLatin1Char('"');
        //: %1 lists the entries' names in the file, each in quotes.
        text += QLatin1Char(' ') +
                QCoreApplication::translate(
                    "Receivable", "Made from the entries %1, which share its position and LNB.")
                    .arg(quoted.join(QStringLiteral(", ")));
    }
    return text;
}
