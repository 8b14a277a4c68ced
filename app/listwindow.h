#pragma once

#include "satellitecells.h"

#include <QString>

class CCellEditListCtrl;
class CTransponderList;
class CUndoRecorder;
class CUnsavedWork;
class CUserPrompts;
class QWidget;
struct SatelliteRecord;

/**
 * The window as the capabilities it owns see it: its two grids, where the
 * person is in them, and the few commands of its own that they build on.
 * The capabilities hold this, never the window class.
 */
class CListWindow
{
public:
    /** The current rows, and whether the satellite grid is the one commands act on. */
    struct Cursor {
        int satSel = -1;
        int tpSel = -1;
        bool satFocus = true;
    };

    virtual QWidget& Window() = 0;
    virtual CUserPrompts& Prompts() = 0;
    /** A message box over the window; none while the window closes. */
    virtual void MessageBox(const QString& text) = 0;

    virtual CCellEditListCtrl& SatelliteGrid() = 0;
    virtual CCellEditListCtrl& TransponderGrid() = 0;
    virtual Cursor CurrentRows() const = 0;
    virtual void SetCurrentRows(const Cursor& cursor) = 0;

    /** The satellite whose transponders are on display; -1 for none. */
    virtual int ShownSatellite() const = 0;
    virtual void ShowTransponders(int satRow) = 0;
    /** Makes a satellite row current, as a click on it does. */
    virtual void OnClickSatelliteGrid(int row) = 0;
    virtual CTransponderList* SatelliteList(int row) const = 0;
    virtual CTransponderList* DisplayedList() const = 0;
    /** The displayed list, when transponder commands may change it; null otherwise. */
    virtual CTransponderList* EditableTransponderList() const = 0;
    virtual QString TransponderText(const CTransponderList& list, int row, int column) const = 0;
    virtual SatelliteCells RowCells(int row) const = 0;
    virtual SatelliteRecord BuildSatelliteRecord(int row) const = 0;
    /**
     * Exchanges two satellite rows, numbers aside, as a move does: the list on
     * display follows its row, and b becomes current.
     */
    virtual void SwapSatellites(int a, int b) = 0;
    /** Writes the satellite numbers from row from on. */
    virtual void RenumberSatellites(int from) = 0;

    /** Ends an open edit with the checks of committing, before rows change. */
    virtual void FinishOpenEdit() = 0;
    virtual bool OpenFile(const QString& path) = 0;
    /** Deletes the current row of the grid commands act on. */
    virtual void OnDelete() = 0;

    virtual CUndoRecorder& Undo() = 0;
    virtual CUnsavedWork& UnsavedWork() = 0;

protected:
    ~CListWindow() = default;
};
