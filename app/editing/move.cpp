// F5 and F6: moving the current satellite or transponder one place, after
// committing any edit that is still open.

#include "meterdatadlg.h"

#include "cellcombobox.h"
#include "celledit.h"

#include <QKeyEvent>

bool CMeterDataDlg::PreTranslateMessage(const QKeyEvent* event)
{
    if (event->key() != Qt::Key_F5 && event->key() != Qt::Key_F6)
        return false;
    FinishOpenEdit();
    if (event->key() == Qt::Key_F5)
        OnMoveUp();
    else
        OnMoveDown();
    return true;
}

void CMeterDataDlg::FinishOpenEdit()
{
    // Moving the focus to the grid the keys act on ends any edit, with the
    // checks of committing, before a row moves.
    CCellEditListCtrl& grid = m_bSatFocus ? m_satGrid : m_tpGrid;
    grid.setFocus(Qt::OtherFocusReason);
    if (CCellEdit* edit = CCellEdit::Existing())
        edit->FinishEdit();
    if (CCellComboBox* dropDown = CCellComboBox::Existing())
        dropDown->FinishEdit();
}

void CMeterDataDlg::OnMoveUp()
{
    if (m_bSatFocus)
        MoveSatelliteUp();
    else
        MoveTransponderUp();
}

void CMeterDataDlg::OnMoveDown()
{
    if (m_bSatFocus)
        MoveSatelliteDown();
    else
        MoveTransponderDown();
}

void CMeterDataDlg::SwapSatellites(int a, int b)
{
    // Everything but the number moves: texts, hidden values and the list.
    m_satGrid.SwapRows(a, b, 1);
    if (m_nShownSat == a)
        m_nShownSat = b;
    else if (m_nShownSat == b)
        m_nShownSat = a;
    m_nSatSel = b;
    m_satGrid.SelectAndFocus(b);
}

void CMeterDataDlg::MoveSatelliteUp()
{
    const int s = m_nSatSel;
    if (s < 1 || s >= m_satGrid.GetItemCount())
        return;
    SwapSatellites(s, s - 1);
}

void CMeterDataDlg::MoveSatelliteDown()
{
    const int s = m_nSatSel;
    if (s < 0 || s >= m_satGrid.GetItemCount() - 1)
        return;
    SwapSatellites(s, s + 1);
}

void CMeterDataDlg::SwapTransponders(int a, int b)
{
    CTransponderList* list = DisplayedList();
    if (!list || !list->IsValidIndex(a) || !list->IsValidIndex(b))
        return;
    std::swap(list->GetAt(a), list->GetAt(b));
    m_tpGrid.SwapRows(a, b, 1);
    m_nTpSel = b;
    m_tpGrid.SelectAndFocus(b);
}

void CMeterDataDlg::MoveTransponderUp()
{
    const int k = m_nTpSel;
    if (k < 1 || k >= m_tpGrid.GetItemCount())
        return;
    SwapTransponders(k, k - 1);
}

void CMeterDataDlg::MoveTransponderDown()
{
    const int k = m_nTpSel;
    if (k < 0 || k >= m_tpGrid.GetItemCount() - 1)
        return;
    SwapTransponders(k, k + 1);
}
