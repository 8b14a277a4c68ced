#include "plaintext.h"

#include <QList>

namespace
{

bool IsDirectionMark(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString PlainText(QStringView text)
{
    QString shown;
    shown.reserve(std::min(text.size(), kMaxShownCharacters + 3));
    qsizetype characters = 0;
    for (const uint c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Other_Surrogate || category == QChar::Other_NotAssigned ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
            IsDirectionMark(c))
            continue;
        if (characters == kMaxShownCharacters) {
            shown += QLatin1StringView("...");
            break;
        }
        const char32_t one = c;
        shown += QString::fromUcs4(&one, 1);
        ++characters;
    }
    return shown;
}
