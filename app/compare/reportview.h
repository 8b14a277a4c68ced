#pragma once

#include <QAbstractScrollArea>

#include <memory>

class CReportLines;

/**
 * Shows a report's lines and lets a run of them be selected and copied. It
 * draws only the lines on screen and keeps nothing per line, so a report of
 * millions of lines shows as quickly as one of ten (a list view lays out
 * every row first).
 */
class CReportView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    CReportView(std::shared_ptr<const CReportLines> report, QWidget* parent);

    /** The selected lines, from the first to the last; -1 for none. */
    qsizetype SelectionStart() const;
    qsizetype SelectionEnd() const;
    /** Selects the lines from anchor to current and scrolls current into view. */
    void Select(qsizetype anchor, qsizetype current);
    /** The selected lines joined by newlines. */
    QString SelectedText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int LineHeight() const;
    int VisibleLines() const;
    qsizetype LineAt(int y) const;
    void UpdateScrollBars();

    std::shared_ptr<const CReportLines> m_report;
    qsizetype m_anchor = -1;  // where the selection started
    qsizetype m_current = -1; // where it ends: the line with the focus
};
