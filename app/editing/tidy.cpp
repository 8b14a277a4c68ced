// Sorting the transponders on display by frequency and removing repeats.

#include "meterdatadlg.h"

#include "transpondertidy.h"

void CMeterDataDlg::OnSortByFrequency()
{
    TidyTransponders(true);
}

void CMeterDataDlg::OnRemoveDuplicates()
{
    TidyTransponders(false);
}

void CMeterDataDlg::TidyTransponders(bool sort)
{
    FinishOpenEdit();
    const CTransponderList* list = EditableTransponderList();
    if (!list)
        return;
    // The work is done on a copy, so a list that needs no change returns below without opening a
    // step or touching the grid.
    CTransponderList tidy = *list;
    const int changed =
        sort ? TransponderTidy::SortByFrequency(tidy) : TransponderTidy::RemoveDuplicates(tidy);
    if (changed == 0)
        return;
    const int remaining = tidy.GetCount();
    {
        const CStepScope step(*this);
        ReplaceDisplayedList(std::move(tidy), -1, 0);
        // Removal can leave fewer rows than the selected index: with row 9 selected and 6 rows
        // left, the selection becomes 5. With no rows left it would become -1, and nothing is
        // focused.
        m_nTpSel = std::min(m_nTpSel, remaining - 1);
        if (m_nTpSel >= 0)
            m_tpGrid.SelectAndFocus(m_nTpSel);
    }
    m_pPrompts->Report(
        this,
        sort
            ? tr("Sorted by frequency: %1 of %n transponders changed places.", nullptr, remaining)
                  .arg(changed)
            : tr("Removed %n duplicate transponders; %1 remain.", nullptr, changed).arg(remaining));
}
