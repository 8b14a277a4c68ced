// Sorting the transponders on display by frequency and removing repeats.

#include "rowcommands.h"

#include "meterdatadlg.h"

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
    m_dlg.FinishOpenEdit();
    const CTransponderList* list = m_dlg.EditableTransponderList();
    if (!list)
        return;
    CTransponderList tidy = *list;
    const int changed =
        sort ? TransponderTidy::SortByFrequency(tidy) : TransponderTidy::RemoveDuplicates(tidy);
    if (changed == 0)
        return;
    const int remaining = tidy.GetCount();
    {
        const CStepScope step(m_dlg);
        ReplaceDisplayedList(std::move(tidy), -1, 0);
        m_dlg.m_nTpSel = std::min(m_dlg.m_nTpSel, remaining - 1);
        if (m_dlg.m_nTpSel >= 0)
            m_dlg.m_tpGrid.SelectAndFocus(m_dlg.m_nTpSel);
    }
    m_dlg.m_pPrompts->Report(
        &m_dlg,
        sort
            ? tr("Sorted by frequency: %1 of %n transponders changed places.", nullptr, remaining)
                  .arg(changed)
            : tr("Removed %n duplicate transponders; %1 remain.", nullptr, changed).arg(remaining));
}
