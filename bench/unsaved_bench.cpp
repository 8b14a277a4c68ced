// The copy of unsaved work on the largest lists: how long the window stops
// answering while edits go on and their copy is written, against the time
// the copy takes to write. The window's event loop runs a 1 ms timer; the
// longest gap between its ticks is the longest stall.
//
//   unsaved_bench    200 MB (256 x 65,535 transponders), then 65,535 satellites

#include "benchfile.h"
#include "benchwindow.h"

#include "gridcolumns.h"
#include "listsnapshot.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace GridColumns;

namespace
{

// The longest gap between ticks of a 1 ms timer while the loop runs for ms.
double LongestGapMs(int ms)
{
    const LongestStall stall;
    QTest::qWait(ms);
    return stall.Ms();
}

struct Figures {
    double stall = 0;    // the longest gap while copies were written
    double baseline = 0; // the longest gap with no copy to write
    double snapshot = 0; // the window's part of a copy
    double write = 0;    // a whole copy, on its own thread
};

Figures Measure(CMeterDataDlg& dlg, const QString& path, int rows)
{
    Figures figures;
    dlg.OpenFile(path);
    dlg.show();
    figures.baseline = LongestGapMs(2500);
    // Each snapshot follows an edit, while the one before is still held, as
    // while a copy is written.
    ListSnapshot taken;
    ListSnapshot held;
    int edits = 0;
    figures.snapshot = MedianMs(
        5, [&] { taken = ListSnapshot::Of(dlg.m_satGrid); },
        [&] {
            held = std::move(taken);
            ++edits;
            dlg.m_satGrid.SetItemText((edits * 101) % rows, kSatName,
                                      QStringLiteral("Snapshot %1").arg(edits));
        });
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        // A name and a transponder of a list the last copy shares; the
        // copy is written two seconds later, while the loop runs.
        dlg.m_nSatSel = (round * 37) % rows;
        dlg.OnGridClick(IDC_LIST_SAT, dlg.m_nSatSel);
        Edit(dlg, true, dlg.m_nSatSel, QStringLiteral("Round %1").arg(round));
        if (dlg.m_tpGrid.GetItemCount() > 0) {
            dlg.m_bSatFocus = false;
            Edit(dlg, false, round, QString::number(10000 + round));
            dlg.m_bSatFocus = true;
        }
        figures.stall = std::max(figures.stall, LongestGapMs(3000));
    }
    Edit(dlg, true, 0, QStringLiteral("Last"));
    // A snapshot, then waiting for the whole write.
    figures.write = ElapsedMs([&] { dlg.UnsavedWork().WriteNow(); });
    return figures;
}

} // namespace

int main(int argc, char* argv[])
{
    const BenchWindowApp app(argc, argv);
    KeepFreedMemory();

    const QString huge = app.FilePath("huge.SAT");
    if (!WriteHugeFile(huge))
        return 1;
    const QString most = app.FilePath("most.SAT");
    {
        QFile file(most);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(65535) * 58))
            return 1;
    }

    for (const auto& [path, rows, label] :
         {std::tuple{huge, 256, "256 x 65535 transponders (200 MB)"},
          std::tuple{most, 65535, "65535 satellites (3.8 MB)"}}) {
        BenchWindow window;
        const Figures figures = Measure(window.dlg, path, rows);
        std::printf("%s: longest stall while copies are written %.1f ms (%.1f ms with none); "
                    "snapshot %.2f ms; a whole copy %.0f ms on its own thread\n",
                    label, figures.stall, figures.baseline, figures.snapshot, figures.write);
        window.dlg.done(0);
    }
    return 0;
}
