// Comparing two of the largest lists a meter file holds (64 satellites of
// 65,535 transponders each), against decoding both files alone. The second
// list is the first as a person would change it: a satellite moved, one
// renamed, one gone and one added, and a few transponders changed in each.

#include "benchfile.h"

#include "listcomparison.h"
#include "meterfileload.h"
#include "meterwriter.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace
{

constexpr int kRuns = 7;

QByteArray ChangedCopy(const QByteArray& bytes)
{
    MeterData data = DecodeMeterData(bytes);
    std::vector<SatelliteBlock>& satellites = data.satellites;
    std::rotate(satellites.begin() + 3, satellites.begin() + 4, satellites.begin() + 20);
    satellites.erase(satellites.begin() + 30);
    satellites.push_back(satellites.front());
    MeterEncoder encoder;
    for (std::size_t s = 0; s < satellites.size(); ++s) {
        SatelliteCells cells = CellsFromHeader(satellites[s].header.data());
        if (s == 10)
            cells[GridColumns::kSatName] = QStringLiteral("Renamed");
        if (s + 1 == satellites.size())
            cells[GridColumns::kSatLong] = QStringLiteral("999");
        CTransponderList& list = satellites[s].transponders;
        for (int t : {100, 30000, 65000})
            list.GetAt(t).frequency = std::uint16_t(list.GetAt(t).frequency + 1);
        encoder.AddSatellite(cells, list);
    }
    return encoder.Bytes();
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.SAT"));
    const QString b = dir.filePath(QStringLiteral("b.SAT"));
    const QByteArray bytes = MakeLargestFile();
    if (!WriteWholeFile(a, bytes) || !WriteWholeFile(b, ChangedCopy(bytes))) {
        std::fprintf(stderr, "cannot write the lists\n");
        return 1;
    }

    bool loaded = true;
    qsizetype reportLines = 0;
    const double decodeMs = MedianMs(kRuns, [&] {
        MeterData x;
        MeterData y;
        loaded = loaded && LoadMeterFile(a, x) == LoadStatus::Loaded &&
                 LoadMeterFile(b, y) == LoadStatus::Loaded;
    });
    const double compareMs = MedianMs(kRuns, [&] {
        MeterData x;
        MeterData y;
        loaded = loaded && LoadMeterFile(a, x) == LoadStatus::Loaded &&
                 LoadMeterFile(b, y) == LoadStatus::Loaded;
        const std::vector<ComparedSatellite> before = ComparedSatellites(x.satellites);
        const std::vector<ComparedSatellite> after = ComparedSatellites(y.satellites);
        reportLines = DescribeComparison(CompareLists(before, after), before, after, a, b).size();
    });
    if (!loaded)
        return 1;
    std::printf("decode both files: %.1f ms\n", decodeMs);
    std::printf("decode and compare, with the report (%lld lines): %.1f ms\n",
                static_cast<long long>(reportLines), compareMs);
    std::printf("ratio: %.2f (target <= 2.0)\n", compareMs / decodeMs);
    return 0;
}
