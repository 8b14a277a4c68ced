// Check List: the window's list against what the meter can do.

#include "listcheckcommand.h"

#include "celleditlistctrl.h"
#include "checklistwindow.h"
#include "findingsmodel.h"
#include "gridcolumns.h"
#include "listsnapshot.h"
#include "listwindow.h"
#include "optiontables.h"
#include "transpondertidy.h"
#include "undorecorder.h"

#include <QKeyEvent>
#include <QtConcurrent/QtConcurrentRun>

#include <map>
#include <set>

using namespace GridColumns;
using namespace OptionTables;

// Needs both grids and their models to be there already, as it connects to them here. The window
// is held by reference and must outlive this object.
CListCheck::CListCheck(CListWindow& window) : m_window(window)
{
    // With an interval of 0 the timer fires once control is back in the event loop. A command that
    // changes a hundred cells thus restarts it a hundred times but leads to one check.
    m_recheck.setSingleShot(true);
    m_recheck.setInterval(0);
    connect(&m_recheck, &QTimer::timeout, this, &CListCheck::Start);
    connect(&m_watcher, &QFutureWatcher<std::shared_ptr<const CheckedList>>::finished, this,
            &CListCheck::OnChecked);
    // Every change of the list shows in one grid or the other: edits, undo,
    // paste, import and Open.
    for (const CCellEditListCtrl* grid : {&window.SatelliteGrid(), &window.TransponderGrid()}) {
        const QAbstractItemModel* model = grid->model();
        connect(model, &QAbstractItemModel::dataChanged, this, &CListCheck::ListChanged);
        connect(model, &QAbstractItemModel::rowsInserted, this, &CListCheck::ListChanged);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &CListCheck::ListChanged);
        connect(model, &QAbstractItemModel::rowsMoved, this, &CListCheck::ListChanged);
        connect(model, &QAbstractItemModel::layoutChanged, this, &CListCheck::ListChanged);
        connect(model, &QAbstractItemModel::modelReset, this, &CListCheck::ListChanged);
    }
}

// A running check is stopped before the members it reports to are destroyed.
CListCheck::~CListCheck()
{
    Stop();
    // The window goes before its owner's children do: it calls on this.
    delete m_view;
}

// Finishes an open cell edit first, so that the text being typed is part of the list checked.
void CListCheck::Open()
{
    m_window.FinishOpenEdit();
    if (!m_view) {
        m_view = new CCheckListWindow(&m_window.Window());
        // Closing deletes the window, which sets the QPointer m_view to null; the next Open then
        // makes a new one.
        m_view->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_view, &CCheckListWindow::GoToAsked, this, &CListCheck::GoTo);
        connect(m_view, &CCheckListWindow::FixAsked, this, &CListCheck::Fix);
        connect(m_view, &CCheckListWindow::UndoAsked, this, &CListCheck::UndoInWindow);
        // Both counts start at 0, so without this Current() would be true before any check. It
        // also outdates a check still running from a window closed earlier, so Start cancels that
        // one.
        ++m_nChanges; // nothing shown yet
        Start();
    }
    m_view->show();
    m_view->raise();
    m_view->activateWindow();
}

bool CListCheck::HandleKey(const QKeyEvent* event)
{
    if (event->key() != Qt::Key_F7 || event->modifiers() != Qt::NoModifier)
        return false;
    Open();
    return true;
}

void CListCheck::SetSite(const std::optional<JobSite>& site)
{
    m_site = site;
    ListChanged(); // the findings shown are of the old site
}

// Counts the change even with no window open, but checks only for an open one. Fix is turned off
// at once, as the rows its findings point to may have moved.
void CListCheck::ListChanged()
{
    ++m_nChanges;
    if (!m_view)
        return;
    m_view->SetCurrent(false);
    m_recheck.start();
}

