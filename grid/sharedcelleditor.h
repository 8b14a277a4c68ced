#pragma once

#include "celleditlistctrl.h"
#include "gridowner.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QString>

/**
 * What the two in-place editors share: one object each for the whole
 * program, created on first use and deleted by the first grid to go, and
 * the state of the edit that reports its end to the grid. Editor is the
 * drop-down or the edit box; it provides CurrentEditText().
 */
template <class Editor> class CSharedCellEditor
{
public:
    static Editor* GetShared()
    {
        if (!s_pShared)
            s_pShared = new Editor;
        return s_pShared;
    }
    static void DeleteShared()
    {
        delete s_pShared;
        s_pShared = nullptr;
    }
    static Editor* Existing() { return s_pShared; }

    bool IsEditing() const { return m_bEditing; }

    /** Ends an open edit as a loss of focus would. */
    void FinishEdit()
    {
        if (m_bEditing && Self()->hasFocus())
            ReturnFocusToGrid();
        if (m_bEditing)
            EndEdit();
    }

    int m_nItem = -1;
    int m_nSubItem = -1;
    bool m_bEscape = false;
    QString m_strInitText;

protected:
    /**
     * Tab and Shift+Tab end the edit as any loss of focus does, then move the
     * focus on from the grid, in the window's tab order.
     */
    bool TabOutOfEdit(QKeyEvent* event)
    {
        const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
        if (!tab || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || !m_pGrid)
            return false;
        const QPointer<CCellEditListCtrl> grid = m_pGrid;
        ReturnFocusToGrid();
        if (grid) {
            QKeyEvent again(QEvent::KeyPress, event->key(), event->modifiers());
            QCoreApplication::sendEvent(grid, &again);
        }
        return true;
    }

    /** Moving the focus to the grid is what ends an edit. */
    void ReturnFocusToGrid()
    {
        if (m_pGrid)
            m_pGrid->setFocus(Qt::OtherFocusReason);
    }

    /** Takes the cell of grid that the edit about to begin will end in. */
    void AttachToGrid(CCellEditListCtrl* grid)
    {
        m_pGrid = grid;
        m_nRowsGeneration = grid->RowsGeneration();
    }

    /**
     * Closes the editor and reports the final text, or the earlier one after
     * Escape. Where the grid's rows were replaced or rebuilt since the edit
     * began, the row it names is another one now: the text is dropped rather
     * than written into a cell it was never meant for.
     */
    void EndEdit()
    {
        m_bEditing = false;
        const GridEditRecord record{m_nItem, m_nSubItem,
                                    m_bEscape ? m_strInitText : Self()->CurrentEditText()};
        Self()->hide();
        if (m_pGrid && m_pGrid->RowsGeneration() == m_nRowsGeneration)
            m_pGrid->OnEndLabelEdit(record);
    }

    QPointer<CCellEditListCtrl> m_pGrid;
    quint64 m_nRowsGeneration = 0;
    bool m_bEditing = false;

private:
    Editor* Self() { return static_cast<Editor*>(this); }

    static inline Editor* s_pShared = nullptr;
};
