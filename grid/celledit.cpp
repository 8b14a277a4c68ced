#include "celledit.h"

#include "celleditlistctrl.h"
#include "satellitename.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace
{

// Control characters that pass the typing filter: Ctrl+C, Ctrl+V, Ctrl+X.
bool AlwaysAllowed(QChar c)
{
    return c == QChar(3) || c == QChar(22) || c == QChar(24);
}

// The character a key press types: a printable one, or the control
// character of Ctrl with a letter. Keys that edit rather than type (Delete,
// Backspace, the arrows) type nothing, whatever text the platform gives them;
// X11 gives Delete the text "\x7f".
QChar TypedCharacter(const QKeyEvent* event)
{
    if ((event->modifiers() & Qt::ControlModifier) && event->key() >= Qt::Key_A &&
        event->key() <= Qt::Key_Z)
        return QChar(event->key() - Qt::Key_A + 1);
    const QString text = event->text();
    return text.isEmpty() || !text[0].isPrint() ? QChar() : text[0];
}

} // namespace

CCellEdit::CCellEdit()
{
    hide();
    setFrame(false);
    setAcceptDrops(false);
}

bool CCellEdit::ShowForCell(const QRect& rect, CCellEditListCtrl* grid, int row, int column,
                            const QString& validChars, const QString& text, int validCharsColumn)
{
    // An edit still open ends in its own cell before this one begins.
    FinishEdit();
    m_nItem = row;
    m_nSubItem = column;
    constexpr int kUnfilteredColumn = 1;
    m_strValidChars =
        validCharsColumn != -1 && column == kUnfilteredColumn ? QString() : validChars;
    m_strInitText = text;
    m_bEscape = false;
    if (parentWidget() != grid->viewport())
        setParent(grid->viewport());
    AttachToGrid(grid);
    setFont(grid->font());
    setGeometry(rect);
    setText(m_strInitText);
    selectAll();
    m_bEditing = true;
    show();
    setFocus(Qt::OtherFocusReason);
    return true;
}

bool CCellEdit::IsRefused(QChar character) const
{
    if (!IsNameCharacter(character))
        return true; // the file keeps names as single bytes
    return !m_strValidChars.isEmpty() && !m_strValidChars.contains(character) &&
           !AlwaysAllowed(character);
}

bool CCellEdit::AcceptsTyped(const QString& typed)
{
    for (QChar c : typed) {
        if (IsRefused(c)) {
            Beep();
            return false;
        }
    }
    const qsizetype printable =
        std::count_if(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); });
    if (printable > 0 && text().size() - selectedText().size() + printable > m_nLimit) {
        Beep();
        return false;
    }
    return true;
}

bool CCellEdit::event(QEvent* event)
{
    // Tab reaches event() before keyPressEvent, which never sees it.
    if (event->type() == QEvent::KeyPress && TabOutOfEdit(static_cast<QKeyEvent*>(event)))
        return true;
    return QLineEdit::event(event);
}

void CCellEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        m_bEscape = event->key() == Qt::Key_Escape;
        ReturnFocusToGrid();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        OnPaste();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar typed = TypedCharacter(event);
    if (!typed.isNull() && !AcceptsTyped(QString(typed))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CCellEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty() && !AcceptsTyped(event->commitString())) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void CCellEdit::OnPaste()
{
    // A cell that takes any character takes no paste.
    if (m_strValidChars.isEmpty())
        return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return;
    const QString pasted = data->text();
    for (QChar c : pasted) {
        if (!m_strValidChars.contains(c))
            return;
    }
    const qsizetype room = m_nLimit - (text().size() - selectedText().size());
    if (room > 0)
        insert(pasted.left(room));
}

void CCellEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, &CCellEdit::OnPaste);
    }
    menu->exec(event->globalPos());
    delete menu;
}

void CCellEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button would paste the selection past the filter.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CCellEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The context menu takes the focus for a while without ending the edit.
    if (!m_bEditing || event->reason() == Qt::PopupFocusReason)
        return;
    EndEdit();
}

void CCellEdit::Beep()
{
    QApplication::beep();
    emit Beeped();
}
