// Cut, copy and paste of rows, within a list and between lists and
// programs: satellites with every setting and their transponders, or
// transponders alone, and tables of transponders pasted as text.

#include "rowcommands.h"

#include "celleditlistctrl.h"
#include "listwindow.h"
#include "undorecorder.h"
#include "userprompts.h"

#include "gridcolumns.h"
#include "headercells.h"
#include "satellitetable.h"
#include "transpondertable.h"

#include <QKeyEvent>

using namespace GridColumns;

bool CRowCommands::CanCopy() const
{
    const CListWindow::Cursor cursor = m_window.CurrentRows();
    if (cursor.satFocus)
        return cursor.satSel >= 0 && cursor.satSel < m_window.SatelliteGrid().GetItemCount();
    const CTransponderList* list = m_window.DisplayedList();
    return list && list->IsValidIndex(cursor.tpSel);
}

bool CRowCommands::CanPaste(const CRowClipboard::Content& content) const
{
    if (m_window.CurrentRows().satFocus) {
        // Text may be satellites as talvex-sat prints them; a paste says what it made of it.
        return (content.kind == CRowClipboard::Content::Rows && !content.rows.satellites.empty()) ||
               content.kind == CRowClipboard::Content::Text ||
               content.kind == CRowClipboard::Content::Unreadable;
    }
    if (!m_window.EditableTransponderList())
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
    m_window.FinishOpenEdit();
    if (!CanCopy())
        return;
    const CListWindow::Cursor cursor = m_window.CurrentRows();
    if (cursor.satFocus) {
        // Through the header bytes Save writes, so the copy is what the file would hold.
        SatelliteBlock block;
        PackSatelliteRecord(m_window.BuildSatelliteRecord(cursor.satSel), block.header.data());
        if (const CTransponderList* list = m_window.SatelliteList(cursor.satSel))
            block.transponders = *list;
        CRowClipboard::PutSatellites({block});
    } else {
        CTransponderList one;
        one.AddTail(m_window.DisplayedList()->GetAt(cursor.tpSel));
        CRowClipboard::PutTransponders(one);
    }
}

void CRowCommands::Cut()
{
    m_window.FinishOpenEdit();
    if (!CanCopy() || (!m_window.CurrentRows().satFocus && !m_window.EditableTransponderList()))
        return;
    Copy();
    m_window.OnDelete();
}

