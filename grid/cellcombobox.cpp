#include "cellcombobox.h"

#include "celleditlistctrl.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>

CCellComboBox::CCellComboBox()
{
    hide();
    // The dropped list closing, by a pick or otherwise, ends the edit.
    view()->window()->installEventFilter(this);
}

bool CCellComboBox::ShowForCell(const QRect& rect, CCellEditListCtrl* grid, int row, int column,
                                const QStringList& choices, const QString& text, int visibleRows,
                                bool verticalScrollBar)
{
    m_nItem = row;
    m_nSubItem = column;
    m_bEscape = false;
    m_listChoices = choices;
    m_strInitText = text;
    if (!m_bEditing) {
        if (parentWidget() != grid->viewport())
            setParent(grid->viewport());
        m_pGrid = grid;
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
    }
    setCurrentIndex(-1);
    return true;
}

void CCellComboBox::SelectString(const QString& text)
{
    const int index = findText(text, Qt::MatchStartsWith);
    if (index >= 0)
        setCurrentIndex(index);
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
