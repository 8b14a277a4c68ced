// The window with the largest lists: filling and painting the transponder
// grid, opening the largest file, and a click on a satellite.

#include "benchfile.h"

#include "meterdatadlg.h"
#include "meterreader.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KeepFreedMemory();
    const int runs = 9;

    QTemporaryDir dir;
    const QString path = dir.filePath("largest.SAT");
    if (!WriteWholeFile(path, MakeLargestFile()))
        return 1;
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const MeterData data = ReadMeterData(file);
    const CTransponderList& list = data.satellites[0].transponders;

    CMeterDataDlg dlg;
    dlg.show();
    QTest::qWaitForWindowExposed(&dlg);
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
    return 0;
}
