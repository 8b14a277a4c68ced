// Any text pasted into the satellite grid as talvex-sat's table: what the
// reader takes is saved as it shows, and the table of the saved list reads
// back as the same list.

#include "satellitetable.h"
#include "savedrows.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const SatelliteTableRead read = ReadSatelliteTable(text);
    if (read.error.isEmpty() == read.satellites.empty() ||
        DescribeSatelliteTableRead(read).isEmpty())
        std::abort();
    if (read.satellites.empty())
        return 0;
    const std::vector<SatelliteBlock> saved = SavedRows::Blocks(read.satellites);
    for (std::size_t i = 0; i < saved.size(); ++i)
        SavedRows::RequireShownIsSaved(read.satellites[i], saved[i]);
    const SatelliteTableRead again =
        ReadSatelliteTable(QString::fromUtf8(SatJson::SatellitesText(saved)));
    if (!again.error.isEmpty() ||
        !SavedRows::SameBlocks(SavedRows::Blocks(again.satellites), saved, true))
        std::abort();
    // The selector gives no shown cell another text.
    for (std::size_t i = 0; i < saved.size(); ++i)
        SavedRows::RequireShownIsSaved(again.satellites[i], saved[i]);
    return 0;
}
