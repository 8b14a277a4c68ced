// Sorting the transponders on display by frequency and removing repeats.

#include "rowcommands.h"

#include "celleditlistctrl.h"
#include "listwindow.h"
#include "undorecorder.h"
#include "userprompts.h"

#include "transpondertidy.h"

void CRowCommands::SortByFrequency()
{
    TidyTransponders(true);
}

void CRowCommands::RemoveDuplicates()
{
    TidyTransponders(false);
}

void CRowCommands::TidyTransponders(bool sort)
{
    m_window.FinishOpenEdit();
    const CTransponderList* list = m_window.EditableTransponderList();
    if (!list)
        return;
    CTransponderList tidy = *list;
    const int changed =
        sort ? TransponderTidy::SortByFrequency(tidy) : TransponderTidy::RemoveDuplicates(tidy);
    if (changed == 0)
        return;
    const int remaining = tidy.GetCount();
    {
        const CStepScope step(m_window.Undo());
        ReplaceDisplayedList(std::move(tidy), -1, 0);
        CListWindow::Cursor cursor = m_window.CurrentRows();
        cursor.tpSel = std::min(cursor.tpSel, remaining - 1);
        m_window.SetCurrentRows(cursor);
        if (cursor.tpSel >= 0)
            m_window.TransponderGrid().SelectAndFocus(cursor.tpSel);
    }
    m_window.Prompts().Report(
        &m_window.Window(),
        sort
            ? tr("Sorted by frequency: %1 of %n transponders changed places.", nullptr, remaining)
                  .arg(changed)
            : tr("Removed %n duplicate transponders; %1 remain.", nullptr, changed).arg(remaining));
}
