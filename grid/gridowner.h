#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

/** What an in-place editor reports when its edit ends. */
struct GridEditRecord {
    int row = -1;
    int column = -1;
    QString text; // the final text, or the text from before the edit when cancelled
};

struct CellColours {
    QColor text;
    QColor background;
};

/**
 * The window that owns an editable grid. The grid calls it synchronously:
 * on a click (before choosing an editor), for the choices of a drop-down,
 * when an edit ends, and for the colours of every cell it paints.
 */
class CGridOwner
{
public:
    virtual ~CGridOwner() = default;

    /**
     * A left click on the grid, which has taken the focus: row is the row of
     * the cell hit, already selected and focused, or -1 when no cell was hit.
     */
    virtual void OnGridClick(int gridId, int row) = 0;
    /** A right click; row is -1 when it hit no row. */
    virtual void OnGridRightClick(int gridId, int row) = 0;
    /** Appends the choices of a drop-down about to open in column. */
    virtual void OnGridFillChoices(int column, QStringList& choices) = 0;
    /** An edit is about to end: the grid stores its text, then calls OnGridCellEdited. */
    virtual void OnGridEditEnding(int gridId) { (void)gridId; }
    /** An edit ended; the grid has already stored the text in the cell. */
    virtual void OnGridCellEdited(int gridId, const GridEditRecord& record) = 0;
    virtual CellColours OnGridCellColours(int gridId, int row, int column, bool focusedRow) = 0;
};
