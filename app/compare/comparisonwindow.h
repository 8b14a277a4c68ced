#pragma once

#include <QDialog>

#include <memory>

class CReportLines;
class CReportPrompts;
class CReportView;

/**
 * A read-only report in a window of its own that stays open beside the
 * list. It shows the report a screenful of lines at a time, so a report of
 * millions of lines opens at once; lines can be selected and copied, Copy
 * All takes the whole report and Save Report writes it to a file.
 */
class CComparisonWindow : public QDialog
{
    Q_OBJECT

public:
    /** prompts asks for the file to save to and says what went wrong. */
    CComparisonWindow(QWidget* owner, const QString& title,
                      std::shared_ptr<const CReportLines> report, CReportPrompts& prompts);

    /** Writes the whole report to path, replacing it only once every byte is written. */
    bool SaveReport(const QString& path);

    CReportView& Lines() const { return *m_pLines; }

private:
    void OnSaveReport();

    std::shared_ptr<const CReportLines> m_report;
    CReportPrompts& m_prompts;
    CReportView* m_pLines = nullptr;
};
