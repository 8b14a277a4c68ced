#include "celleditlistctrl.h"

#include "cellcombobox.h"
#include "celldelegate.h"
#include "celledit.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace
{

// A drop-down narrower than this cannot show its text; such a column is not edited.
constexpr int kMinDropDownWidth = 10;

// Edit-box length limits.
constexpr int kNameLimit = 25;
constexpr int kLongitudeLimit = 4;
constexpr int kNumberLimit = 5;
constexpr int kNameColumn = 1;
constexpr int kLongitudeColumn = 2;

void SetMember(std::vector<int>& set, int column, bool on)
{
    const auto it = std::find(set.begin(), set.end(), column);
    if (on && it == set.end())
        set.push_back(column);
    else if (!on && it != set.end())
        set.erase(it);
}

} // namespace

CCellEditListCtrl::CCellEditListCtrl(int controlId, QWidget* parent)
    : QTableView(parent), m_nControlId(controlId)
{
    setModel(&m_model);
    setItemDelegate(new CCellDelegate(this));
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A header longer than its column, as a translation may be, ends in "..."
    // and shows whole as a tool tip.
    horizontalHeader()->setTextElideMode(Qt::ElideRight);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column) { MarkCutHeader(column); });
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab moves the focus between the window's controls, not between cells.
    setTabKeyNavigation(false);
    setShowGrid(true);
    // The grid takes the focus itself on a click, before the click is handled.
    setFocusPolicy(Qt::TabFocus);

    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this,
            &CCellEditListCtrl::TakeFocusForScrollBar);
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            &CCellEditListCtrl::TakeFocusForScrollBar);
}

CCellEditListCtrl::~CCellEditListCtrl()
{
    // The editors are shared by every grid; the first grid to go takes them along.
    CCellComboBox::DeleteShared();
    CCellEdit::DeleteShared();
}

void CCellEditListCtrl::InsertColumn(int column, const QString& header, int width)
{
    m_model.AddColumn(column, header);
    horizontalHeader()->resizeSection(column, width);
    MarkCutHeader(column);
}

int CCellEditListCtrl::HeaderTextWidth(int column) const
{
    const QHeaderView* header = horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QString text = m_model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return header->fontMetrics().horizontalAdvance(text) + 2 * margin;
}

void CCellEditListCtrl::MarkCutHeader(int column)
{
    const int width = horizontalHeader()->sectionSize(column);
    m_model.SetHeaderCut(column, width > 0 && HeaderTextWidth(column) > width);
}

void CCellEditListCtrl::InsertItem(int row, const QString& text, bool selectAndFocus)
{
    ++m_nRowsGeneration;
    m_model.InsertRow(row, text);
    if (selectAndFocus)
        SelectAndFocus(row);
}

void CCellEditListCtrl::AppendRows(std::vector<QString>&& cells,
                                   std::vector<CCellGridModel::ItemData>&& data)
{
    ++m_nRowsGeneration;
    m_model.AppendRows(std::move(cells), std::move(data));
}

void CCellEditListCtrl::SetRowsFromSource(int count, CCellGridModel::TextSource source)
{
    ++m_nRowsGeneration;
    m_model.SetRowsFromSource(count, std::move(source));
}

void CCellEditListCtrl::DeleteItem(int row)
{
    ++m_nRowsGeneration;
    m_model.RemoveRow(row);
}

void CCellEditListCtrl::DeleteAllItems()
{
    ++m_nRowsGeneration;
    m_model.RemoveAll();
}

QString CCellEditListCtrl::GetItemText(int row, int column) const
{
    if (row < 0 || row >= GetItemCount() || column < 0 || column >= GetColumnCount())
        return {};
    return m_model.Text(row, column);
}

void CCellEditListCtrl::SetItemText(int row, int column, const QString& text)
{
    if (row >= 0 && row < GetItemCount() && column >= 0 && column < GetColumnCount())
        m_model.SetText(row, column, text);
}

