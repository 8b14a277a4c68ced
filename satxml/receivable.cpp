#include "receivable.h"

#include "gridcolumns.h"
#include "headercells.h"
#include "optiontables.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <tuple>

using namespace GridColumns;
using namespace OptionTables;

namespace
{

constexpr int kNameBytes = 32;
constexpr ushort kLatin1Max = 0xFF;
constexpr int kCBandTopMHz = 5000; // C and S band below, Ku and Ka above
constexpr int kWest = 0;           // index of "W" among the direction options
constexpr int kEast = 1;

// "19.2E", "133.0W" or "0.8 w" at the start of a receiver's satellite name.
const QRegularExpression& LeadingPosition()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,3})(?:\\.(\\d))?\\s?([EW])(?=\\s|$)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

bool PositionFromMatch(const QRegularExpressionMatch& match, int& position)
{
    if (!match.hasMatch())
        return false;
    const int tenths = match.captured(1).toInt() * 10 + match.captured(2).toInt();
    if (tenths > 1800)
        return false;
    position = match.captured(3).compare(QLatin1StringView("W"), Qt::CaseInsensitive) == 0 ? -tenths
                                                                                           : tenths;
    return true;
}

int RoundedThousandths(qint64 value)
{
    return int((value + 500) / 1000);
}

struct Reduced {
    int frequency;
    char polarity;
    int symbolRate;
    auto Key() const { return std::tie(frequency, polarity, symbolRate); }
};

} // namespace

bool LnbOscillators::Receives(int frequencyMHz) const
{
    const auto inRange = [frequencyMHz](int lo) {
        const int intermediate = std::abs(frequencyMHz - lo);
        return lo > 0 && intermediate >= kTunerLowMHz && intermediate <= kTunerHighMHz;
    };
    if (banded)
        return inRange(frequencyMHz < kUniversalSwitchMHz ? low : high);
    return inRange(low) || inRange(high);
}

LnbOscillators LnbOfType(const QString& lnbType)
{
    const int preset = LnbPresetRow(lnbType);
    const LnbPreset& universal = kLnbPresets[kUniversalRow];
    if (preset == kUniversalRow || IsUnicableLnb(lnbType))
        return {true, DecimalValue(QLatin1StringView(universal.loLow)),
                DecimalValue(QLatin1StringView(universal.loHigh))};
    if (preset < 0)
        return {};
    return {false, DecimalValue(QLatin1StringView(kLnbPresets[preset].loLow)),
            DecimalValue(QLatin1StringView(kLnbPresets[preset].loHigh))};
}

LnbOscillators LnbFromCells(const QString& lnbType, const QString& loLow, const QString& loHigh)
{
    const int preset = LnbPresetRow(lnbType);
    if (preset == kCustomisedRow || (preset < 0 && !IsUnicableLnb(lnbType)))
        return {false, DecimalValue(loLow), DecimalValue(loHigh)};
    return LnbOfType(lnbType);
}

QString PositionText(int position)
{
    const int tenths = std::abs(position);
    return QStringLiteral("%1.%2%3")
        .arg(tenths / 10)
        .arg(tenths % 10)
        .arg(QLatin1Char(position < 0 ? 'W' : 'E'));
}

bool ParsePosition(const QString& text, int& position)
{
    const QRegularExpressionMatch match = LeadingPosition().match(text);
    return match.hasMatch() && match.capturedLength() == text.size() &&
           PositionFromMatch(match, position);
}

int RealPosition(const SatXmlSatellite& satellite)
{
    int position = 0;
    if (PositionFromMatch(LeadingPosition().match(satellite.name), position))
        return position;
    return satellite.position;
}

int MeterPosition(const SatelliteCells& cells)
{
    const int longitude = DecimalValue(cells[kSatLong]);
    return cells[kSatDir] == QLatin1StringView(kDirectionOptions[kWest]) ? -longitude : longitude;
}

void SetMeterPosition(SatelliteCells& cells, int position)
{
    cells[kSatLong] = QString::number(std::abs(position));
    cells[kSatDir] = QLatin1StringView(kDirectionOptions[position < 0 ? kWest : kEast]);
}

QString MeterName(const QString& xmlName, bool* changed)
{
    QString name = xmlName;
    const QRegularExpressionMatch match = LeadingPosition().match(name);
    if (match.hasMatch())
        name.remove(0, match.capturedLength());
    name = name.trimmed();
    QString kept;
    for (QChar c : name) {
        if (c.unicode() <= kLatin1Max && c.isPrint())
            kept.append(c);
    }
    kept.truncate(kNameBytes); // one byte a character in Latin-1
    if (changed)
        *changed = kept != name;
    return kept;
}

