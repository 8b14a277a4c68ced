/*
 * Fills placeholders by rank, not by number: a first scan collects the distinct numbers and sorts
 * them, then a second copies the text, replacing each placeholder with the value at its number's
 * place in that order.
 */
#include "placeholders.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr int kMaxPlaceholder = 99;

// The placeholder at text[at] ("%7", "%12"), or 0; length receives its length.
int PlaceholderAt(const QString& text, qsizetype at, qsizetype& length)
{
    if (text[at] != QLatin1Char('%') || at + 1 >= text.size())
        return 0;
    int number = 0;
    qsizetype end = at + 1;
    // Takes two digits at most, so "%123" is placeholder 12 followed by a plain "3".
    while (end < text.size() && end - at <= 2 && text[end].isDigit()) {
        number = number * 10 + text[end].digitValue();
        ++end;
    }
    if (number < 1 || number > kMaxPlaceholder)
        return 0;
    length = end - at;
    return number;
}

} // namespace

QString FillPlaceholders(const QString& text, const QStringList& values)
{
    std::vector<int> numbers;
    for (qsizetype i = 0, length = 0; i < text.size(); ++i) {
        if (const int number = PlaceholderAt(text, i, length))
            numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    QString filled;
    filled.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        qsizetype length = 0;
        const int number = PlaceholderAt(text, i, length);
        const auto rank =
            std::size_t(std::lower_bound(numbers.begin(), numbers.end(), number) - numbers.begin());
        // With "%2 %5" and one value, %2 has rank 0 and is filled, while %5 has rank 1 and stays
        // as written.
        if (number > 0 && rank < std::size_t(values.size())) {
            filled += values[qsizetype(rank)];
            i += length;
        } else {
            filled += text[i++];
        }
    }
    return filled;
}
