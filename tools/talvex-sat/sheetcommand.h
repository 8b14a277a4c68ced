#pragma once

#include <QStringList>

/** talvex-sat sheet FILE -o OUT.pdf|OUT.csv [--site LAT,LON] [--transponders]. */
int Sheet(const QStringList& arguments);
