// Check List in the window, on the lists Insert allows and on the largest a
// file holds:
//   - 64 satellites of 255 transponders: from an edit to its findings on
//     show, the time a person waits (target: one frame, 16 ms);
//   - 64 satellites of 65,535: the window's longest stall while edits are
//     checked again (target: 16 ms), and how long each check takes.
// talvex-sat lint against diff is in talvexsat_bench.py.

#include "benchfile.h"
#include "benchwindow.h"

#include "listcheckcommand.h"
#include "meterwriter.h"

#include <QEventLoop>
#include <QTest>

#include <cstdio>

namespace
{

constexpr int kRuns = 15;

// A list Insert allows at its fullest, with findings of several rules.
QByteArray InsertedList()
{
    MeterEncoder encoder;
    for (int s = 0; s < 64; ++s) {
        SatelliteCells cells = NewSatelliteCells(s);
        cells[GridColumns::kSatLong] = QString::number(s * 20);
        cells[GridColumns::kSatTone] = s % 2 ? QStringLiteral("OFF") : QStringLiteral("AUTO");
        CTransponderList list;
        for (int t = 0; t < 255; ++t)
            list.AddTail({std::uint16_t(22000 + t % 7 * 1000), std::uint16_t(10700 + t * 8),
                          t % 2 ? 'V' : 'H'});
        encoder.AddSatellite(cells, list);
    }
    return encoder.Bytes();
}

// Waits for the check that follows a change; its wall time in ms, or -1.
double UntilChecked(CListCheck& check, const std::function<void()>& change)
{
    QEventLoop loop;
    const QMetaObject::Connection done =
        QObject::connect(&check, &CListCheck::Checked, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    const double ms = ElapsedMs([&] {
        change();
        loop.exec();
    });
    QObject::disconnect(done);
    return check.Current() ? ms : -1;
}

bool OpenWithCheck(BenchWindow& window, const QString& path)
{
    if (!window.dlg.OpenFile(path))
        return false;
    window.Show();
    return UntilChecked(window.dlg.ListCheck(), [&] { window.dlg.ListCheck().Open(); }) >= 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const BenchWindowApp app(argc, argv);
    KeepFreedMemory();

    {
        const QString path = app.FilePath("inserted.SAT");
        BenchWindow window;
        if (!WriteWholeFile(path, InsertedList()) || !OpenWithCheck(window, path))
            return 1;
        int step = 0;
        std::vector<double> times;
        for (int run = 0; run < kRuns; ++run) {
            times.push_back(UntilChecked(window.dlg.ListCheck(), [&] {
                Edit(window.dlg, false, 3, QString::number(11000 + ++step % 2));
            }));
        }
        std::sort(times.begin(), times.end());
        if (times.front() < 0)
            return 1;
        std::printf("64 x 255: an edit until its findings show: median %.2f ms, longest %.2f ms "
                    "(target <= 16 ms)\n",
                    times[times.size() / 2], times.back());
    }
    {
        const QString path = app.FilePath("largest.SAT");
        BenchWindow window;
        if (!WriteWholeFile(path, MakeLargestFile()) || !OpenWithCheck(window, path))
            return 1;
        const double idle = LongestStall::WhileIdleMs(1000);
        std::vector<double> times;
        double longest = 0;
        int step = 0;
        for (int run = 0; run < 5; ++run) {
            const LongestStall stall;
            times.push_back(UntilChecked(window.dlg.ListCheck(), [&] {
                Edit(window.dlg, false, 3, QString::number(11000 + ++step % 2));
            }));
            longest = std::max(longest, stall.Ms());
        }
        std::sort(times.begin(), times.end());
        if (times.front() < 0)
            return 1;
        std::printf("64 x 65,535: longest stall of the window while edits are checked %.1f ms "
                    "(%.1f ms with nothing to do; target <= 16 ms); an edit until its findings "
                    "show: median %.0f ms\n",
                    longest, idle, times[times.size() / 2]);
    }
    return 0;
}
