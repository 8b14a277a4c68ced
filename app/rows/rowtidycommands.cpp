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
    // A sort moves at least two of at least two; a removal may take or leave one.
    if (sort) {
        m_window.Prompts().Report(
            &m_window.Window(),
            tr("Sorted by frequency: %1 of %n transponders changed places.", nullptr, remaining)
                .arg(changed));
        return;
    }
    QString left;
    if (remaining == 1)
        //: Completes "Removed N duplicate transponders; %1.": one transponder is left.
        left = tr("1 remains");
    else
        //: Completes "Removed N duplicate transponders; %1.": %n transponders are left.
        left = tr("%n remain", nullptr, remaining);
    QString removed;
    if (changed == 1)
        //: %1 says how many transponders are left, as "12 remain".
        removed = tr("Removed 1 duplicate transponder; %1.");
    else
        //: %1 says how many transponders are left, as "12 remain".
        removed = tr("Removed %n duplicate transponders; %1.", nullptr, changed);
    m_window.Prompts().Report(&m_window.Window(), removed.arg(left));
}
