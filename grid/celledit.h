#pragma once

#include "sharedcelleditor.h"

#include <QLineEdit>

/**
 * The one edit box that edits a cell as text or as a number, in whichever
 * grid asks for it. Typing and pasting are filtered against the grid's valid
 * characters; the length limit only refuses growth, so a longer text that is
 * already there opens whole.
 */
class CCellEdit : public QLineEdit, public CSharedCellEditor<CCellEdit>
{
    Q_OBJECT

public:
    bool ShowForCell(const QRect& rect, CCellEditListCtrl* grid, int row, int column,
                     const QString& validChars, const QString& text, int validCharsColumn);
    void SetLimitText(int limit) { m_nLimit = limit; }

    QString m_strValidChars;

signals:
    /** A typed character was refused. */
    void Beeped();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    CCellEdit();
    bool IsRefused(QChar character) const;
    bool AcceptsTyped(const QString& typed);
    void OnPaste();
    void Beep();
    QString CurrentEditText() const { return text(); }

    friend class CSharedCellEditor<CCellEdit>;

    int m_nLimit = 32767;
};
