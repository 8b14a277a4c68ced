/*
 * Finds the translation files the program has, picks the one that suits the desktop's languages
 * and installs it. InstallForDesktop ties the steps together: Folder says where to look, Available
 * lists the languages there, Choose matches them to the wanted ones, and Install loads the result.
 * An empty language means that the texts stay as written in the source.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace
{
const QString kPrefix = QStringLiteral("talvex_");
const QString kSuffix = QStringLiteral(".qm");
} // namespace

namespace Translations
{

QStringList Available(const QString& folder)
{
    QStringList languages;
    const QStringList files =
        QDir(folder).entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Name);
    // Cuts the language out of the file name: "talvex_pt_BR.qm" without its 7 leading and 3
    // trailing characters is "pt_BR".
    for (const QString& file : files)
        languages << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
    return languages;
}

// The order of wanted decides. English ends the search even when a later language is available:
// with "fr", "en", "de" wanted and only "de" available, the result is empty.
QString Choose(const QStringList& wanted, const QStringList& available)
{
    for (const QString& name : wanted) {
        const QLocale locale(name);
        // A C or POSIX locale, and English in any country, are the texts as written.
        if (locale.language() == QLocale::C || locale.language() == QLocale::English)
            return {};
        // Desktop names use a hyphen, file names an underscore: "de-AT" is looked up as "de_AT",
        // then as plain "de".
        QString full = name;
        full.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (available.contains(full))
            return full;
        const QString base = full.section(QLatin1Char('_'), 0, 0);
        if (available.contains(base))
            return base;
    }
    return {};
}

QString Folder()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString beside = programFolder + QStringLiteral("/translations");
    if (QDir(beside).exists())
        return beside;
    // Returned without a check that it exists; a missing folder simply lists no languages, so
    // nothing is installed.
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/talvex/translations"));
}

bool Install(QCoreApplication& app, const QString& language, const QString& folder)
{
    auto* own = new QTranslator(&app);
    if (!own->load(kPrefix + language, folder)) {
        delete own;
        return false;
    }
    // Qt's own catalogue; without it the program still speaks the language.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qt_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Qt asks the translator installed last first, so the program's own texts take precedence over
    // Qt's catalogue.
    QCoreApplication::installTranslator(own);
    return true;
}

void InstallForDesktop(QCoreApplication& app)
{
    // As with gettext, a C locale for messages overrides LANGUAGE: the texts stay as written.
    const QLocale desktop = QLocale::system();
    if (desktop.language() == QLocale::C)
        return;
    const QString folder = Folder();
    const QString language = Choose(desktop.uiLanguages(), Available(folder));
    if (!language.isEmpty())
        Install(app, language, folder);
}

} // namespace Translations
