/*
 * Prepares the temporary, offscreen surroundings a window benchmark runs in, and plays a cell edit
 * into the dialog without an editor widget.
 */
#include "benchwindow.h"

#include "gridcolumns.h"

#include <QFile>
#include <QTest>

BenchWindowApp::Environment::Environment(const QTemporaryDir& dir, Screen screen)
{
    qputenv("QT_QPA_PLATFORM", screen == Screen::Desktop
                                   ? "offscreen:configfile=" DESKTOP_SCREEN_CONFIG
                                   : "offscreen");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
}

// Members are built in declaration order, whatever this list says: the folder, the variables
// pointing into it, then the application.
BenchWindowApp::BenchWindowApp(int& argc, char** argv, Screen screen)
    : m_environment(m_dir, screen), m_app(argc, argv)
{
}

void BenchWindow::Show()
{
    dlg.show();
    (void)QTest::qWaitForWindowExposed(&dlg);
}

void Edit(CMeterDataDlg& dlg, bool satellite, int row, const QString& text)
{
    using namespace GridColumns;
    const int gridId = satellite ? IDC_LIST_SAT : IDC_LIST_TP;
    CCellEditListCtrl& grid = satellite ? dlg.m_satGrid : dlg.m_tpGrid;
    const GridEditRecord record{row, satellite ? int(kSatName) : int(kTpFreq), text};
    // Called while the cell still holds its old text; the commit below comes once the grid has the
    // new one.
    dlg.OnGridEditEnding(gridId);
    grid.SetItemText(record.row, record.column, record.text);
    dlg.OnGridCellEdited(gridId, record);
}
