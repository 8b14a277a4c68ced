// Any bytes as a satellite block, its dump text pasted into the transponder
// grid: exactly its transponders come in, as a typed cell takes them, and no
// satellite row is one of them. The same bytes as a pasted text: what comes
// in, printed as transponder lines and pasted again, is the same list.

#include "meterlayout.h"
#include "satjson.h"
#include "transpondertable.h"

#include <cstdlib>
#include <cstring>

namespace
{

SatelliteBlock BlockOf(const std::uint8_t* data, std::size_t size)
{
    using namespace MeterLayout;
    SatelliteBlock block;
    std::memcpy(block.header.data(), data, std::min<std::size_t>(size, kSatelliteHeaderSize));
    for (std::size_t at = kSatelliteHeaderSize; at + 5 <= size; at += 5) {
        TransponderEntry entry;
        entry.frequency = std::uint16_t(data[at] << 8 | data[at + 1]);
        entry.symbolRate = std::uint16_t(data[at + 2] << 8 | data[at + 3]);
        entry.polarity = char(data[at + 4]);
        block.transponders.AddTail(entry);
    }
    return block;
}

bool Same(const CTransponderList& a, const CTransponderList& b)
{
    return a.GetCount() == b.GetCount() && std::equal(a.begin(), a.end(), b.begin());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SatelliteBlock block = BlockOf(data, size);
    CTransponderList typed;
    bool typable = true;
    for (TransponderEntry entry : block.transponders) {
        typable = typable && entry.frequency != 0 && entry.symbolRate != 0;
        entry.polarity = entry.polarity == 'H' ? 'H' : 'V';
        typed.AddTail(entry);
    }
    const TransponderTableRead dump =
        ReadTransponderTable(QString::fromUtf8(SatJson::SatellitesText({block})));
    // A satellite with no transponders leaves its rows to be said as skipped.
    if (typable &&
        (!Same(dump.transponders, typed) || (dump.skippedLines != 0 && !typed.IsEmpty())))
        std::abort();

    const TransponderTableRead read = ReadTransponderTable(
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    const TransponderTableRead again =
        ReadTransponderTable(QString::fromUtf8(SatJson::TranspondersText(read.transponders)));
    if (!Same(again.transponders, read.transponders) || again.skippedLines != 0)
        std::abort();
    return 0;
}
