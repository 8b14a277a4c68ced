// Undo and redo. Every change a person makes is one step, stored as what it
// changed: the satellite rows that differ, the changes made in place to a
// transponder list, and the view on either side.

#include "undorecorder.h"

#include "celledit.h"
#include "celleditlistctrl.h"
#include "gridcolumns.h"
#include "listwindow.h"
#include "unsavedwork.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

using namespace GridColumns;

std::vector<SatelliteRowState> CUndoRecorder::SatelliteRowStates() const
{
    return SatelliteRowStates(0, std::size_t(m_window.SatelliteGrid().GetItemCount()));
}

// Reads count rows from first on, all of which must exist. The number cell is left out on purpose:
// a row that only moved up or down then still compares equal, and EndStep can match the rows below
// an insertion or deletion. The list is kept as a handle, not copied.
std::vector<SatelliteRowState> CUndoRecorder::SatelliteRowStates(int first, std::size_t count) const
{
    const CCellEditListCtrl& satGrid = m_window.SatelliteGrid();
    std::vector<SatelliteRowState> rows(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int row = first + int(i);
        SatelliteRowState& state = rows[i];
        for (int column = kSatName; column < kSatelliteColumnCount; ++column)
            state.cells[std::size_t(column)] = satGrid.GetItemText(row, column);
        state.transponders = satGrid.GetItemDataHandle(row);
    }
    return rows;
}

std::shared_ptr<const std::vector<TransponderOverride>> CUndoRecorder::TransponderOverrides()
{
    // Cells show their list entry unless a text was set in them; only set
    // texts that differ from the entry (a typed 70000 for 4464) need keeping.
    const CCellEditListCtrl& tpGrid = m_window.TransponderGrid();
    // The overrides are collected again only when the grid's content version has moved. Steps made
    // in between share one vector, which is const so that none of them can alter another's view.
    if (m_pOverrides && m_nOverridesVersion == tpGrid.ContentVersion())
        return m_pOverrides;
    auto overrides = std::make_shared<std::vector<TransponderOverride>>();
    const CTransponderList* list = m_window.DisplayedList();
    for (int row = 0; row < tpGrid.GetItemCount(); ++row) {
        for (int column = 0; column < kTransponderColumnCount; ++column) {
            const QString raw = tpGrid.GetRawItemText(row, column);
            // A null text means the cell has none of its own, while an empty one set by hand
            // counts as text. With no list on display there is no entry to compare with, so each
            // set text is kept.
            if (!raw.isNull() && (!list || raw != m_window.TransponderText(*list, row, column)))
                overrides->push_back({row, column, raw});
        }
    }
    m_pOverrides = std::move(overrides);
    m_nOverridesVersion = tpGrid.ContentVersion();
    return m_pOverrides;
}

WindowView CUndoRecorder::CaptureView()
{
    const CCellEditListCtrl& satGrid = m_window.SatelliteGrid();
    const CListWindow::Cursor cursor = m_window.CurrentRows();
    WindowView view;
    view.satSel = cursor.satSel;
    view.tpSel = cursor.tpSel;
    view.satFocus = cursor.satFocus;
    view.shownSat = m_window.ShownSatellite();
    view.satFocusedRow = satGrid.GetFocusedRow();
    view.tpFocusedRow = m_window.TransponderGrid().GetFocusedRow();
    const CCellEditListCtrl::EditorSets editors = satGrid.GetEditorSets();
    // Each column number becomes one bit, so columns 2 and 4 give 4 | 16 = 20. ApplyView tests the
    // same bits to build the column lists again.
    for (int column : editors.dropDown)
        view.satDropDownColumns |= 1u << column;
    for (int column : editors.readOnly)
        view.satReadOnlyColumns |= 1u << column;
    view.tpOverrides = TransponderOverrides();
    return view;
}

