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
    const QString path = prompts.GetOpenFileName(owner);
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
        m_window.MessageBox(tr("Read file error!"));
        return;
    }
    m_window.Prompts().ShowComparison(&m_window.Window(),
                                      tr("Compare with %1").arg(QFileInfo(path).fileName()),
                                      std::move(result.report));
}
