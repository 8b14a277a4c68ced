#pragma once

#include "listcheck.h"

#include <QDialog>

#include <memory>
#include <vector>

class CFindingsModel;
class QLabel;
class QPushButton;
class QTreeView;
struct CheckedList;

/**
 * The Check List window: the findings of its main window's list, grouped by
 * satellite. Enter or a double click goes to a finding in the main window;
 * Fix applies the fixes of the selected findings as one step; Ctrl+Z and
 * Ctrl+Y undo and redo in the main window. It stays open beside the list
 * and follows it as it changes; what it asks of the main window, it asks
 * through its signals.
 */
class CCheckListWindow : public QDialog
{
    Q_OBJECT

public:
    explicit CCheckListWindow(QWidget* owner);

    /** Shows a check's findings; current says whether the list is still as checked. */
    void ShowList(std::shared_ptr<const CheckedList> list);
    /** The list changed since the findings shown: no fix until they are current again. */
    void SetCurrent(bool current);

    QTreeView& Findings() const { return *m_pFindings; }
    QPushButton& FixButton() const { return *m_pFix; }
    /** What shows in place of the findings when there are none. */
    const QLabel& NoFindings() const { return *m_pNoFindings; }
    const CFindingsModel& Model() const { return *m_pModel; }

signals:
    /** Enter or a double click on a finding; transponder is -1 for the satellite's own. */
    void GoToAsked(int satellite, int transponder);
    /** Fix on the selected findings. */
    void FixAsked(const std::vector<Finding>& findings);
    /** Ctrl+Z (redo false), Ctrl+Y or Ctrl+Shift+Z (redo true). */
    void UndoAsked(bool redo);

private:
    void UpdateTitle();
    void UpdateNoFindings();
    void UpdateFix();
    void OnFix();

    CFindingsModel* m_pModel = nullptr;
    QTreeView* m_pFindings = nullptr;
    QWidget* m_pNoFindingsPane = nullptr; // in the findings' place while there are none
    QLabel* m_pNoFindings = nullptr;
    QPushButton* m_pFix = nullptr;
    bool m_bCurrent = false;
    bool m_bChecked = false; // a check has finished since the window opened
};
