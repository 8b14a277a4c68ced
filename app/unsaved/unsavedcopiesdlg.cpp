/*
 * Shows the descriptions it is given and records which row was acted on and how; the caller reads
 * Choice() once exec() returns.
 */
#include "unsavedcopiesdlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CUnsavedCopiesDlg::CUnsavedCopiesDlg(const QStringList& copies, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Reopen Unsaved List"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Lists with unsaved changes, the latest first:")));
    m_pList = new QListWidget;
    m_pList->addItems(copies);
    // Row 0 is the latest change; with Reopen as the default button, Enter alone brings that one
    // back.
    m_pList->setCurrentRow(0);
    layout->addWidget(m_pList);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    QPushButton* reopen = buttons->addButton(tr("&Reopen"), QDialogButtonBox::AcceptRole);
    QPushButton* discard = buttons->addButton(tr("&Discard"), QDialogButtonBox::DestructiveRole);
    reopen->setDefault(true);
    layout->addWidget(buttons);
    connect(reopen, &QPushButton::clicked, this, [this] { Choose(UnsavedCopyChoice::Reopen); });
    connect(discard, &QPushButton::clicked, this, [this] { Choose(UnsavedCopyChoice::Discard); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pList, &QListWidget::itemActivated, this,
            [this] { Choose(UnsavedCopyChoice::Reopen); });
    resize(520, 260);
}

void CUnsavedCopiesDlg::Choose(UnsavedCopyChoice::Action action)
{
    m_choice.action = action;
    // The row doubles as the index into the copies passed in. Cancel never gets here, so the index
    // keeps its initial -1.
    m_choice.index = m_pList->currentRow();
    accept();
}
