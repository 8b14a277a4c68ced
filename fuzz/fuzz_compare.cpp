// Any bytes as two meter data files, split where the first two bytes say:
// comparing them accounts for every satellite of both, a list compared with
// itself is the same, and the report can always be written.

#include "listcomparison.h"
#include "meterreader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kSplitBytes = 2;
    if (size < kSplitBytes)
        return 0;
    const std::size_t rest = size - kSplitBytes;
    const std::size_t split = std::min<std::size_t>(rest, std::size_t(data[0]) << 8 | data[1]);
    const std::uint8_t* first = data + kSplitBytes;
    const MeterData a = DecodeMeterData(QByteArrayView(first, qsizetype(split)));
    const MeterData b = DecodeMeterData(QByteArrayView(first + split, qsizetype(rest - split)));
    const std::vector<ComparedSatellite> x = ComparedSatellites(a.satellites);
    const std::vector<ComparedSatellite> y = ComparedSatellites(b.satellites);

    const ListComparison comparison = CompareLists(x, y);
    if (comparison.matched.size() + comparison.removed.size() != x.size() ||
        comparison.matched.size() + comparison.added.size() != y.size())
        std::abort();
    if (DescribeComparison(comparison, x, y, QStringLiteral("a"), QStringLiteral("b")).size() < 3)
        std::abort();
    if (!CompareLists(x, x).Same() || !CompareLists(y, y).Same())
        std::abort();
    return 0;
}
