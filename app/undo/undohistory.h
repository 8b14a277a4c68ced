#pragma once

#include "celleditlistctrl.h"
#include "cellgridmodel.h"
#include "satellitecells.h"
#include "satelliterow.h"
#include "transponderlist.h"

#include <memory>
#include <optional>
#include <vector>

/**
 * One satellite row as a step keeps it: its texts and its list. Its number
 * cell stays empty: the number is always the row's index + 1.
 */
using SatelliteRowState = SatelliteRow;

/** One satellite cell, or with column -1 the row's list, that a step changed in place. */
struct SatelliteCellChange {
    int row = 0;
    int column = 0;
    QString before;
    QString after;
    TransponderListHandle listBefore;
    TransponderListHandle listAfter;
};

/** A change made in place to one transponder list. */
struct ListChange {
    enum Kind { Set, Insert, Remove, Swap };
    Kind kind = Set;
    TransponderListHandle list; // keeps the list alive while a step names it
    int index = 0;
    int other = 0; // Swap: the second index
    TransponderEntry before;
    TransponderEntry after;
};

/** A transponder cell whose own text differs from what its list entry gives. */
struct TransponderOverride {
    int row = 0;
    int column = 0;
    QString text;
    friend bool operator==(const TransponderOverride& a, const TransponderOverride& b)
    {
        return a.row == b.row && a.column == b.column && a.text == b.text;
    }
};

/**
 * What the window shows besides the rows: the current rows, which grid the
 * commands act on, whose transponders are on display and how, the
 * highlighted rows and the editor kinds of the satellite columns.
 */
struct WindowView {
    int satSel = -1;
    int tpSel = -1;
    bool satFocus = true;
    int shownSat = -1;
    int satFocusedRow = -1;
    int tpFocusedRow = -1;
    quint32 satDropDownColumns = 0; // a bit for each satellite column
    quint32 satReadOnlyColumns = 0;
    std::shared_ptr<const std::vector<TransponderOverride>> tpOverrides;
};

/** Two satellite rows that changed places, everything but their numbers. */
struct RowSwap {
    int a = 0;
    int b = 0;
};

/**
 * One change a person made, stored as what it changed: the satellite rows it
 * swapped, in order, and the cells it changed in place where each satellite
 * stands after the swaps, so a value set between two steps without a step of
 * its own moves with its satellite; or, where rows came or went, the rows
 * from first on that differ, before and after; the changes made in place to
 * transponder lists, and the view on either side.
 */
struct UndoStep {
    std::vector<RowSwap> rowSwaps;
    std::vector<SatelliteCellChange> cellChanges;
    int first = 0;
    std::vector<SatelliteRowState> rowsBefore;
    std::vector<SatelliteRowState> rowsAfter;
    std::vector<ListChange> listChanges;
    WindowView viewBefore;
    WindowView viewAfter;
};

/** The steps that can be undone and redone, and the step at which the list was saved. */
class CUndoHistory
{
public:
    void Clear();
    void Push(UndoStep step);
    bool CanUndo() const { return m_position > 0; }
    bool CanRedo() const { return m_position < m_steps.size(); }
    /**
     * The step that Undo takes back; the history moves before it. The step
     * may be updated with what its rows hold when they are taken away.
     */
    UndoStep& TakeUndo();
    /** The step that Redo makes again; the history moves after it. */
    UndoStep& TakeRedo();
    void MarkSaved() { m_saved = m_position; }
    bool IsAtSavedPoint() const { return m_saved == m_position; }

private:
    std::vector<UndoStep> m_steps;
    std::size_t m_position = 0;
    std::optional<std::size_t> m_saved = 0;
};