void CCellEditListCtrl::SetItemData(int row, CCellGridModel::ItemData data)
{
    ++m_nRowsGeneration;
    m_model.SetData(row, std::move(data));
}

void CCellEditListCtrl::SwapRows(int a, int b, int firstColumn)
{
    ++m_nRowsGeneration;
    m_model.SwapRows(a, b, firstColumn);
}

int CCellEditListCtrl::GetFocusedRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CCellEditListCtrl::SelectAndFocus(int row)
{
    if (row < 0 || row >= GetItemCount())
        return;
    const int column = std::max(0, currentIndex().column());
    selectionModel()->setCurrentIndex(m_model.index(row, column),
                                      QItemSelectionModel::ClearAndSelect |
                                          QItemSelectionModel::Rows);
}

void CCellEditListCtrl::SetFocusedRow(int row)
{
    if (row >= 0 && row < GetItemCount()) {
        SelectAndFocus(row);
        return;
    }
    selectionModel()->clear();
}

void CCellEditListCtrl::SetColumnDropDown(int column, bool on)
{
    SetMember(m_listDropDownCols, column, on);
}

void CCellEditListCtrl::SetColumnReadOnly(int column, bool on)
{
    SetMember(m_listReadOnlyCols, column, on);
}

void CCellEditListCtrl::SetValidChars(const QString& chars, int column)
{
    m_strValidChars = chars;
    m_nValidCharsCol = column;
}

bool CCellEditListCtrl::IsColumnDropDown(int column) const
{
    return std::find(m_listDropDownCols.begin(), m_listDropDownCols.end(), column) !=
           m_listDropDownCols.end();
}

bool CCellEditListCtrl::IsColumnReadOnly(int column) const
{
    return std::find(m_listReadOnlyCols.begin(), m_listReadOnlyCols.end(), column) !=
           m_listReadOnlyCols.end();
}

bool CCellEditListCtrl::HitTestCell(const QPoint& point, int& row, int& column) const
{
    row = rowAt(point.y());
    if (row < 0)
        return false;
    // The row's band runs from the first column's left edge to the last one's right edge.
    const int rowLeft = -horizontalOffset();
    int x = rowLeft;
    const int columns = GetColumnCount();
    int total = 0;
    for (int i = 0; i < columns; ++i)
        total += columnWidth(i);
    if (point.x() < rowLeft || point.x() >= rowLeft + total)
        return false;
    for (int i = 0; i < columns; ++i) {
        const int width = columnWidth(i);
        if (x <= point.x() && point.x() <= x + width) {
            column = i;
            return true;
        }
        x += width;
    }
    return false;
}

int CCellEditListCtrl::ScrollColumnIntoView(int column, int rowLeft)
{
    int offset = 0;
    for (int i = 0; i < column; ++i)
        offset += columnWidth(i);
    const int width = columnWidth(column);
    const int clientRight = viewport()->width();
    const int x = rowLeft + offset;
    int dx = 0;
    if (x < 0 || x > clientRight)
        dx = x;
    else if (x + width > clientRight)
        dx = x + width - clientRight;
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() + dx);
    // Where the column really is: the scroll may stop short at either end.
    return -horizontalOffset() + offset;
}

QRect CCellEditListCtrl::GetCellRect(int row, int column)
{
    const int left = ScrollColumnIntoView(column, -horizontalOffset());
    // Inside the grid lines, which stay visible around the editor.
    const int line = showGrid() ? 1 : 0;
    return QRect(left, rowViewportPosition(row), std::max(0, columnWidth(column) - line),
                 std::max(0, rowHeight(row) - line));
}

int CCellEditListCtrl::DropDownVisibleRows(int count)
{
    return count < 10 ? count + 10 : 11;
}

int CCellEditListCtrl::EditLengthLimit(int validCharsColumn, int column)
{
    if (validCharsColumn == -1)
        return kNumberLimit;
    if (column == kNameColumn)
        return kNameLimit;
    if (column == kLongitudeColumn)
        return kLongitudeLimit;
    return kNumberLimit;
}

