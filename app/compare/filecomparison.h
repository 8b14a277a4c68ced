#pragma once

#include "comparisontask.h"

#include <QCoreApplication>
#include <QPointer>

class CListWindow;

/**
 * Compare with File: what differs between a file the person picks and the
 * list on screen. The comparison runs on a thread of its own while the
 * window goes on; a second one waits until the first has ended (the menu
 * item is greyed), and closing the window cancels it.
 */
class CFileComparison
{
    // The texts belong with the window's own.
    Q_DECLARE_TR_FUNCTIONS(CMeterDataDlg)

public:
    explicit CFileComparison(CListWindow& window) : m_window(window) {}
    ~CFileComparison();

    void CompareWithFile();
    bool Running() const;
    /** Ends a comparison under way and waits for its thread. */
    void Stop();

private:
    /** Says why the file could not be compared, or shows the report. */
    void Finished(const QString& path, CComparisonTask::Result result);

    CListWindow& m_window;
    QPointer<CComparisonTask> m_task; // a child of the window
};
