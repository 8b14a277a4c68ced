/*
 * Reads the number at the start of a text in one pass; without a digit there the result is 0, and
 * what follows the digits is ignored, so "9750 MHz" gives 9750.
 */
#include "decimalvalue.h"

#include <cstdint>
#include <limits>

int DecimalValue(const QString& text)
{
    // Mirrors atoi over strtol on an LP64 system: overflow saturates the
    // long, and the int keeps its low 32 bits.
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::uint64_t magnitude = 0;
    bool overflow = false;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        const unsigned digit = unsigned(text[i].unicode() - u'0');
        if (!overflow) {
            magnitude = magnitude * 10 + digit;
            if (magnitude > std::uint64_t(kMax) + (negative ? 1 : 0))
                overflow = true;
        }
    }
    std::int64_t value;
    if (overflow)
        value = negative ? std::numeric_limits<std::int64_t>::min() : kMax;
    else
        value = negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
    // Only the low 32 bits survive: 4294967297, which is 2^32 + 1, comes back as 1.
    return int(std::uint32_t(std::uint64_t(value)));
}
