// The list written as a satellites.xml for receivers, tuned like the
// satellites.xml this window last read when there is one.

#include "satxmlcommands/satxmlcommands.h"

#include "celleditlistctrl.h"
#include "filesaving.h"
#include "listwindow.h"
#include "satxmlexport.h"
#include "unsavedwork.h"
#include "userprompts.h"

#include <QDir>
#include <QFileInfo>

// The reference, the rows and the plan are all ready before anything is written. Notes gather in
// report and are shown together once the save has succeeded.
void CSatXmlCommands::ExportToFile()
{
    const QString& originalPath = m_window.UnsavedWork().OriginalPath();
    // With a list opened from /lists/a.bin the prompt starts at /lists/satellites.xml; a list
    // without a path gets the bare name.
    const QString suggested =
        originalPath.isEmpty()
            ? QStringLiteral("satellites.xml")
            : QFileInfo(originalPath).dir().filePath(QStringLiteral("satellites.xml"));
    const QString path =
        m_window.Prompts().GetSatellitesXmlSaveFileName(&m_window.Window(), suggested);
    if (path.isEmpty())
        return;

    QStringList report;
    SatXmlFile reference;
    bool haveReference = false;
    // Only the path was remembered, so the file is read again here, this time with its tuning
    // details, and may have changed or gone since. A failed read does not stop the export; it only
    // adds a note.
    if (!m_strLastRead.isEmpty()) {
        QString error;
        haveReference = LoadSatellitesXml(m_strLastRead, reference, error,
                                          SatXmlSource::RegularFile, SatXmlDetail::WithTuning);
        if (!haveReference)
            report << tr("The satellites.xml last imported, '%1', could not be read "
                         "(%2), so every transponder is written as DVB-S with "
                         "automatic modulation and FEC.")
                          .arg(m_strLastRead, error);
    }
    std::vector<SatXmlExportRow> rows;
    for (int row = 0; row < m_window.SatelliteGrid().GetItemCount(); ++row)
        rows.push_back({m_window.RowCells(row), m_window.SatelliteList(row)});
    // The plan gets a null reference unless the read succeeded, so a half-filled one is never
    // used.
    const SatXmlExport plan =
        PlanSatXmlExport(rows, haveReference ? &reference : nullptr, m_strLastRead);

    QString error;
    QString reason;
    const SaveStatus status = SaveFileThrough(
        path, [&](QIODevice& device) { return WriteSatellitesXml(device, plan.file, &error); },
        &reason);
    // The writer's own message wins; the reason from saving fills in only when the writer gave
    // none.
    if (error.isEmpty())
        error = reason;
    if (status != SaveStatus::Saved) {
        m_window.MessageBox(
            tr("The file '%1' could not be written%2; nothing was exported.")
                .arg(path, error.isEmpty() ? QString() : QStringLiteral(": ") + error));
        return;
    }
    report << plan.report;
    m_window.Prompts().Report(&m_window.Window(), report.join(QLatin1Char('\n')));
}
