// Paste, sort and duplicate removal in the window: pasting 255 transponders
// (the most a satellite takes) from Talvex's own clipboard data and from a
// text table, and sorting and removing duplicates from a list of 65,535
// transponders in random order with repeats. Each is timed from the command
// to the grid refilled, the undo step recorded; the undo between runs is not.

#include "benchfile.h"
#include "benchwindow.h"

#include "gridcolumns.h"
#include "meterwriter.h"
#include "satjson.h"
#include "transpondertidy.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

using namespace GridColumns;

namespace
{

constexpr int kRuns = 21;
constexpr int kLargestList = 65535;

CTransponderList RandomTransponders(int count)
{
    // Few enough distinct values that about a fifth of the entries repeat one.
    QRandomGenerator random(20);
    CTransponderList list;
    for (int i = 0; i < count; ++i) {
        TransponderEntry entry;
        entry.frequency = std::uint16_t(10700 + random.bounded(2050));
        entry.polarity = random.bounded(2) ? 'H' : 'V';
        entry.symbolRate = std::uint16_t(22000 + 500 * random.bounded(40));
        list.AddTail(entry);
    }
    return list;
}

// Times work with the window's list back as it was after every run.
double TimedWithUndo(CMeterDataDlg& dlg, const std::function<void()>& work)
{
    return MedianMs(
        kRuns,
        [&] {
            work();
            QApplication::processEvents(); // the grid repaints
        },
        [&] { dlg.Undo().Undo(); });
}

} // namespace

int main(int argc, char* argv[])
{
    const BenchWindowApp app(argc, argv);
    KeepFreedMemory();

    // One satellite with no transponders, one with 65,535.
    MeterEncoder encoder;
    encoder.AddSatellite(NewSatelliteCells(0), CTransponderList());
    const CTransponderList large = RandomTransponders(kLargestList);
    encoder.AddSatellite(NewSatelliteCells(1), large);
    const QString path = app.FilePath("bench.SAT");
    if (!WriteWholeFile(path, encoder.Bytes()))
        return 1;

    BenchWindow window;
    CMeterDataDlg& dlg = window.dlg;
    window.Show();
    if (!dlg.OpenFile(path))
        return 1;

    const CTransponderList most = RandomTransponders(kMaxInsertedTransponders);
    bool allDone = true;
    const auto pasteInto = [&dlg, &allDone](int satellite) {
        dlg.m_bSatFocus = false;
        dlg.m_nSatSel = satellite;
        dlg.m_nTpSel = -1;
        dlg.RowCommands().Paste();
        allDone = allDone && dlg.m_tpGrid.GetItemCount() == kMaxInsertedTransponders;
    };
    dlg.m_nSatSel = 0;
    dlg.OnGridClick(IDC_LIST_SAT, 0);

    auto* data = new QMimeData;
    data->setData(CRowClipboard::kMimeType, SatJson::TranspondersJson(most));
    data->setText(QString::fromUtf8(SatJson::TranspondersText(most)));
    QApplication::clipboard()->setMimeData(data);
    const double pasteRows = TimedWithUndo(dlg, [&] { pasteInto(0); });
    if (dlg.m_tpGrid.GetItemCount() != 0)
        return 1; // the undo did not take the paste back

    QApplication::clipboard()->setText(QString::fromUtf8(SatJson::TranspondersText(most)));
    const double pasteText = TimedWithUndo(dlg, [&] { pasteInto(0); });

    dlg.OnGridClick(IDC_LIST_SAT, 1);
    dlg.m_bSatFocus = false;
    const double sort = TimedWithUndo(dlg, [&] {
        dlg.RowCommands().SortByFrequency();
        allDone = allDone && dlg.Undo().CanUndo();
    });
    const double unique = TimedWithUndo(dlg, [&] {
        dlg.RowCommands().RemoveDuplicates();
        allDone = allDone && dlg.m_tpGrid.GetItemCount() < kLargestList;
    });
    if (!allDone)
        return 1; // a command did not do its work
    const CTransponderList* after = dlg.SatelliteList(1);
    if (!after || !std::equal(after->begin(), after->end(), large.begin(), large.end()))
        return 1; // the undo did not bring the list back

    CTransponderList copy = large;
    const int removed = TransponderTidy::RemoveDuplicates(copy);
    const double sortAlone = MedianMs(kRuns, [&] {
        CTransponderList list = large;
        TransponderTidy::SortByFrequency(list);
    });
    const double uniqueAlone = MedianMs(kRuns, [&] {
        CTransponderList list = large;
        TransponderTidy::RemoveDuplicates(list);
    });

    std::printf("paste 255 transponders (Talvex data):   %6.2f ms\n", pasteRows);
    std::printf("paste 255 transponders (text table):    %6.2f ms\n", pasteText);
    std::printf("sort 65,535 transponders in the window:  %6.2f ms (the sort alone %.2f ms)\n",
                sort, sortAlone);
    std::printf("remove duplicates from 65,535 (%d go):  %6.2f ms (alone %.2f ms)\n", removed,
                unique, uniqueAlone);
    return 0;
}
