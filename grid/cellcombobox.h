#pragma once

#include <QComboBox>
#include <QPointer>

class CCellEditListCtrl;

/**
 * The one drop-down list that edits a cell with a fixed set of choices, in
 * whichever grid asks for it. The edit ends when it loses the focus: Enter,
 * Escape (which reports the text from before the edit), a pick from the
 * list, or a click elsewhere.
 */
class CCellComboBox : public QComboBox
{
    Q_OBJECT

public:
    static CCellComboBox* GetShared();
    static void DeleteShared();
    static CCellComboBox* Existing() { return s_pShared; }

    bool ShowForCell(const QRect& rect, CCellEditListCtrl* grid, int row, int column,
                     const QStringList& choices, const QString& text, int visibleRows,
                     bool verticalScrollBar);
    /** Selects the first choice that begins with text, ignoring case. */
    void SelectString(const QString& text);
    bool IsEditing() const { return m_bEditing; }
    /** Ends an open edit as a loss of focus would. */
    void FinishEdit();

    int m_nItem = -1;
    int m_nSubItem = -1;
    bool m_bEscape = false;
    QString m_strInitText;
    QStringList m_listChoices;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CCellComboBox();
    void OnCloseUp();
    void EndEdit();

    QPointer<CCellEditListCtrl> m_pGrid;
    bool m_bEditing = false;
    static CCellComboBox* s_pShared;
};
