#include "celldelegate.h"

#include "celleditlistctrl.h"

#include <QApplication>
#include <QPainter>

CCellDelegate::CCellDelegate(CCellEditListCtrl* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

void CCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    const CellColours colours = m_grid->ColoursFor(index.row(), index.column());
    painter->fillRect(cell.rect, colours.background);
    cell.backgroundBrush = colours.background;
    cell.palette.setColor(QPalette::Text, colours.text);
    cell.palette.setColor(QPalette::WindowText, colours.text);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
}
