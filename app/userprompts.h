#pragma once

#include "progressreport.h"
#include "reportprompts.h"
#include "satellitesxml.h"
#include "unsavedcopychoice.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/** Where a satellites.xml is to come from, when a downloaded one is at hand. */
enum class SatXmlChoice { Downloaded, OtherFile, Cancel };

class CReportLines;
class QAction;
class QMenu;
class QPagedPaintDevice;
class QPoint;
class QWidget;
struct JobSiteSettings;

/**
 * Everything the main window asks of the person through a modal window:
 * file names, messages, popup menus and the About box. Tests replace it to
 * answer without blocking; the program uses the real Qt dialogs.
 */
class CUserPrompts : public CReportPrompts
{
public:
    ~CUserPrompts() override = default;

    /** The file to open, or an empty text when cancelled. */
    virtual QString GetOpenFileName(QWidget* owner);
    /** The file to compare the list on screen with, or an empty text when cancelled. */
    virtual QString GetCompareFileName(QWidget* owner);
    /** The file to save to, starting from suggested; an empty text when cancelled. */
    virtual QString GetSaveFileName(QWidget* owner, const QString& suggested);
    /** A warning with one OK button, captioned with the application's name. */
    void MessageBox(QWidget* owner, const QString& text) override;
    /** Runs menu at a screen position; the chosen action, or null. */
    virtual QAction* TrackPopupMenu(QMenu& menu, const QPoint& globalPos);
    virtual void RunAboutBox(QWidget* owner);
    /** A satellites.xml to read, or an empty text when cancelled. */
    virtual QString GetSatellitesXmlFileName(QWidget* owner);
    /**
     * The downloaded satellites.xml, described as downloaded says, or a file of
     * the person's choice; the downloaded one comes first.
     */
    virtual SatXmlChoice ChooseSatellitesXml(QWidget* owner, const QString& downloaded);
    /** A question with Yes and No, the text shown as plain text; true for Yes. */
    virtual bool Confirm(QWidget* owner, const QString& question);
    /** The satellites.xml to export to, starting from suggested; an empty text when cancelled. */
    virtual QString GetSatellitesXmlSaveFileName(QWidget* owner, const QString& suggested);
    /** The entries of file picked to add, at most room of them; none when cancelled. */
    virtual std::vector<int> PickSatellites(QWidget* owner, const SatXmlFile& file, int room);
    /** What an operation did, with one OK button. */
    virtual void Report(QWidget* owner, const QString& text);
    /** A report in a read-only window that stays open beside the owner and can be copied from. */
    virtual void ShowComparison(QWidget* owner, const QString& title,
                                std::shared_ptr<const CReportLines> report);
    /** The file to save a report to, starting from suggested; an empty text when cancelled. */
    QString GetReportSaveFileName(QWidget* owner, const QString& suggested) override;
    /** Offers copies of unsaved work, one line each, to reopen one or discard one. */
    virtual UnsavedCopyChoice ChooseUnsavedCopy(QWidget* owner, const QStringList& copies);
    /** The job site's dialog, starting from settings; none when cancelled. */
    virtual std::optional<JobSiteSettings> EditJobSite(QWidget* owner,
                                                       const JobSiteSettings& settings);
    /** The file to export the job sheet to, a .pdf or a .csv; an empty text when cancelled. */
    virtual QString GetJobSheetSaveFileName(QWidget* owner, const QString& suggested);
    /** A print preview of what paint draws, with Qt's print dialog to print it. */
    virtual void PrintJobSheet(QWidget* owner,
                               const std::function<void(QPagedPaintDevice&)>& paint);
    /** Progress of a task that may take long, with a way to cancel it. */
    virtual std::unique_ptr<CProgressReport> BeginProgress(QWidget* owner, const QString& label);
};