ReceivedTransponders ReceivableAt(const SatXmlFile& file, int position, const LnbOscillators& lnb)
{
    ReceivedTransponders result;
    std::vector<Reduced> received;
    for (const SatXmlSatellite& satellite : file.satellites) {
        if (RealPosition(satellite) != position)
            continue;
        ++result.entries;
        for (const SatXmlTransponder& transponder : satellite.transponders) {
            ++result.offered;
            const int frequency = RoundedThousandths(transponder.frequency);
            if (!lnb.Receives(frequency)) {
                ++result.outsideLnb;
                continue;
            }
            // Circular left comes as horizontal, right as vertical: the
            // voltages a receiver sends for them (18 V and 13 V).
            const char polarity = transponder.polarization % 2 == 0 ? 'H' : 'V';
            received.push_back({frequency, polarity, RoundedThousandths(transponder.symbolRate)});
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
        reasons << QStringLiteral("%1 outside what the LNB receives").arg(received.outsideLnb);
    if (received.duplicates > 0)
        reasons << QStringLiteral("%1 the same as another in MHz, polarity and kS/s")
                       .arg(received.duplicates);
    if (received.overLimit > 0)
        reasons << QStringLiteral("%1 past the limit of %2 a satellite")
                       .arg(received.overLimit)
                       .arg(kMaxInsertedTransponders);
    const int skipped = received.outsideLnb + received.duplicates + received.overLimit;
    if (skipped == 0)
        return QStringLiteral("none skipped");
    return QStringLiteral("%1 skipped: %2").arg(skipped).arg(reasons.join(QStringLiteral(", ")));
}

} // namespace

QString DescribeUpdate(const SatelliteUpdate& update)
{
    const QString who = QStringLiteral("%1 (%2)").arg(update.name, PositionText(update.position));
    switch (update.outcome) {
    case UpdateOutcome::PositionMissing:
        return QStringLiteral("%1: unchanged, the file has no satellite at %2.")
            .arg(who, PositionText(update.position));
    case UpdateOutcome::NothingReceivable:
        return QStringLiteral("%1: unchanged, its LNB (%2) receives none of the %3 transponders "
                              "at %4.")
            .arg(who, update.lnbType)
            .arg(update.received.offered)
            .arg(PositionText(update.position));
    case UpdateOutcome::Updated:
        break;
    }
    return QStringLiteral("%1: %2 transponders came in, %3.")
        .arg(who)
        .arg(update.received.list.GetCount())
        .arg(SkippedText(update.received));
}

NewSatellite PlanNewSatellite(const SatXmlFile& file, int entry, int rowIndex)
{
    const SatXmlSatellite& source = file.satellites[std::size_t(entry)];
    NewSatellite satellite;
    satellite.xmlName = source.name;
    satellite.cells = NewSatelliteCells(rowIndex);
    satellite.cells[kSatName] = MeterName(source.name, &satellite.nameChanged);
    const int position = RealPosition(source);
    SetMeterPosition(satellite.cells, position);

    // A C-band entry gets the C-band type that receives most of its transponders.
    const auto below = std::count_if(
        source.transponders.begin(), source.transponders.end(),
        [](const SatXmlTransponder& t) { return RoundedThousandths(t.frequency) < kCBandTopMHz; });
    QString lnbType = QLatin1StringView(kLnbPresets[kUniversalRow].name);
    if (below * 2 > qsizetype(source.transponders.size())) {
        int best = -1;
        for (const char* name : {"5150", "5750"}) {
            const LnbOscillators lnb = LnbOfType(QLatin1StringView(name));
            const int count =
                int(std::count_if(source.transponders.begin(), source.transponders.end(),
                                  [&](const SatXmlTransponder& t) {
                                      return lnb.Receives(RoundedThousandths(t.frequency));
                                  }));
            if (count > best) {
                best = count;
                lnbType = QLatin1StringView(name);
            }
        }
        const LnbPreset& preset = kLnbPresets[std::size_t(LnbPresetRow(lnbType))];
        satellite.cells[kSatLnbType] = lnbType;
        satellite.cells[kSatLoLow] = QLatin1StringView(preset.loLow);
        satellite.cells[kSatLoHigh] = QLatin1StringView(preset.loHigh);
    }
    satellite.received = ReceivableAt(file, position, LnbOfType(lnbType));
    return satellite;
}

std::vector<NewSatellite> PlanNewSatellites(const SatXmlFile& file, const std::vector<int>& entries,
                                            int firstRow)
{
    std::vector<NewSatellite> satellites;
    for (int entry : entries) {
        NewSatellite satellite = PlanNewSatellite(file, entry, firstRow + int(satellites.size()));
        const bool same =
            std::any_of(satellites.begin(), satellites.end(), [&](const NewSatellite& s) {
                return MeterPosition(s.cells) == MeterPosition(satellite.cells) &&
                       s.cells[kSatLnbType] == satellite.cells[kSatLnbType];
            });
        if (!same)
            satellites.push_back(std::move(satellite));
    }
    return satellites;
}

std::vector<int> EntriesAt(const SatXmlFile& file, int position)
{
    std::vector<int> entries;
    for (std::size_t i = 0; i < file.satellites.size(); ++i) {
        if (RealPosition(file.satellites[i]) == position)
            entries.push_back(int(i));
    }
    return entries;
}

QString DescribeNewSatellite(const NewSatellite& satellite)
{
    QString text = QStringLiteral("%1 (%2, %3): added with %4 transponders, %5.")
                       .arg(satellite.cells[kSatName], PositionText(MeterPosition(satellite.cells)),
                            satellite.cells[kSatLnbType])
                       .arg(satellite.received.list.GetCount())
                       .arg(SkippedText(satellite.received));
    if (satellite.nameChanged)
        text += QStringLiteral(" Its name was \"%1\".").arg(satellite.xmlName);
    return text;
}
