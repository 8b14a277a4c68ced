// Any bytes as a satellites.xml: read, then what every position in it offers
// the LNBs a meter may have, and the satellite each entry would add. What
// reads must also write, and the written file must read back the same; the
// satellites its entries add, exported, must read back too.

#include "lnboscillators.h"
#include "receivable.h"
#include "satellitesxml.h"
#include "satxmlexport.h"

#include <QBuffer>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SatXmlFile file;
    QString error;
    if (!ReadSatellitesXml(buffer, file, error))
        return 0;
    for (std::size_t i = 0; i < file.satellites.size(); ++i) {
        const int position = RealPosition(file.satellites[i]);
        for (const char* lnb : {"Universal", "5150", "10750", "MDU3"})
            ReceivableAt(file, position, LnbOfType(QLatin1StringView(lnb)));
        PlanNewSatellite(file, int(i), 0);
        MeterName(file.satellites[i].name, position);
    }
    // What export makes of the satellites these entries add, import reads.
    std::vector<int> everyEntry;
    for (std::size_t i = 0; i < file.satellites.size(); ++i)
        everyEntry.push_back(int(i));
    const NewSatellitesPlan plan = PlanNewSatellites(file, everyEntry, 0);
    std::vector<SatXmlExportRow> rows;
    for (const NewSatellite& satellite : plan.added)
        rows.push_back({satellite.cells, &satellite.received.list});
    QByteArray exported;
    QBuffer exportDevice(&exported);
    exportDevice.open(QIODevice::WriteOnly);
    if (!WriteSatellitesXml(exportDevice, PlanSatXmlExport(rows).file))
        std::abort();
    QBuffer exportedAgain(&exported);
    exportedAgain.open(QIODevice::ReadOnly);
    SatXmlFile exportedFile;
    if (!ReadSatellitesXml(exportedAgain, exportedFile, error) ||
        exportedFile.satellites.size() != rows.size())
        std::abort();

    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    if (!WriteSatellitesXml(out, file))
        std::abort();
    QBuffer again(&written);
    again.open(QIODevice::ReadOnly);
    SatXmlFile reread;
    if (!ReadSatellitesXml(again, reread, error) ||
        reread.satellites.size() != file.satellites.size())
        std::abort();
    return 0;
}
