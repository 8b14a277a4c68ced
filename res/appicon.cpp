/*
 * Paints the icon from shapes on a 32-unit square scaled to the asked size, so one set of
 * coordinates serves every size CreateAppIcon collects.
 */
#include "appicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QPixmap DrawAppIcon(int size)
{
    return QPixmap::fromImage(DrawAppIconImage(size));
}

QImage DrawAppIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, and the rounded tile leaves the corners
    // uncovered.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on, coordinates and pen widths scale together: at size 48 a unit is 1.5 pixels.
    painter.scale(size / 32.0, size / 32.0);

    // A rounded blue tile, the dish on a stand, and a signal arc.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(75, 149, 229));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);

    painter.setBrush(Qt::white);
    QPainterPath dish;
    dish.moveTo(5, 9);
    dish.quadTo(8, 24, 23, 25);
    dish.closeSubpath();
    painter.drawPath(dish);

    QPen stand(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(stand);
    painter.drawLine(QPointF(12, 20), QPointF(10, 29));
    painter.drawLine(QPointF(7, 29), QPointF(15, 29));
    painter.drawLine(QPointF(11, 17), QPointF(19, 11));

    painter.setBrush(QColor(255, 214, 64));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(19.5, 10.5), 2.2, 2.2);

    QPen wave(QColor(255, 214, 64), 1.8, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(wave);
    painter.setBrush(Qt::NoBrush);
    // Angles count in sixteenths of a degree, anticlockwise from three o'clock: this is the upper
    // right quarter.
    painter.drawArc(QRectF(19, 2, 10, 10), 0 * 16, 90 * 16);
    painter.drawArc(QRectF(21, 4, 6, 6), 0 * 16, 90 * 16);
    // Finishes painting before the image is handed out.
    painter.end();
    return image;
}

QIcon CreateAppIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 256})
        icon.addPixmap(DrawAppIcon(size));
    return icon;
}
