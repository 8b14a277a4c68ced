// What the fuzz targets of the list texts share: rows as Save writes them,
// and whether their shown cells are what Save writes.
#pragma once

#include "headercells.h"
#include "meterreader.h"
#include "satellitecellcheck.h"
#include "satjson.h"
#include "transpondervalue.h"

#include <cstdlib>
#include <vector>

namespace SavedRows
{

/** The blocks Save writes for the satellites. */
inline std::vector<SatelliteBlock> Blocks(const std::vector<SatJson::ParsedSatellite>& satellites)
{
    std::vector<SatelliteBlock> blocks(satellites.size());
    for (std::size_t i = 0; i < satellites.size(); ++i) {
        PackSatelliteRecord(BuildSatelliteRecord(satellites[i].cells), blocks[i].header.data());
        blocks[i].transponders = satellites[i].transponders;
    }
    return blocks;
}

/**
 * Whether the lists are the same, but for the port selector (byte 37) when
 * ignoreSelector: the table does not show it, and a reader of the table gives
 * it only to the port that the table shows.
 */
inline bool SameBlocks(const std::vector<SatelliteBlock>& a, const std::vector<SatelliteBlock>& b,
                       bool ignoreSelector = false)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto header = b[i].header;
        if (ignoreSelector)
            header[MeterLayout::kPortSelector] = a[i].header[MeterLayout::kPortSelector];
        if (!std::equal(a[i].header.begin(), a[i].header.begin() + MeterLayout::kHeaderBodySize,
                        header.begin()) ||
            a[i].transponders.GetCount() != b[i].transponders.GetCount() ||
            !std::equal(a[i].transponders.begin(), a[i].transponders.end(),
                        b[i].transponders.begin()))
            return false;
    }
    return true;
}

/**
 * Aborts unless every shown cell of an accepted row, but those the check
 * found as kept texts, is what the saved bytes show when opened.
 */
inline void RequireShownIsSaved(const SatJson::ParsedSatellite& satellite,
                                const SatelliteBlock& block)
{
    using namespace GridColumns;
    const SatelliteCells opened = CellsFromHeader(block.header.data());
    std::array<bool, kSatelliteColumnCount> kept{};
    for (const CellFinding& finding : CheckSatelliteCells(satellite.cells)) {
        if (finding.kind != CellFinding::Kept)
            std::abort(); // a paste took a row the check refuses
        kept[std::size_t(finding.column)] = true;
        if (finding.column == kSatDiseqc10Port || finding.column == kSatDiseqc11Port)
            kept[kSatSwitchInput] = true; // the port it shows goes with it
        if (finding.column == kSatUserBandSlot)
            kept[kSatLoLow] = true;
        if (finding.column == kSatUserBandFrequency)
            kept[kSatLoHigh] = true;
        if (finding.column == kSatDir || finding.column == kSatLong)
            kept[kSatLong] = kept[kSatDir] = true;
    }
    for (int column : {kSatName, kSatLong, kSatDir, kSatLnbType, kSatLoLow, kSatLoHigh, kSatTone,
                       kSatPower, kSatSwitchType, kSatSwitchInput}) {
        if (kept[std::size_t(column)])
            continue;
        const QString& shown = satellite.cells[std::size_t(column)];
        const QString& saved = opened[std::size_t(column)];
        // A number is what Save reads of it: "0192" is saved as 192.
        const bool number = column == kSatLong || column == kSatLoLow || column == kSatLoHigh;
        if (shown != saved &&
            !(number && CheckedTransponderValue(shown) && shown.toInt() == saved.toInt()))
            std::abort();
    }
}

} // namespace SavedRows
