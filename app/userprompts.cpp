/*
 * Puts the program's questions to the person in Qt dialogs and turns the answers into plain
 * values. A cancelled file dialog gives an empty text, a cancelled picker an empty vector and a
 * cancelled job site no value, so callers need no separate flag. The save dialogs get their suffix
 * and suggested name before they run, because exec() returns only when the person is done. The
 * comparison window and the progress report differ: they are made on the heap and outlive the call
 * that creates them.
 */
#include "userprompts.h"

#include "aboutdlg.h"
#include "comparisonwindow.h"
#include "delayedprogress.h"
#include "jobsheetpages.h"
#include "jobsitedlg.h"
#include "satellitepickerdlg.h"
#include "unsavedcopiesdlg.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

namespace
{
QString MeterFileFilter()
{
    return QCoreApplication::translate("CUserPrompts", "Meter data File (*.SAT)");
}

QString SatellitesXmlFilter()
{
    // Qt splits the text at ";;" into separate filters and starts with the first, so XML files are
    // shown until the person picks the other.
    return QCoreApplication::translate("CUserPrompts", "satellites.xml (*.xml)") +
           QStringLiteral(";;") + QCoreApplication::translate("CUserPrompts", "All files (*)");
}
// Runs a dialog that is already set up. An empty text covers both cancelling and an accepted
// dialog that names no file, so constFirst() is never called on an empty list.
QString ChosenFile(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

QString CUserPrompts::GetOpenFileName(QWidget* owner)
{
    return QFileDialog::getOpenFileName(owner, QString(), QString(), MeterFileFilter());
}

QString CUserPrompts::GetCompareFileName(QWidget* owner)
{
    // Captioned apart from Open's: the file picked here replaces nothing.
    QFileDialog dialog(owner, QCoreApplication::translate("CUserPrompts", "Compare with File"),
                       QString(), MeterFileFilter());
    // Without this mode the dialog would also accept a typed name that does not exist, and there
    // would be nothing to compare with.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::Accept,
                        QCoreApplication::translate("CUserPrompts", "Compare"));
    return ChosenFile(dialog);
}

QString CUserPrompts::GetSaveFileName(QWidget* owner, const QString& suggested)
{
    QFileDialog dialog(owner, QString(), QString(), MeterFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // a save replaces without asking
    dialog.setDefaultSuffix(QStringLiteral("bin"));
    dialog.selectFile(suggested);
    return ChosenFile(dialog);
}

void CUserPrompts::MessageBox(QWidget* owner, const QString& text)
{
    // Blocks until dismissed, so CUnsavedWork::ChooseCopy offers its remaining copies only after
    // the person has closed the message.
    QMessageBox::warning(owner, QCoreApplication::applicationName(), text);
}

QAction* CUserPrompts::TrackPopupMenu(QMenu& menu, const QPoint& globalPos)
{
    return menu.exec(globalPos);
}

void CUserPrompts::RunAboutBox(QWidget* owner)
{
    CAboutDlg about(owner);
    about.exec();
}

std::unique_ptr<CProgressReport> CUserPrompts::BeginProgress(QWidget* owner, const QString& label)
{
    // The caller owns the report and decides through the returned pointer how long it lives.
    return std::make_unique<CDelayedProgress>(owner, label);
}

QString CUserPrompts::GetSatellitesXmlFileName(QWidget* owner)
{
    return QFileDialog::getOpenFileName(owner, QString(), QString(), SatellitesXmlFilter());
}

QString CUserPrompts::GetSatellitesXmlSaveFileName(QWidget* owner, const QString& suggested)
{
    QFileDialog dialog(owner, QString(), QString(), SatellitesXmlFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added only to a name typed without a suffix: "mylist" becomes "mylist.xml". Unlike
    // GetSaveFileName, this dialog keeps Qt's question before an existing file is replaced.
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    dialog.selectFile(suggested);
    return ChosenFile(dialog);
}

std::vector<int> CUserPrompts::PickSatellites(QWidget* owner, const SatXmlFile& file, int room)
{
    CSatellitePickerDlg picker(file, room, owner);
    if (picker.exec() != QDialog::Accepted)
        return {};
    return picker.PickedEntries();
}

void CUserPrompts::ShowComparison(QWidget* owner, const QString& title,
                                  std::shared_ptr<const CReportLines> report)
{
    // show() returns at once, so a window on the stack would vanish at the end of this method. The
    // report is shared for the same reason: the caller may drop its pointer while the window is
    // still open.
    auto* window = new CComparisonWindow(owner, title, std::move(report), *this);
    window->show();
}

QString CUserPrompts::GetReportSaveFileName(QWidget* owner, const QString& suggested)
{
    const QString filter = QCoreApplication::translate("CUserPrompts", "Text files (*.txt)") +
                           QStringLiteral(";;") +
                           QCoreApplication::translate("CUserPrompts", "All files (*)");
    QFileDialog dialog(owner, QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // "report" becomes "report.txt", while "report.log" keeps its own suffix, which the All files
    // filter allows for.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

SatXmlChoice CUserPrompts::ChooseSatellitesXml(QWidget* owner, const QString& downloaded)
{
    QMessageBox box(
        QMessageBox::Question, QCoreApplication::applicationName(),
        QCoreApplication::translate("CUserPrompts", "Take the satellites.xml downloaded from %1?")
            .arg(downloaded),
        QMessageBox::Cancel, owner);
    // The description of the download becomes part of the text; with Qt's automatic format,
    // anything in it that looks like markup would be rendered instead of shown.
    box.setTextFormat(Qt::PlainText);
    QPushButton* copy = box.addButton(
        QCoreApplication::translate("CUserPrompts", "&Downloaded Copy"), QMessageBox::AcceptRole);
    QPushButton* file = box.addButton(QCoreApplication::translate("CUserPrompts", "&Other File..."),
                                      QMessageBox::ActionRole);
    box.setDefaultButton(copy);
    box.exec();
    // For buttons added with a text of their own, exec() returns no value to rely on, so the
    // clicked button itself is compared.
    if (box.clickedButton() == copy)
        return SatXmlChoice::Downloaded;
    // Cancel, Escape and closing the box all end up in the last case.
    return box.clickedButton() == file ? SatXmlChoice::OtherFile : SatXmlChoice::Cancel;
}

bool CUserPrompts::Confirm(QWidget* owner, const QString& question)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), question,
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.setTextFormat(Qt::PlainText);
    // Enter pressed without reading answers No, and so does Escape, so only a deliberate Yes
    // returns true.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void CUserPrompts::Report(QWidget* owner, const QString& text)
{
    QMessageBox::information(owner, QCoreApplication::applicationName(), text);
}

UnsavedCopyChoice CUserPrompts::ChooseUnsavedCopy(QWidget* owner, const QStringList& copies)
{
    CUnsavedCopiesDlg dialog(copies, owner);
    // The result of exec() can be ignored: a cancelled dialog leaves the index at -1, which
    // CUnsavedWork::ChooseCopy takes as cancelled.
    dialog.exec();
    return dialog.Choice();
}

std::optional<JobSiteSettings> CUserPrompts::EditJobSite(QWidget* owner,
                                                         const JobSiteSettings& settings)
{
    CJobSiteDlg dialog(owner, settings);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Edits leave the dialog only here, after it was accepted; the caller's own settings are taken
    // by const reference and stay as they were.
    return dialog.Settings();
}

QString CUserPrompts::GetJobSheetSaveFileName(QWidget* owner, const QString& suggested)
{
    const QString pdf = QCoreApplication::translate("CUserPrompts", "PDF (*.pdf)");
    const QString csv = QCoreApplication::translate("CUserPrompts", "CSV (*.csv)");
    QFileDialog dialog(owner, QCoreApplication::translate("CUserPrompts", "Export Job Sheet"),
                       QString(), pdf + QStringLiteral(";;") + csv);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // PDF is the first filter and so the one in force at the start. The signal below comes only
    // when another filter is picked, so the first suffix has to be set here.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // A name typed without a suffix takes the chosen type's.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, csv](const QString& filter) {
            // The filter arrives as the translated text it was built from, so it is compared with
            // csv rather than with a fixed English text. With CSV picked, "jobs" becomes
            // "jobs.csv".
            dialog.setDefaultSuffix(filter == csv ? QStringLiteral("csv") : QStringLiteral("pdf"));
        });
    dialog.selectFile(suggested);
    return ChosenFile(dialog);
}

void CUserPrompts::PrintJobSheet(QWidget* owner,
                                 const std::function<void(QPagedPaintDevice&)>& paint)
{
    // Declared before the preview, which works on it by pointer, so that it is destroyed after it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(JobSheetPages::PageSizeFor(QLocale())));
    QPrintPreviewDialog preview(&printer, owner);
    preview.setWindowTitle(QCoreApplication::translate("CUserPrompts", "Print Job Sheet"));
    // As large as the list's window, so a page reads without zooming in.
    if (owner)
        preview.resize(owner->window()->size());
    // The preview asks again whenever it has to redo its pages, so paint can run several times and
    // must draw the whole sheet each time. Capturing it by reference holds because exec() below
    // does not return before the preview closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* target) { paint(*target); });
    preview.exec();
}
