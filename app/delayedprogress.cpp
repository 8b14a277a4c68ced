/*
 * Does all its work inside Update, where the dialog is made, moved and asked about Cancel, so a
 * task has to call it often to be stopped promptly.
 */
#include "delayedprogress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace
{
constexpr qint64 kShowAfterMs = 400;
constexpr qint64 kRefreshEveryMs = 30;
constexpr int kSteps = 1000;
} // namespace

CDelayedProgress::CDelayedProgress(QWidget* owner, const QString& label)
    : m_pOwner(owner), m_strLabel(label)
{
    m_started.start();
}

CDelayedProgress::~CDelayedProgress()
{
    delete m_pDialog;
}

bool CDelayedProgress::Update(qint64 done, qint64 total)
{
    if (!m_started.hasExpired(kShowAfterMs))
        return true;
    // Between refreshes no events are run, which keeps frequent calls cheap; a click on Cancel is
    // noticed at the next refresh.
    if (m_pDialog && !m_lastShown.hasExpired(kRefreshEveryMs))
        return !m_pDialog->wasCanceled();
    if (!m_pDialog) {
        m_pDialog = new QProgressDialog(m_strLabel, tr("Cancel"), 0, kSteps, m_pOwner);
        m_pDialog->setWindowTitle(QCoreApplication::applicationName());
        m_pDialog->setWindowModality(Qt::ApplicationModal);
        m_pDialog->setMinimumDuration(0);
        // With both off, reaching the maximum neither resets nor hides the dialog, so a task may
        // count up more than once.
        m_pDialog->setAutoReset(false);
        m_pDialog->setAutoClose(false);
        m_pDialog->show();
    }
    m_pDialog->setValue(total > 0 ? int(done * kSteps / total) : 0);
    QCoreApplication::processEvents();
    m_lastShown.start();
    return !m_pDialog->wasCanceled();
}
