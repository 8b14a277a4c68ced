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
    CTransponderList tidy = *list;
    const int changed =
        sort ? TransponderTidy::SortByFrequency(tidy) : TransponderTidy::RemoveDuplicates(tidy);
    if (changed == 0)
        return;
    const int remaining = tidy.GetCount();
    {
        const CStepScope step(*this);
        ReplaceDisplayedList(std::move(tidy), -1, 0);
        m_nTpSel = std::min(m_nTpSel, remaining - 1);
        if (m_nTpSel >= 0)
            m_tpGrid.SelectAndFocus(m_nTpSel);
    }
    m_pPrompts->Report(
        this, sort ? QStringLiteral("Sorted by frequency: %1 of %2 transponders changed places.")
                         .arg(changed)
                         .arg(remaining)
                   : QStringLiteral("Removed %1 duplicate transponders; %2 remain.")
                         .arg(changed)
                         .arg(remaining));
}
