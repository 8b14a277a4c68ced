/*
 * Parses a text of digits into 16 bits, or gives nothing.
 */
#include "transpondervalue.h"

#include "gridcolumns.h"

#include <limits>

std::optional<std::uint16_t> CheckedTransponderValue(const QString& digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    // toULongLong alone would also take blanks around the number.
    for (QChar c : digits) {
        if (!QLatin1StringView(GridColumns::kDigits).contains(c))
            return std::nullopt;
    }
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok);
    // 65535 passes, 65536 is refused.
    if (!ok || value > std::numeric_limits<std::uint16_t>::max())
        return std::nullopt;
    return std::uint16_t(value);
}
