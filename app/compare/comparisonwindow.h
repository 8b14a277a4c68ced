#pragma once

#include <QDialog>

/**
 * A read-only report in a window of its own that stays open beside the
 * list: its text can be selected and copied, and Copy All takes the whole
 * report.
 */
class CComparisonWindow : public QDialog
{
    Q_OBJECT

public:
    CComparisonWindow(QWidget* owner, const QString& title, const QString& text);
};
