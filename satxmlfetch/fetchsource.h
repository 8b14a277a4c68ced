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
 * The longest address taken, in characters of the form it is sent and kept
 * in: a character outside ASCII counts as its percent-encoded bytes ("ä" is
 * "%C3%A4", six).
 */
constexpr qsizetype kMaxAddressLength = 2048;

/**
 * The source a text names: "openpli", "oe-alliance" or an https:// address.
 * False with error for anything else: another scheme, no host, a user name
 * or password in the address (they would have to be stored), or an address
 * longer than kMaxAddressLength.
 */
bool FromText(const QString& text, QUrl& url, QString& error);

/** The source as it is kept in the data folder: its encoded address on a line. */
QByteArray KeptText(const QUrl& url);
/** The source a kept text names, as FromText takes it; OpenPLi when it names none. */
QUrl FromKept(const QByteArray& kept);

/** "OpenPLi", "OE-Alliance", or the address as it may be shown. */
QString Name(const QUrl& url);
/** The address without user, password, query or fragment, fit to show. */
QString ShownAddress(const QUrl& url);

/** The source last chosen, OpenPLi when none was. */
QUrl Chosen();
/** Remembers the source; false with error when it could not be written or is not taken. */
bool Choose(const QUrl& url, QString& error);

} // namespace FetchSource
