// Compare with File: what differs between a file the person picks and the
// list on screen, as talvex-sat diff reports it.

#include "meterdatadlg.h"

#include "headercells.h"
#include "listcomparison.h"
#include "meterfileload.h"

#include <QFileInfo>

void CMeterDataDlg::OnCompareWithFile()
{
    FinishOpenEdit();
    const QString path = m_pPrompts->GetOpenFileName(this);
    if (path.isEmpty())
        return;
    MeterData data;
    const MeterFileBounds bounds;
    switch (LoadMeterFile(path, data, {}, bounds)) {
    case LoadStatus::Loaded:
        break;
    case LoadStatus::NotOpened:
        MessageBox(CouldNotOpenMessage(path));
        return;
    case LoadStatus::TooLarge:
        MessageBox(TooLargeMessage(path, bounds));
        return;
    case LoadStatus::Cancelled:
        return;
    }
    if (data.error) {
        MessageBox(tr("Read file error!"));
        return;
    }

    // The list on screen as Save would write it.
    std::vector<ComparedSatellite> onScreen;
    const CTransponderList noTransponders;
    for (int row = 0; row < m_satGrid.GetItemCount(); ++row) {
        std::array<std::uint8_t, MeterLayout::kSatelliteHeaderSize> header{};
        PackSatelliteRecord(BuildSatelliteRecord(row), header.data());
        const CTransponderList* list = SatelliteList(row);
        onScreen.push_back({CellsFromHeader(header.data()), list ? list : &noTransponders});
    }
    const std::vector<ComparedSatellite> inFile = ComparedSatellites(data.satellites);
    const ListComparison comparison = CompareLists(inFile, onScreen);
    const QString screenName =
        m_strOriginalPath.isEmpty()
            ? tr("the list on screen")
            : tr("the list on screen (%1)").arg(QFileInfo(m_strOriginalPath).fileName());
    const QStringList lines = DescribeComparison(comparison, inFile, onScreen, path, screenName);
    m_pPrompts->ShowComparison(this, tr("Compare with %1").arg(QFileInfo(path).fileName()),
                               lines.join(QLatin1Char('\n')));
}
