/*
 * Keeps the job site and runs the commands that use it: the site dialog, Look Angles, the printed
 * or exported job sheet and the sort along the arc. The site is worked out from the stored
 * settings and kept; accepting the dialog works it out again and hands it to an open Look Angles
 * window and to the registered listener. Print and export build their sheet through the same
 * method, from the rows on screen. The sort is done by row swaps recorded as one undo step.
 */
#include "jobsitecommands.h"

#include "arcorder.h"
#include "celleditlistctrl.h"
#include "filesaving.h"
#include "jobsheetcsv.h"
#include "jobsheetpages.h"
#include "jobsitedlg.h"
#include "jobtimesettings.h"
#include "listwindow.h"
#include "lookangleswindow.h"
#include "orbitalposition.h"
#include "savedcells.h"
#include "sitedeclination.h"
#include "undorecorder.h"
#include "unsavedwork.h"
#include "userprompts.h"

#include <QFileInfo>

// SiteOfSettings reads m_settings, so that member must stay declared before m_site: members are
// initialised in the order of their declaration.
CJobSiteCommands::CJobSiteCommands(CListWindow& window)
    : m_window(window), m_settings(JobSiteSettings::Load()), m_site(SiteOfSettings())
{
}

std::optional<JobSite> CJobSiteCommands::SiteOfSettings() const
{
    // Stays empty when the settings give no site. The job date is loaded at each call, so the
    // declination belongs to the date stored at that moment.
    std::optional<JobSite> site = m_settings.Site();
    if (site)
        SiteDeclination::Fill(*site, JobTimeSettings::Load().Time().date);
    return site;
}

CJobSiteCommands::~CJobSiteCommands() = default;

void CJobSiteCommands::EditSite()
{
    // An open edit ends first: what its commit has to say comes before the
    // dialog, not over it.
    m_window.FinishOpenEdit();
    const std::optional<JobSiteSettings> chosen =
        m_window.Prompts().EditJobSite(&m_window.Window(), m_settings);
    if (!chosen)
        return;
    m_settings = *chosen;
    m_settings.Save();
    // Must follow the assignment to m_settings, which SiteOfSettings reads; otherwise the old site
    // would be passed on below.
    m_site = SiteOfSettings();
    if (m_lookAngles)
        m_lookAngles->SetSite(m_site);
    if (m_siteChanged)
        m_siteChanged(m_site);
}

void CJobSiteCommands::ShowLookAngles()
{
    // The QPointer turns null when the window is destroyed, so the next call builds a new one with
    // the current site.
    if (!m_lookAngles)
        m_lookAngles = new CLookAnglesWindow(m_window, m_site);
    m_lookAngles->show();
    m_lookAngles->raise();
    m_lookAngles->activateWindow();
}

JobSheetData CJobSiteCommands::SheetData() const
{
    JobSheetData sheet;
    sheet.fileName = QFileInfo(m_window.UnsavedWork().OriginalPath()).fileName();
    sheet.site = m_site;
    sheet.date = QDate::currentDate();
    sheet.withTransponders = m_settings.sheetTransponders;
    // A grid row serves as an index into sheet.satellites because the loop below adds one entry
    // for each row, top to bottom.
    sheet.currentSatellite = m_window.CurrentRows().satSel;
    const int rows = m_window.SatelliteGrid().GetItemCount();
    sheet.satellites.reserve(std::size_t(rows));
    for (int row = 0; row < rows; ++row) {
        const CTransponderList* list = m_window.SatelliteList(row);
        // As Save writes the row, as talvex-sat sheet reads it from the file.
        sheet.satellites.push_back(
            {SavedCells(m_window.RowCells(row)), list ? *list : CTransponderList(), {}});
    }
    JobSheet::AddFindings(sheet);
    return sheet;
}

void CJobSiteCommands::PrintSheet()
{
    m_window.FinishOpenEdit();
    const JobSheetData sheet = SheetData();
    // The painter borrows the local sheet by reference, so it may be called only until PrintSheet
    // returns.
    m_window.Prompts().PrintJobSheet(&m_window.Window(), [&sheet](QPagedPaintDevice& device) {
        JobSheetPages::Paint(device, sheet);
    });
}

