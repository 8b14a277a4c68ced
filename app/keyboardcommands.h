#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class CMeterDataDlg;
class QPushButton;
class QWidget;

/**
 * The window's keys for what otherwise needs the mouse: Ctrl+O and Ctrl+S
 * for Open and Save, and Shift+F10 for the menu of whatever has the focus,
 * as the Menu key gives it. A button is drawn as the default one only while
 * it has the focus, since Enter on a grid closes the window.
 */
class CKeyboardCommands : public QObject
{
public:
    explicit CKeyboardCommands(CMeterDataDlg& dlg);

private:
    void DropDefaultButton(const QWidget* focus);
    void Open();
    void Save();
    void OpenFocusMenu();

    CMeterDataDlg& m_dlg;
    QList<QPointer<QPushButton>> m_buttons;
};
