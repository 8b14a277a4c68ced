// The context menu of both grids: inserting and deleting satellites and
// transponders, with their lists kept in step and the rows renumbered.

#include "meterdatadlg.h"

#include "gridcolumns.h"
#include "resource.h"

#include <QMenu>

using namespace GridColumns;

// The clicked row becomes current before the menu is built, because the enabled states and the
// commands work from m_nSatSel and m_bSatFocus. With a negative row Delete is disabled, while
// Insert can still append.
void CMeterDataDlg::OnRClickSatelliteGrid(int row)
{
    m_nSatSel = row;
    m_bSatFocus = true;
    const int rows = m_satGrid.GetItemCount();
    TrackContextMenu(rows<kMaxInsertedSatellites, rows> 0 && m_nSatSel >= 0, true);
}

// As for satellites, but inserting also needs at least one satellite, since a transponder is kept
// in a satellite's list.
void CMeterDataDlg::OnRClickTransponderGrid(int row)
{
    m_nTpSel = row;
    m_bSatFocus = false;
    const bool haveSatellites = m_satGrid.GetItemCount() > 0;
    const int rows = m_tpGrid.GetItemCount();
    TrackContextMenu(haveSatellites && rows < kMaxInsertedTransponders,
                     haveSatellites && rows > 0 && m_nTpSel >= 0, false);
}

// Builds the menu for one grid, shows it, and runs the command whose action comes back. The
// callers must have set the current row and the focus flag already.
void CMeterDataDlg::TrackContextMenu(bool insertEnabled, bool deleteEnabled, bool satelliteGrid)
{
    QMenu menu(this);
    QAction* insert = menu.addAction(tr("&Insert"));
    insert->setData(ID_POPUP_INSERT);
    insert->setEnabled(insertEnabled);
    QAction* remove = menu.addAction(tr("&Delete"));
    remove->setData(ID_POPUP_DELETE);
    remove->setEnabled(deleteEnabled);
    menu.addSeparator();
    const bool copyEnabled = m_rowCommands.CanCopy();
    QAction* cut = menu.addAction(tr("Cu&t"));
    // Cutting is a copy followed by a delete, so both must be possible, and transponders also need
    // a list that can be edited.
    cut->setEnabled(copyEnabled && deleteEnabled && (satelliteGrid || EditableTransponderList()));
    QAction* copy = menu.addAction(tr("&Copy"));
    copy->setEnabled(copyEnabled);
    QAction* paste = menu.addAction(tr("&Paste"));
    paste->setEnabled(m_rowCommands.CanPaste(CRowClipboard::Read()));
    // These two stay null in the satellite menu, as the four satellite actions further down do in
    // the transponder menu.
    QAction* sort = nullptr;
    QAction* unique = nullptr;
    if (!satelliteGrid) {
        const CTransponderList* list = EditableTransponderList();
        // Sorting or removing duplicates has nothing to do with fewer than two entries.
        const bool tidyEnabled = list && list->GetCount() > 1;
        menu.addSeparator();
        sort = menu.addAction(tr("&Sort by Frequency"));
        sort->setEnabled(tidyEnabled);
        unique = menu.addAction(tr("Remove D&uplicates"));
        unique->setEnabled(tidyEnabled);
    }
    QAction* update = nullptr;
    QAction* add = nullptr;
    QAction* exportXml = nullptr;
    QAction* arc = nullptr;
    if (satelliteGrid) {
        menu.addSeparator();
        arc = menu.addAction(tr("&Sort Satellites by Arc"));
        arc->setEnabled(m_satGrid.GetItemCount() > 1);
        menu.addSeparator();
        update = menu.addAction(tr("&Update Transponders from satellites.xml..."));
        update->setEnabled(m_nSatSel >= 0 && m_nSatSel < m_satGrid.GetItemCount());
        add = menu.addAction(tr("&Add Satellites from satellites.xml..."));
        add->setEnabled(m_satGrid.GetItemCount() < kMaxInsertedSatellites);
        exportXml = menu.addAction(tr("&Export to satellites.xml..."));
        exportXml->setEnabled(m_satGrid.GetItemCount() > 0);
    }
    menu.addSeparator();
    QAction* undo = menu.addAction(tr("U&ndo"));
    undo->setEnabled(m_undo.CanUndo());
    QAction* redo = menu.addAction(tr("&Redo"));
    redo->setEnabled(m_undo.CanRedo());

    const CCellEditListCtrl& grid = satelliteGrid ? m_satGrid : m_tpGrid;
    QAction* chosen = m_pPrompts->TrackPopupMenu(menu, grid.ContextMenuPos());
    // Past this check chosen is not null, so it cannot equal an action left null for the other
    // grid in the comparisons below.
    if (!chosen || !chosen->isEnabled())
        return;
    if (chosen == insert)
        OnInsert();
    else if (chosen == remove)
        OnDelete();
    else if (chosen == cut)
        m_rowCommands.Cut();
    else if (chosen == copy)
        m_rowCommands.Copy();
    else if (chosen == paste)
        m_rowCommands.Paste();
    else if (chosen == sort)
        m_rowCommands.SortByFrequency();
    else if (chosen == unique)
        m_rowCommands.RemoveDuplicates();
    else if (chosen == update)
        m_satXml.UpdateFromFile();
    else if (chosen == add)
        m_satXml.AddFromFile();
    else if (chosen == exportXml)
        m_satXml.ExportToFile();
    else if (chosen == arc)
        m_jobSite.SortByArc();
    else if (chosen == undo)
        m_undo.Undo();
    else if (chosen == redo)
        m_undo.Redo();
}

