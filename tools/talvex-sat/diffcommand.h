#pragma once

#include <QStringList>

/** talvex-sat diff A B: exit 0 for the same lists, 1 when they differ, 2 on trouble. */
int Diff(const QStringList& arguments);
