// Open: the chosen meter data file replaces both grids.

#include "meterdatadlg.h"

#include "filemessages.h"
#include "gridcolumns.h"
#include "meterfileload.h"

#include <QFileInfo>

#include <new>

using namespace GridColumns;

namespace
{

// The rows of a file, built whole before the grids are touched.
struct LoadedRows {
    std::vector<QString> cells;
    std::vector<CCellGridModel::ItemData> lists;
};

LoadedRows RowsFromBlocks(MeterData& data)
{
    LoadedRows rows;
    rows.cells.reserve(data.satellites.size() * kSatelliteColumnCount);
    rows.lists.reserve(data.satellites.size());
    int number = 0;
    for (SatelliteBlock& block : data.satellites) {
        SatelliteCells row = CellsFromHeader(block.header.data());
        row[kSatNo] = QString::number(++number);
        for (QString& text : row)
            rows.cells.push_back(std::move(text));
        rows.lists.push_back(std::make_shared<CTransponderList>(std::move(block.transponders)));
    }
    return rows;
}

} // namespace

void CMeterDataDlg::OnOpenFile()
{
    if (!EndEditBeforeCommand())
        return;
    const QString path = m_pPrompts->GetOpenFileName(this);
    if (!path.isEmpty())
        OpenFile(path);
}

void CMeterDataDlg::RefuseOpen(const QString& message)
{
    MessageBox(message);
    m_bSatFocus = true;
    m_satGrid.SelectAndFocus(0);
}

bool CMeterDataDlg::OpenFile(const QString& path)
{
    FinishOpenEdit();
    m_unsavedWork.KeepBeforeReplacingList();
    // The file is read whole before anything on screen changes, so a file
    // that cannot be held, or an open that is cancelled, leaves the rows.
    const MeterFileBounds bounds;
    MeterData data;
    LoadedRows rows;
    LoadStatus status;
    {
        const std::unique_ptr<CProgressReport> progress =
            m_pPrompts->BeginProgress(this, tr("Opening %1...").arg(QFileInfo(path).fileName()));
        status = LoadMeterFile(
            path, data, [&](qint64 done, qint64 total) { return progress->Update(done, total); },
            bounds);
        if (status == LoadStatus::Loaded) {
            try {
                rows = RowsFromBlocks(data);
            } catch (const std::bad_alloc&) {
                status = LoadStatus::TooLarge;
            }
        }
    }
    data.satellites = {};
    switch (status) {
    case LoadStatus::NotOpened:
        RefuseOpen(CouldNotOpenMessage(path));
        return false;
    case LoadStatus::TooLarge:
        RefuseOpen(TooLargeMessage(path, bounds));
        return false;
    case LoadStatus::Cancelled:
        return false;
    case LoadStatus::Loaded:
        break;
    }

    m_tpGrid.DeleteAllItems();
    m_nShownSat = -1;
    m_satGrid.DeleteAllItems();
    m_nSatSel = 0;
    m_nTpSel = 0;
    // Blocks read before an error stay, each with its list.
    m_satGrid.AppendRows(std::move(rows.cells), std::move(rows.lists));
    m_undo.Clear();
    m_unsavedWork.FileOpened(path);

    if (data.error) {
        MessageBox(tr("Read file error!"));
        return true;
    }
    if (m_satGrid.GetItemCount() > 0)
        ShowTransponders(0);
    m_bSatFocus = true;
    m_satGrid.SelectAndFocus(0);
    return true;
}
