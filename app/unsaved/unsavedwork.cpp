// Unsaved work survives a closed window and a killed process: while the list
// differs from the file last opened or saved, the window keeps a copy of it
// of its own in the user's data folder, and the window's background menu
// reopens copies that no live window holds. A copy goes only when its
// window saves or undoes back to what was saved, or when a person discards
// it; opening a file lets the window's copy go but leaves it on disk.

#include "meterdatadlg.h"

#include "cellcombobox.h"
#include "celledit.h"

#include <QFileInfo>
#include <QLockFile>

bool CMeterDataDlg::HasUnsavedChanges() const
{
    return m_bOpenedFromCopy || !m_history.IsAtSavedPoint();
}

CUnsavedWorkKeeper::Contents CMeterDataDlg::UnsavedContents() const
{
    return {ListSnapshot::Of(m_satGrid), m_strOriginalPath};
}

void CMeterDataDlg::OnListChanged()
{
    m_unsaved.ListChanged(HasUnsavedChanges());
}

void CMeterDataDlg::KeepUnsavedWorkBeforeReplacingList()
{
    m_unsaved.WritePending();
}

void CMeterDataDlg::WriteRecoveryCopy()
{
    m_unsaved.WritePending();
    m_unsaved.WaitForDisk();
}

void CMeterDataDlg::FinishOwnOpenEdit()
{
    // The editors are shared by every window of the program: only an edit
    // in this window's grids ends here.
    CCellEdit* edit = CCellEdit::Existing();
    if (edit && edit->IsEditing() && isAncestorOf(edit))
        edit->FinishEdit();
    CCellComboBox* dropDown = CCellComboBox::Existing();
    if (dropDown && dropDown->IsEditing() && isAncestorOf(dropDown))
        dropDown->FinishEdit();
}

void CMeterDataDlg::done(int result)
{
    // Closing asks nothing and writes nothing to the user's file. An edit
    // still open ends as if the focus had left it, without its messages,
    // and what is unsaved goes to the copy before the window goes.
    m_bEnding = true;
    FinishOwnOpenEdit();
    m_bEnding = false;
    m_unsaved.WritePending();
    QDialog::done(result);
    m_unsaved.WaitForDisk();
}

std::optional<CRecoveryCopy> CMeterDataDlg::ChooseUnsavedCopy()
{
    // The newest copy when there is one; a choice, newest first, when there are more.
    std::vector<CRecoveryCopy> copies = CRecoveryCopy::Unheld();
    if (copies.size() == 1)
        return copies.front();
    while (!copies.empty()) {
        QStringList descriptions;
        for (const CRecoveryCopy& copy : copies) {
            const QString name = copy.OriginalPath().isEmpty()
                                     ? tr("(never saved)")
                                     : QFileInfo(copy.OriginalPath()).fileName();
            const QString count = copy.SatelliteCount() < 0 ? tr("? satellites")
                                  : copy.SatelliteCount() == 1
                                      ? tr("1 satellite")
                                      : tr("%n satellites", nullptr, copy.SatelliteCount());
            //: The form of the change time (Qt's date format: dd day, MM month, yyyy year).
            const QString changed = copy.LastChange().toString(tr("yyyy-MM-dd HH:mm:ss"));
            //: A list with unsaved changes: its file name, how many satellites, when it changed.
            descriptions << tr("%1, %2, changed %3").arg(name, count, changed);
        }
        const UnsavedCopyChoice choice = m_pPrompts->ChooseUnsavedCopy(this, descriptions);
        if (choice.index < 0 || choice.index >= int(copies.size()))
            return std::nullopt;
        const CRecoveryCopy& chosen = copies[std::size_t(choice.index)];
        if (choice.action == UnsavedCopyChoice::Reopen)
            return chosen;
        // Discarded: gone for good, unless a window took it meanwhile.
        if (const std::shared_ptr<QLockFile> lock = chosen.TryLock())
            chosen.Remove();
        copies.erase(copies.begin() + choice.index);
    }
    return std::nullopt;
}

void CMeterDataDlg::OnReopenUnsaved()
{
    FinishOpenEdit();
    KeepUnsavedWorkBeforeReplacingList();
    const std::optional<CRecoveryCopy> copy = ChooseUnsavedCopy();
    if (!copy)
        return;
    // Held from here on: no other window takes the copy this one edits.
    std::shared_ptr<QLockFile> lock = copy->TryLock();
    if (!lock || !OpenFile(copy->CopyPath()))
        return;
    m_strOriginalPath = copy->OriginalPath();
    m_bOpenedFromCopy = true;
    m_unsaved.Adopt(*copy, std::move(lock));
}

void CMeterDataDlg::OnFileOpened(const QString& path)
{
    m_history.Clear();
    // The copy of the list that was on screen stays for Reopen Unsaved List.
    m_unsaved.LetGo();
    m_strOriginalPath = path;
    m_bOpenedFromCopy = false;
}

void CMeterDataDlg::OnFileSaved(const QString& path)
{
    m_history.MarkSaved();
    m_strOriginalPath = path;
    m_bOpenedFromCopy = false;
    m_unsaved.Discard();
}
