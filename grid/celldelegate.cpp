#include "celldelegate.h"

#include "celleditlistctrl.h"

#include <QPainter>
#include <QPen>

namespace
{
// Space between a cell's left edge and its text.
constexpr int kTextMargin = 3;

// The cell that the keys act on: a dotted frame in the row's text colour,
// inside the cell so the grid lines stay as they are.
void DrawFocusFrame(QPainter* painter, const QRect& rect, const QColor& colour)
{
    painter->save();
    painter->setPen(QPen(colour, 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}
} // namespace

CCellDelegate::CCellDelegate(CCellEditListCtrl* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

void CCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    // Drawn directly rather than through the style: a grid paints hundreds of
    // plain text cells at a time, and none has an icon or check box.
    const QRect& rect = option.rect;
    if (rect.width() <= 0)
        return;
    const CellColours colours = m_grid->ColoursFor(index.row(), index.column());
    painter->fillRect(rect, colours.background);
    if (m_grid->IsFocusedCell(index.row(), index.column()))
        DrawFocusFrame(painter, rect, colours.text);
    const QString text = m_grid->GetItemText(index.row(), index.column());
    if (text.isEmpty())
        return;
    const QRect textRect = rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
    // Measuring costs as much as drawing: elide only a text that may not fit.
    const bool mayNotFit =
        qsizetype(option.fontMetrics.maxWidth()) * text.size() > textRect.width();
    painter->setPen(colours.text);
    painter->setFont(option.font);
    painter->drawText(
        textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        mayNotFit ? option.fontMetrics.elidedText(text, Qt::ElideRight, textRect.width()) : text);
}
