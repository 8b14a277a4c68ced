// Transponders and satellites from a satellites.xml, the list receivers use:
// updating the current satellite's transponders, adding satellites, and a
// satellites.xml dropped on the window.

#include "satxmlcommands/satxmlcommands.h"

#include "celleditlistctrl.h"
#include "downloadtexts.h"
#include "fetchsource.h"
#include "gridcolumns.h"
#include "listwindow.h"
#include "receivable.h"
#include "undorecorder.h"
#include "unsavedwork.h"
#include "userprompts.h"

#include <QMimeData>
#include <QUrl>

using namespace GridColumns;

QString CSatXmlCommands::DroppedFile(const QMimeData* data)
{
    // The order matters: the null test guards the calls after it, and the count of exactly one
    // makes first() valid.
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().first().isLocalFile())
        return {};
    const QString path = data->urls().first().toLocalFile();
    // Only the ending of the name is tested, in either case, so "SAT.XML" passes; the content is
    // judged when the file is loaded.
    return path.endsWith(QLatin1StringView(".xml"), Qt::CaseInsensitive) ? path : QString();
}

bool CSatXmlCommands::LoadOrSay(const QString& path, SatXmlFile& file)
{
    QString error;
    if (LoadSatellitesXml(path, file, error)) {
        // Set only after a successful read, so a failed one leaves the earlier path in place for
        // the export.
        m_strLastRead = path;
        return true;
    }
    m_window.MessageBox(tr("The file '%1' could not be read: %2").arg(path, error));
    return false;
}

// A false result needs no further message from the caller: the person either cancelled or has
// already been told of the failure.
bool CSatXmlCommands::ChooseAndLoad(SatXmlFile& file)
{
    CUserPrompts& prompts = m_window.Prompts();
    QWidget* owner = &m_window.Window();
    // The downloaded copy of the chosen source first, when there is one.
    const QUrl source = FetchSource::Chosen();
    QByteArray bytes;
    const CopyState copy = SatXmlCopy::Read(source, &bytes);
    if (copy.present) {
        const SatXmlChoice choice =
            prompts.ChooseSatellitesXml(owner, CDownloadTexts::Offer(source, copy.record));
        if (choice == SatXmlChoice::Cancel)
            return false;
        // A choice that is neither Cancel nor Downloaded falls through to the file prompt below.
        if (choice == SatXmlChoice::Downloaded) {
            QString error;
            if (ReadSatellitesXml(bytes, file, error)) {
                // The copy was parsed from bytes in memory, but the export reads its reference by
                // path, so the path of the copy is what is kept.
                m_strLastRead = SatXmlCopy::CopyPath(source);
                return true;
            }
            //: %1 is the source's name, %2 the reader's reason.
            m_window.MessageBox(tr("The copy downloaded from %1 could not be read: %2")
                                    .arg(FetchSource::Name(source), error));
            return false;
        }
    }
    const QString path = prompts.GetSatellitesXmlFileName(owner);
    return !path.isEmpty() && LoadOrSay(path, file);
}

void CSatXmlCommands::UpdateFromFile()
{
    m_window.FinishOpenEdit();
    m_window.UnsavedWork().KeepBeforeReplacingList();
    CCellEditListCtrl& satGrid = m_window.SatelliteGrid();
    CUserPrompts& prompts = m_window.Prompts();
    QWidget* owner = &m_window.Window();
    const int row = m_window.CurrentRows().satSel;
    // With no current satellite, or one outside the grid, the command ends before asking for a
    // file.
    if (row < 0 || row >= satGrid.GetItemCount())
        return;
    SatXmlFile file;
    if (!ChooseAndLoad(file))
        return;
    SatelliteUpdate update = PlanUpdate(file, m_window.RowCells(row));
    // The text has to be made before the list is moved out of update below.
    const QString report = DescribeUpdate(update);
    // With any other outcome the row is left alone and no undo step is opened; the person just
    // gets the report.
    if (update.outcome == UpdateOutcome::Updated) {
        // A new list in place of the old one, which the undo history keeps.
        const CStepScope step(m_window.Undo());
        satGrid.SetItemData(row,
                            std::make_shared<CTransponderList>(std::move(update.received.list)));
        m_window.ShowTransponders(row);
    }
    prompts.Report(owner, report);
}

