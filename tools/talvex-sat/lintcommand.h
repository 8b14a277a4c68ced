#pragma once

#include <QStringList>

/** talvex-sat lint FILE: exit 0 with no findings, 1 with some, 2 on trouble. */
int Lint(const QStringList& arguments);
