// F5 and F6: moving the current satellite or transponder one place, after
// committing any edit that is still open.

#include "meterdatadlg.h"

#include <QKeyEvent>
#include <QPushButton>

bool CMeterDataDlg::PreTranslateMessage(const QKeyEvent* event)
{
    if (event->key() != Qt::Key_F5 && event->key() != Qt::Key_F6)
        return false;
    FinishOpenEdit();
    // The focus rests on the unseen Move Up button, so the keys after a move
    // act on it (Enter moves again) and the highlight stays on the moved row.
    m_pMoveUp->setFocus(Qt::OtherFocusReason);
    if (event->key() == Qt::Key_F5)
        OnMoveUp();
    else
        OnMoveDown();
    return true;
}

bool CMeterDataDlg::IgnoredByMoveButton(const QObject* watched, const QKeyEvent* event) const
{
    // The arrows would carry the focus from the unseen button into a grid
    // and move its highlight away from the current row; the focus stays
    // until a click puts it elsewhere.
    if (watched != m_pMoveUp && watched != m_pMoveDown)
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
}

void CMeterDataDlg::OnMoveUp()
{
    const CStepScope step(m_undo);
    if (m_bSatFocus)
        MoveSatelliteUp();
    else
        MoveTransponderUp();
}

void CMeterDataDlg::OnMoveDown()
{
    const CStepScope step(m_undo);
    if (m_bSatFocus)
        MoveSatelliteDown();
    else
        MoveTransponderDown();
}

void CMeterDataDlg::SwapSatellites(int a, int b)
{
    // Everything but the number moves: texts, hidden values and the list.
    m_undo.RecordRowSwap(a, b);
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
    CTransponderList* list = EditableTransponderList();
    if (!list || !list->IsValidIndex(a) || !list->IsValidIndex(b))
        return;
    m_undo.RecordShownListChange({ListChange::Swap, nullptr, a, b, {}, {}});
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
