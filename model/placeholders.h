#pragma once

#include <QString>
#include <QStringList>

/**
 * Fills the placeholders of text (%1 to %99) in one pass, the lowest with
 * values[0], the next with values[1], as QString::arg(a, b, c) does for a
 * number of values known only at run time. Chained arg() calls would read a
 * "%1" inside a value (a satellite or site named "Block %1") as a
 * placeholder of the next call.
 */
QString FillPlaceholders(const QString& text, const QStringList& values);