// Puts back what CaptureView read. The rows and lists must already be restored, since the view
// names them by index. The set texts are written after ShowTransponders, on top of the cells of
// the list then on display. The overrides pointer is not null in a captured view, though its
// vector may be empty.
void CUndoRecorder::ApplyView(const WindowView& view)
{
    CCellEditListCtrl& satGrid = m_window.SatelliteGrid();
    CCellEditListCtrl& tpGrid = m_window.TransponderGrid();
    m_window.SetCurrentRows({view.satSel, view.tpSel, view.satFocus});
    m_window.ShowTransponders(view.shownSat);
    for (const TransponderOverride& cell : *view.tpOverrides)
        tpGrid.SetItemText(cell.row, cell.column, cell.text);
    // The grid now shows just these overrides, so they become the cached ones under the version
    // that the writes above led to, and the next capture need not scan the cells.
    m_pOverrides = view.tpOverrides;
    m_nOverridesVersion = tpGrid.ContentVersion();
    CCellEditListCtrl::EditorSets editors;
    for (int column = 0; column < kSatelliteColumnCount; ++column) {
        if (view.satDropDownColumns & (1u << column))
            editors.dropDown.push_back(column);
        if (view.satReadOnlyColumns & (1u << column))
            editors.readOnly.push_back(column);
    }
    satGrid.SetEditorSets(editors);
    satGrid.SetFocusedRow(view.satFocusedRow);
    tpGrid.SetFocusedRow(view.tpFocusedRow);
}

// Steps nest: only the outermost call records the state, so a command built from smaller ones ends
// up as a single step. Each call needs its own EndStep, which CStepScope sees to.
void CUndoRecorder::BeginStep()
{
    if (m_nStepDepth++ > 0)
        return;
    m_stepRows = SatelliteRowStates();
    m_stepView = CaptureView();
    m_stepListChanges.clear();
    m_stepRowSwaps.clear();
}

// Only the call that closes the outermost step does the work. It compares the rows kept by
// BeginStep with those of now. With equal row counts it stores the swaps and the single cells that
// differ; otherwise it stores the differing run of rows whole, before and after.
void CUndoRecorder::EndStep()
{
    if (--m_nStepDepth > 0)
        return;
    std::vector<SatelliteRowState> after = SatelliteRowStates();
    std::vector<SatelliteRowState>& before = m_stepRows;
    std::vector<RowSwap> swaps = std::move(m_stepRowSwaps);
    if (before.size() == after.size()) {
        // Satellites that changed places are compared where they stand now,
        // so the step keeps the move apart from what changed in the cells.
        for (const RowSwap& swap : swaps)
            std::swap(before[std::size_t(swap.a)], before[std::size_t(swap.b)]);
    } else {
        swaps.clear(); // the rows that differ are kept whole
    }
    // Only the rows between the unchanged head and tail are kept.
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    // The tail stops where the head ended, so no row is counted twice. With A B C D before and A C
    // D after, head is 1 and tail 2, which leaves B as the only row before and none after. With A
    // A before and A after, head 1 leaves no room for a tail.
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    // The views are not compared, so moving the selection alone makes no step. List changes are
    // asked for separately because they don't show in the rows.
    if (head == before.size() && head == after.size() && m_stepListChanges.empty() && swaps.empty())
        return; // nothing changed: no step
    UndoStep step;
    step.rowSwaps = std::move(swaps);
    if (before.size() == after.size()) {
        // The same rows: only the cells and lists that changed are kept.
        for (std::size_t row = head; row < before.size() - tail; ++row) {
            for (int column = kSatName; column < kSatelliteColumnCount; ++column) {
                const QString& was = before[row].cells[std::size_t(column)];
                const QString& is = after[row].cells[std::size_t(column)];
                if (was != is)
                    step.cellChanges.push_back({int(row), column, was, is, {}, {}});
            }
            // This finds a row that was given another list. Edits inside a list can't be seen
            // here, as both states hold a handle to the same list; they arrive through
            // RecordShownListChange.
            if (before[row].transponders != after[row].transponders)
                step.cellChanges.push_back(
                    {int(row), -1, {}, {}, before[row].transponders, after[row].transponders});
        }
    } else {
        step.first = int(head);
        step.rowsBefore.assign(std::make_move_iterator(before.begin() + std::ptrdiff_t(head)),
                               std::make_move_iterator(before.end() - std::ptrdiff_t(tail)));
        step.rowsAfter.assign(std::make_move_iterator(after.begin() + std::ptrdiff_t(head)),
                              std::make_move_iterator(after.end() - std::ptrdiff_t(tail)));
    }
    step.listChanges = std::move(m_stepListChanges);
    step.viewBefore = std::move(m_stepView);
    step.viewAfter = CaptureView();
    m_stepRows.clear();
    m_history.Push(std::move(step));
    // Told after the push, so that IsAtSavedPoint already answers for the new position.
    m_window.UnsavedWork().ListChanged();
}

