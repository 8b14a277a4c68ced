// Transponders and satellites from a satellites.xml, the list receivers use:
// updating the current satellite's transponders, adding satellites, and a
// satellites.xml dropped on the window.

#include "meterdatadlg.h"

#include "gridcolumns.h"
#include "receivable.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

using namespace GridColumns;

namespace
{

// The one local .xml file that a drag carries, or an empty text.
QString DroppedXmlFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().first().isLocalFile())
        return {};
    const QString path = data->urls().first().toLocalFile();
    return path.endsWith(QLatin1StringView(".xml"), Qt::CaseInsensitive) ? path : QString();
}

} // namespace

bool CMeterDataDlg::LoadSatellitesXmlOrSay(const QString& path, SatXmlFile& file)
{
    QString error;
    if (LoadSatellitesXml(path, file, error)) {
        m_strLastSatellitesXml = path;
        return true;
    }
    MessageBox(tr("The file '%1' could not be read: %2").arg(path, error));
    return false;
}

void CMeterDataDlg::OnUpdateFromSatellitesXml()
{
    FinishOpenEdit();
    KeepUnsavedWorkBeforeReplacingList();
    const int row = m_nSatSel;
    if (row < 0 || row >= m_satGrid.GetItemCount())
        return;
    const QString path = m_pPrompts->GetSatellitesXmlFileName(this);
    SatXmlFile file;
    if (path.isEmpty() || !LoadSatellitesXmlOrSay(path, file))
        return;
    SatelliteUpdate update = PlanUpdate(file, RowCells(row));
    const QString report = DescribeUpdate(update);
    if (update.outcome == UpdateOutcome::Updated) {
        // A new list in place of the old one, which the undo history keeps.
        const CStepScope step(*this);
        m_satGrid.SetItemData(row,
                              std::make_shared<CTransponderList>(std::move(update.received.list)));
        ShowTransponders(row);
    }
    m_pPrompts->Report(this, report);
}

void CMeterDataDlg::OnAddFromSatellitesXml(const QString& droppedPath)
{
    FinishOpenEdit();
    const int rows = m_satGrid.GetItemCount();
    const int room = kMaxInsertedSatellites - rows;
    const QString path =
        droppedPath.isEmpty() ? m_pPrompts->GetSatellitesXmlFileName(this) : droppedPath;
    SatXmlFile file;
    if (path.isEmpty() || !LoadSatellitesXmlOrSay(path, file))
        return;
    if (file.satellites.empty()) {
        m_pPrompts->Report(this, tr("The file '%1' holds no satellites.").arg(path));
        return;
    }
    if (room <= 0) {
        m_pPrompts->Report(this, tr("The list holds %n satellites already; no more fit.", nullptr,
                                    kMaxInsertedSatellites));
        return;
    }
    const std::vector<int> picked = m_pPrompts->PickSatellites(this, file, room);
    if (picked.empty())
        return;
    const int at = m_nSatSel >= 0 && m_nSatSel < rows ? m_nSatSel + 1 : rows;
    NewSatellitesPlan plan = PlanNewSatellites(file, picked, at);
    std::vector<NewSatellite>& satellites = plan.added;
    if (int(satellites.size()) > room)
        satellites.resize(std::size_t(room));
    QStringList report;
    if (satellites.empty()) {
        for (const NewSatellite& refused : plan.refused)
            report << DescribeNewSatellite(refused);
        m_pPrompts->Report(this, report.join(QLatin1Char('\n')));
        return;
    }

    const CStepScope step(*this);
    int row = at;
    for (NewSatellite& satellite : satellites) {
        report << DescribeNewSatellite(satellite);
        m_satGrid.InsertItem(row, satellite.cells[kSatNo]);
        for (int column = kSatName; column < kSatelliteColumnCount; ++column)
            m_satGrid.SetItemText(row, column, satellite.cells[std::size_t(column)]);
        m_satGrid.SetItemData(
            row, std::make_shared<CTransponderList>(std::move(satellite.received.list)));
        ++row;
    }
    for (const NewSatellite& refused : plan.refused)
        report << DescribeNewSatellite(refused);
    RenumberRows(m_satGrid, at);
    // The first new satellite becomes current, as a click on it would make it.
    m_satGrid.SelectAndFocus(at);
    OnClickSatelliteGrid(at);
    m_pPrompts->Report(this, report.join(QLatin1Char('\n')));
}

void CMeterDataDlg::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedXmlFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMeterDataDlg::dropEvent(QDropEvent* event)
{
    const QString path = DroppedXmlFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    OnAddFromSatellitesXml(path);
}
