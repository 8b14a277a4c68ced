#include "cellcombobox.h"

#include "celleditlistctrl.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QProxyStyle>

namespace
{

// Styles that drop a combo box's list like a menu show every choice and
// ignore maxVisibleItems; this one drops a list of its own height.
class CListPopupStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

CCellComboBox::CCellComboBox()
{
    hide();
    auto* style = new CListPopupStyle;
    style->setParent(this);
    setStyle(style);
    // The dropped list closing, by a pick or otherwise, ends the edit.
    view()->window()->installEventFilter(this);
}

bool CCellComboBox::ShowForCell(const QRect& rect, CCellEditListCtrl* grid, int row, int column,
                                const QStringList& choices, const QString& text, int visibleRows,
                                bool verticalScrollBar)
{
    // An edit still open ends in its own cell before this one begins.
    FinishEdit();
    m_nItem = row;
    m_nSubItem = column;
    m_bEscape = false;
    m_listChoices = choices;
    m_strInitText = text;
    if (parentWidget() != grid->viewport())
        setParent(grid->viewport());
    AttachToGrid(grid);
    setFont(grid->font());
    setGeometry(rect);
    setMaxVisibleItems(visibleRows);
    view()->setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAsNeeded
                                                         : Qt::ScrollBarAlwaysOff);
    clear();
    addItems(m_listChoices);
    m_bEditing = true;
    show();
    setFocus(Qt::OtherFocusReason);
    setCurrentIndex(-1);
    return true;
}

void CCellComboBox::FinishEdit()
{
    // A dropped list closes first: the edit ends with the text in the box.
    if (m_bEditing && view()->isVisible())
        hidePopup();
    CSharedCellEditor<CCellComboBox>::FinishEdit();
}

void CCellComboBox::SelectString(const QString& text)
{
    const int index = findText(text, Qt::MatchStartsWith);
    if (index >= 0)
        setCurrentIndex(index);
}

bool CCellComboBox::event(QEvent* event)
{
    // Tab reaches event() before keyPressEvent, which never sees it.
    if (event->type() == QEvent::KeyPress && TabOutOfEdit(static_cast<QKeyEvent*>(event)))
        return true;
    return QComboBox::event(event);
}

void CCellComboBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        m_bEscape = true;
        [[fallthrough]];
    case Qt::Key_Enter:
    case Qt::Key_Return:
        ReturnFocusToGrid();
        event->accept();
        return;
    default:
        QComboBox::keyPressEvent(event);
    }
}

void CCellComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // Opening the dropped list takes the focus away without ending the edit.
    if (!m_bEditing || event->reason() == Qt::PopupFocusReason || view()->isVisible())
        return;
    EndEdit();
}

bool CCellComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && m_bEditing)
        QMetaObject::invokeMethod(this, &CCellComboBox::OnCloseUp, Qt::QueuedConnection);
    return QComboBox::eventFilter(watched, event);
}

void CCellComboBox::OnCloseUp()
{
    if (!m_bEditing || view()->isVisible())
        return;
    FinishEdit();
}
