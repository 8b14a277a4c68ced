// Cut, copy and paste of rows, within a list and between lists and
// programs: satellites with every setting and their transponders, or
// transponders alone, and tables of transponders pasted as text.

#include "meterdatadlg.h"

#include "gridcolumns.h"
#include "headercells.h"
#include "transpondertable.h"

#include <QKeyEvent>

using namespace GridColumns;

bool CMeterDataDlg::CanCopy() const
{
    if (m_bSatFocus)
        return m_nSatSel >= 0 && m_nSatSel < m_satGrid.GetItemCount();
    const CTransponderList* list = DisplayedList();
    return list && list->IsValidIndex(m_nTpSel);
}

bool CMeterDataDlg::CanPaste(const CRowClipboard::Content& content) const
{
    if (m_bSatFocus)
        return content.kind == CRowClipboard::Content::Rows && !content.rows.satellites.empty();
    if (!EditableTransponderList())
        return false;
    switch (content.kind) {
    case CRowClipboard::Content::Rows:
        if (content.rows.transpondersOnly)
            return !content.rows.transponders.IsEmpty();
        for (const SatJson::ParsedSatellite& satellite : content.rows.satellites) {
            if (!satellite.transponders.IsEmpty())
                return true;
        }
        return false;
    case CRowClipboard::Content::Text:
    case CRowClipboard::Content::Unreadable:
        return true; // what a paste makes of it is said then
    case CRowClipboard::Content::Nothing:
        break;
    }
    return false;
}

void CMeterDataDlg::OnCopy()
{
    FinishOpenEdit();
    if (!CanCopy())
        return;
    if (m_bSatFocus) {
        // Through the header bytes Save writes, so the copy is what the file would hold.
        SatelliteBlock block;
        PackSatelliteRecord(BuildSatelliteRecord(m_nSatSel), block.header.data());
        if (const CTransponderList* list = SatelliteList(m_nSatSel))
            block.transponders = *list;
        CRowClipboard::PutSatellites({block});
    } else {
        CTransponderList one;
        one.AddTail(DisplayedList()->GetAt(m_nTpSel));
        CRowClipboard::PutTransponders(one);
    }
}

void CMeterDataDlg::OnCut()
{
    FinishOpenEdit();
    if (!CanCopy() || (!m_bSatFocus && !EditableTransponderList()))
        return;
    OnCopy();
    OnDelete();
}

void CMeterDataDlg::OnPaste()
{
    FinishOpenEdit();
    CRowClipboard::Content content = CRowClipboard::Read();
    if (!CanPaste(content))
        return;
    if (content.kind == CRowClipboard::Content::Unreadable) {
        MessageBox(tr("The rows on the clipboard could not be read: %1").arg(content.text));
        return;
    }
    if (content.kind == CRowClipboard::Content::Text) {
        const TransponderTableRead read = ReadTransponderTable(content.text);
        if (read.transponders.IsEmpty() || PasteTransponders(read.transponders))
            m_pPrompts->Report(this, DescribeTableRead(read));
        return;
    }
    if (m_bSatFocus) {
        PasteSatellites(content.rows.satellites);
        return;
    }
    if (content.rows.transpondersOnly) {
        PasteTransponders(content.rows.transponders);
        return;
    }
    CTransponderList all;
    for (const SatJson::ParsedSatellite& satellite : content.rows.satellites) {
        for (const TransponderEntry& entry : satellite.transponders)
            all.AddTail(entry);
    }
    PasteTransponders(all);
}

