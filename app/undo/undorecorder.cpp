// Undo and redo. Every change a person makes is one step, stored as what it
// changed: the satellite rows that differ, the changes made in place to a
// transponder list, and the view on either side.

#include "meterdatadlg.h"

#include "celledit.h"
#include "gridcolumns.h"

#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

using namespace GridColumns;

CStepScope::CStepScope(CMeterDataDlg& dlg) : m_dlg(dlg)
{
    m_dlg.BeginStep();
}

CStepScope::~CStepScope()
{
    m_dlg.EndStep();
}

std::vector<SatelliteRowState> CMeterDataDlg::SatelliteRowStates() const
{
    return SatelliteRowStates(0, std::size_t(m_satGrid.GetItemCount()));
}

std::vector<SatelliteRowState> CMeterDataDlg::SatelliteRowStates(int first, std::size_t count) const
{
    std::vector<SatelliteRowState> rows(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int row = first + int(i);
        SatelliteRowState& state = rows[i];
        for (int column = kSatName; column < kSatelliteColumnCount; ++column)
            state.cells[std::size_t(column)] = m_satGrid.GetItemText(row, column);
        state.list = m_satGrid.GetItemDataHandle(row);
    }
    return rows;
}

std::shared_ptr<const std::vector<TransponderOverride>> CMeterDataDlg::TransponderOverrides()
{
    // Cells show their list entry unless a text was set in them; only set
    // texts that differ from the entry (a typed 70000 for 4464) need keeping.
    if (m_pOverrides && m_nOverridesVersion == m_tpGrid.ContentVersion())
        return m_pOverrides;
    auto overrides = std::make_shared<std::vector<TransponderOverride>>();
    const CTransponderList* list = DisplayedList();
    for (int row = 0; row < m_tpGrid.GetItemCount(); ++row) {
        for (int column = 0; column < kTransponderColumnCount; ++column) {
            const QString raw = m_tpGrid.GetRawItemText(row, column);
            if (!raw.isNull() && (!list || raw != TransponderCellText(*list, row, column)))
                overrides->push_back({row, column, raw});
        }
    }
    m_pOverrides = std::move(overrides);
    m_nOverridesVersion = m_tpGrid.ContentVersion();
    return m_pOverrides;
}

WindowView CMeterDataDlg::CaptureView()
{
    WindowView view;
    view.satSel = m_nSatSel;
    view.tpSel = m_nTpSel;
    view.satFocus = m_bSatFocus;
    view.shownSat = m_nShownSat;
    view.satFocusedRow = m_satGrid.GetFocusedRow();
    view.tpFocusedRow = m_tpGrid.GetFocusedRow();
    const CCellEditListCtrl::EditorSets editors = m_satGrid.GetEditorSets();
    for (int column : editors.dropDown)
        view.satDropDownColumns |= 1u << column;
    for (int column : editors.readOnly)
        view.satReadOnlyColumns |= 1u << column;
    view.tpOverrides = TransponderOverrides();
    return view;
}

void CMeterDataDlg::ApplyView(const WindowView& view)
{
    m_nSatSel = view.satSel;
    m_nTpSel = view.tpSel;
    m_bSatFocus = view.satFocus;
    ShowTransponders(view.shownSat);
    for (const TransponderOverride& cell : *view.tpOverrides)
        m_tpGrid.SetItemText(cell.row, cell.column, cell.text);
    m_pOverrides = view.tpOverrides;
    m_nOverridesVersion = m_tpGrid.ContentVersion();
    CCellEditListCtrl::EditorSets editors;
    for (int column = 0; column < kSatelliteColumnCount; ++column) {
        if (view.satDropDownColumns & (1u << column))
            editors.dropDown.push_back(column);
        if (view.satReadOnlyColumns & (1u << column))
            editors.readOnly.push_back(column);
    }
    m_satGrid.SetEditorSets(editors);
    m_satGrid.SetFocusedRow(view.satFocusedRow);
    m_tpGrid.SetFocusedRow(view.tpFocusedRow);
}

void CMeterDataDlg::BeginStep()
{
    if (m_nStepDepth++ > 0)
        return;
    m_stepRows = SatelliteRowStates();
    m_stepView = CaptureView();
    m_stepListChanges.clear();
    m_stepRowSwaps.clear();
}

void CMeterDataDlg::EndStep()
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
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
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
            if (before[row].list != after[row].list)
                step.cellChanges.push_back(
                    {int(row), -1, {}, {}, before[row].list, after[row].list});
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
    OnListChanged();
}

void CMeterDataDlg::RecordListChange(ListChange change)
{
    if (m_nStepDepth > 0)
        m_stepListChanges.push_back(std::move(change));
}

void CMeterDataDlg::RecordRowSwap(int a, int b)
{
    if (m_nStepDepth > 0)
        m_stepRowSwaps.push_back({a, b});
}

