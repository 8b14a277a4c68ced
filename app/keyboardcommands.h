#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QPushButton;
class QWidget;

/**
 * The window's keys for what otherwise needs the mouse: Ctrl+O and Ctrl+S
 * for Open and Save, and Shift+F10 for the menu of whatever has the focus,
 * as the Menu key gives it. A button is drawn as the default one only while
 * it has the focus, since Enter on a grid closes the window. Open and Save
 * are the window's: it hears of the keys through the signals.
 */
class CKeyboardCommands : public QObject
{
    Q_OBJECT

public:
    explicit CKeyboardCommands(QWidget& window);

signals:
    /** Ctrl+O; the command ends an open edit itself, as a click on the button does. */
    void OpenAsked();
    /** Ctrl+S, as Ctrl+O. */
    void SaveAsked();

private:
    void DropDefaultButton(const QWidget* focus);
    void OpenFocusMenu();

    QWidget& m_window;
    QList<QPointer<QPushButton>> m_buttons;
};
