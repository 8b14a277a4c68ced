#pragma once

#include <QString>
#include <QUrl>

/**
 * Where a current satellites.xml comes from: one of the receivers' projects
 * that publish it, or any https:// address (a company's own mirror). The
 * choice is remembered in the data folder, for the window and talvex-sat.
 */
namespace FetchSource
{

/** OpenPLi's file, made every day from a transponder web site: the default. */
QUrl OpenPli();
/** OE-Alliance's file, kept by hand. */
QUrl OeAlliance();

/**
 * The source a text names: "openpli", "oe-alliance" or an https:// address.
 * False with error for anything else: another scheme, no host, or a user
 * name or password in the address (they would have to be stored).
 */
bool FromText(const QString& text, QUrl& url, QString& error);

/** "OpenPLi", "OE-Alliance", or the address as it may be shown. */
QString Name(const QUrl& url);
/** The address without user, password, query or fragment, fit to show. */
QString ShownAddress(const QUrl& url);

/** The source last chosen, OpenPLi when none was. */
QUrl Chosen();
/** Remembers the source; false with error when it could not be written. */
bool Choose(const QUrl& url, QString& error);

} // namespace FetchSource
