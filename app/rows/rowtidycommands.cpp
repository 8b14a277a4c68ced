// Sorting the transponders on display by frequency and removing repeats.

#include "rowcommands.h"

#include "celleditlistctrl.h"
#include "listwindow.h"
#include "undorecorder.h"
#include "userprompts.h"

#include "transpondertidy.h"

namespace
{

// Where an entry of the list stands once sorted. The sort keeps equal
// entries in their order, so it is the same occurrence among its equals.
int SortedRow(const CTransponderList& unsorted, const CTransponderList& sorted, int row)
{
    if (!unsorted.IsValidIndex(row))
        return -1;
    const TransponderEntry& entry = unsorted.GetAt(row);
    int before = 0;
    for (int i = 0; i < row; ++i)
        before += unsorted.GetAt(i) == entry;
    for (int i = 0; i < sorted.GetCount(); ++i) {
        if (sorted.GetAt(i) == entry && before-- == 0)
            return i;
    }
    return -1;
}

} // namespace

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
    CListWindow::Cursor cursor = m_window.CurrentRows();
    // The current transponder stays current where the sort puts it.
    cursor.tpSel =
        sort ? SortedRow(*list, tidy, cursor.tpSel) : std::min(cursor.tpSel, remaining - 1);
    {
        const CStepScope step(m_window.Undo());
        ReplaceDisplayedList(std::move(tidy), -1, 0);
        m_window.SetCurrentRows(cursor);
        m_window.TransponderGrid().SetFocusedRow(cursor.tpSel);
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
