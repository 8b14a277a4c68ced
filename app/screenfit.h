#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class QAbstractItemView;
class QRect;
class QScrollArea;
class QWidget;

/**
 * Keeps a window of fixed size usable on a screen smaller than the window.
 * Its controls move, at their places, onto a page in a frameless scroll
 * area that fills the window. Where the screen's available area holds the
 * window, the area shows the whole page and nothing changes; where it does
 * not, the window shrinks to fit, the page opens at its top left and
 * scrolls, and the control that the focus moves to (or a grid's focused
 * cell) is scrolled into view.
 */
class CScreenFit : public QObject
{
public:
    /** Call once every control of window exists, with its fixed size set. */
    explicit CScreenFit(QWidget& window);

    /** Sizes the window to the page, or to the available area when that is smaller. */
    void Fit();
    QScrollArea* Area() const { return m_pArea; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnFocusChanged(QWidget* now);
    void ShowFocusedCell(QAbstractItemView* grid);
    void ShowPageRect(const QRect& rect);

    QWidget& m_window;
    QSize m_pageSize;
    QScrollArea* m_pArea = nullptr;
    QWidget* m_pPage = nullptr;
    // The control that had the focus last: the window getting the focus back
    // gives it to that control again, which is no move of the focus.
    QPointer<QWidget> m_pLastFocus;
};
