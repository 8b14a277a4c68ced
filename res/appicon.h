#pragma once

#include <QIcon>

/** The application icon: a satellite dish, drawn at 16, 32, 48 and 256 pixels. */
QIcon CreateAppIcon();
QPixmap DrawAppIcon(int size);
