#include "savedcells.h"

#include "headercells.h"
#include "meterlayout.h"

#include <array>
#include <cstdint>

SatelliteCells SavedCells(const SatelliteCells& cells)
{
    std::array<std::uint8_t, MeterLayout::kSatelliteHeaderSize> header{};
    PackSatelliteRecord(BuildSatelliteRecord(cells), header.data());
    return CellsFromHeader(header.data());
}