// Keeps at most one check running in the background. A short list is checked right here; a longer
// one goes to the thread pool and comes back through OnChecked.
void CListCheck::Start()
{
    if (!m_view)
        return;
    if (m_bChecking) {
        // A check of an older list stops; the next starts when it has.
        if (m_nRunning != m_nChanges)
            m_checking.cancel();
        return;
    }
    // Notes which state of the list the snapshot holds, for OnChecked to compare with later
    // changes.
    m_nRunning = m_nChanges;
    auto snapshot =
        std::make_shared<const ListSnapshot>(ListSnapshot::Of(m_window.SatelliteGrid()));
    // Captures copies and touches no member, so it can run on another thread while the list is
    // edited. The context points into the snapshot's lists, which the captured shared pointer
    // keeps alive.
    const auto check =
        [snapshot, site = m_site](const CheckGoOn& goOn) -> std::shared_ptr<const CheckedList> {
        CheckContext context;
        context.site = site;
        context.satellites.reserve(std::size_t(snapshot->SatelliteCount()));
        for (int row = 0; row < snapshot->SatelliteCount(); ++row)
            context.satellites.push_back({snapshot->Cells(row), &snapshot->List(row)});
        std::optional<std::vector<Finding>> findings = CheckList(context, goOn);
        // No value means the check was stopped; a check that found nothing gives an empty vector
        // instead.
        if (!findings)
            return nullptr;
        return CheckedList::Of(std::move(*findings), context.satellites, context.site);
    };
    // A list that Insert could make checks in a few milliseconds: at once,
    // rather than after a thread of the pool has taken it.
    qint64 transponders = 0;
    for (int row = 0; row < snapshot->SatelliteCount(); ++row)
        transponders += snapshot->List(row).GetCount();
    // The cast makes the product 64-bit, so it cannot overflow an int.
    if (transponders <= qint64(kMaxInsertedSatellites) * kMaxInsertedTransponders) {
        const std::shared_ptr<const CheckedList> result = check({});
        // Set before the findings are shown and Checked is emitted, so that receivers already see
        // Current() as true.
        m_nShown = m_nRunning;
        m_view->ShowList(result);
        emit Checked();
        return;
    }
    m_bChecking = true;
    m_checking = QtConcurrent::run([check](QPromise<std::shared_ptr<const CheckedList>>& promise) {
        std::shared_ptr<const CheckedList> result =
            check([&promise] { return !promise.isCanceled(); });
        // A stopped check adds no result, which OnChecked tests for.
        if (result)
            promise.addResult(std::move(result));
    });
    m_watcher.setFuture(m_checking);
}

void CListCheck::OnChecked()
{
    // Stop clears the flag, so a finished signal that arrives after it is ignored.
    if (!m_bChecking)
        return;
    // The flag must be cleared before Start is called below, which otherwise would return without
    // a new check. The future is copied out because Start may put another in m_checking.
    m_bChecking = false;
    const QFuture<std::shared_ptr<const CheckedList>> checked = m_checking;
    m_checking = {};
    if (!m_view)
        return;
    if (m_nRunning != m_nChanges) {
        Start();
        return;
    }
    // result() may be called only when there is a result to take.
    if (checked.isCanceled() || checked.resultCount() == 0)
        return;
    m_nShown = m_nRunning;
    m_view->ShowList(checked.result());
    emit Checked();
}

// Blocks until the check has noticed the cancel and returned.
void CListCheck::Stop()
{
    if (!m_bChecking)
        return;
    m_checking.cancel();
    m_checking.waitForFinished();
    m_bChecking = false;
}

