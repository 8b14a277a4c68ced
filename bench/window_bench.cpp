// The window with the largest lists: filling and painting the transponder
// grid, opening the largest file, and a click on a satellite.
//
//   window_bench               timings
//   window_bench --open-peak   peak memory of opening a 200 MB file in the window

#include "benchfile.h"
#include "benchwindow.h"

#include "meterreader.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cstdio>

// Opens 256 satellites of 65,535 transponders (200 MB) and reports the peak memory.
static int OpenPeak(const BenchWindowApp& app)
{
    const QString path = app.FilePath("huge.SAT");
    if (!WriteHugeFile(path))
        return 1;
    BenchWindow window;
    CMeterDataDlg& dlg = window.dlg;
    window.Show();
    // The file was made in a buffer that is gone now; its pages still count
    // in the peak, so the peak before opening is taken from here.
    const qint64 before = PeakResidentBytes();
    const double ms = ElapsedMs([&] {
        dlg.OpenFile(path);
        dlg.repaint();
    });
    const qint64 size = QFileInfo(path).size();
    const qint64 peak = PeakResidentBytes();
    std::printf("opened %d satellites, %lld bytes, in %.0f ms\n", dlg.m_satGrid.GetItemCount(),
                qlonglong(size), ms);
    std::printf("peak memory %.1f MB (%.1f MB before opening): %.2f of the file's size\n",
                peak / 1e6, before / 1e6, double(peak) / double(size));
    return 0;
}

int main(int argc, char* argv[])
{
    const BenchWindowApp app(argc, argv, BenchWindowApp::Screen::Desktop);
    if (argc == 2 && qstrcmp(argv[1], "--open-peak") == 0)
        return OpenPeak(app);
    KeepFreedMemory();
    const int runs = 9;

    const QString path = app.FilePath("largest.SAT");
    if (!WriteWholeFile(path, MakeLargestFile()))
        return 1;
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const MeterData data = ReadMeterData(file);
    const CTransponderList& list = data.satellites[0].transponders;

    BenchWindow window;
    CMeterDataDlg& dlg = window.dlg;
    window.Show();
    CCellEditListCtrl& grid = dlg.m_tpGrid;

    // The floor: every text formatted into a plain array that already exists.
    std::vector<QString> plain(std::size_t(list.GetCount()) * 4);
    const double floor = MedianMs(runs, [&] {
        std::size_t i = 0;
        int number = 0;
        for (const TransponderEntry& entry : list) {
            plain[i++] = QString::number(++number);
            plain[i++] = QString::number(entry.frequency);
            plain[i++] = QString(QLatin1Char(entry.polarity == 'H' ? 'H' : 'V'));
            plain[i++] = QString::number(entry.symbolRate);
        }
    });
    // The grid: emptied, filled from the list as a click on a satellite does, painted.
    const QPoint firstSatellite(5, 5);
    dlg.OpenFile(path);
    const double fill = MedianMs(runs, [&] {
        QTest::mouseClick(dlg.m_satGrid.viewport(), Qt::LeftButton, {}, firstSatellite);
        grid.viewport()->repaint();
    });
    std::printf("fill + paint 65535 transponder rows %.2f ms, floor (format 262140 texts) %.2f "
                "ms, ratio %.2f\n",
                fill, floor, fill / floor);

    const double decode = MedianMs(runs, [&] {
        QFile again(path);
        again.open(QIODevice::ReadOnly);
        ReadMeterData(again);
    });
    const double open = MedianMs(runs, [&] {
        dlg.OpenFile(path);
        dlg.repaint();
    });
    std::printf("open the 64 x 65535 file and paint %.1f ms, decode alone %.1f ms, ratio %.2f\n",
                open, decode, open / decode);

    CCellEditListCtrl& sat = dlg.m_satGrid;
    int row = 0;
    const double click = MedianMs(runs, [&] {
        row = (row + 1) % 20;
        const QPoint point = sat.visualRect(sat.model()->index(row, 0)).center();
        QTest::mouseClick(sat.viewport(), Qt::LeftButton, {}, point);
        dlg.m_tpGrid.viewport()->repaint();
    });
    std::printf("click another satellite with 65535 transponders and paint %.2f ms\n", click);

    // The most satellites a file may bring, and 100 MB of small blocks,
    // which is past that bound and must be refused quickly.
    const QString most = app.FilePath("most.SAT");
    const QString small = app.FilePath("small.SAT");
    {
        QFile mostFile(most);
        QFile smallFile(small);
        if (!mostFile.open(QIODevice::WriteOnly) || !mostFile.resize(qint64(65535) * 58) ||
            !smallFile.open(QIODevice::WriteOnly) || !smallFile.resize(100 * 1000 * 1000))
            return 1;
    }
    const double openMost = MedianMs(3, [&] {
        dlg.OpenFile(most);
        dlg.repaint();
    });
    std::printf("open 65535 satellites and paint %.0f ms\n", openMost);
    const double refuse = MedianMs(3, [&] { dlg.OpenFile(small); });
    std::printf("refuse 100 MB of small blocks %.1f ms (%d messages)\n", refuse,
                window.prompts.messages);
    return 0;
}
