/*
 * Finds the first byte that breaks a document due to be read as UTF-8, and describes its place and
 * value. FindEncodingError() asks DecodedAsUtf8() whether the check applies and where the text
 * starts, then has FirstInvalidUtf8() scan from there. Line, column and message are worked out
 * only once a bad offset is known, so error stays untouched when the result is false.
 */
#include "xmlencoding.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace
{

constexpr int kDeclarationScan = 256; // the declaration sits in the first bytes

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The offset of the first byte that does not start a valid UTF-8 sequence, or -1.
qsizetype FirstInvalidUtf8(const QByteArray& bytes, qsizetype from)
{
    // Unsigned, so that bytes from 0x80 up compare as 128 to 255 and not as negative numbers.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype i = from;
    while (i < size) {
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        // Only the second byte's range depends on the lead byte. E0 80 80 fails because 0x80 lies
        // below 0xA0, while E0 A0 80 passes.
        unsigned int lowestSecond = 0x80;
        unsigned int highestSecond = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                lowestSecond = 0xA0; // overlong
            else if (lead == 0xED)
                highestSecond = 0x9F; // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                lowestSecond = 0x90; // overlong
            else if (lead == 0xF4)
                highestSecond = 0x8F; // past U+10FFFF
        } else {
            // A stray continuation byte, the overlong leads C0 and C1, or F5 and above.
            return i;
        }
        // The length is tested first, which keeps data[i + 1] inside the bytes. A sequence cut
        // short by the end is reported at its lead byte.
        if (i + length > size || data[i + 1] < lowestSecond || data[i + 1] > highestSecond)
            return i;
        for (int k = 2; k < length; ++k) {
            if (!IsContinuation(data[i + k]))
                return i;
        }
        i += length;
    }
    return -1;
}

// Whether the reader will decode the bytes as UTF-8, and where the text starts.
bool DecodedAsUtf8(const QByteArray& bytes, qsizetype& start)
{
    start = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        start = 3;
        return true;
    }
    if (bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE") ||
        (bytes.size() >= 2 && (bytes[0] == '\0' || bytes[1] == '\0')))
        return false; // UTF-16 or UTF-32, which the reader checks itself
    if (!bytes.startsWith("<?xml"))
        return true;
    const qsizetype end = bytes.indexOf("?>");
    const QString declaration = QString::fromLatin1(
        bytes.left(end < 0 ? kDeclarationScan : std::min<qsizetype>(end, kDeclarationScan)));
    static const QRegularExpression encoding(
        QStringLiteral("\\bencoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    const QRegularExpressionMatch match = encoding.match(declaration);
    if (!match.hasMatch())
        return true;
    // A document that names another encoding is not checked at all, as its bytes need not form
    // UTF-8.
    const QString name = match.captured(1);
    return name.compare(QLatin1StringView("UTF-8"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1StringView("UTF8"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool FindEncodingError(const QByteArray& bytes, EncodingError& error)
{
    qsizetype start = 0;
    if (!DecodedAsUtf8(bytes, start))
        return false;
    const qsizetype bad = FirstInvalidUtf8(bytes, start);
    if (bad < 0)
        return false;
    const qsizetype lineStart = bytes.lastIndexOf('\n', bad - 1) + 1;
    error.line = bytes.left(bad).count('\n') + 1;
    error.column = 0;
    // Continuation bytes are skipped, so a two-byte letter such as C3 A9 adds one to the column.
    // On the first line the count starts after a byte order mark.
    for (qsizetype i = std::max(lineStart, start); i < bad; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(bytes[i])))
            ++error.column;
    }
    const QString hex = QString::number(static_cast<unsigned char>(bytes[bad]), 16)
                            .toUpper()
                            .rightJustified(2, u'0');
    //: %1 is the byte in hexadecimal, as "E9". Keep <?xml ... encoding="..."?> as it stands:
    //: it is what the file must hold.
    error.problem =
        QCoreApplication::translate("XmlEncoding",
                                    "the byte 0x%1 is not UTF-8; a file in another encoding must "
                                    "name it in its <?xml ... encoding=\"...\"?> line")
            .arg(hex);
    return true;
}
