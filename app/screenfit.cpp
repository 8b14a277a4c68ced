#include "screenfit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

#include <algorithm>

namespace
{

// The page's scroll area leaves every key to the window: the arrows and the
// page keys that reach it from a grid at its last row must not scroll the page.
class CPageArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

} // namespace

CScreenFit::CScreenFit(QWidget& window)
    : QObject(&window), m_window(window), m_pageSize(window.size())
{
    QWidget* focus = window.focusWidget();
    // The controls in their tab order, which moving them loses.
    QList<QWidget*> controls;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
        if (w->parentWidget() == &window && !w->isWindow())
            controls.append(w);
    }

    m_pArea = new CPageArea(&window);
    m_pArea->setFrameShape(QFrame::NoFrame);
    m_pArea->setFocusPolicy(Qt::NoFocus);
    m_pArea->setGeometry(window.rect());
    m_pPage = new QWidget;
    m_pPage->setFixedSize(m_pageSize);
    for (QWidget* control : controls) {
        const bool hidden = control->isHidden();
        const QRect geometry = control->geometry();
        control->setParent(m_pPage);
        control->setGeometry(geometry);
        control->setVisible(!hidden);
    }
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
    m_pArea->setWidget(m_pPage);
    // Under the page, the window's own background: the window looks as before.
    m_pArea->viewport()->setAutoFillBackground(false);
    m_pPage->setAutoFillBackground(false);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    m_pLastFocus = focus;

    for (QAbstractItemView* grid :
         m_pPage->findChildren<QAbstractItemView*>(Qt::FindDirectChildrenOnly)) {
        connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, grid] {
            if (grid->hasFocus())
                ShowFocusedCell(grid);
        });
    }
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
    window.installEventFilter(this);
}

bool CScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window) {
        switch (event->type()) {
        case QEvent::Show:
            if (QWindow* handle = m_window.windowHandle())
                connect(handle, &QWindow::screenChanged, this, &CScreenFit::Fit,
                        Qt::UniqueConnection);
            Fit();
            break;
        case QEvent::Move: // the window manager has framed or moved the window
            Fit();
            break;
        case QEvent::Resize:
            m_pArea->setGeometry(m_window.rect());
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CScreenFit::Fit()
{
    const QScreen* screen = m_window.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The frame is known once the window manager has framed the window.
    const QSize frame = m_window.frameGeometry().size() - m_window.size();
    const QSize room = available.size() - frame;
    const QSize size = m_pageSize.boundedTo(room).expandedTo(QSize(1, 1));
    if (size != m_window.size())
        m_window.setFixedSize(size);

    if (!m_window.isVisible() || size == m_pageSize)
        return;
    // A window made smaller for its screen also stays on it.
    const QRect framed = m_window.frameGeometry();
    QPoint topLeft = framed.topLeft();
    topLeft.setX(std::clamp(topLeft.x(), available.left(),
                            std::max(available.left(), available.right() + 1 - framed.width())));
    topLeft.setY(std::clamp(topLeft.y(), available.top(),
                            std::max(available.top(), available.bottom() + 1 - framed.height())));
    if (topLeft != framed.topLeft())
        m_window.move(topLeft);
}

void CScreenFit::OnFocusChanged(QWidget* now)
{
    if (!now || !m_pPage->isAncestorOf(now) || now == m_pLastFocus)
        return;
    m_pLastFocus = now;
    if (now->size().isEmpty())
        return;
    if (auto* grid = qobject_cast<QAbstractItemView*>(now)) {
        ShowFocusedCell(grid);
        return;
    }
    ShowPageRect(QRect(now->mapTo(m_pPage, QPoint(0, 0)), now->size()));
}

void CScreenFit::ShowFocusedCell(QAbstractItemView* grid)
{
    // A grid can be larger than the visible part of the page: show the cell
    // the keys act on, or the grid's first corner when it has none.
    const QRect cell = grid->visualRect(grid->currentIndex()).intersected(grid->viewport()->rect());
    const QRect shown = cell.isEmpty() ? QRect(QPoint(0, 0), QSize(1, 1)) : cell;
    ShowPageRect(QRect(grid->viewport()->mapTo(m_pPage, shown.topLeft()), shown.size()));
}

void CScreenFit::ShowPageRect(const QRect& rect)
{
    // What a click reaches is on screen already; scrolling under the pointer
    // while its button is down would move the page away from the click.
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    const QPoint centre = rect.center();
    m_pArea->ensureVisible(centre.x(), centre.y(), rect.width() / 2 + 1, rect.height() / 2 + 1);
}
