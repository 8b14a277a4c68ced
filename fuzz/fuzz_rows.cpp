// Any text as Talvex's rows on the clipboard: what the reader takes is saved
// as it shows, and the rows of the saved list read back as the same list.

#include "savedrows.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));
    SatJson::ParsedRows rows;
    QString error;
    if (!SatJson::ParseRows(json, rows, error)) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    SatJson::ParsedRows again;
    if (rows.transpondersOnly) {
        if (!SatJson::ParseRows(SatJson::TranspondersJson(rows.transponders), again, error) ||
            !again.transpondersOnly ||
            again.transponders.GetCount() != rows.transponders.GetCount() ||
            !std::equal(again.transponders.begin(), again.transponders.end(),
                        rows.transponders.begin()))
            std::abort();
        return 0;
    }
    const std::vector<SatelliteBlock> saved = SavedRows::Blocks(rows.satellites);
    for (std::size_t i = 0; i < saved.size(); ++i)
        SavedRows::RequireShownIsSaved(rows.satellites[i], saved[i]);
    if (!SatJson::ParseRows(SatJson::SatellitesJson(saved), again, error) ||
        again.transpondersOnly ||
        !SavedRows::SameBlocks(SavedRows::Blocks(again.satellites), saved))
        std::abort();
    return 0;
}
