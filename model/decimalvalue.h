#pragma once

#include <QString>

/**
 * Decimal value of a text as C's atoi reads it: blanks, sign, leading digits.
 * Save reads number cells this way, so every reader of a cell agrees with it.
 */
int DecimalValue(const QString& text);
