#include "satxmlexport.h"

#include "gridcolumns.h"
#include "lnboscillators.h"
#include "orbitalposition.h"
#include "receivable.h"
#include "satxmlunits.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

using namespace GridColumns;

namespace
{

constexpr int kMatchKilohertz = 2000; // a reference transponder within 2 MHz is the same
constexpr int kMaxShift = 9;          // tenths a shared position's entry may move

enum class Band { S, C, Ku, Ka };

// Band limits in MHz, and the bands' own moves of the position attribute
// (in tenths, away from 0), as the published files make them.
constexpr int kSBandTopMHz = 3000;
constexpr int kCBandTopMHz = 5000;
constexpr int kKuBandTopMHz = 13000;

const char* BandName(Band band)
{
    switch (band) {
    case Band::S:
        return "S-band";
    case Band::C:
        return "C-band";
    case Band::Ku:
        return "Ku-band";
    case Band::Ka:
        return "Ka-band";
    }
    return "";
}

int BandShift(Band band)
{
    switch (band) {
    case Band::S:
        return -2;
    case Band::C:
        return 1;
    case Band::Ku:
        return 0;
    case Band::Ka:
        return 2;
    }
    return 0;
}

Band BandOfMHz(int mhz)
{
    if (mhz < kSBandTopMHz)
        return Band::S;
    if (mhz < kCBandTopMHz)
        return Band::C;
    if (mhz < kKuBandTopMHz)
        return Band::Ku;
    return Band::Ka;
}

// The band of most transponders; without any, the band that the LNB's
// oscillator serves.
Band BandOf(const SatXmlExportRow& row)
{
    std::vector<int> frequencies;
    if (row.list) {
        for (const TransponderEntry& entry : *row.list) {
            if (entry.frequency > 0)
                frequencies.push_back(entry.frequency);
        }
    }
    if (!frequencies.empty()) {
        std::nth_element(frequencies.begin(), frequencies.begin() + frequencies.size() / 2,
                         frequencies.end());
        return BandOfMHz(frequencies[frequencies.size() / 2]);
    }
    const LnbOscillators lnb =
        LnbFromCells(row.cells[kSatLnbType], row.cells[kSatLoLow], row.cells[kSatLoHigh]);
    return lnb.low > 0 && lnb.low < kCBandTopMHz + 1000 ? Band::C : Band::Ku;
}

bool NamesABand(const QString& name)
{
    static const QRegularExpression band(QStringLiteral("\\b[SCLX]-band\\b|\\bK[ua]-band\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return band.match(name).hasMatch();
}

struct Placed {
    std::size_t row;
    Band band;
    int attribute;
    bool shared;
};

// The reference transponder a meter transponder matches, or null.
const SatXmlTransponder* Matching(const std::vector<const SatXmlSatellite*>& entries,
                                  qint64 kilohertz, int polarization, qint64 symbolRate)
{
    const SatXmlTransponder* best = nullptr;
    qint64 bestDistance = kMatchKilohertz + 1;
    for (const SatXmlSatellite* entry : entries) {
        for (const SatXmlTransponder& transponder : entry->transponders) {
            const qint64 distance = std::abs(transponder.frequency - kilohertz);
            if (SatXmlPolarity(transponder.polarization) != SatXmlPolarity(polarization) ||
                RoundedThousandths(double(transponder.symbolRate)) != double(symbolRate / 1000) ||
                distance >= bestDistance)
                continue;
            best = &transponder;
            bestDistance = distance;
        }
    }
    return best;
}

// Each count a sentence holds gets a message with its own plural, so that
// every language can make its nouns and verbs agree with it.

QString LeftOutText(const QString& who, int count)
{
    if (count == 1)
        //: %1 is the satellite's name and position.
        return QCoreApplication::translate(
                   "SatXmlExport",
                   "%1: 1 transponder left out, with a frequency or symbol rate of 0.")
            .arg(who);
    //: %1 is the satellite's name and position.
    return QCoreApplication::translate(
               "SatXmlExport",
               "%1: %n transponders left out, with a frequency or symbol rate of 0.", nullptr,
               count)
        .arg(who);
}

QString TunedText(int count, const QString& referenceName)
{
    if (count == 1)
        //: %1 is the satellites.xml the tuning comes from. A sentence on the transponders
        //: with no match there follows.
        return QCoreApplication::translate("SatXmlExport", "1 transponder tuned as in %1;")
            .arg(referenceName);
    //: %1 is the satellites.xml the tuning comes from. A sentence on the transponders with no
    //: match there follows.
    return QCoreApplication::translate("SatXmlExport", "%n transponders tuned as in %1;", nullptr,
                                       count)
        .arg(referenceName);
}

QString UntunedText(int count)
{
    //: %n transponders; follows "N transponders tuned as in FILE;".
    return QCoreApplication::translate(
        "SatXmlExport",
        "%n with no match there written as DVB-S with automatic modulation and FEC.", nullptr,
        count);
}

// How many transponders, as the satellite count's sentence takes them after "with".
QString WithTransponders(int count)
{
    if (count == 1)
        //: Stands for %1 in "N satellites with %1 exported."
        return QCoreApplication::translate("SatXmlExport", "1 transponder");
    //: Stands for %1 in "N satellites with %1 exported."
    return QCoreApplication::translate("SatXmlExport", "%n transponders", nullptr, count);
}

QString ExportedText(qsizetype satellites, int transponders)
{
    if (satellites == 1)
        //: %1 is how many transponders, as "12 transponders".
        return QCoreApplication::translate("SatXmlExport", "1 satellite with %1 exported.")
            .arg(WithTransponders(transponders));
    //: %1 is how many transponders, as "12 transponders".
    return QCoreApplication::translate("SatXmlExport", "%n satellites with %1 exported.", nullptr,
                                       int(satellites))
        .arg(WithTransponders(transponders));
}

} // namespace

SatXmlExport PlanSatXmlExport(const std::vector<SatXmlExportRow>& rows, const SatXmlFile* reference,
                              const QString& referenceName)
{
    SatXmlExport result;

    // Every real position keeps its own place; shared ones move their other
    // satellites to free places next to it.
    std::map<int, std::vector<std::size_t>> byPosition;
    std::set<int> taken; // places on the circle, as a receiver files its entries
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int position = MeterPosition(rows[i].cells);
        byPosition[position].push_back(i);
        taken.insert(CanonicalPosition(position));
    }
    std::vector<Placed> placed;
    for (const auto& [position, members] : byPosition) {
        std::vector<Placed> group;
        for (std::size_t row : members)
            group.push_back({row, BandOf(rows[row]), position, members.size() > 1});
        // The Ku-band satellite, else the first, stays at the real position.
        const auto stays = std::find_if(group.begin(), group.end(),
                                        [](const Placed& p) { return p.band == Band::Ku; });
        if (stays != group.end())
            std::rotate(group.begin(), stays, stays + 1);
        const int away = position < 0 ? -1 : 1;
        for (std::size_t k = 1; k < group.size(); ++k) {
            std::vector<int> shifts{BandShift(group[k].band)};
            for (int shift = 1; shift <= kMaxShift; ++shift)
                shifts.insert(shifts.end(), {shift, -shift});
            for (int shift : shifts) {
                const int attribute = position + away * shift;
                if (shift != 0 && !taken.count(CanonicalPosition(attribute))) {
                    group[k].attribute = attribute;
                    taken.insert(CanonicalPosition(attribute));
                    break;
                }
            }
        }
        placed.insert(placed.end(), group.begin(), group.end());
    }
    std::sort(placed.begin(), placed.end(),
              [](const Placed& a, const Placed& b) { return a.row < b.row; });

    int written = 0;
    int tuned = 0;
    int plain = 0;
    QStringList notes;
    for (const Placed& place : placed) {
        const SatXmlExportRow& row = rows[place.row];
        const int position = MeterPosition(row.cells);
        const QString meterName = WritableName(row.cells[kSatName]);
        SatXmlSatellite satellite;
        QStringList name{PositionText(position)};
        if (place.shared && !NamesABand(meterName))
            name << QLatin1StringView(BandName(place.band));
        if (!meterName.isEmpty())
            name << meterName;
        satellite.name = name.join(QLatin1Char(' '));
        satellite.position = place.attribute;
        const QString who = QStringLiteral("%1 (%2)").arg(meterName, PositionText(position));

        std::vector<const SatXmlSatellite*> like;
        if (reference) {
            for (const SatXmlSatellite& entry : reference->satellites) {
                if (RealPosition(entry) == position)
                    like.push_back(&entry);
            }
        }
        int empty = 0;
        if (row.list) {
            for (const TransponderEntry& entry : *row.list) {
                if (entry.frequency == 0 || entry.symbolRate == 0) {
                    ++empty;
                    continue;
                }
                SatXmlTransponder transponder{qint64(entry.frequency) * 1000,
                                              qint64(entry.symbolRate) * 1000,
                                              SatXmlPolarization(entry.polarity),
                                              {}};
                if (reference) {
                    if (const SatXmlTransponder* match =
                            Matching(like, transponder.frequency, transponder.polarization,
                                     transponder.symbolRate)) {
                        transponder.tuning = match->tuning;
                        ++tuned;
                    } else {
                        ++plain;
                    }
                }
                satellite.transponders.push_back(std::move(transponder));
            }
        }
        written += int(satellite.transponders.size());
        if (empty > 0)
            notes << LeftOutText(who, empty);
        if (satellite.position != position)
            //: %1 is the satellite's name and position, %2 the name it is written under, %3
            //: its position attribute in tenths of a degree. position="%3" is written as the
            //: file holds it.
            notes << QCoreApplication::translate(
                         "SatXmlExport",
                         "%1: written as \"%2\" with position=\"%3\", as it shares its position "
                         "with another satellite and receivers keep one entry a position.")
                         .arg(who, satellite.name, QString::number(satellite.position));
        result.file.satellites.push_back(std::move(satellite));
    }
    result.report << notes;
    if (reference)
        result.report << TunedText(tuned, referenceName) + QLatin1Char(' ') + UntunedText(plain);
    result.report << ExportedText(qsizetype(rows.size()), written);
    return result;
}