void CCellEditListCtrl::EnsureRowVisible(int row)
{
    // Vertical only: the column is brought into view by GetCellRect.
    const int horizontal = horizontalScrollBar()->value();
    scrollTo(m_model.index(row, 0), QAbstractItemView::EnsureVisible);
    horizontalScrollBar()->setValue(horizontal);
}

CCellComboBox* CCellEditListCtrl::ShowInPlaceDropDown(int row, int column,
                                                      const QStringList& choices,
                                                      const QString& text)
{
    if (row < 0 || row >= GetItemCount())
        return nullptr;
    EnsureRowVisible(row);
    if (column >= GetColumnCount() || columnWidth(column) < kMinDropDownWidth)
        return nullptr;
    const QRect rect = GetCellRect(row, column);
    CCellComboBox* dropDown = CCellComboBox::GetShared();
    dropDown->ShowForCell(rect, this, row, column, choices, text,
                          DropDownVisibleRows(int(choices.size())), m_bDropDownVScroll);
    return dropDown;
}

void CCellEditListCtrl::ShowInPlaceEdit(int row, int column, const QString& text)
{
    const QRect rect = GetCellRect(row, column);
    CCellEdit* edit = CCellEdit::GetShared();
    edit->ShowForCell(rect, this, row, column, m_strValidChars, text, m_nValidCharsCol);
    edit->SetLimitText(EditLengthLimit(m_nValidCharsCol, column));
}

void CCellEditListCtrl::FinishOpenEdits()
{
    if (CCellEdit* edit = CCellEdit::Existing())
        edit->FinishEdit();
    if (CCellComboBox* dropDown = CCellComboBox::Existing())
        dropDown->FinishEdit();
}

void CCellEditListCtrl::mousePressEvent(QMouseEvent* event)
{
    // An edit can still be open without the focus (after a message box left
    // the window inactive); it ends in its own cell before this click counts.
    FinishOpenEdits();
    const QPoint point = event->position().toPoint();
    int row = -1;
    int column = -1;
    const bool hit = HitTestCell(point, row, column);

    if (event->button() == Qt::RightButton) {
        m_menuPos = event->globalPosition().toPoint();
        setFocus(Qt::MouseFocusReason);
        if (hit)
            SelectAndFocus(row);
        if (m_owner)
            m_owner->OnGridRightClick(m_nControlId, hit ? row : -1);
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }

    // Taking the focus ends any edit still open, before this row is touched.
    setFocus(Qt::MouseFocusReason);
    if (!hit) {
        // A click on no cell makes no row current and opens nothing, but the
        // keys that follow (paste, the menu keys, undo) act on this grid.
        if (m_owner)
            m_owner->OnGridClick(m_nControlId, -1);
        event->accept();
        return;
    }
    const int horizontal = horizontalScrollBar()->value();
    QTableView::mousePressEvent(event);
    horizontalScrollBar()->setValue(horizontal);
    if (m_owner)
        m_owner->OnGridClick(m_nControlId, row);

    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        return;
    OpenEditor(row, column, false);
}

void CCellEditListCtrl::OpenEditor(int row, int column, bool dropList)
{
    if (GetFocusedRow() != row)
        return;
    const QString text = GetItemText(row, column);
    if (IsColumnDropDown(column)) {
        QStringList choices;
        if (m_owner)
            m_owner->OnGridFillChoices(column, choices);
        if (CCellComboBox* dropDown = ShowInPlaceDropDown(row, column, choices, text)) {
            dropDown->SelectString(text);
            if (dropList)
                dropDown->showPopup();
        }
    } else if (!IsColumnReadOnly(column)) {
        ShowInPlaceEdit(row, column, text);
    }
}

void CCellEditListCtrl::ActivateFocusedCell(bool dropList)
{
    // What a plain click on the focused cell does: the row becomes the one
    // selected, the owner hears of it, then the cell's editor opens.
    const QModelIndex cell = currentIndex();
    if (!cell.isValid() || columnWidth(cell.column()) == 0)
        return;
    FinishOpenEdits();
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
    if (m_owner)
        m_owner->OnGridClick(m_nControlId, cell.row());
    OpenEditor(cell.row(), cell.column(), dropList);
}

