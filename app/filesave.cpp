// Save: the satellite rows and their lists, top to bottom, in the meter's layout.

#include "meterdatadlg.h"

#include "filemessages.h"
#include "gridcolumns.h"
#include "meterwriter.h"

using namespace GridColumns;

void CMeterDataDlg::OnSaveFile()
{
    if (!EndEditBeforeCommand())
        return;
    // A list reopened from the copy of unsaved work offers the file it came from.
    const QString& original = m_unsavedWork.OriginalPath();
    const QString suggested =
        m_unsavedWork.OpenedFromCopy() && !original.isEmpty() ? original : QStringLiteral("MData");
    const QString path = m_pPrompts->GetSaveFileName(this, suggested);
    if (!path.isEmpty())
        SaveFile(path);
}

SatelliteRecord CMeterDataDlg::BuildSatelliteRecord(int row) const
{
    return ::BuildSatelliteRecord(RowCells(row));
}

int CMeterDataDlg::LnbTypeCodeFromName(int row) const
{
    return ::LnbTypeCodeFromName(m_satGrid.GetItemText(row, kSatLnbType));
}

bool CMeterDataDlg::WriteRows(MeterWriter& writer) const
{
    const CTransponderList noTransponders;
    for (int row = 0; row < m_satGrid.GetItemCount(); ++row) {
        const CTransponderList* list = SatelliteList(row);
        if (!writer.AddSatellite(BuildSatelliteRecord(row), list ? *list : noTransponders))
            return false;
    }
    return true;
}

void CMeterDataDlg::SaveFile(const QString& path)
{
    const auto writeRows = [this](MeterWriter& writer) { return WriteRows(writer); };
    // The file on disk is replaced only once every byte is written.
    switch (SaveMeterFile(path, writeRows)) {
    case SaveStatus::OpenFailed:
        MessageBox(CouldNotOpenMessage(path));
        break;
    case SaveStatus::WriteFailed:
        MessageBox(tr("Write file error!"));
        break;
    case SaveStatus::Saved:
        m_undo.MarkSaved();
        m_unsavedWork.FileSaved(path);
        break;
    }
}
