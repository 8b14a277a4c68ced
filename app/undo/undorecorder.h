#pragma once

#include "undohistory.h"

#include <memory>
#include <vector>

class CListWindow;
class QKeyEvent;

/**
 * Undo and redo of a window's list. Every change a person makes is one step:
 * the window opens a step before it changes rows (CStepScope), tells what it
 * changes in place in a transponder list and which satellite rows it swaps,
 * and closes the step; the recorder finds the satellite rows that differ and
 * keeps the view on either side.
 */
class CUndoRecorder
{
public:
    explicit CUndoRecorder(CListWindow& window) : m_window(window) {}

    void BeginStep();
    void EndStep();
    /** A change in place to the list on display; the step keeps that list alive. */
    void RecordShownListChange(ListChange change);
    void RecordRowSwap(int a, int b);

    void Undo();
    void Redo();
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    /** Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y anywhere in the window; true when taken. */
    bool HandleKey(const QKeyEvent* event);

    /** A new list is on screen: nothing before it can be undone. */
    void Clear() { m_history.Clear(); }
    void MarkSaved() { m_history.MarkSaved(); }
    bool IsAtSavedPoint() const { return m_history.IsAtSavedPoint(); }

    /** The transponder cells whose own text differs from their list entry. */
    std::shared_ptr<const std::vector<TransponderOverride>> TransponderOverrides();

private:
    std::vector<SatelliteRowState> SatelliteRowStates(int first, std::size_t count) const;
    std::vector<SatelliteRowState> SatelliteRowStates() const;
    WindowView CaptureView();
    void ApplyView(const WindowView& view);
    void SwapSatelliteRows(const std::vector<RowSwap>& swaps, bool undo);
    void ReplaceSatelliteRows(int first, std::size_t count,
                              const std::vector<SatelliteRowState>& rows);
    void ApplyCellChanges(const std::vector<SatelliteCellChange>& changes, bool undo);
    static void ApplyListChanges(const std::vector<ListChange>& changes, bool undo);
    void FocusCommandGrid();

    CListWindow& m_window;
    CUndoHistory m_history;
    int m_nStepDepth = 0;
    std::vector<SatelliteRowState> m_stepRows;
    WindowView m_stepView;
    std::vector<ListChange> m_stepListChanges;
    std::vector<RowSwap> m_stepRowSwaps;
    std::shared_ptr<const std::vector<TransponderOverride>> m_pOverrides;
    quint64 m_nOverridesVersion = 0;
};

/** Makes everything done while it lives one step of the undo history. */
class CStepScope
{
public:
    explicit CStepScope(CUndoRecorder& undo) : m_undo(undo) { m_undo.BeginStep(); }
    ~CStepScope() { m_undo.EndStep(); }
    CStepScope(const CStepScope&) = delete;
    CStepScope& operator=(const CStepScope&) = delete;

private:
    CUndoRecorder& m_undo;
};
