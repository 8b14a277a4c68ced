// Undo on the largest list: 10,000 edits through the grids' end-of-edit path
// (satellite names and transponder frequencies, every one a step), then
// every one undone and redone. Reports the memory the history takes beyond
// the list, and the time of an edit, an undo and a redo.

#include "benchfile.h"
#include "benchwindow.h"

#include <cstdio>
#include <malloc.h>

namespace
{

// Heap in use, not resident pages: freed memory is kept in the process here.
qint64 HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

} // namespace

int main(int argc, char* argv[])
{
    const BenchWindowApp app(argc, argv);
    KeepFreedMemory();
    const QString path = app.FilePath("largest.SAT");
    if (!WriteWholeFile(path, MakeLargestFile()))
        return 1;

    BenchWindow window;
    CMeterDataDlg& dlg = window.dlg;
    window.Show();
    dlg.OpenFile(path);
    const qint64 opened = HeapInUse();

    // Every edit, undo and redo is one run: the warm-up run is one of them.
    constexpr int kEdits = 10000;
    int edits = 0;
    const double editMs = MedianMs(kEdits - 1, [&] {
        const int i = edits++;
        const bool satellite = i % 2 == 0;
        dlg.m_nSatSel = 0;
        Edit(dlg, satellite, satellite ? (i / 2) % 64 : (i * 7) % 65535,
             satellite ? QStringLiteral("Name %1").arg(i) : QString::number(10000 + i));
    });
    const qint64 edited = HeapInUse();

    // Every step undone, then redone; an edit that changed nothing made none.
    int undone = 0;
    const double undoMs = MedianMs(kEdits - 1, [&] {
        if (dlg.Undo().CanUndo()) {
            dlg.Undo().Undo();
            ++undone;
        }
    });
    int redone = 0;
    const double redoMs = MedianMs(kEdits - 1, [&] {
        if (dlg.Undo().CanRedo()) {
            dlg.Undo().Redo();
            ++redone;
        }
    });
    if (undone != redone || dlg.Undo().CanRedo()) {
        std::fprintf(stderr, "not every step was undone and redone\n");
        return 1;
    }
    std::printf("list of 64 x 65535 transponders: %.1f MB of heap in use when opened\n",
                opened / 1e6);
    std::printf("%d edits: %.3f ms an edit, history %.1f MB (%.0f bytes a step)\n", edits, editMs,
                (edited - opened) / 1e6, double(edited - opened) / edits);
    std::printf("%d undos: %.3f ms an undo; %d redos: %.3f ms a redo\n", undone, undoMs, redone,
                redoMs);
    return 0;
}