void CMeterDataDlg::PasteSatellites(std::vector<SatJson::ParsedSatellite>& satellites)
{
    const int rows = m_satGrid.GetItemCount();
    const int count = int(satellites.size());
    const int past = rows + count - kMaxInsertedSatellites;
    if (past > 0) {
        //: %n more, making %1 in all, past the most a list holds (%2) by %3.
        MessageBox(tr("Nothing was pasted: %n satellites more would make %1, past "
                      "the %2 satellites a list holds by %3.",
                      nullptr, count)
                       .arg(rows + count)
                       .arg(kMaxInsertedSatellites)
                       .arg(past));
        return;
    }
    const int at = m_nSatSel >= 0 && m_nSatSel < rows ? m_nSatSel : rows;
    const CStepScope step(*this);
    int row = at;
    for (SatJson::ParsedSatellite& satellite : satellites) {
        m_satGrid.InsertItem(row, QString());
        for (int column = kSatName; column < kSatelliteColumnCount; ++column)
            m_satGrid.SetItemText(row, column, satellite.cells[std::size_t(column)]);
        m_satGrid.SetItemData(
            row, std::make_shared<CTransponderList>(std::move(satellite.transponders)));
        ++row;
    }
    RenumberRows(m_satGrid, at);
    // The first pasted satellite becomes current, as a click on it would make it.
    m_satGrid.SelectAndFocus(at);
    OnClickSatelliteGrid(at);
}

bool CMeterDataDlg::PasteTransponders(const CTransponderList& transponders)
{
    CTransponderList* list = EditableTransponderList();
    if (!list || transponders.IsEmpty())
        return false;
    const int rows = list->GetCount();
    const int count = transponders.GetCount();
    const int past = rows + count - kMaxInsertedTransponders;
    if (past > 0) {
        //: %n more, making %1 in all, past the most a satellite holds (%2) by %3.
        MessageBox(tr("Nothing was pasted: %n transponders more would make %1, past "
                      "the %2 transponders a satellite holds by %3.",
                      nullptr, count)
                       .arg(rows + count)
                       .arg(kMaxInsertedTransponders)
                       .arg(past));
        return false;
    }
    const int at = m_nTpSel >= 0 && m_nTpSel < rows ? m_nTpSel : rows;
    CTransponderList joined;
    joined.Reserve(rows + count);
    for (int i = 0; i < at; ++i)
        joined.AddTail(list->GetAt(i));
    for (const TransponderEntry& entry : transponders)
        joined.AddTail(entry);
    for (int i = at; i < rows; ++i)
        joined.AddTail(list->GetAt(i));

    const CStepScope step(*this);
    ReplaceDisplayedList(std::move(joined), at, count);
    m_tpGrid.SelectAndFocus(at);
    m_nTpSel = at;
    m_bSatFocus = false;
    m_tpGrid.setFocus(Qt::OtherFocusReason);
    return true;
}

void CMeterDataDlg::ReplaceDisplayedList(CTransponderList list, int insertedAt, int inserted)
{
    // A new list in place of the old one, which the undo history keeps. Texts
    // typed into cells that differ from their entries stay on their rows when
    // rows were only inserted.
    const std::shared_ptr<const std::vector<TransponderOverride>> overrides =
        TransponderOverrides();
    m_satGrid.SetItemData(m_nShownSat, std::make_shared<CTransponderList>(std::move(list)));
    ShowTransponders(m_nShownSat);
    if (insertedAt < 0)
        return;
    for (const TransponderOverride& cell : *overrides) {
        if (cell.column != kTpNo)
            m_tpGrid.SetItemText(cell.row >= insertedAt ? cell.row + inserted : cell.row,
                                 cell.column, cell.text);
    }
}

bool CMeterDataDlg::ClipboardKey(const QObject* watched, const QKeyEvent* event)
{
    // Only a grid with the focus: while an edit box is open, the keys are its own.
    const bool satelliteGrid = watched == &m_satGrid;
    if (!satelliteGrid && watched != &m_tpGrid)
        return false;
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const int key = event->key();
    const bool control = modifiers == Qt::ControlModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    void (CMeterDataDlg::*command)() = nullptr;
    if ((control && key == Qt::Key_C) || (control && key == Qt::Key_Insert))
        command = &CMeterDataDlg::OnCopy;
    else if ((control && key == Qt::Key_X) || (shift && key == Qt::Key_Delete))
        command = &CMeterDataDlg::OnCut;
    else if ((control && key == Qt::Key_V) || (shift && key == Qt::Key_Insert))
        command = &CMeterDataDlg::OnPaste;
    if (!command)
        return false;
    m_bSatFocus = satelliteGrid;
    (this->*command)();
    return true;
}
