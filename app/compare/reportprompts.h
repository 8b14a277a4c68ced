#pragma once

#include <QString>

class QWidget;

/**
 * What a report's window asks of the person: the file to save the report
 * to, and what went wrong. Tests answer without blocking.
 */
class CReportPrompts
{
public:
    virtual ~CReportPrompts() = default;

    /** The file to save a report to, starting from suggested; an empty text when cancelled. */
    virtual QString GetReportSaveFileName(QWidget* owner, const QString& suggested) = 0;
    /** A warning with one OK button, captioned with the application's name. */
    virtual void MessageBox(QWidget* owner, const QString& text) = 0;
};
