#pragma once

#include <QLineEdit>
#include <QPointer>

class CCellEditListCtrl;

/**
 * The one edit box that edits a cell as text or as a number, in whichever
 * grid asks for it. Typing and pasting are filtered against the grid's valid
 * characters; the length limit only refuses growth, so a longer text that is
 * already there opens whole.
 */
class CCellEdit : public QLineEdit
{
    Q_OBJECT

public:
    static CCellEdit* GetShared();
    static void DeleteShared();
    static CCellEdit* Existing() { return s_pShared; }

    bool ShowForCell(const QRect& rect, CCellEditListCtrl* grid, int row, int column,
                     const QString& validChars, const QString& text, int validCharsColumn);
    void SetLimitText(int limit) { m_nLimit = limit; }
    bool IsEditing() const { return m_bEditing; }
    /** Ends an open edit as a loss of focus would. */
    void FinishEdit();

    int m_nItem = -1;
    int m_nSubItem = -1;
    bool m_bEscape = false;
    QString m_strValidChars;
    QString m_strInitText;

signals:
    /** A typed character was refused. */
    void Beeped();

protected:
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
    void EndEdit();

    QPointer<CCellEditListCtrl> m_pGrid;
    bool m_bEditing = false;
    int m_nLimit = 32767;
    static CCellEdit* s_pShared;
};
