#pragma once

#include "skypicture.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

/** The sky picture in a window; a text in its place while there is no site. */
class CSkyView : public QWidget
{
    Q_OBJECT

public:
    explicit CSkyView(QWidget* parent = nullptr);

    /** What to draw: the site's latitude and the dots, or no site. */
    void SetSky(std::optional<double> latitude, std::vector<SkyDot> dots);
    const std::vector<SkyDot>& Dots() const { return m_dots; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<double> m_latitude;
    // The sky, its grid and the arc change only with the site and the size.
    QPixmap m_background;
    std::optional<double> m_backgroundLatitude;
    std::vector<SkyDot> m_dots;
};
