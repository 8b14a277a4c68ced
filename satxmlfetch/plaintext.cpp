/*
 * Filters a text code point by code point and cuts it at a fixed length.
 */
#include "plaintext.h"

#include <QList>

QString PlainText(QStringView text)
{
    QString shown;
    shown.reserve(std::min(text.size(), kMaxShownCharacters + 3));
    qsizetype characters = 0;
    // toUcs4() makes a lone surrogate U+FFFD; the direction marks and
    // overrides are all format characters.
    for (const uint c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Other_NotAssigned || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            continue;
        // Tested only when another visible character is due: 200 of them pass whole, the 201st
        // becomes the dots, and removed characters do not count towards the limit.
        if (characters == kMaxShownCharacters) {
            shown += QLatin1StringView("...");
            break;
        }
        shown += QChar::fromUcs4(c);
        ++characters;
    }
    return shown;
}
