#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

/**
 * A satellite's name as the file keeps it: 32 bytes of Latin-1, one byte a
 * character, ended by the first NUL when shorter.
 */

inline constexpr int kNameBytes = 32;

/** Whether a character has a byte of its own in the name. */
inline bool IsNameCharacter(QChar c)
{
    return c.unicode() <= 0xFF;
}

/** Whether every character of a name has a byte of its own. */
bool NameFitsLatin1(QStringView name);

/** The bytes Save writes for a name: its Latin-1 form, the first 32 of it. */
QByteArray NameBytes(const QString& name);

/** A name as far as its first NUL, which ends it in the file too. */
QString NameUpToZero(const QString& name);

/** The name that the 32 name bytes of a file hold. */
QString NameFromBytes(const char* bytes);
