// Open: the chosen meter data file replaces both grids.

#include "meterdatadlg.h"

#include "gridcolumns.h"
#include "meterreader.h"

#include <QFile>

using namespace GridColumns;

void CMeterDataDlg::OnOpenFile()
{
    const QString path = m_pPrompts->GetOpenFileName(this);
    if (!path.isEmpty())
        OpenFile(path);
}

void CMeterDataDlg::OpenFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MessageBox(QStringLiteral("The file '") + path + QStringLiteral("'could not be opened!"));
        m_bSatFocus = true;
        m_satGrid.SelectAndFocus(0);
        return;
    }
    // The old rows and their lists go before the file is read, so a large
    // list is never held twice.
    m_tpGrid.DeleteAllItems();
    m_nShownSat = -1;
    m_satGrid.DeleteAllItems();
    m_nSatSel = 0;
    m_nTpSel = 0;
    MeterData data = ReadMeterData(file);
    file.close();

    // Blocks read before an error stay, each with its list.
    std::vector<QString> cells;
    std::vector<CCellGridModel::ItemData> lists;
    cells.reserve(data.satellites.size() * kSatelliteColumnCount);
    lists.reserve(data.satellites.size());
    int number = 0;
    for (SatelliteBlock& block : data.satellites) {
        SatelliteCells row = CellsFromHeader(block.header.data());
        row[kSatNo] = QString::number(++number);
        for (QString& text : row)
            cells.push_back(std::move(text));
        lists.push_back(std::make_shared<CTransponderList>(std::move(block.transponders)));
    }
    m_satGrid.AppendRows(std::move(cells), std::move(lists));

    if (data.error) {
        MessageBox(QStringLiteral("Read file error!"));
        return;
    }
    if (m_satGrid.GetItemCount() > 0)
        ShowTransponders(0);
    m_bSatFocus = true;
    m_satGrid.SelectAndFocus(0);
}
