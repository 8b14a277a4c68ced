#pragma once

#include "cellgridmodel.h"
#include "gridowner.h"

#include <QTableView>

#include <memory>
#include <vector>

class CCellComboBox;

/**
 * A report grid that edits one cell at a time in place. Each column opens a
 * drop-down, an edit box, or nothing; the sets hold for the whole grid and
 * the owner changes them to fit the row being edited. The owner hears of
 * clicks before the editor is chosen, so it can set those sets first.
 */
class CCellEditListCtrl : public QTableView
{
    Q_OBJECT

public:
    CCellEditListCtrl(int controlId, QWidget* parent = nullptr);
    ~CCellEditListCtrl() override;

    void SetOwner(CGridOwner* owner) { m_owner = owner; }
    int GetDlgCtrlID() const { return m_nControlId; }

    /** Only while there are no rows: the grid shows list's rows from now on (see the model). */
    void ShowList(CMeterList& list) { m_model.ShowList(list); }
    void InsertColumn(int column, const QString& header, int width);
    /** The width a column needs to show its header whole. */
    int HeaderTextWidth(int column) const;
    int GetColumnCount() const { return m_model.columnCount(); }

    int GetItemCount() const { return m_model.rowCount(); }
    void InsertItem(int row, const QString& text, bool selectAndFocus = false);
    void AppendRows(std::vector<QString>&& cells,
                    std::vector<CCellGridModel::ItemData>&& data = {});
    /** Replaces all rows with count rows whose texts come from source until set. */
    void SetRowsFromSource(int count, CCellGridModel::TextSource source);
    void DeleteItem(int row);
    void DeleteAllItems();
    QString GetItemText(int row, int column) const;
    void SetItemText(int row, int column, const QString& text);
    /** A cell's own text, null where it shows its row source (see the model). */
    QString GetRawItemText(int row, int column) const { return m_model.RawText(row, column); }
    void SetRawItemText(int row, int column, const QString& text)
    {
        m_model.SetRawText(row, column, text);
    }
    CCellGridModel::ItemData GetItemDataHandle(int row) const { return m_model.Data(row); }
    /** The rows as they are now, a copy another thread may read (see the model). */
    CCellGridRows GetRows() const { return m_model.Rows(); }
    /** Counts every change of the rows and their texts. */
    quint64 ContentVersion() const { return m_model.Version(); }
    /**
     * Counts every change that can make a row index name another row, or a
     * row stand for another satellite: rows inserted, removed, replaced,
     * swapped, or given other item data.
     */
    quint64 RowsGeneration() const { return m_nRowsGeneration; }
    void SetItemData(int row, CCellGridModel::ItemData data);
    /** The row's transponders; null for a row outside the grid or one without a list. */
    CTransponderList* GetItemData(int row) const
    {
        if (row < 0 || row >= GetItemCount())
            return nullptr;
        return m_model.Data(row).get();
    }
    /** Exchanges two rows' texts from firstColumn on, and their item data. */
    void SwapRows(int a, int b, int firstColumn);

    /** The row with the focus, which is drawn as the current one; -1 for none. */
    int GetFocusedRow() const;
    void SelectAndFocus(int row);
    /** Selects and focuses row, or no row at all for -1. */
    void SetFocusedRow(int row);

    void SetColumnDropDown(int column, bool on);
    void SetColumnReadOnly(int column, bool on);
    void SetValidChars(const QString& chars, int column);
    void SetDropDownVScroll(bool on) { m_bDropDownVScroll = on; }
    /** Which columns open a drop-down and which open nothing, as a whole. */
    struct EditorSets {
        std::vector<int> dropDown;
        std::vector<int> readOnly;
        friend bool operator==(const EditorSets& a, const EditorSets& b)
        {
            return a.dropDown == b.dropDown && a.readOnly == b.readOnly;
        }
    };
    EditorSets GetEditorSets() const { return {m_listDropDownCols, m_listReadOnlyCols}; }
    void SetEditorSets(const EditorSets& sets)
    {
        m_listDropDownCols = sets.dropDown;
        m_listReadOnlyCols = sets.readOnly;
    }
    bool IsColumnDropDown(int column) const;
    bool IsColumnReadOnly(int column) const;

    /** The cell under a viewport point; a border belongs to the left column. */
    bool HitTestCell(const QPoint& point, int& row, int& column) const;
    /** The cell's rectangle in viewport coordinates, scrolled into view first. */
    QRect GetCellRect(int row, int column);

    /** How many rows the dropped list of a drop-down with count choices may show. */
    static int DropDownVisibleRows(int count);
    /** The length limit of an edit box in column. */
    static int EditLengthLimit(int validCharsColumn, int column);

    /** Ends whichever in-place edit is open, committing it into its own cell. */
    static void FinishOpenEdits();

    /** Called by the in-place editors when an edit ends. */
    void OnEndLabelEdit(const GridEditRecord& record);

    CellColours ColoursFor(int row, int column) const;
    /** Whether a cell is drawn as the focused cell: the current one, while the grid has the focus.
     */
    bool IsFocusedCell(int row, int column) const;
    /** Where on the screen the last context menu was asked for: the click, or the focused cell. */
    QPoint ContextMenuPos() const { return m_menuPos; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void MarkCutHeader(int column);
    void OpenEditor(int row, int column, bool dropList);
    void ActivateFocusedCell(bool dropList);
    void OpenMenuFromKeyboard();
    void UpdateRow(int row);
    int ScrollColumnIntoView(int column, int rowLeft);
    CCellComboBox* ShowInPlaceDropDown(int row, int column, const QStringList& choices,
                                       const QString& text);
    void ShowInPlaceEdit(int row, int column, const QString& text);
    void EnsureRowVisible(int row);
    void TakeFocusForScrollBar();

    CCellGridModel m_model;
    CGridOwner* m_owner = nullptr;
    const int m_nControlId;
    int m_nValidCharsCol = -1;
    std::vector<int> m_listDropDownCols;
    std::vector<int> m_listReadOnlyCols;
    QString m_strValidChars;
    bool m_bDropDownVScroll = false;
    quint64 m_nRowsGeneration = 0;
    QPoint m_menuPos;
};
