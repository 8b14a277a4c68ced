#pragma once

#include "jobsheet.h"
#include "jobsitesettings.h"
#include "lookangleswindow.h"

#include <QCoreApplication>
#include <QPointer>

#include <functional>

class CListWindow;

/**
 * The job site and what the window does with it: the site's dialog, the
 * Look Angles window, the printed and exported job sheet, and sorting the
 * satellites in the order a dish sweeps the arc from the site.
 */
class CJobSiteCommands
{
    // The texts belong with the window's own.
    Q_DECLARE_TR_FUNCTIONS(CMeterDataDlg)

public:
    explicit CJobSiteCommands(CListWindow& window);
    ~CJobSiteCommands();

    void EditSite();
    void ShowLookAngles();
    void PrintSheet();
    void ExportSheet();
    /** One step for Undo; a list already in arc order is left as it is. */
    void SortByArc();

    const std::optional<JobSite>& Site() const { return m_site; }
    /** Who hears of each site the person sets, as Look Angles does. */
    void OnSiteChanged(std::function<void(const std::optional<JobSite>&)> heard)
    {
        m_siteChanged = std::move(heard);
    }
    /** The Look Angles window while it is open; null otherwise. */
    CLookAnglesWindow* LookAngles() const { return m_lookAngles; }
    /** The sheet of the list on screen, as Print and Export make it. */
    JobSheetData SheetData() const;

    /** Writes the sheet to path, a PDF or a CSV by its suffix; a message says why it could not. */
    bool WriteSheet(const QString& path);

private:
    /** The site of the settings, with the model's declination for the job's date where none is
     * typed. */
    std::optional<JobSite> SiteOfSettings() const;

    CListWindow& m_window;
    JobSiteSettings m_settings;
    std::optional<JobSite> m_site;
    QPointer<CLookAnglesWindow> m_lookAngles;
    std::function<void(const std::optional<JobSite>&)> m_siteChanged;
};
