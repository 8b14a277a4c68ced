#pragma once

#include <QStringList>

/** talvex-sat import: a list's transponders brought up to date from a satellites.xml. */
int Import(const QStringList& arguments);
/** talvex-sat export: a list written as a satellites.xml. */
int Export(const QStringList& arguments);