// The open edit is committed first, while its row number still names the row it was opened on. The
// step is opened after that and lasts to the end of the function, so it spans the whole insertion.
void CMeterDataDlg::OnInsert()
{
    FinishOpenEdit();
    const CStepScope step(m_undo);
    if (m_bSatFocus)
        InsertSatellite();
    else
        InsertTransponder();
}

// Keeps the same order as OnInsert: commit the edit, open the step, then remove the row. OnCut
// also ends here, after copying.
void CMeterDataDlg::OnDelete()
{
    FinishOpenEdit();
    const CStepScope step(m_undo);
    if (m_bSatFocus)
        DeleteSatellite();
    else
        DeleteTransponder();
}

// Column 0 shows the row index plus one, so row 4 reads "5". A negative start counts as 0, and a
// start at or past the end changes nothing.
void CMeterDataDlg::RenumberRows(CCellEditListCtrl& grid, int from)
{
    for (int row = std::max(0, from); row < grid.GetItemCount(); ++row)
        grid.SetItemText(row, 0, QString::number(row + 1));
}

void CMeterDataDlg::InsertSatellite()
{
    const int rows = m_satGrid.GetItemCount();
    // The new row goes in before the current one, or at the end when none is current: of 5 rows, a
    // selection of 2 gives 2, and -1 gives 5.
    const int at = m_nSatSel >= 0 && m_nSatSel < rows ? m_nSatSel : rows;
    const SatelliteCells cells = NewSatelliteCells(at);
    m_satGrid.InsertItem(at, cells[kSatNo]);
    for (int column = kSatName; column < kSatelliteColumnCount; ++column)
        m_satGrid.SetItemText(at, column, cells[std::size_t(column)]);
    // The row gets an empty list of its own before ShowTransponders is asked to display it.
    m_satGrid.SetItemData(at, std::make_shared<CTransponderList>());
    // Read-only applies to a whole column, not to one row, so it has to be set anew when another
    // satellite becomes current.
    m_satGrid.SetColumnReadOnly(kSatLoLow, true);
    m_satGrid.SetColumnReadOnly(kSatLoHigh, true);
    m_satGrid.SelectAndFocus(at);
    m_nSatSel = at;
    RenumberRows(m_satGrid, at + 1);
    ShowTransponders(at);
}

