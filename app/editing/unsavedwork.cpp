// Unsaved work survives a closed window and a killed process: while the list
// differs from the file last opened or saved, a copy of it is kept in the
// user's data folder, and the window's background menu reopens it.

#include "meterdatadlg.h"

#include "recoverycopy.h"

namespace
{
// A copy is written at most this often while changes go on.
constexpr int kRecoveryIntervalMs = 2000;
} // namespace

bool CMeterDataDlg::HasUnsavedChanges() const
{
    return m_bOpenedFromCopy || !m_history.IsAtSavedPoint();
}

void CMeterDataDlg::OnListChanged()
{
    if (!HasUnsavedChanges()) {
        m_recoveryTimer.stop();
        CRecoveryCopy::Remove();
        return;
    }
    if (!m_recoveryTimer.isActive())
        m_recoveryTimer.start(kRecoveryIntervalMs);
}

void CMeterDataDlg::WriteRecoveryCopy()
{
    m_recoveryTimer.stop();
    if (HasUnsavedChanges())
        CRecoveryCopy::Write([this](MeterWriter& writer) { return WriteRows(writer); },
                             m_strOriginalPath);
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
    if (!CRecoveryCopy::Exists())
        return;
    const QString original = CRecoveryCopy::OriginalPath();
    if (!OpenFile(CRecoveryCopy::CopyPath()))
        return;
    m_strOriginalPath = original;
    m_bOpenedFromCopy = true;
}

void CMeterDataDlg::OnFileOpened(const QString& path)
{
    m_history.Clear();
    m_recoveryTimer.stop();
    // The same file opened again, unchanged: its copy is no longer needed.
    if (CRecoveryCopy::Exists() && path == CRecoveryCopy::OriginalPath())
        CRecoveryCopy::Remove();
    m_strOriginalPath = path;
    m_bOpenedFromCopy = false;
}

void CMeterDataDlg::OnFileSaved(const QString& path)
{
    m_history.MarkSaved();
    m_strOriginalPath = path;
    m_bOpenedFromCopy = false;
    m_recoveryTimer.stop();
    CRecoveryCopy::Remove();
}