void CJobSiteCommands::ExportSheet()
{
    m_window.FinishOpenEdit();
    // Only the last suffix is dropped: "north.v2.bin" suggests "north.v2.pdf".
    const QString base = QFileInfo(m_window.UnsavedWork().OriginalPath()).completeBaseName();
    //: The name the export offers when the list has no file yet.
    const QString suggested = (base.isEmpty() ? tr("job sheet") : base) + QStringLiteral(".pdf");
    const QString path = m_window.Prompts().GetJobSheetSaveFileName(&m_window.Window(), suggested);
    if (!path.isEmpty())
        WriteSheet(path);
}

bool CJobSiteCommands::WriteSheet(const QString& path)
{
    // The suffix alone picks the format, in either case of letters: "Site.PDF" passes, a name
    // without a suffix is refused before a sheet is built.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("csv")) {
        //: %1 is the file name the person gave.
        m_window.MessageBox(tr("A job sheet is written as a PDF (.pdf) or a CSV (.csv) file, "
                               "not as \"%1\".")
                                .arg(QFileInfo(path).fileName()));
        return false;
    }
    const JobSheetData sheet = SheetData();
    const QByteArray bytes =
        suffix == QLatin1String("pdf") ? JobSheetPages::PdfBytes(sheet) : JobSheetCsv(sheet);
    QString reason;
    if (!SaveBytes(path, bytes, reason)) {
        //: %1 is the file, %2 the system's reason.
        m_window.MessageBox(
            tr("The job sheet could not be written to \"%1\": %2").arg(path, reason));
        return false;
    }
    return true;
}

void CJobSiteCommands::SortByArc()
{
    m_window.FinishOpenEdit();
    CCellEditListCtrl& grid = m_window.SatelliteGrid();
    const int rows = grid.GetItemCount();
    std::vector<int> positions;
    positions.reserve(std::size_t(rows));
    for (int row = 0; row < rows; ++row)
        positions.push_back(MeterPosition(m_window.RowCells(row)));
    std::optional<ArcSite> site;
    if (m_site)
        site = ArcSite{m_site->latitude, m_site->longitude};
    const std::vector<int> order = ArcOrder(positions, site);
    // Where each satellite stands now, and which one stands at each row.
    const auto count = std::size_t(rows);
    std::vector<int> where(count);
    std::vector<int> at(count);
    std::vector<int> after(count); // where each old row ends up
    for (int row = 0; row < rows; ++row) {
        where[std::size_t(row)] = at[std::size_t(row)] = row;
        // order[row] names the old row that belongs at row. With order 2, 0, 1, after becomes 1,
        // 2, 0. The loop below swaps rows 0 and 2, then 1 and 2, and finds row 2 already right.
        after[std::size_t(order[std::size_t(row)])] = row;
    }
    if (std::is_sorted(order.begin(), order.end()))
        return;
    // Taken before the swaps, because each swap moves the current row and the focus with it.
    CListWindow::Cursor cursor = m_window.CurrentRows();
    const int focused = grid.GetFocusedRow();
    const CStepScope step(m_window.Undo());
    for (int row = 0; row < rows; ++row) {
        const int from = where[std::size_t(order[std::size_t(row)])];
        if (from == row)
            continue;
        m_window.SwapSatellites(row, from);
        std::swap(at[std::size_t(row)], at[std::size_t(from)]);
        where[std::size_t(at[std::size_t(row)])] = row;
        where[std::size_t(at[std::size_t(from)])] = from;
    }
    // The current satellite stays current where the sort puts it.
    const auto moved = [&after, rows](int row) {
        // A row outside the list, such as -1 for none, is kept as it is.
        return row >= 0 && row < rows ? after[std::size_t(row)] : row;
    };
    cursor.satSel = moved(cursor.satSel);
    m_window.SetCurrentRows(cursor);
    grid.SetFocusedRow(moved(focused));
}
