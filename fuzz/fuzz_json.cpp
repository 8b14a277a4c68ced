// Any text as the JSON input of talvex-sat build: parsed, and when valid,
// encoded as build would write it.

#include "meterwriter.h"
#include "satjson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<SatJson::ParsedSatellite> satellites;
    QString error;
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!SatJson::Parse(json, satellites, error))
        return 0;
    MeterEncoder encoder;
    for (const SatJson::ParsedSatellite& satellite : satellites)
        encoder.AddSatellite(satellite.cells, satellite.transponders);
    (void)encoder.Bytes();
    return 0;
}
