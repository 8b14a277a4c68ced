// The list written as a satellites.xml for receivers, tuned like the
// satellites.xml this window last read when there is one.

#include "meterdatadlg.h"

#include "meterfilesave.h"
#include "satxmlexport.h"

#include <QDir>
#include <QFileInfo>

void CMeterDataDlg::OnExportToSatellitesXml()
{
    const QString suggested =
        m_strOriginalPath.isEmpty()
            ? QStringLiteral("satellites.xml")
            : QFileInfo(m_strOriginalPath).dir().filePath(QStringLiteral("satellites.xml"));
    const QString path = m_pPrompts->GetSatellitesXmlSaveFileName(this, suggested);
    if (path.isEmpty())
        return;

    QStringList report;
    SatXmlFile reference;
    bool haveReference = false;
    if (!m_strLastSatellitesXml.isEmpty()) {
        QString error;
        haveReference = LoadSatellitesXml(m_strLastSatellitesXml, reference, error,
                                          SatXmlSource::RegularFile, SatXmlDetail::WithTuning);
        if (!haveReference)
            report << tr("The satellites.xml last imported, '%1', could not be read "
                         "(%2), so every transponder is written as DVB-S with "
                         "automatic modulation and FEC.")
                          .arg(m_strLastSatellitesXml, error);
    }
    std::vector<SatXmlExportRow> rows;
    for (int row = 0; row < m_satGrid.GetItemCount(); ++row)
        rows.push_back({RowCells(row), SatelliteList(row)});
    const SatXmlExport plan =
        PlanSatXmlExport(rows, haveReference ? &reference : nullptr, m_strLastSatellitesXml);

    QString error;
    const SaveStatus status = SaveFileThrough(
        path, [&](QIODevice& device) { return WriteSatellitesXml(device, plan.file, &error); });
    if (status != SaveStatus::Saved) {
        MessageBox(tr("The file '%1' could not be written%2; nothing was exported.")
                       .arg(path, error.isEmpty() ? QString() : QStringLiteral(": ") + error));
        return;
    }
    report << plan.report;
    m_pPrompts->Report(this, report.join(QLatin1Char('\n')));
}