// Fills in the list itself from the satellite shown at this moment, so it has to be called while
// the changed list is still on display. Outside a step the change is dropped.
void CUndoRecorder::RecordShownListChange(ListChange change)
{
    if (m_nStepDepth == 0)
        return;
    const int shown = m_window.ShownSatellite();
    change.list = shown >= 0 ? m_window.SatelliteGrid().GetItemDataHandle(shown) : nullptr;
    m_stepListChanges.push_back(std::move(change));
}

// The indices are those at the time of the swap, so swaps must be recorded in the order they are
// made.
void CUndoRecorder::RecordRowSwap(int a, int b)
{
    if (m_nStepDepth > 0)
        m_stepRowSwaps.push_back({a, b});
}

void CUndoRecorder::SwapSatelliteRows(const std::vector<RowSwap>& swaps, bool undo)
{
    // Whole rows change places, with what they hold now.
    CCellEditListCtrl& satGrid = m_window.SatelliteGrid();
    const auto swap = [&satGrid](const RowSwap& rows) { satGrid.SwapRows(rows.a, rows.b, 1); };
    // Undo has to run backwards. Swapping 0 with 1 and then 1 with 2 turns A B C into B C A;
    // taking back 1 with 2 first and then 0 with 1 gives A B C again, while the forward order
    // would give C A B.
    if (undo)
        std::for_each(swaps.rbegin(), swaps.rend(), swap);
    else
        std::for_each(swaps.begin(), swaps.end(), swap);
}

// Puts rows in the place of the count rows from first on. Rows present on both sides are
// overwritten, and only the surplus is deleted or inserted. Steps without whole rows pass zero and
// an empty vector, and return early.
void CUndoRecorder::ReplaceSatelliteRows(int first, std::size_t count,
                                         const std::vector<SatelliteRowState>& rows)
{
    CCellEditListCtrl& satGrid = m_window.SatelliteGrid();
    const auto setRow = [&satGrid](int row, const SatelliteRowState& state) {
        for (int column = kSatName; column < kSatelliteColumnCount; ++column)
            satGrid.SetItemText(row, column, state.cells[std::size_t(column)]);
        satGrid.SetItemData(row, state.transponders);
    };
    if (count == 0 && rows.empty())
        return;
    const std::size_t common = std::min(count, rows.size());
    for (std::size_t i = 0; i < common; ++i)
        setRow(first + int(i), rows[i]);
    // The index stays the same because the rows below move up after each deletion: with 3 rows to
    // be replaced by 1, the row at first + 1 is deleted twice.
    for (std::size_t i = common; i < count; ++i)
        satGrid.DeleteItem(first + int(common));
    for (std::size_t i = common; i < rows.size(); ++i) {
        satGrid.InsertItem(first + int(i), QString());
        setRow(first + int(i), rows[i]);
    }
    m_window.RenumberSatellites(first);
}

// The order of the changes doesn't matter here, as EndStep records a cell or a row's list at most
// once in a step.
void CUndoRecorder::ApplyCellChanges(const std::vector<SatelliteCellChange>& changes, bool undo)
{
    CCellEditListCtrl& satGrid = m_window.SatelliteGrid();
    for (const SatelliteCellChange& change : changes) {
        if (change.column < 0)
            satGrid.SetItemData(change.row, undo ? change.listBefore : change.listAfter);
        else
            satGrid.SetItemText(change.row, change.column, undo ? change.before : change.after);
    }
}

