// Unsaved work survives a closed window and a killed process: while the list
// differs from the file last opened or saved, a copy of it is kept in the
// user's data folder, and the window's background menu reopens it. The
// window removes only the copy it wrote or reopened itself; a copy left by
// an earlier window stays until it is reopened.

#include "meterdatadlg.h"

namespace
{
// A copy is written at most this often while changes go on.
constexpr int kRecoveryIntervalMs = 2000;
} // namespace

bool CMeterDataDlg::HasUnsavedChanges() const
{
    return m_bOpenedFromCopy || !m_history.IsAtSavedPoint();
}

void CMeterDataDlg::RemoveOwnCopy()
{
    if (m_ownCopy)
        m_ownCopy->Remove();
    m_ownCopy.reset();
}

void CMeterDataDlg::OnListChanged()
{
    if (!HasUnsavedChanges()) {
        m_recoveryTimer.stop();
        RemoveOwnCopy();
        return;
    }
    if (!m_recoveryTimer.isActive())
        m_recoveryTimer.start(kRecoveryIntervalMs);
}

void CMeterDataDlg::WriteRecoveryCopy()
{
    m_recoveryTimer.stop();
    if (!HasUnsavedChanges())
        return;
    const CRecoveryCopy copy(m_strOriginalPath);
    if (m_ownCopy && m_ownCopy->CopyPath() != copy.CopyPath())
        RemoveOwnCopy();
    if (copy.Write([this](MeterWriter& writer) { return WriteRows(writer); }))
        m_ownCopy = copy;
}

void CMeterDataDlg::done(int result)
{
    // Closing asks nothing and writes nothing to the user's file; what is
    // unsaved goes to the copy at once.
    WriteRecoveryCopy();
    QDialog::done(result);
}

void CMeterDataDlg::OnReopenUnsaved()
{
    FinishOpenEdit();
    const std::optional<CRecoveryCopy> copy = CRecoveryCopy::Latest();
    if (!copy || !OpenFile(copy->CopyPath()))
        return;
    m_strOriginalPath = copy->OriginalPath();
    m_bOpenedFromCopy = true;
    m_ownCopy = copy;
}

void CMeterDataDlg::OnFileOpened(const QString& path)
{
    m_history.Clear();
    m_recoveryTimer.stop();
    // The same file opened again, unchanged: the changes this window kept a
    // copy of are given up. Any other copy stays for Reopen Unsaved List.
    if (m_ownCopy && m_ownCopy->OriginalPath() == path)
        m_ownCopy->Remove();
    m_ownCopy.reset();
    m_strOriginalPath = path;
    m_bOpenedFromCopy = false;
}

void CMeterDataDlg::OnFileSaved(const QString& path)
{
    m_history.MarkSaved();
    m_strOriginalPath = path;
    m_bOpenedFromCopy = false;
    m_recoveryTimer.stop();
    RemoveOwnCopy();
}
