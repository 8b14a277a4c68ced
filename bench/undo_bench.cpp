// Undo on the largest list: 10,000 edits through the grids' end-of-edit path
// (satellite names and transponder frequencies, every one a step), then
// every one undone and redone. Reports the memory the history takes beyond
// the list, and the time of an edit, an undo and a redo.

#include "benchfile.h"

#include "gridcolumns.h"
#include "meterdatadlg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <malloc.h>

using namespace GridColumns;

namespace
{

// Heap in use, not resident pages: freed memory is kept in the process here.
qint64 HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

class QuietPrompts : public CUserPrompts
{
public:
    void MessageBox(QWidget*, const QString&) override {}
};

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
    QApplication app(argc, argv);
    KeepFreedMemory();
    const QString path = dir.filePath("largest.SAT");
    if (!WriteWholeFile(path, MakeLargestFile()))
        return 1;

    CMeterDataDlg dlg;
    QuietPrompts prompts;
    dlg.SetUserPrompts(&prompts);
    dlg.show();
    (void)QTest::qWaitForWindowExposed(&dlg);
    dlg.OpenFile(path);
    const qint64 opened = HeapInUse();

    constexpr int kEdits = 10000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kEdits; ++i) {
        // What an editor does when it ends: the grid stores the text, the window commits it.
        const bool satellite = i % 2 == 0;
        const int gridId = satellite ? IDC_LIST_SAT : IDC_LIST_TP;
        CCellEditListCtrl& grid = satellite ? dlg.m_satGrid : dlg.m_tpGrid;
        const GridEditRecord record{
            satellite ? (i / 2) % 64 : (i * 7) % 65535, satellite ? int(kSatName) : int(kTpFreq),
            satellite ? QStringLiteral("Name %1").arg(i) : QString::number(10000 + i)};
        dlg.m_nSatSel = 0;
        dlg.OnGridEditEnding(gridId);
        grid.SetItemText(record.row, record.column, record.text);
        dlg.OnGridCellEdited(gridId, record);
    }
    const double editMs = double(timer.nsecsElapsed()) / 1e6 / kEdits;
    const qint64 edited = HeapInUse();

    timer.restart();
    int undone = 0;
    while (dlg.Undo().CanUndo()) {
        dlg.Undo().Undo();
        ++undone;
    }
    const double undoMs = double(timer.nsecsElapsed()) / 1e6 / undone;
    timer.restart();
    int redone = 0;
    while (dlg.Undo().CanRedo()) {
        dlg.Undo().Redo();
        ++redone;
    }
    const double redoMs = double(timer.nsecsElapsed()) / 1e6 / redone;
    std::printf("list of 64 x 65535 transponders: %.1f MB of heap in use when opened\n",
                opened / 1e6);
    std::printf("%d edits: %.3f ms an edit, history %.1f MB (%.0f bytes a step)\n", kEdits, editMs,
                (edited - opened) / 1e6, double(edited - opened) / kEdits);
    std::printf("%d undos: %.3f ms an undo; %d redos: %.3f ms a redo\n", undone, undoMs, redone,
                redoMs);
    return 0;
}
