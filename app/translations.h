#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

/**
 * The window's texts in the desktop's language. English is the language the
 * texts are written in, so it needs no translation; any language without a
 * translation of its own falls back to it.
 */
namespace Translations
{

/** The languages the folder has translations for, such as "de" or "pt_BR". */
QStringList Available(const QString& folder);

/**
 * The first of the wanted languages (BCP 47 names, most wanted first) that is
 * English or has a translation; an empty string for English.
 */
QString Choose(const QStringList& wanted, const QStringList& available);

/** Where the translations are: beside the program, or where it is installed. */
QString Folder();

/**
 * Installs the program's translation into `language` from `folder`, and Qt's
 * own for the file dialogs and standard buttons. False when the program's
 * translation could not be loaded; nothing is installed then.
 */
bool Install(QCoreApplication& app, const QString& language, const QString& folder);

/** Installs the translation for the desktop's languages, if there is one. */
void InstallForDesktop(QCoreApplication& app);

} // namespace Translations
