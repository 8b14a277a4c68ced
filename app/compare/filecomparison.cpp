// Compare with File: what differs between a file the person picks and the
// list on screen, as talvex-sat diff reports it.

#include "filecomparison.h"

#include "celleditlistctrl.h"
#include "comparisontask.h"
#include "filemessages.h"
#include "listwindow.h"
#include "meterfileload.h"
#include "unsavedwork.h"
#include "userprompts.h"

#include <QFileInfo>

CFileComparison::~CFileComparison()
{
    Stop();
}

bool CFileComparison::Running() const
{
    return m_task && m_task->Running();
}

void CFileComparison::Stop()
{
    if (m_task)
        m_task->Stop();
}

void CFileComparison::CompareWithFile()
{
    m_window.FinishOpenEdit();
    if (Running())
        return;
    CUserPrompts& prompts = m_window.Prompts();
    QWidget* owner = &m_window.Window();
    const QString path = prompts.GetCompareFileName(owner);
    if (path.isEmpty())
        return;
    // The list on screen as it is now; the comparison reads it as Save would write it.
    const QString& originalPath = m_window.UnsavedWork().OriginalPath();
    const QString screenName =
        originalPath.isEmpty()
            ? tr("the list on screen")
            : tr("the list on screen (%1)").arg(QFileInfo(originalPath).fileName());
    if (m_task)
        m_task->deleteLater();
    m_task = new CComparisonTask(
        {path, ListSnapshot::Of(m_window.SatelliteGrid()), screenName}, MeterFileBounds(),
        prompts.BeginProgress(owner, tr("Comparing with %1...").arg(QFileInfo(path).fileName())),
        [this, path](CComparisonTask::Result result) { Finished(path, std::move(result)); }, owner);
}

void CFileComparison::Finished(const QString& path, CComparisonTask::Result result)
{
    const MeterFileBounds bounds;
    switch (result.status) {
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
    if (result.error) {
        // Where the file breaks, as talvex-sat diff says it.
        const MeterReadError& error = *result.error;
        //: %1 the file, %2 the block's number, %3 where its records start, %4 and %5 bytes
        const QString inRecords = tr("%1: broken at block %2: the transponder records at byte "
                                     "offset %3 need %4 bytes, %5 left");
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
    m_window.Prompts().ShowComparison(&m_window.Window(),
                                      tr("Compare with %1").arg(QFileInfo(path).fileName()),
                                      std::move(result.report));
}