// The findings may be older than the list, so both numbers are checked against it as it is now. A
// finding about the whole list, with satellite -1, goes nowhere; one with transponder -1 stops at
// the satellite.
void CListCheck::GoTo(int satellite, int transponder)
{
    m_window.FinishOpenEdit();
    CCellEditListCtrl& satGrid = m_window.SatelliteGrid();
    if (satellite < 0 || satellite >= satGrid.GetItemCount())
        return;
    QWidget& window = m_window.Window();
    window.raise();
    window.activateWindow();
    satGrid.SelectAndFocus(satellite);
    // Comes before the transponder is selected, since the transponder grid has to show this
    // satellite's list first.
    m_window.OnClickSatelliteGrid(satellite);
    const CTransponderList* list = m_window.SatelliteList(satellite);
    if (transponder < 0 || !list || !list->IsValidIndex(transponder))
        return;
    // As a click on the transponder's row.
    CCellEditListCtrl& tpGrid = m_window.TransponderGrid();
    tpGrid.SelectAndFocus(transponder);
    m_window.SetCurrentRows({satellite, transponder, false});
    tpGrid.setFocus(Qt::OtherFocusReason);
}

void CListCheck::Fix(const std::vector<Finding>& findings)
{
    // Finished before Current() is asked, because ending an edit can change the list and so
    // outdate the findings.
    m_window.FinishOpenEdit();
    if (!Current())
        return;
    CCellEditListCtrl& satGrid = m_window.SatelliteGrid();
    // What changes in each satellite's transponders, applied to a copy of its list.
    std::map<int, std::set<int, std::greater<>>> deleted;
    std::set<int> tidied;
    // Lives to the end of the method, so that all the changes below fall into one undo step.
    const CStepScope step(m_window.Undo());
    for (const Finding& finding : findings) {
        if (finding.satellite < 0 || finding.satellite >= satGrid.GetItemCount())
            continue;
        switch (finding.fix) {
        case FixKind::None:
            break;
        case FixKind::ToneAuto:
            satGrid.SetItemText(finding.satellite, kSatTone,
                                QLatin1StringView(kToneOptions[kToneAuto]));
            break;
        case FixKind::PowerAuto:
            satGrid.SetItemText(finding.satellite, kSatPower,
                                QLatin1StringView(kPowerOptions[kPowerAuto]));
            break;
        case FixKind::DeleteTransponder:
            deleted[finding.satellite].insert(finding.transponder);
            break;
        case FixKind::RemoveDuplicates:
            tidied.insert(finding.satellite);
            break;
        }
    }
    std::set<int> changed = tidied;
    for (const auto& [satellite, transponders] : deleted)
        changed.insert(satellite);
    for (int satellite : changed) {
        const CTransponderList* list = m_window.SatelliteList(satellite);
        if (!list)
            continue;
        CTransponderList fixed = *list;
        // Deletions come before RemoveDuplicates, because the findings' numbers refer to the list
        // before any row is removed. For a satellite that is only tidied, the lookup adds an empty
        // set and the loop does nothing.
        for (int transponder : deleted[satellite]) {
            if (fixed.IsValidIndex(transponder))
                fixed.RemoveAt(transponder);
        }
        if (tidied.count(satellite))
            TransponderTidy::RemoveDuplicates(fixed);
        satGrid.SetItemData(satellite, std::make_shared<CTransponderList>(std::move(fixed)));
    }
    ListChanged(); // a list replaced shows in no grid unless it is on display
    const int shown = m_window.ShownSatellite();
    if (changed.count(shown)) {
        // The rows on display show the list that replaced theirs.
        CListWindow::Cursor cursor = m_window.CurrentRows();
        m_window.ShowTransponders(shown);
        const CTransponderList* list = m_window.SatelliteList(shown);
        // Keeps the current row within the shortened list: row 9 of a list now 8 long becomes 7,
        // and an empty list gives -1.
        cursor.tpSel = std::min(cursor.tpSel, list ? list->GetCount() - 1 : -1);
        m_window.SetCurrentRows(cursor);
    }
}

// Asks for no check itself: the undo changes the grids, and their signals reach ListChanged.
void CListCheck::UndoInWindow(bool redo)
{
    if (redo)
        m_window.Undo().Redo();
    else
        m_window.Undo().Undo();
}
