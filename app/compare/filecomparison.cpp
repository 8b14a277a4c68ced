// Compare with File: what differs between a file the person picks and the
// list on screen, as talvex-sat diff reports it.

#include "filecomparison.h"

#include "celleditlistctrl.h"
#include "filemessages.h"
#include "headercells.h"
#include "listcomparison.h"
#include "listwindow.h"
#include "meterfileload.h"
#include "unsavedwork.h"
#include "userprompts.h"

#include <QFileInfo>

void CFileComparison::CompareWithFile()
{
    m_window.FinishOpenEdit();
    CUserPrompts& prompts = m_window.Prompts();
    QWidget* owner = &m_window.Window();
    const QString path = prompts.GetCompareFileName(owner);
    if (path.isEmpty())
        return;
    MeterData data;
    const MeterFileBounds bounds;
    switch (LoadMeterFile(path, data, {}, bounds)) {
    case LoadStatus::Loaded:
        break;
    case LoadStatus::NotOpened:
        m_window.MessageBox(CouldNotOpenMessage(path));
        return;
    case LoadStatus::TooLarge:
        m_window.MessageBox(TooLargeMessage(path, bounds));
        return;
    case LoadStatus::Cancelled:
        return;
    }
    if (data.error) {
        // Where the file breaks, as talvex-sat diff says it.
        const MeterReadError& error = *data.error;
        //: %1 the file, %2 the block's number, %3 where its records start, %4 and %5 bytes
        const QString inRecords = tr("%1: broken at block %2: the transponder records at byte "
                                     "offset %3 needs %4 bytes, %5 left");
        //: %1 the file, %2 the block's number, %3 where its header starts, %4 and %5 bytes
        const QString inHeader = tr("%1: broken at block %2: the satellite header at byte "
                                    "offset %3 needs %4 bytes, %5 left");
        QString text = error.inRecords ? inRecords : inHeader;
        text = text.arg(path, QString::number(error.block + 1), QString::number(error.offset),
                        QString::number(error.wanted), QString::number(error.available));
        if (!error.deviceError.isEmpty())
            text += QStringLiteral(" (%1)").arg(error.deviceError);
        m_window.MessageBox(text);
        return;
    }

    // The list on screen as Save would write it.
    std::vector<ComparedSatellite> onScreen;
    const CTransponderList noTransponders;
    for (int row = 0; row < m_window.SatelliteGrid().GetItemCount(); ++row) {
        std::array<std::uint8_t, MeterLayout::kSatelliteHeaderSize> header{};
        PackSatelliteRecord(m_window.BuildSatelliteRecord(row), header.data());
        const CTransponderList* list = m_window.SatelliteList(row);
        onScreen.push_back({CellsFromHeader(header.data()), list ? list : &noTransponders});
    }
    const std::vector<ComparedSatellite> inFile = ComparedSatellites(data.satellites);
    const ListComparison comparison = CompareLists(inFile, onScreen);
    const QString& originalPath = m_window.UnsavedWork().OriginalPath();
    const QString screenName =
        originalPath.isEmpty()
            ? tr("the list on screen")
            : tr("the list on screen (%1)").arg(QFileInfo(originalPath).fileName());
    const QStringList lines = DescribeComparison(comparison, inFile, onScreen, path, screenName);
    prompts.ShowComparison(owner, tr("Compare with %1").arg(QFileInfo(path).fileName()),
                           lines.join(QLatin1Char('\n')));
}
