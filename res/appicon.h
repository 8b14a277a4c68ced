#pragma once

#include <QIcon>

#include <QImage>

/** The application icon: a satellite dish, drawn at 16, 32, 48 and 256 pixels. */
QIcon CreateAppIcon();
QPixmap DrawAppIcon(int size);
/** The same drawing as an image, which needs no window system. */
QImage DrawAppIconImage(int size);
