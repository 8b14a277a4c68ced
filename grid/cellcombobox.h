#pragma once

#include "sharedcelleditor.h"

#include <QComboBox>

/**
 * The one drop-down list that edits a cell with a fixed set of choices, in
 * whichever grid asks for it. The edit ends when it loses the focus: Enter,
 * Escape (which reports the text from before the edit), a pick from the
 * list, or a click elsewhere.
 */
class CCellComboBox : public QComboBox, public CSharedCellEditor<CCellComboBox>
{
    Q_OBJECT

public:
    bool ShowForCell(const QRect& rect, CCellEditListCtrl* grid, int row, int column,
                     const QStringList& choices, const QString& text, int visibleRows,
                     bool verticalScrollBar);
    /** Ends an open edit, closing the dropped list first. */
    void FinishEdit();
    /** Selects the first choice that begins with text, ignoring case. */
    void SelectString(const QString& text);

    QStringList m_listChoices;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CCellComboBox();
    void OnCloseUp();
    QString CurrentEditText() const { return currentText(); }

    friend class CSharedCellEditor<CCellComboBox>;
};