// Each index holds for the list as it was when that change was made, so undo goes through the
// changes from last to first.
void CUndoRecorder::ApplyListChanges(const std::vector<ListChange>& changes, bool undo)
{
    const auto apply = [undo](const ListChange& change) {
        CTransponderList& list = *change.list;
        // Undoing a removal inserts and undoing an insertion removes, so undo flips the meaning of
        // the kind. Set and Swap don't use this value.
        const bool insert = (change.kind == ListChange::Insert) != undo;
        switch (change.kind) {
        case ListChange::Set:
            list.GetAt(change.index) = undo ? change.before : change.after;
            break;
        case ListChange::Insert:
        case ListChange::Remove: {
            // An insertion carries its entry in after, a removal in before. When the last of 3
            // entries was removed, its index 2 equals the count now left, so it is added at the
            // tail.
            const TransponderEntry& entry =
                change.kind == ListChange::Insert ? change.after : change.before;
            if (!insert)
                list.RemoveAt(change.index);
            else if (change.index < list.GetCount())
                list.InsertBefore(change.index, entry);
            else
                list.AddTail(entry);
            break;
        }
        case ListChange::Swap:
            std::swap(list.GetAt(change.index), list.GetAt(change.other));
            break;
        }
    };
    if (undo)
        std::for_each(changes.rbegin(), changes.rend(), apply);
    else
        std::for_each(changes.begin(), changes.end(), apply);
}

void CUndoRecorder::Undo()
{
    // Done before the test below, so that a step pushed while the edit closes is the one taken
    // back.
    m_window.FinishOpenEdit();
    if (!m_history.CanUndo())
        return;
    // The reference points into the history, whose position is now before this step. A push during
    // the work below would erase the step, so nothing here may open one.
    UndoStep& step = m_history.TakeUndo();
    // Cell changes name rows as they stand after the swaps, so they are taken back while the rows
    // still stand there. Redo swaps first for the same reason.
    ApplyCellChanges(step.cellChanges, true);
    SwapSatelliteRows(step.rowSwaps, true);
    // Rows that go away come back on redo as they are now, with any value
    // that changed since without a step of its own.
    step.rowsAfter = SatelliteRowStates(step.first, step.rowsAfter.size());
    ReplaceSatelliteRows(step.first, step.rowsAfter.size(), step.rowsBefore);
    ApplyListChanges(step.listChanges, true);
    ApplyView(step.viewBefore);
    FocusCommandGrid();
    m_window.UnsavedWork().ListChanged();
}

void CUndoRecorder::Redo()
{
    m_window.FinishOpenEdit();
    if (!m_history.CanRedo())
        return;
    UndoStep& step = m_history.TakeRedo();
    SwapSatelliteRows(step.rowSwaps, false);
    ApplyCellChanges(step.cellChanges, false);
    // The mirror of Undo: the rows about to be replaced are read afresh, so a later undo brings
    // back their present values.
    step.rowsBefore = SatelliteRowStates(step.first, step.rowsBefore.size());
    ReplaceSatelliteRows(step.first, step.rowsBefore.size(), step.rowsAfter);
    ApplyListChanges(step.listChanges, false);
    ApplyView(step.viewAfter);
    FocusCommandGrid();
    m_window.UnsavedWork().ListChanged();
}

void CUndoRecorder::FocusCommandGrid()
{
    // The keys that act on a grid (F5, F6, the arrows) then act where the
    // restored state's commands do, and the highlight shows it.
    if (m_window.CurrentRows().satFocus)
        m_window.SatelliteGrid().setFocus(Qt::OtherFocusReason);
    else
        m_window.TransponderGrid().setFocus(Qt::OtherFocusReason);
}

bool CUndoRecorder::HandleKey(const QKeyEvent* event)
{
    // While an edit box is open, Ctrl+Z stays its own undo of its text;
    // otherwise the keys work whichever control of the window has the focus.
    const CCellEdit* edit = CCellEdit::Existing();
    // An edit box open in another window doesn't hold back the keys of this one.
    if (edit && edit->IsEditing() && m_window.Window().isAncestorOf(edit))
        return false;
    // Other modifiers, such as the keypad's, are ignored, but these three must match exactly, so
    // Ctrl+Alt+Z is not taken. A matching key counts as taken even when there is no step to undo
    // or redo.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_Z && modifiers == Qt::ControlModifier) {
        Undo();
        return true;
    }
    if ((event->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) ||
        (event->key() == Qt::Key_Y && modifiers == Qt::ControlModifier)) {
        Redo();
        return true;
    }
    return false;
}
