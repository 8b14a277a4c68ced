#pragma once

#include "unsavedcopychoice.h"

#include <QDialog>
#include <QStringList>

class QListWidget;

/**
 * Lists copies of unsaved work, newest first, to reopen one (a double click
 * or Reopen) or discard one for good.
 */
class CUnsavedCopiesDlg : public QDialog
{
    Q_OBJECT

public:
    CUnsavedCopiesDlg(const QStringList& copies, QWidget* parent = nullptr);
    UnsavedCopyChoice Choice() const { return m_choice; }

    QListWidget* m_pList = nullptr;

private:
    void Choose(UnsavedCopyChoice::Action action);

    UnsavedCopyChoice m_choice;
};
