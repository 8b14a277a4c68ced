/*
 * Converts names to and from the fixed-width Latin-1 field, cutting at its width or first NUL.
 */
#include "satellitename.h"

#include <algorithm>
#include <cstring>

bool NameFitsLatin1(QStringView name)
{
    return std::all_of(name.begin(), name.end(), IsNameCharacter);
}

QByteArray NameBytes(const QString& name)
{
    return name.toLatin1().left(kNameBytes);
}

QString NameFromBytes(const char* bytes)
{
    // A name of full width has no NUL to stop at.
    return QString::fromLatin1(bytes, qsizetype(strnlen(bytes, kNameBytes)));
}

QString NameUpToZero(const QString& name)
{
    const qsizetype zero = name.indexOf(QChar(0));
    return zero < 0 ? name : name.left(zero);
}
