// Any bytes as a meter data file: read, then saved as the editor saves what
// it opened. Saving what was saved once must change nothing more.

#include "headercells.h"
#include "meterreader.h"
#include "meterwriter.h"

#include <cstdlib>

static QByteArray OpenThenSave(const MeterData& data)
{
    MeterEncoder encoder;
    for (const SatelliteBlock& block : data.satellites)
        encoder.AddSatellite(CellsFromHeader(block.header.data()), block.transponders);
    return encoder.Bytes();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const MeterData read = DecodeMeterData(QByteArrayView(data, qsizetype(size)));
    if (read.error)
        (void)DescribeReadError(*read.error);
    const QByteArray once = OpenThenSave(read);
    const MeterData again = DecodeMeterData(once);
    if (again.error || OpenThenSave(again) != once)
        std::abort();
    return 0;
}
