#pragma once

#include "checklistwindow.h"
#include "listcheck.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class CListWindow;
class QKeyEvent;
struct CheckedList;

/**
 * Check List: the window's list against what the meter can do, in a window
 * of its own that follows the list. Each change of the list checks it
 * again, on a thread of Qt's pool from a snapshot, so a list of millions of
 * transponders never holds the window up; a check the list has outrun is
 * stopped for the next.
 */
class CListCheck : public QObject
{
    Q_OBJECT

public:
    explicit CListCheck(CListWindow& window);
    ~CListCheck() override;

    /** Opens the Check List window, or brings it to the front. */
    void Open();
    /** F7 anywhere in the main window; true when taken. */
    bool HandleKey(const QKeyEvent* event);
    /** The open Check List window; null when there is none. */
    CCheckListWindow* Window() const { return m_view; }
    /** The job site the rules of elevation look from; checks again when it changes. */
    void SetSite(const std::optional<JobSite>& site);
    /** Whether the findings shown are of the list as it is. */
    bool Current() const { return m_nShown == m_nChanges; }

    /** What a click on the satellite's row does, then makes the transponder current. */
    void GoTo(int satellite, int transponder);
    /** Applies the fixes of findings as one step. */
    void Fix(const std::vector<Finding>& findings);
    void UndoInWindow(bool redo);

signals:
    /** A check ended and its findings are on show. */
    void Checked();

private:
    void ListChanged();
    void Start();
    void OnChecked();
    void Stop();

    CListWindow& m_window;
    std::optional<JobSite> m_site;
    QPointer<CCheckListWindow> m_view;
    QTimer m_recheck;         // gathers the changes of one command into one check
    bool m_bChecking = false; // beside the window
    QFuture<std::shared_ptr<const CheckedList>> m_checking;
    QFutureWatcher<std::shared_ptr<const CheckedList>> m_watcher;
    // Counts the changes of the list: the one checked beside the window, and the one on show.
    quint64 m_nChanges = 0;
    quint64 m_nRunning = 0;
    quint64 m_nShown = 0;
};
