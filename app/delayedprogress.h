#pragma once

#include "progressreport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

/**
 * A progress window with a Cancel button that appears only once a task has
 * run for a moment, so quick tasks show nothing. Until it appears no events
 * are processed; once it is up it is modal, so the window behind it takes no
 * input while the task runs.
 */
class CDelayedProgress : public CProgressReport
{
    Q_DECLARE_TR_FUNCTIONS(CDelayedProgress)

public:
    CDelayedProgress(QWidget* owner, const QString& label);
    ~CDelayedProgress() override;

    bool Update(qint64 done, qint64 total) override;

private:
    QWidget* m_pOwner;
    QString m_strLabel;
    QElapsedTimer m_started;
    QElapsedTimer m_lastShown;
    QPointer<QProgressDialog> m_pDialog;
};