void CCellEditListCtrl::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool plain = modifiers == Qt::NoModifier;
    const bool dropKey =
        (key == Qt::Key_F4 && plain) || (key == Qt::Key_Down && modifiers == Qt::AltModifier);
    if (dropKey || (plain && (key == Qt::Key_Space || key == Qt::Key_F2))) {
        ActivateFocusedCell(dropKey);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex CCellEditListCtrl::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    if ((action != MoveLeft && action != MoveRight) || !next.isValid())
        return next;
    // Hidden columns have no width and hold no cell to focus: step over them.
    const int step = action == MoveLeft ? -1 : 1;
    for (int column = next.column(); column >= 0 && column < GetColumnCount(); column += step) {
        if (columnWidth(column) > 0)
            return m_model.index(next.row(), column);
    }
    return currentIndex();
}

void CCellEditListCtrl::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The view repaints only the two cells; the focused row is drawn whole,
    // so the row left behind and the row reached repaint whole.
    UpdateRow(previous.row());
    UpdateRow(current.row());
}

void CCellEditListCtrl::UpdateRow(int row)
{
    if (row >= 0 && row < GetItemCount())
        viewport()->update(QRect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row)));
}

void CCellEditListCtrl::focusInEvent(QFocusEvent* event)
{
    const bool hadRow = currentIndex().isValid();
    QTableView::focusInEvent(event);
    // The view gives a grid without a focused row its first row whenever the
    // focus comes in. Tab into the grid may; the focus coming back from a
    // popup or a message box has not moved, and makes no row current.
    const Qt::FocusReason reason = event->reason();
    if (!hadRow && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason))
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void CCellEditListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click already opened the editor; the second changes nothing.
    event->accept();
}

void CCellEditListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    // The right button press has been handled; keep the window's own menu away.
    event->accept();
    if (event->reason() == QContextMenuEvent::Keyboard)
        OpenMenuFromKeyboard();
}

void CCellEditListCtrl::OpenMenuFromKeyboard()
{
    // The menu key acts as a right click on the focused row would, or below
    // the last row when no row has the focus; the menu opens at the cell.
    FinishOpenEdits();
    const QModelIndex cell = currentIndex();
    QPoint at(0, 0);
    if (cell.isValid()) {
        scrollTo(cell);
        const QRect rect = visualRect(cell).intersected(viewport()->rect());
        at = rect.isEmpty() ? QPoint(0, visualRect(cell).bottom()) : rect.bottomLeft();
    }
    m_menuPos = viewport()->mapToGlobal(at);
    if (cell.isValid())
        SelectAndFocus(cell.row());
    if (m_owner)
        m_owner->OnGridRightClick(m_nControlId, cell.isValid() ? cell.row() : -1);
}

void CCellEditListCtrl::OnEndLabelEdit(const GridEditRecord& record)
{
    if (m_owner)
        m_owner->OnGridEditEnding(m_nControlId);
    SetItemText(record.row, record.column, record.text);
    if (m_owner)
        m_owner->OnGridCellEdited(m_nControlId, record);
}

bool CCellEditListCtrl::IsFocusedCell(int row, int column) const
{
    const QModelIndex cell = currentIndex();
    return hasFocus() && cell.row() == row && cell.column() == column;
}

CellColours CCellEditListCtrl::ColoursFor(int row, int column) const
{
    const bool focused = row == GetFocusedRow();
    if (m_owner)
        return m_owner->OnGridCellColours(m_nControlId, row, column, focused);
    return focused ? CellColours{palette().highlightedText().color(), palette().highlight().color()}
                   : CellColours{palette().text().color(), palette().base().color()};
}

void CCellEditListCtrl::TakeFocusForScrollBar()
{
    // A scroll-bar action ends an open edit with the editor's current text.
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
}
