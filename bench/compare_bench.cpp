// Comparing two of the largest lists a meter file holds (64 satellites of
// 65,535 transponders each), against decoding both files alone. The second
// list is the first as a person would change it: a satellite moved, one
// renamed, one gone and one added, and a few transponders changed in each.
//
//   compare_bench            the comparison alone
//   compare_bench --window   Compare with File in the window: a 200 MB list on
//                            screen (256 x 65,535) against a list of 204
//                            satellites; the window's longest stall, the peak
//                            memory above what it held before, and the time
//                            until the report shows

#include "benchfile.h"
#include "benchwindow.h"

#include "comparisonwindow.h"
#include "listcomparison.h"
#include "meterdatadlg.h"
#include "meterfileload.h"
#include "meterwriter.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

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

// A site's list of 204 satellites: 27 at 0.0E, where every satellite of the
// largest file is, by the names of the first 27 there, with 255 transponders
// each, and 177 at other places with 20 each. Against 256 x 65,535 the
// report has about 1.77 million lines.
QByteArray SiteList()
{
    constexpr int kSatellites = 204;
    constexpr int kAtZero = 27;
    MeterEncoder encoder;
    for (int s = 0; s < kSatellites; ++s) {
        SatelliteCells cells = NewSatelliteCells(s);
        const bool atZero = s < kAtZero;
        cells[GridColumns::kSatName] = atZero ? QStringLiteral("Satellite %1").arg(s + 1)
                                              : QStringLiteral("Site %1").arg(s + 1);
        cells[GridColumns::kSatLong] = QString::number(atZero ? 0 : s * 10);
        CTransponderList list;
        for (int t = 0; t < (atZero ? 255 : 20); ++t)
            list.AddTail(
                {std::uint16_t(27500 + t % 3), std::uint16_t(11000 + t * 3), t % 2 ? 'V' : 'H'});
        encoder.AddSatellite(cells, list);
    }
    return encoder.Bytes();
}

// Picks the site's list for Compare with File, and says any message.
class SitePrompts : public QuietPrompts
{
public:
    explicit SitePrompts(const QString& path) : m_path(path) {}
    QString GetCompareFileName(QWidget*) override { return m_path; }
    void MessageBox(QWidget*, const QString& text) override
    {
        ++messages;
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }

private:
    QString m_path;
};

CComparisonWindow* ShownReport()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* report = qobject_cast<CComparisonWindow*>(widget); report && report->isVisible())
            return report;
    }
    return nullptr;
}

int CompareInWindow(int argc, char* argv[])
{
    const BenchWindowApp app(argc, argv);
    KeepFreedMemory();

    const QString huge = app.FilePath("huge.SAT");
    const QString site = app.FilePath("site.SAT");
    if (!WriteHugeFile(huge) || !WriteWholeFile(site, SiteList()))
        return 1;
    SitePrompts prompts(site);
    CMeterDataDlg dlg;
    dlg.SetUserPrompts(&prompts);
    if (!dlg.OpenFile(huge))
        return 1;
    dlg.show();
    if (!QTest::qWaitForWindowExposed(&dlg))
        return 1;
    const double idle = LongestStall::WhileIdleMs(2000);

    const qint64 before = ResidentBytes();
    ResetPeakResident();
    const LongestStall stall;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(0, &dlg, [&] { dlg.Comparison().CompareWithFile(); });
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (ShownReport() || clock.hasExpired(120000))
            loop.quit();
    });
    check.start(1);
    loop.exec();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const qint64 peak = PeakResidentBytes();
    CComparisonWindow* report = ShownReport();
    if (!report) {
        std::fprintf(stderr, "no report within two minutes\n");
        return 1;
    }
    const qint64 files = QFileInfo(huge).size() + QFileInfo(site).size();
    std::printf("Compare with File, %d satellites on screen (%.1f MB) against 204 (%.2f MB):\n",
                dlg.m_satGrid.GetItemCount(), QFileInfo(huge).size() / 1e6,
                QFileInfo(site).size() / 1e6);
    std::printf("  report shown after %.0f ms; longest stall of the window %.1f ms "
                "(%.1f ms with nothing to do)\n",
                ms, stall.Ms(), idle);
    std::printf("  peak memory %.1f MB above the %.1f MB held before: %.2f x the two files "
                "(target <= 2.0)\n",
                (peak - before) / 1e6, before / 1e6, double(peak - before) / double(files));
    report->close();
    dlg.done(0);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && QByteArrayView(argv[1]) == "--window")
        return CompareInWindow(argc, argv);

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
