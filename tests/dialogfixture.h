#pragma once

// Drives the real main window as a person does: clicks on cells, typing,
// keys, menu picks. Modal prompts are answered by FakePrompts.

#include "cellcombobox.h"
#include "celledit.h"
#include "meterdatadlg.h"
#include "reportlines.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

class FakePrompts : public CUserPrompts
{
public:
    QString GetOpenFileName(QWidget*) override { return openPath; }
    QString GetCompareFileName(QWidget*) override { return openPath; } // answered as Open's
    QString GetSaveFileName(QWidget*, const QString& suggested) override
    {
        suggestedSaveName = suggested;
        return savePath;
    }
    void MessageBox(QWidget*, const QString& text) override { messages.append(text); }
    QAction* TrackPopupMenu(QMenu& menu, const QPoint& globalPos) override;
    void RunAboutBox(QWidget*) override { ++aboutBoxes; }
    std::unique_ptr<CProgressReport> BeginProgress(QWidget*, const QString& label) override;
    QString GetSatellitesXmlFileName(QWidget*) override
    {
        ++xmlFileDialogs;
        return xmlPath;
    }
    SatXmlChoice ChooseSatellitesXml(QWidget*, const QString& downloaded) override
    {
        xmlOffers.append(downloaded);
        return xmlChoice;
    }
    bool Confirm(QWidget*, const QString& question) override
    {
        questions.append(question);
        return confirmAnswer;
    }
    QString GetSatellitesXmlSaveFileName(QWidget*, const QString& suggested) override
    {
        xmlSaveSuggested = suggested;
        return xmlSavePath;
    }
    std::vector<int> PickSatellites(QWidget*, const SatXmlFile& file, int room) override;
    void Report(QWidget*, const QString& text) override { reports.append(text); }
    void ShowComparison(QWidget*, const QString& title,
                        std::shared_ptr<const CReportLines> report) override
    {
        comparisons.append(title + QLatin1Char('\n') + report->Text());
    }
    QString GetReportSaveFileName(QWidget*, const QString& suggested) override
    {
        reportSaveSuggested = suggested;
        return reportSavePath;
    }
    UnsavedCopyChoice ChooseUnsavedCopy(QWidget*, const QStringList& copies) override
    {
        copyLists.append(copies);
        if (whileCopiesShow)
            whileCopiesShow();
        return copyChoices.isEmpty() ? UnsavedCopyChoice{} : copyChoices.takeFirst();
    }

    std::optional<JobSiteSettings> EditJobSite(QWidget*, const JobSiteSettings& settings) override
    {
        jobSiteShown = settings;
        if (whileJobSiteShows)
            whileJobSiteShows();
        return jobSiteAnswer;
    }
    QString GetJobSheetSaveFileName(QWidget*, const QString& suggested) override
    {
        sheetSaveSuggested = suggested;
        return sheetSavePath;
    }
    void PrintJobSheet(QWidget*, const std::function<void(QPagedPaintDevice&)>& paint) override;

    QString openPath;
    QString savePath;
    QString suggestedSaveName;
    QStringList messages;
    int aboutBoxes = 0;
    QString menuPick;              // text of the item to choose; empty closes the menu
    QMap<QString, bool> menuItems; // the last menu's items and whether each was enabled
    QStringList menuTexts;         // the last menu's items in order, separators as ""
    QString xmlPath;               // the satellites.xml to read
    int xmlFileDialogs = 0;        // how often a satellites.xml was asked for
    SatXmlChoice xmlChoice = SatXmlChoice::OtherFile; // the answer when a download is offered
    QStringList xmlOffers;                            // each downloaded copy offered, as described
    bool confirmAnswer = false;                       // the answer to every question
    QStringList questions;
    QString xmlSavePath;      // the satellites.xml to export to; empty cancels
    QString xmlSaveSuggested; // what the last export dialog suggested
    QStringList pickNames;    // the entries picked by their names in the file
    int pickerRoom = -1;      // the room the last picker was offered
    QStringList reports;
    QStringList comparisons;     // each window's title, then its text
    QString reportSavePath;      // the file a report is saved to; empty cancels
    QString reportSaveSuggested; // what the last report's save dialog suggested
    QStringList progressLabels;  // one for each task that reported progress
    int progressUpdates = 0;
    int cancelAtUpdate = -1;               // the update at which the person cancels; -1 never
    QList<UnsavedCopyChoice> copyChoices;  // answers to the list of copies, in turn; then cancel
    QList<QStringList> copyLists;          // each list of copies offered
    std::function<void()> whileCopiesShow; // what other windows do before the person chooses
    std::optional<JobSiteSettings> jobSiteAnswer; // what the Job Site dialog gives; none cancels
    std::optional<JobSiteSettings> jobSiteShown;  // what the last Job Site dialog started from
    std::function<void()> whileJobSiteShows;      // what is seen while the Job Site dialog shows
    QString sheetSavePath;                        // the job sheet export's file; empty cancels
    QString sheetSaveSuggested;
    QByteArray printed; // the last printout, as a PDF
};

/** What a real file dialog showed: its caption and its accept button's text. */
struct FileDialogSeen {
    QString title;
    QString accept;
};

/** Runs open, which shows a real file dialog; reads that dialog and cancels it. */
FileDialogSeen SeeFileDialog(const std::function<void()>& open);

class DialogFixture
{
public:
    DialogFixture();
    ~DialogFixture();

    /** Shows the window and waits until it is active; false on failure. */
    bool Show();

    /** Writes bytes to a file and opens it with the Open button. */
    void Open(const QByteArray& bytes);
    /** Opens path with the Open button. */
    void OpenPath(const QString& path);
    /** Saves with the Save button and returns the bytes written. */
    QByteArray Save();
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

    CCellEditListCtrl& Sat() { return dlg->m_satGrid; }
    CCellEditListCtrl& Tp() { return dlg->m_tpGrid; }

    QPoint CellCenter(CCellEditListCtrl& grid, int row, int column);
    void Click(CCellEditListCtrl& grid, int row, int column, Qt::KeyboardModifiers mods = {});
    /** Right-clicks a row (-1: below the rows) and picks a menu item by its text. */
    void RightClick(CCellEditListCtrl& grid, int row, const QString& pick = {});

    /** Clicks a cell, expects an edit box there, replaces its text and ends with key. */
    void TypeIntoCell(CCellEditListCtrl& grid, int row, int column, const QString& text,
                      Qt::Key end = Qt::Key_Return);
    /** Clicks a cell, expects a drop-down there and commits the given choice with Enter. */
    void ChooseInCell(CCellEditListCtrl& grid, int row, int column, const QString& choice);

    CCellEdit* OpenEdit() const;
    CCellComboBox* OpenDropDown() const;
    QStringList RowTexts(CCellEditListCtrl& grid, int row);

    std::unique_ptr<CMeterDataDlg> dlg;
    FakePrompts prompts;

private:
    QTemporaryDir m_dir;
    int m_fileCount = 0;
};
