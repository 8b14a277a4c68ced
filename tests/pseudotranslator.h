#pragma once

#include <QTranslator>

/**
 * Translates every text into a marked one 40 % longer than the English:
 * "[Öpén~]" for "Open". Placeholders (%1, %n), mnemonics (&) and file
 * patterns in parentheses stay as they are, so the program works as in any
 * language. A text without the marks on screen never went through tr().
 */
class PseudoTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }

    /** Whether a text shown is a whole pseudo-translation (placeholders filled in). */
    static bool IsMarked(const QString& text);
    static QString Pseudo(const QString& english);
};
