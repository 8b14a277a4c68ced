#include "keyboardcommands.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

CKeyboardCommands::CKeyboardCommands(QWidget& window) : QObject(&window), m_window(window)
{
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), &window), &QShortcut::activated, this,
            &CKeyboardCommands::OpenAsked);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &window), &QShortcut::activated, this,
            &CKeyboardCommands::SaveAsked);
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window), &QShortcut::activated,
            this, &CKeyboardCommands::OpenFocusMenu);

    // A dialog keeps a button as its default one and draws it so after the
    // focus has left it, even while a grid has the focus and Enter closes
    // the window: a button is the default one only while it has the focus
    // (then Enter presses it).
    for (QPushButton* button : window.findChildren<QPushButton*>())
        m_buttons.append(button);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { DropDefaultButton(now); });
}

void CKeyboardCommands::DropDefaultButton(const QWidget* focus)
{
    // Only the window's own buttons: a message box or file dialog keeps its default.
    for (const QPointer<QPushButton>& button : m_buttons) {
        if (button && button != focus && button->isDefault())
            button->setDefault(false);
    }
}

void CKeyboardCommands::OpenFocusMenu()
{
    // The event the Menu key brings: a grid opens its menu for the focused
    // row, an edit box its own, and everything else passes it on to the
    // window's background menu.
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &m_window)
        target = &m_window;
    const QPoint at = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &menu);
}
