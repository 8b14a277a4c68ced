#pragma once

#include <QStyledItemDelegate>

class CCellEditListCtrl;

/**
 * Paints every cell in the colours its grid's owner computes from the row's
 * own texts; the view's selection highlight is never drawn, so only the
 * focused row stands out. The focused cell has a dotted frame while its grid
 * has the keyboard focus.
 */
class CCellDelegate : public QStyledItemDelegate
{
public:
    explicit CCellDelegate(CCellEditListCtrl* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    CCellEditListCtrl* m_grid;
};
