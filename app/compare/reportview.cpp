/*
 * Paints a report straight from its line store, the vertical scroll bar counting lines and the
 * horizontal one pixels. Mouse and keys are turned into an anchor and a current line, and both go
 * through Select, which clamps them, scrolls and repaints. All rows have the same height, so a
 * line number and a y position convert by one multiplication or division. The scroll ranges are
 * measured at construction and on a resize only, so the report must not grow while it is shown.
 */
#include "reportview.h"

#include "reportlines.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace
{
constexpr int kMargin = 4; // between the frame and the text, in pixels
} // namespace

CReportView::CReportView(std::shared_ptr<const CReportLines> report, QWidget* parent)
    : QAbstractScrollArea(parent), m_report(std::move(report))
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    viewport()->setBackgroundRole(QPalette::Base);
    verticalScrollBar()->setSingleStep(1); // a line
    horizontalScrollBar()->setSingleStep(fontMetrics().averageCharWidth());
    UpdateScrollBars();
}

int CReportView::LineHeight() const
{
    return fontMetrics().lineSpacing();
}

int CReportView::VisibleLines() const
{
    // Counts whole lines, but at least 1, so that paging still moves in a viewport lower than a
    // line.
    return std::max(1, viewport()->height() / LineHeight());
}

qsizetype CReportView::LineAt(int y) const
{
    const qsizetype line = verticalScrollBar()->value() + y / LineHeight();
    // A click below the last line of a short report counts as that last line. The clamp needs an
    // upper bound of at least 0, so callers first make sure that the report has lines.
    return std::clamp<qsizetype>(line, 0, m_report->Count() - 1);
}

void CReportView::UpdateScrollBars()
{
    // Lines are the vertical steps; the longest line's bytes bound its width.
    const int lines = int(std::min<qsizetype>(m_report->Count(), INT_MAX));
    // The largest value puts the last line at the bottom: 100 lines with 30 visible scroll from 0
    // to 70.
    verticalScrollBar()->setRange(0, std::max(0, lines - VisibleLines()));
    verticalScrollBar()->setPageStep(VisibleLines());
    const qsizetype width =
        m_report->LongestLine() * fontMetrics().averageCharWidth() + 2 * kMargin;
    horizontalScrollBar()->setRange(
        0, int(std::clamp<qsizetype>(width - viewport()->width(), 0, INT_MAX)));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

qsizetype CReportView::SelectionStart() const
{
    return std::min(m_anchor, m_current);
}

qsizetype CReportView::SelectionEnd() const
{
    return std::max(m_anchor, m_current);
}

void CReportView::Select(qsizetype anchor, qsizetype current)
{
    // With no lines there is nothing to clamp to; both ends stay -1, which the other methods take
    // as no selection.
    if (m_report->Count() == 0)
        return;
    m_anchor = std::clamp<qsizetype>(anchor, 0, m_report->Count() - 1);
    m_current = std::clamp<qsizetype>(current, 0, m_report->Count() - 1);
    const qsizetype top = verticalScrollBar()->value();
    if (m_current < top)
        verticalScrollBar()->setValue(int(m_current));
    else if (m_current >= top + VisibleLines())
        verticalScrollBar()->setValue(int(m_current - VisibleLines() + 1));
    viewport()->update();
}

QString CReportView::SelectedText() const
{
    return m_current < 0 ? QString() : m_report->Lines(SelectionStart(), SelectionEnd());
}

void CReportView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const int height = LineHeight();
    // Scrolling right makes this negative and moves the text left, while the row itself keeps the
    // full width for the highlight.
    const int x = kMargin - horizontalScrollBar()->value();
    const qsizetype top = verticalScrollBar()->value();
    // One line more than fits whole, for the one cut off at the bottom edge.
    const qsizetype end = std::min(m_report->Count(), top + VisibleLines() + 1);
    const QPalette& colours = palette();
    for (qsizetype line = top; line < end; ++line) {
        const QRect row(0, int(line - top) * height, viewport()->width(), height);
        const bool selected = m_current >= 0 && line >= SelectionStart() && line <= SelectionEnd();
        if (selected)
            painter.fillRect(row, colours.brush(QPalette::Highlight));
        painter.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(row.adjusted(x, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         m_report->Line(line));
        if (line == m_current && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = row;
            focus.backgroundColor = colours.color(selected ? QPalette::Highlight : QPalette::Base);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void CReportView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The number of lines that fit has changed, and with it the range; Qt pulls the scroll
    // position back when it lies beyond the new end.
    UpdateScrollBars();
}

void CReportView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        if (m_current >= 0)
            QApplication::clipboard()->setText(SelectedText());
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        Select(0, m_report->Count() - 1);
        return;
    }
    const qsizetype page = VisibleLines();
    const qsizetype from = std::max<qsizetype>(m_current, 0);
    qsizetype to = -1;
    switch (event->key()) {
    case Qt::Key_Up:
        to = from - 1;
        break;
    case Qt::Key_Down:
        to = m_current < 0 ? 0 : from + 1;
        break;
    case Qt::Key_PageUp:
        to = from - page;
        break;
    case Qt::Key_PageDown:
        to = from + page;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = m_report->Count() - 1;
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier && m_current >= 0;
    Select(extend ? m_anchor : to, to);
}

void CReportView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_report->Count() == 0)
        return QAbstractScrollArea::mousePressEvent(event);
    const qsizetype line = LineAt(event->position().toPoint().y());
    const bool extend = event->modifiers() & Qt::ShiftModifier && m_current >= 0;
    Select(extend ? m_anchor : line, line);
}

void CReportView::mouseMoveEvent(QMouseEvent* event)
{
    // A drag selects the lines it passes, scrolling on past either edge.
    if (!(event->buttons() & Qt::LeftButton) || m_current < 0)
        return QAbstractScrollArea::mouseMoveEvent(event);
    // Past an edge the target is the neighbour of the current line, not the line under the
    // pointer, so each move event scrolls by one line and Select stops it at the ends.
    const int y = event->position().toPoint().y();
    qsizetype line = LineAt(y);
    if (y < 0)
        line = m_current - 1;
    else if (y >= viewport()->height())
        line = m_current + 1;
    Select(m_anchor, line);
}