void CSatXmlCommands::AddFromFile(const QString& droppedPath)
{
    m_window.FinishOpenEdit();
    CCellEditListCtrl& satGrid = m_window.SatelliteGrid();
    CUserPrompts& prompts = m_window.Prompts();
    QWidget* owner = &m_window.Window();
    const int rows = satGrid.GetItemCount();
    // Zero or less when the list is full, which is tested further down, after the file has been
    // read.
    const int room = kMaxInsertedSatellites - rows;
    SatXmlFile file;
    // Both branches are true on failure: without a dropped path the person chooses the source,
    // with one that file is loaded directly.
    if (droppedPath.isEmpty() ? !ChooseAndLoad(file) : !LoadOrSay(droppedPath, file))
        return;
    if (file.satellites.empty()) {
        // Either way of loading has just set m_strLastRead, so it names this file even when no
        // path was passed in.
        prompts.Report(owner, tr("The file '%1' holds no satellites.").arg(m_strLastRead));
        return;
    }
    if (room <= 0) {
        prompts.Report(owner, tr("The list holds %n satellites already; no more fit.", nullptr,
                                 kMaxInsertedSatellites));
        return;
    }
    const std::vector<int> picked = prompts.PickSatellites(owner, file, room);
    if (picked.empty())
        return;
    const int satSel = m_window.CurrentRows().satSel;
    // New rows go below the current one: with 10 rows and row 3 current, at is 4; with no valid
    // current row it is 10, the end.
    const int at = satSel >= 0 && satSel < rows ? satSel + 1 : rows;
    NewSatellitesPlan plan = PlanNewSatellites(file, picked, at);
    std::vector<NewSatellite>& satellites = plan.added;
    // A last guard on the limit, counted in planned satellites rather than picked entries: with
    // room for 3 and 5 planned, the first 3 stay.
    if (int(satellites.size()) > room)
        satellites.resize(std::size_t(room));
    QStringList report;
    // Nothing can be added, so the refusals are reported and the method returns before an undo
    // step is opened.
    if (satellites.empty()) {
        for (const NewSatellite& refused : plan.refused)
            report << DescribeNewSatellite(refused);
        prompts.Report(owner, report.join(QLatin1Char('\n')));
        return;
    }

    // Lives to the end of the method, so the inserted rows, their renumbering and the new
    // selection belong to one step.
    const CStepScope step(m_window.Undo());
    int row = at;
    for (NewSatellite& satellite : satellites) {
        // Described first, because the transponder list is moved out of satellite a few lines
        // below.
        report << DescribeNewSatellite(satellite);
        satGrid.InsertItem(row, satellite.cells[kSatNo]);
        // InsertItem has already filled the number column, so the loop starts at the name.
        for (int column = kSatName; column < kSatelliteColumnCount; ++column)
            satGrid.SetItemText(row, column, satellite.cells[std::size_t(column)]);
        satGrid.SetItemData(row,
                            std::make_shared<CTransponderList>(std::move(satellite.received.list)));
        // Each satellite lands below the one before, keeping the plan's order: three added at 4
        // take rows 4 to 6, and the old row 4 becomes row 7.
        ++row;
    }
    for (const NewSatellite& refused : plan.refused)
        report << DescribeNewSatellite(refused);
    // Rows above at have not moved, so renumbering starts there.
    m_window.RenumberSatellites(at);
    // The first new satellite becomes current, as a click on it would make it.
    satGrid.SelectAndFocus(at);
    m_window.OnClickSatelliteGrid(at);
    prompts.Report(owner, report.join(QLatin1Char('\n')));
}
