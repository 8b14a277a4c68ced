/*
 * SetSky stores the latitude and dots and asks for a repaint; paintEvent then lays the dots over a
 * cached background pixmap, so new dots alone do not redraw the sky.
 */
#include "skyview.h"

#include <QPainter>

namespace
{
constexpr int kPreferredWidth = 640;
constexpr int kPreferredHeight = 300;
} // namespace

CSkyView::CSkyView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(kPreferredWidth / 2, kPreferredHeight / 2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CSkyView::SetSky(std::optional<double> latitude, std::vector<SkyDot> dots)
{
    m_latitude = latitude;
    m_dots = std::move(dots);
    update();
}

QSize CSkyView::sizeHint() const
{
    return {kPreferredWidth, kPreferredHeight};
}

void CSkyView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (!m_latitude) {
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("No job site yet: right-click the list window's background and "
                            "choose Job Site... to see the sky from it."));
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // Sizes are compared in logical units: at ratio 2 a 640x300 widget gets a 1280x600 pixmap,
    // whose device-independent size is again 640x300, so the cache holds until the size or
    // latitude changes.
    if (m_background.isNull() || m_background.deviceIndependentSize() != QSizeF(size()) ||
        m_backgroundLatitude != m_latitude) {
        m_background = QPixmap(size() * ratio);
        m_background.setDevicePixelRatio(ratio);
        m_background.fill(palette().color(QPalette::Base));
        QPainter background(&m_background);
        // A painter on a pixmap does not take up the widget's font by itself.
        background.setFont(font());
        SkyPicture::PaintBackground(background, QRectF(rect()), *m_latitude);
        m_backgroundLatitude = m_latitude;
    }
    painter.drawPixmap(0, 0, m_background);
    SkyPicture::PaintDots(painter, QRectF(rect()), *m_latitude, m_dots);
}
