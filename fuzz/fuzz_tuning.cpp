// Any bytes as the reference satellites.xml of export --like: read with its
// tuning attributes, written, and read again, every transponder keeps its
// tuning (values as the writer puts them); the export of the satellites its
// entries add, tuned from it, is a file that reads back with that tuning.

#include "receivable.h"
#include "satellitesxml.h"
#include "satxmlexport.h"

#include <QBuffer>

#include <cstdlib>

namespace
{

SatXmlTuning AsWritten(const SatXmlTuning& tuning)
{
    SatXmlTuning written;
    for (const auto& [name, value] : tuning)
        written.append({name, WritableName(value)});
    return written;
}

// Written and read back, file has the same transponders with the same tuning.
void CheckRoundTrip(const SatXmlFile& file)
{
    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    if (!WriteSatellitesXml(out, file))
        std::abort();
    SatXmlFile reread;
    QString error;
    if (!ReadSatellitesXml(written, reread, error, SatXmlDetail::WithTuning) ||
        reread.satellites.size() != file.satellites.size())
        std::abort();
    for (std::size_t i = 0; i < file.satellites.size(); ++i) {
        const auto& before = file.satellites[i].transponders;
        const auto& after = reread.satellites[i].transponders;
        if (before.size() != after.size())
            std::abort();
        for (std::size_t t = 0; t < before.size(); ++t) {
            if (before[t].tuning.isEmpty() ? after[t].tuning.size() != 3
                                           : after[t].tuning != AsWritten(before[t].tuning))
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    SatXmlFile reference;
    QString error;
    if (!ReadSatellitesXml(bytes, reference, error, SatXmlDetail::WithTuning))
        return 0;
    CheckRoundTrip(reference);

    std::vector<int> everyEntry;
    for (std::size_t i = 0; i < reference.satellites.size(); ++i)
        everyEntry.push_back(int(i));
    const NewSatellitesPlan plan = PlanNewSatellites(reference, everyEntry, 0);
    std::vector<SatXmlExportRow> rows;
    for (const NewSatellite& satellite : plan.added)
        rows.push_back({satellite.cells, &satellite.received.list});
    CheckRoundTrip(PlanSatXmlExport(rows, &reference, QStringLiteral("like.xml")).file);
    return 0;
}
