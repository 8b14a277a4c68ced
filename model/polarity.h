#pragma once

#include <QString>
#include <QStringView>

/**
 * The polarity byte of a transponder record and its text. The file may hold
 * any byte; the grid, the sheet, the check and the text forms show H for the
 * letter H only and V for every other byte, and a cell's text gives 'H' for
 * "H" only, 'V' for any other.
 */

inline constexpr char kHorizontalByte = 'H';
inline constexpr char kVerticalByte = 'V';

/** Whether the byte is one of the two letters; another is kept as it is and shown as V. */
inline bool IsPlainPolarity(char polarity)
{
    return polarity == kHorizontalByte || polarity == kVerticalByte;
}

/** The letter the byte shows as. */
inline char PolarityLetter(char polarity)
{
    return polarity == kHorizontalByte ? kHorizontalByte : kVerticalByte;
}

/** The row of the byte's text in the polarity option table: 0 for H, 1 for V. */
inline int PolarityOption(char polarity)
{
    return polarity == kHorizontalByte ? 0 : 1;
}

/** The byte's text, "H" or "V". */
const QString& PolarityText(char polarity);

/** The byte a Pol cell's text gives. */
inline char PolarityFromText(QStringView text)
{
    return text == u"H" ? kHorizontalByte : kVerticalByte;
}
