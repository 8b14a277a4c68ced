/*
 * Builds the dialog around one shared, constant report: the view draws it, Copy All turns it into
 * a single text, and saving streams it to a device, so all three use the same lines.
 */
#include "comparisonwindow.h"

#include "filesaving.h"
#include "reportlines.h"
#include "reportprompts.h"
#include "reportview.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

CComparisonWindow::CComparisonWindow(QWidget* owner, const QString& title,
                                     std::shared_ptr<const CReportLines> report,
                                     CReportPrompts& prompts)
    : QDialog(owner), m_report(std::move(report)), m_prompts(prompts)
{
    // Closing deletes the window, so it must be created with new and no plain pointer to it may be
    // used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    m_pLines = new CReportView(m_report, this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // ActionRole emits neither accepted nor rejected, so copying or saving leaves the window open.
    QPushButton* copyAll = buttons->addButton(tr("Copy &All"), QDialogButtonBox::ActionRole);
    connect(copyAll, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(m_report->Text()); });
    QPushButton* save = buttons->addButton(tr("&Save Report..."), QDialogButtonBox::ActionRole);
    connect(save, &QPushButton::clicked, this, &CComparisonWindow::OnSaveReport);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pLines);
    layout->addWidget(buttons);
    resize(720, 480);
    m_pLines->setFocus();
}

void CComparisonWindow::OnSaveReport()
{
    const QString path = m_prompts.GetReportSaveFileName(this, QStringLiteral("comparison.txt"));
    if (!path.isEmpty())
        SaveReport(path);
}

// Any status but Saved is told to the person here, which is why OnSaveReport can ignore the
// result.
bool CComparisonWindow::SaveReport(const QString& path)
{
    QString reason;
    if (SaveFileThrough(
            path, [this](QIODevice& device) { return m_report->WriteTo(device); }, &reason) ==
        SaveStatus::Saved)
        return true;
    //: %1 is the file's path, %2 the system's reason.
    m_prompts.MessageBox(this, tr("The report could not be saved to %1:\n%2").arg(path, reason));
    return false;
}
