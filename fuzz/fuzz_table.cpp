// Any text pasted into the transponder grid: the table reader takes only
// what a typed cell would take, and always says what it did.

#include "transpondertable.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const TransponderTableRead read = ReadTransponderTable(text);
    for (const TransponderEntry& entry : read.transponders)
        if (entry.frequency == 0 || entry.symbolRate == 0 ||
            (entry.polarity != 'H' && entry.polarity != 'V'))
            std::abort();
    if (read.skippedLines < 0 || DescribeTableRead(read).isEmpty())
        std::abort();
    return 0;
}
