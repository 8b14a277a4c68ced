#pragma once

#include <QString>

/** The most of a server's text that reaches the screen or the terminal. */
constexpr qsizetype kMaxShownCharacters = 200;

/**
 * A text that came from a server, fit to show: control and direction
 * characters removed (they could hide or reorder what is shown), cut at
 * kMaxShownCharacters with "...".
 */
QString PlainText(QStringView text);