void CRowCommands::Paste()
{
    m_window.FinishOpenEdit();
    CRowClipboard::Content content = CRowClipboard::Read();
    if (!CanPaste(content))
        return;
    if (content.kind == CRowClipboard::Content::Unreadable) {
        m_window.MessageBox(
            tr("The rows on the clipboard could not be read: %1").arg(content.text));
        return;
    }
    if (content.kind == CRowClipboard::Content::Text && m_window.CurrentRows().satFocus) {
        SatelliteTableRead read = ReadSatelliteTable(content.text);
        if (!read.error.isEmpty()) {
            //: %1 says why, as "line 3 is not a row of the table ...".
            m_window.MessageBox(
                tr("The text on the clipboard holds no satellites: %1.").arg(read.error));
            return;
        }
        if (PasteSatellites(read.satellites))
            m_window.Prompts().Report(&m_window.Window(), DescribeSatelliteTableRead(read));
        return;
    }
    if (content.kind == CRowClipboard::Content::Text) {
        const TransponderTableRead read = ReadTransponderTable(content.text);
        if (read.transponders.IsEmpty() || PasteTransponders(read.transponders))
            m_window.Prompts().Report(&m_window.Window(), DescribeTableRead(read));
        return;
    }
    if (m_window.CurrentRows().satFocus) {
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

bool CRowCommands::RefusedPastTheLimit(int rows, int count, bool satellites)
{
    const int limit = satellites ? kMaxInsertedSatellites : kMaxInsertedTransponders;
    const int past = rows + count - limit;
    if (past <= 0)
        return false;
    QString message;
    if (satellites && count == 1)
        //: One more, making %1 in all, past the most a list holds (%2) by %3.
        message = tr("Nothing was pasted: 1 satellite more would make %1, past the %2 "
                     "satellites a list holds by %3.");
    else if (satellites)
        //: %n more, making %1 in all, past the most a list holds (%2) by %3.
        message = tr("Nothing was pasted: %n satellites more would make %1, past the %2 "
                     "satellites a list holds by %3.",
                     nullptr, count);
    else if (count == 1)
        //: One more, making %1 in all, past the most a satellite holds (%2) by %3.
        message = tr("Nothing was pasted: 1 transponder more would make %1, past the %2 "
                     "transponders a satellite holds by %3.");
    else
        //: %n more, making %1 in all, past the most a satellite holds (%2) by %3.
        message = tr("Nothing was pasted: %n transponders more would make %1, past the %2 "
                     "transponders a satellite holds by %3.",
                     nullptr, count);
    m_window.MessageBox(message.arg(rows + count).arg(limit).arg(past));
    return true;
}

bool CRowCommands::PasteSatellites(std::vector<SatJson::ParsedSatellite>& satellites)
{
    const int rows = m_window.SatelliteGrid().GetItemCount();
    const int count = int(satellites.size());
    if (RefusedPastTheLimit(rows, count, true))
        return false;
    const int satSel = m_window.CurrentRows().satSel;
    const int at = satSel >= 0 && satSel < rows ? satSel : rows;
    const CStepScope step(m_window.Undo());
    int row = at;
    for (SatJson::ParsedSatellite& satellite : satellites) {
        m_window.SatelliteGrid().InsertItem(row, QString());
        for (int column = kSatName; column < kSatelliteColumnCount; ++column)
            m_window.SatelliteGrid().SetItemText(row, column, satellite.cells[std::size_t(column)]);
        m_window.SatelliteGrid().SetItemData(
            row, std::make_shared<CTransponderList>(std::move(satellite.transponders)));
        ++row;
    }
    m_window.RenumberSatellites(at);
    // The first pasted satellite becomes current, as a click on it would make it.
    m_window.SatelliteGrid().SelectAndFocus(at);
    m_window.OnClickSatelliteGrid(at);
    return true;
}

bool CRowCommands::PasteTransponders(const CTransponderList& transponders)
{
    CTransponderList* list = m_window.EditableTransponderList();
    if (!list || transponders.IsEmpty())
        return false;
    const int rows = list->GetCount();
    const int count = transponders.GetCount();
    if (RefusedPastTheLimit(rows, count, false))
        return false;
    const int tpSel = m_window.CurrentRows().tpSel;
    const int at = tpSel >= 0 && tpSel < rows ? tpSel : rows;
    CTransponderList joined;
    joined.Reserve(rows + count);
    for (int i = 0; i < at; ++i)
        joined.AddTail(list->GetAt(i));
    for (const TransponderEntry& entry : transponders)
        joined.AddTail(entry);
    for (int i = at; i < rows; ++i)
        joined.AddTail(list->GetAt(i));

    const CStepScope step(m_window.Undo());
    ReplaceDisplayedList(std::move(joined), at, count);
    m_window.TransponderGrid().SelectAndFocus(at);
    m_window.SetCurrentRows({m_window.CurrentRows().satSel, at, false});
    m_window.TransponderGrid().setFocus(Qt::OtherFocusReason);
    return true;
}

void CRowCommands::ReplaceDisplayedList(CTransponderList list, int insertedAt, int inserted)
{
    // A new list in place of the old one, which the undo history keeps. Texts
    // typed into cells that differ from their entries stay on their rows when
    // rows were only inserted.
    const std::shared_ptr<const std::vector<TransponderOverride>> overrides =
        m_window.Undo().TransponderOverrides();
    const int shown = m_window.ShownSatellite();
    m_window.SatelliteGrid().SetItemData(shown,
                                         std::make_shared<CTransponderList>(std::move(list)));
    m_window.ShowTransponders(shown);
    if (insertedAt < 0)
        return;
    for (const TransponderOverride& cell : *overrides) {
        if (cell.column != kTpNo)
            m_window.TransponderGrid().SetItemText(
                cell.row >= insertedAt ? cell.row + inserted : cell.row, cell.column, cell.text);
    }
}

bool CRowCommands::HandleKey(const QObject* watched, const QKeyEvent* event)
{
    // Only a grid with the focus: while an edit box is open, the keys are its own.
    const bool satelliteGrid = watched == &m_window.SatelliteGrid();
    if (!satelliteGrid && watched != &m_window.TransponderGrid())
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
    CListWindow::Cursor cursor = m_window.CurrentRows();
    cursor.satFocus = satelliteGrid;
    m_window.SetCurrentRows(cursor);
    (this->*command)();
    return true;
}