// Adds the same transponder twice, as a grid row and as a list entry at the same index, because
// CommitTransponderCell relies on row j being entry j.
void CMeterDataDlg::InsertTransponder()
{
    // Transponders go into the list on display, and nowhere when none is shown
    // or no satellite is current.
    CTransponderList* list = EditableTransponderList();
    if (!list)
        return;
    const int rows = m_tpGrid.GetItemCount();
    const int at = m_nTpSel >= 0 && m_nTpSel < rows ? m_nTpSel : rows;
    m_tpGrid.InsertItem(at, QString::number(at + 1));
    m_tpGrid.SetItemText(at, kTpFreq, QString::number(kNewTransponderFrequency));
    m_tpGrid.SetItemText(at, kTpPol, QString(QLatin1Char(kNewTransponderPolarity)));
    m_tpGrid.SetItemText(at, kTpSr, QString::number(kNewTransponderSymbolRate));
    m_tpGrid.SelectAndFocus(at);
    m_nTpSel = at;
    // The new row was given its number on insertion, so only the rows pushed down need new ones.
    RenumberRows(m_tpGrid, at + 1);

    TransponderEntry entry;
    entry.frequency = kNewTransponderFrequency;
    entry.symbolRate = kNewTransponderSymbolRate;
    entry.polarity = kNewTransponderPolarity;
    m_undo.RecordShownListChange({ListChange::Insert, nullptr, at, 0, {}, entry});
    // InsertBefore is used only where an entry already stands at that index. With 3 entries and a
    // position of 3, the entry is appended instead.
    if (at < list->GetCount())
        list->InsertBefore(at, entry);
    else
        list->AddTail(entry);
}

void CMeterDataDlg::DeleteSatellite()
{
    const int deleted = m_nSatSel;
    if (deleted < 0 || deleted >= m_satGrid.GetItemCount())
        return;
    // The transponder grid is emptied and marked as showing no satellite before the row goes, so
    // it does not go on displaying the list of a deleted satellite.
    m_tpGrid.DeleteAllItems();
    m_nShownSat = -1;
    m_satGrid.DeleteItem(deleted); // its list goes with it
    const int rows = m_satGrid.GetItemCount();
    // The row that moves up into the gap becomes current, or the new last row if the last was
    // deleted: of 4 rows, deleting row 3 gives 2, and deleting row 1 gives 1. Deleting the only
    // row gives -1, which leaves nothing selected and the transponder grid empty.
    const int next = deleted == rows ? deleted - 1 : deleted;
    if (next >= 0) {
        m_satGrid.SelectAndFocus(next);
        ShowTransponders(next);
    }
    m_nSatSel = next;
    // Rows above the deleted one keep their numbers. After deleting the last row this does
    // nothing.
    RenumberRows(m_satGrid, deleted);
}

void CMeterDataDlg::DeleteTransponder()
{
    const int deleted = m_nTpSel;
    CTransponderList* list = EditableTransponderList();
    if (!list || deleted < 0 || deleted >= m_tpGrid.GetItemCount())
        return;
    // Recorded before the removal, while the list still holds the entry that the record has to
    // carry.
    m_undo.RecordShownListChange(
        {ListChange::Remove, nullptr, deleted, 0, list->GetAt(deleted), {}});
    // The entry and the grid row go together at the same index, which keeps the two in step.
    list->RemoveAt(deleted);
    m_tpGrid.DeleteItem(deleted);
    const int rows = m_tpGrid.GetItemCount();
    const int next = deleted == rows ? deleted - 1 : deleted;
    if (next >= 0)
        m_tpGrid.SelectAndFocus(next);
    // Becomes -1 when the last remaining transponder is deleted, and a later insertion then
    // appends.
    m_nTpSel = next;
    RenumberRows(m_tpGrid, deleted);
}
