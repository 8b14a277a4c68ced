// Unsaved work survives a closed window and a killed process: while the list
// differs from the file last opened or saved, the window keeps a copy of it
// of its own in the user's data folder, and the window's background menu
// reopens copies that no live window holds. A copy goes only when its
// window saves or undoes back to what was saved, or when a person discards
// it; opening a file lets the window's copy go but leaves it on disk.

#include "unsavedwork.h"

#include "listwindow.h"
#include "undorecorder.h"
#include "userprompts.h"

#include <QFileInfo>
#include <QLockFile>
#include <QWidget>

CUnsavedWork::CUnsavedWork(CListWindow& window, const CUndoRecorder& undo)
    : m_window(window), m_undo(undo), m_keeper([this] {
          return CUnsavedWorkKeeper::Contents{ListSnapshot::Of(m_window.SatelliteGrid()),
                                              m_strOriginalPath};
      })
{
}

bool CUnsavedWork::HasUnsavedChanges() const
{
    return m_bOpenedFromCopy || !m_undo.IsAtSavedPoint();
}

void CUnsavedWork::ListChanged()
{
    m_keeper.ListChanged(HasUnsavedChanges());
}

void CUnsavedWork::WriteNow()
{
    m_keeper.WritePending();
    m_keeper.WaitForDisk();
}

QString CUnsavedWork::Describe(const CRecoveryCopy& copy)
{
    const QString name = copy.OriginalPath().isEmpty() ? tr("(never saved)")
                                                       : QFileInfo(copy.OriginalPath()).fileName();
    const QString count = copy.SatelliteCount() < 0 ? tr("? satellites")
                          : copy.SatelliteCount() == 1
                              ? tr("1 satellite")
                              : tr("%n satellites", nullptr, copy.SatelliteCount());
    //: The form of the change time (Qt's date format: dd day, MM month, yyyy year).
    const QString changed = copy.LastChange().toString(tr("yyyy-MM-dd HH:mm:ss"));
    //: A list with unsaved changes: its file name, how many satellites, when it changed.
    return tr("%1, %2, changed %3").arg(name, count, changed);
}

std::optional<CUnsavedWork::HeldCopy> CUnsavedWork::ChooseCopy()
{
    // The newest copy when there is one; a choice, newest first, when there are more.
    std::vector<CRecoveryCopy> copies = CRecoveryCopy::Unheld();
    if (copies.empty()) {
        // The menu offered one, which another window took or discarded meanwhile.
        m_window.Prompts().MessageBox(&m_window.Window(),
                                      tr("No unsaved list is left to reopen: another Talvex "
                                         "window has taken it or discarded it."));
        return std::nullopt;
    }
    bool offer = copies.size() > 1;
    while (!copies.empty()) {
        QStringList descriptions;
        for (const CRecoveryCopy& copy : copies)
            descriptions << Describe(copy);
        UnsavedCopyChoice choice{UnsavedCopyChoice::Reopen, 0};
        if (offer)
            choice = m_window.Prompts().ChooseUnsavedCopy(&m_window.Window(), descriptions);
        if (choice.index < 0 || choice.index >= int(copies.size()))
            return std::nullopt;
        const CRecoveryCopy& chosen = copies[std::size_t(choice.index)];
        // Held from here on: no other window takes the copy this one edits or removes.
        std::shared_ptr<QLockFile> lock = chosen.TryLock();
        if (lock && choice.action == UnsavedCopyChoice::Reopen)
            return HeldCopy{chosen, std::move(lock)};
        if (lock)
            chosen.Remove();
        // What is left now, with whatever another window took or let go meanwhile.
        copies = CRecoveryCopy::Unheld();
        offer = true;
        if (lock)
            continue;
        const QString& taken = descriptions[choice.index];
        //: %1 is the list, as the list of unsaved lists shows it.
        QString text = tr("The unsaved list \"%1\" is open in another Talvex window.").arg(taken);
        if (copies.empty())
            //: %1 is the list, as the list of unsaved lists shows it.
            text = tr("The unsaved list \"%1\" is open in another Talvex window, and no other "
                      "unsaved list is left to reopen.")
                       .arg(taken);
        m_window.Prompts().MessageBox(&m_window.Window(), text);
    }
    return std::nullopt;
}

void CUnsavedWork::Reopen()
{
    m_window.FinishOpenEdit();
    KeepBeforeReplacingList();
    std::optional<HeldCopy> held = ChooseCopy();
    if (!held || !m_window.OpenFile(held->copy.CopyPath()))
        return;
    m_strOriginalPath = held->copy.OriginalPath();
    m_bOpenedFromCopy = true;
    m_keeper.Adopt(held->copy, std::move(held->lock));
}

void CUnsavedWork::FileOpened(const QString& path)
{
    // The copy of the list that was on screen stays for Reopen Unsaved List.
    m_keeper.LetGo();
    m_strOriginalPath = path;
    m_bOpenedFromCopy = false;
}

void CUnsavedWork::FileSaved(const QString& path)
{
    m_strOriginalPath = path;
    m_bOpenedFromCopy = false;
    m_keeper.Discard();
}
