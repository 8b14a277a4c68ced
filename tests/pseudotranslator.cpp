/*
 * Turns English interface text into an accented, padded and bracketed form that tests can
 * recognise. translate passes source text that is not empty to Pseudo, and IsMarked looks for the
 * marks Pseudo adds.
 */
#include "pseudotranslator.h"

#include <cmath>

namespace
{
const QChar kOpen(u'[');
const QChar kClose(u']');
const QChar kPad(u'~');

QChar Accented(QChar c)
{
    // The two strings pair up by position, so they must stay equally long.
    static const QString plain = QStringLiteral("aeiouyAEIOUYcnsz");
    static const QString accented = QStringLiteral("áéíóúýÁÉÍÓÚÝçñšž");
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? c : accented.at(at);
}
} // namespace

QString PseudoTranslator::translate(const char*, const char* sourceText, const char*, int) const
{
    if (!sourceText || !*sourceText)
        return {};
    return Pseudo(QString::fromUtf8(sourceText));
}

QString PseudoTranslator::Pseudo(const QString& english)
{
    // Parts that must reach the program unchanged: "%1", "%n", a mnemonic's
    // letter after '&', and a file dialog's "(*.SAT)" at the end.
    QString body = english;
    QString pattern;
    const qsizetype filter = body.indexOf(QStringLiteral("(*"));
    if (filter >= 0) {
        pattern = body.mid(filter);
        body.truncate(filter);
    }
    QString marked;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        // Without this, "%n" would become "%ñ" and no longer be filled in.
        const bool kept = i > 0 && (body.at(i - 1) == u'%' || body.at(i - 1) == u'&');
        marked += kept ? c : Accented(c);
    }
    // Twelve characters want 17, so 3 pads join the 2 brackets; "Open" wants 6 but still gets one
    // pad.
    const auto wanted = qsizetype(std::ceil(english.size() * 1.4));
    const qsizetype pad = std::max<qsizetype>(1, wanted - english.size() - 2);
    return kOpen + marked + QString(pad, kPad) + kClose + pattern;
}

bool PseudoTranslator::IsMarked(const QString& text)
{
    // A file pattern may follow the closing mark, so "~]" inside the text also counts.
    return text.startsWith(kOpen) &&
           (text.endsWith(kClose) || text.contains(QString(kPad) + kClose));
}
