// Cut, copy and paste of rows, within a list and between lists and
// programs: satellites with every setting and their transponders, or
// transponders alone, and tables of transponders pasted as text.

#include "rowcommands.h"

#include "meterdatadlg.h"

#include "gridcolumns.h"
#include "headercells.h"
#include "transpondertable.h"

#include <QKeyEvent>

using namespace GridColumns;

bool CRowCommands::CanCopy() const
{
    if (m_dlg.m_bSatFocus)
        return m_dlg.m_nSatSel >= 0 && m_dlg.m_nSatSel < m_dlg.m_satGrid.GetItemCount();
    const CTransponderList* list = m_dlg.DisplayedList();
    return list && list->IsValidIndex(m_dlg.m_nTpSel);
}

bool CRowCommands::CanPaste(const CRowClipboard::Content& content) const
{
    if (m_dlg.m_bSatFocus)
        return content.kind == CRowClipboard::Content::Rows && !content.rows.satellites.empty();
    if (!m_dlg.EditableTransponderList())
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

void CRowCommands::Copy()
{
    m_dlg.FinishOpenEdit();
    if (!CanCopy())
        return;
    if (m_dlg.m_bSatFocus) {
        // Through the header bytes Save writes, so the copy is what the file would hold.
        SatelliteBlock block;
        PackSatelliteRecord(m_dlg.BuildSatelliteRecord(m_dlg.m_nSatSel), block.header.data());
        if (const CTransponderList* list = m_dlg.SatelliteList(m_dlg.m_nSatSel))
            block.transponders = *list;
        CRowClipboard::PutSatellites({block});
    } else {
        CTransponderList one;
        one.AddTail(m_dlg.DisplayedList()->GetAt(m_dlg.m_nTpSel));
        CRowClipboard::PutTransponders(one);
    }
}

void CRowCommands::Cut()
{
    m_dlg.FinishOpenEdit();
    if (!CanCopy() || (!m_dlg.m_bSatFocus && !m_dlg.EditableTransponderList()))
        return;
    Copy();
    m_dlg.OnDelete();
}

void CRowCommands::Paste()
{
    m_dlg.FinishOpenEdit();
    CRowClipboard::Content content = CRowClipboard::Read();
    if (!CanPaste(content))
        return;
    if (content.kind == CRowClipboard::Content::Unreadable) {
        m_dlg.MessageBox(tr("The rows on the clipboard could not be read: %1").arg(content.text));
        return;
    }
    if (content.kind == CRowClipboard::Content::Text) {
        const TransponderTableRead read = ReadTransponderTable(content.text);
        if (read.transponders.IsEmpty() || PasteTransponders(read.transponders))
            m_dlg.m_pPrompts->Report(&m_dlg, DescribeTableRead(read));
        return;
    }
    if (m_dlg.m_bSatFocus) {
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

void CRowCommands::PasteSatellites(std::vector<SatJson::ParsedSatellite>& satellites)
{
    const int rows = m_dlg.m_satGrid.GetItemCount();
    const int count = int(satellites.size());
    const int past = rows + count - kMaxInsertedSatellites;
    if (past > 0) {
        //: %n more, making %1 in all, past the most a list holds (%2) by %3.
        m_dlg.MessageBox(tr("Nothing was pasted: %n satellites more would make %1, past "
                            "the %2 satellites a list holds by %3.",
                            nullptr, count)
                             .arg(rows + count)
                             .arg(kMaxInsertedSatellites)
                             .arg(past));
        return;
    }
    const int at = m_dlg.m_nSatSel >= 0 && m_dlg.m_nSatSel < rows ? m_dlg.m_nSatSel : rows;
    const CStepScope step(m_dlg);
    int row = at;
    for (SatJson::ParsedSatellite& satellite : satellites) {
        m_dlg.m_satGrid.InsertItem(row, QString());
        for (int column = kSatName; column < kSatelliteColumnCount; ++column)
            m_dlg.m_satGrid.SetItemText(row, column, satellite.cells[std::size_t(column)]);
        m_dlg.m_satGrid.SetItemData(
            row, std::make_shared<CTransponderList>(std::move(satellite.transponders)));
        ++row;
    }
    m_dlg.RenumberRows(m_dlg.m_satGrid, at);
    // The first pasted satellite becomes current, as a click on it would make it.
    m_dlg.m_satGrid.SelectAndFocus(at);
    m_dlg.OnClickSatelliteGrid(at);
}

bool CRowCommands::PasteTransponders(const CTransponderList& transponders)
{
    CTransponderList* list = m_dlg.EditableTransponderList();
    if (!list || transponders.IsEmpty())
        return false;
    const int rows = list->GetCount();
    const int count = transponders.GetCount();
    const int past = rows + count - kMaxInsertedTransponders;
    if (past > 0) {
        //: %n more, making %1 in all, past the most a satellite holds (%2) by %3.
        m_dlg.MessageBox(tr("Nothing was pasted: %n transponders more would make %1, past "
                            "the %2 transponders a satellite holds by %3.",
                            nullptr, count)
                             .arg(rows + count)
                             .arg(kMaxInsertedTransponders)
                             .arg(past));
        return false;
    }
    const int at = m_dlg.m_nTpSel >= 0 && m_dlg.m_nTpSel < rows ? m_dlg.m_nTpSel : rows;
    CTransponderList joined;
    joined.Reserve(rows + count);
    for (int i = 0; i < at; ++i)
        joined.AddTail(list->GetAt(i));
    for (const TransponderEntry& entry : transponders)
        joined.AddTail(entry);
    for (int i = at; i < rows; ++i)
        joined.AddTail(list->GetAt(i));

    const CStepScope step(m_dlg);
    ReplaceDisplayedList(std::move(joined), at, count);
    m_dlg.m_tpGrid.SelectAndFocus(at);
    m_dlg.m_nTpSel = at;
    m_dlg.m_bSatFocus = false;
    m_dlg.m_tpGrid.setFocus(Qt::OtherFocusReason);
    return true;
}

void CRowCommands::ReplaceDisplayedList(CTransponderList list, int insertedAt, int inserted)
{
    // A new list in place of the old one, which the undo history keeps. Texts
    // typed into cells that differ from their entries stay on their rows when
    // rows were only inserted.
    const std::shared_ptr<const std::vector<TransponderOverride>> overrides =
        m_dlg.TransponderOverrides();
    m_dlg.m_satGrid.SetItemData(m_dlg.m_nShownSat,
                                std::make_shared<CTransponderList>(std::move(list)));
    m_dlg.ShowTransponders(m_dlg.m_nShownSat);
    if (insertedAt < 0)
        return;
    for (const TransponderOverride& cell : *overrides) {
        if (cell.column != kTpNo)
            m_dlg.m_tpGrid.SetItemText(cell.row >= insertedAt ? cell.row + inserted : cell.row,
                                       cell.column, cell.text);
    }
}

bool CRowCommands::HandleKey(const QObject* watched, const QKeyEvent* event)
{
    // Only a grid with the focus: while an edit box is open, the keys are its own.
    const bool satelliteGrid = watched == &m_dlg.m_satGrid;
    if (!satelliteGrid && watched != &m_dlg.m_tpGrid)
        return false;
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const int key = event->key();
    const bool control = modifiers == Qt::ControlModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    void (CRowCommands::*command)() = nullptr;
    if ((control && key == Qt::Key_C) || (control && key == Qt::Key_Insert))
        command = &CRowCommands::Copy;
    else if ((control && key == Qt::Key_X) || (shift && key == Qt::Key_Delete))
        command = &CRowCommands::Cut;
    else if ((control && key == Qt::Key_V) || (shift && key == Qt::Key_Insert))
        command = &CRowCommands::Paste;
    if (!command)
        return false;
    m_dlg.m_bSatFocus = satelliteGrid;
    (this->*command)();
    return true;
}
