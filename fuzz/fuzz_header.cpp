// Any 58 bytes as a satellite header: header to cell texts to header, as Open
// then Save does. The second round trip must give the bytes of the first.

#include "headercells.h"
#include "meterlayout.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

static void RoundTrip(const std::uint8_t* header, std::uint8_t* out)
{
    std::memset(out, 0, MeterLayout::kSatelliteHeaderSize);
    PackSatelliteRecord(BuildSatelliteRecord(CellsFromHeader(header)), out);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Exact-size heap copies, so AddressSanitizer sees any access past the end;
    // a shorter input is padded with zeros, a longer one cut.
    constexpr std::size_t kSize = MeterLayout::kSatelliteHeaderSize;
    auto* header = new std::uint8_t[kSize]();
    auto* once = new std::uint8_t[kSize];
    auto* twice = new std::uint8_t[kSize];
    std::memcpy(header, data, std::min(size, kSize));
    RoundTrip(header, once);
    RoundTrip(once, twice);
    const bool stable = std::memcmp(once, twice, MeterLayout::kHeaderBodySize) == 0;
    delete[] header;
    delete[] once;
    delete[] twice;
    if (!stable)
        std::abort();
    return 0;
}