void CMeterDataDlg::SwapSatelliteRows(const std::vector<RowSwap>& swaps, bool undo)
{
    // Whole rows change places, with what they hold now.
    const auto swap = [this](const RowSwap& rows) { m_satGrid.SwapRows(rows.a, rows.b, 1); };
    if (undo)
        std::for_each(swaps.rbegin(), swaps.rend(), swap);
    else
        std::for_each(swaps.begin(), swaps.end(), swap);
}

CCellGridModel::ItemData CMeterDataDlg::DisplayedListHandle() const
{
    return m_nShownSat >= 0 ? m_satGrid.GetItemDataHandle(m_nShownSat) : nullptr;
}

void CMeterDataDlg::ReplaceSatelliteRows(int first, std::size_t count,
                                         const std::vector<SatelliteRowState>& rows)
{
    const auto setRow = [this](int row, const SatelliteRowState& state) {
        for (int column = kSatName; column < kSatelliteColumnCount; ++column)
            m_satGrid.SetItemText(row, column, state.cells[std::size_t(column)]);
        m_satGrid.SetItemData(row, state.list);
    };
    if (count == 0 && rows.empty())
        return;
    const std::size_t common = std::min(count, rows.size());
    for (std::size_t i = 0; i < common; ++i)
        setRow(first + int(i), rows[i]);
    for (std::size_t i = common; i < count; ++i)
        m_satGrid.DeleteItem(first + int(common));
    for (std::size_t i = common; i < rows.size(); ++i) {
        m_satGrid.InsertItem(first + int(i), QString());
        setRow(first + int(i), rows[i]);
    }
    RenumberRows(m_satGrid, first);
}

void CMeterDataDlg::ApplyCellChanges(const std::vector<SatelliteCellChange>& changes, bool undo)
{
    for (const SatelliteCellChange& change : changes) {
        if (change.column < 0)
            m_satGrid.SetItemData(change.row, undo ? change.listBefore : change.listAfter);
        else
            m_satGrid.SetItemText(change.row, change.column, undo ? change.before : change.after);
    }
}

void CMeterDataDlg::ApplyListChanges(const std::vector<ListChange>& changes, bool undo)
{
    const auto apply = [undo](const ListChange& change) {
        auto& list = *static_cast<CTransponderList*>(change.list.get());
        const bool insert = (change.kind == ListChange::Insert) != undo;
        switch (change.kind) {
        case ListChange::Set:
            list.GetAt(change.index) = undo ? change.before : change.after;
            break;
        case ListChange::Insert:
        case ListChange::Remove: {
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

void CMeterDataDlg::OnUndo()
{
    FinishOpenEdit();
    if (!m_history.CanUndo())
        return;
    UndoStep& step = m_history.TakeUndo();
    ApplyCellChanges(step.cellChanges, true);
    SwapSatelliteRows(step.rowSwaps, true);
    // Rows that go away come back on redo as they are now, with any value
    // that changed since without a step of its own.
    step.rowsAfter = SatelliteRowStates(step.first, step.rowsAfter.size());
    ReplaceSatelliteRows(step.first, step.rowsAfter.size(), step.rowsBefore);
    ApplyListChanges(step.listChanges, true);
    ApplyView(step.viewBefore);
    FocusCommandGrid();
    OnListChanged();
}

void CMeterDataDlg::OnRedo()
{
    FinishOpenEdit();
    if (!m_history.CanRedo())
        return;
    UndoStep& step = m_history.TakeRedo();
    SwapSatelliteRows(step.rowSwaps, false);
    ApplyCellChanges(step.cellChanges, false);
    step.rowsBefore = SatelliteRowStates(step.first, step.rowsBefore.size());
    ReplaceSatelliteRows(step.first, step.rowsBefore.size(), step.rowsAfter);
    ApplyListChanges(step.listChanges, false);
    ApplyView(step.viewAfter);
    FocusCommandGrid();
    OnListChanged();
}

void CMeterDataDlg::FocusCommandGrid()
{
    // The keys that act on a grid (F5, F6, the arrows) then act where the
    // restored state's commands do, and the highlight shows it.
    if (m_bSatFocus)
        m_satGrid.setFocus(Qt::OtherFocusReason);
    else
        m_tpGrid.setFocus(Qt::OtherFocusReason);
}

bool CMeterDataDlg::UndoRedoKey(const QKeyEvent* event)
{
    // While an edit box is open, Ctrl+Z stays its own undo of its text;
    // otherwise the keys work whichever control of the window has the focus.
    const CCellEdit* edit = CCellEdit::Existing();
    if (edit && edit->IsEditing() && isAncestorOf(edit))
        return false;
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_Z && modifiers == Qt::ControlModifier) {
        OnUndo();
        return true;
    }
    if ((event->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) ||
        (event->key() == Qt::Key_Y && modifiers == Qt::ControlModifier)) {
        OnRedo();
        return true;
    }
    return false;
}
