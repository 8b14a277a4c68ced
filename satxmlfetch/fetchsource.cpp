#include "fetchsource.h"

#include "filereading.h"
#include "plaintext.h"
#include "satxmlcopy.h"

#include <QCoreApplication>
#include <QFile>

namespace
{

const char* const kOpenPliAddress =
    "https://raw.githubusercontent.com/OpenPLi/tuxbox-xml/master/xml/satellites.xml";
const char* const kOeAllianceAddress = "https://raw.githubusercontent.com/oe-alliance/"
                                       "oe-alliance-tuxbox-common/master/src/satellites.xml";
const QLatin1StringView kOpenPliName("OpenPLi");
const QLatin1StringView kOeAllianceName("OE-Alliance");

QString NotASourceText()
{
    return QCoreApplication::translate(
        "SatXmlFetch", "a source is OpenPLi, OE-Alliance or an address that starts with "
                       "https://");
}

QString ChoiceFile()
{
    return SatXmlCopy::Folder() + QLatin1StringView("/source");
}

} // namespace

namespace FetchSource
{

QUrl OpenPli()
{
    return QUrl(QString::fromLatin1(kOpenPliAddress));
}

QUrl OeAlliance()
{
    return QUrl(QString::fromLatin1(kOeAllianceAddress));
}

bool FromText(const QString& text, QUrl& url, QString& error)
{
    if (text.compare(QLatin1StringView("openpli"), Qt::CaseInsensitive) == 0) {
        url = OpenPli();
        return true;
    }
    if (text.compare(QLatin1StringView("oe-alliance"), Qt::CaseInsensitive) == 0) {
        url = OeAlliance();
        return true;
    }
    // An address longer than this is no one's mirror. The limit is on the
    // encoded form, the one kept, so that what is taken is read back whole.
    const QString trimmed = text.trimmed();
    const QUrl candidate(trimmed.size() > kMaxAddressLength ? QString() : trimmed,
                         QUrl::StrictMode);
    if (trimmed.size() > kMaxAddressLength ||
        candidate.adjusted(QUrl::RemoveFragment).toEncoded().size() > kMaxAddressLength) {
        //: %1 is the largest number of characters.
        error = QCoreApplication::translate(
                    "SatXmlFetch", "an address longer than %1 characters, with each character "
                                   "outside ASCII counted as its encoded bytes, is not taken")
                    .arg(kMaxAddressLength);
        return false;
    }
    if (!candidate.isValid() || candidate.scheme() != QLatin1StringView("https") ||
        candidate.host().isEmpty()) {
        error = NotASourceText();
        return false;
    }
    if (!candidate.userInfo().isEmpty()) {
        error = QCoreApplication::translate(
            "SatXmlFetch", "an address with a user name or password is not taken, as it "
                           "would have to be stored");
        return false;
    }
    // As it is kept and read back: a text QUrl holds as it stands but cannot
    // decode (a lone surrogate) comes back percent-encoded, a URL of its own.
    url = QUrl::fromEncoded(candidate.adjusted(QUrl::RemoveFragment).toEncoded(), QUrl::StrictMode);
    return true;
}

QString Name(const QUrl& url)
{
    // Whole URLs are compared, so a known address with a query added is shown as an address.
    if (url == OpenPli())
        return kOpenPliName;
    if (url == OeAlliance())
        return kOeAllianceName;
    return ShownAddress(url);
}

QString ShownAddress(const QUrl& url)
{
    return PlainText(url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
                         .toDisplayString());
}

QByteArray KeptText(const QUrl& url)
{
    return url.toEncoded() + '\n';
}

QUrl FromKept(const QByteArray& kept)
{
    QUrl url;
    QString error;
    if (FromText(QString::fromUtf8(kept).trimmed(), url, error))
        return url;
    return OpenPli();
}

QUrl Chosen()
{
    QFile file;
    if (!OpenRegularFile(file, ChoiceFile()))
        return OpenPli();
    // The longest address and its line end, and one byte more: a file cut
    // here holds a longer address, which is no address taken.
    return FromKept(file.read(kMaxAddressLength + 2));
}

bool Choose(const QUrl& url, QString& error)
{
    if (Chosen() == url)
        return true;
    const QByteArray kept = KeptText(url);
    // An address that would not read back as itself is refused here, not
    // forgotten on the next run.
    QUrl taken;
    if (!FromText(QString::fromUtf8(kept).trimmed(), taken, error) || taken != url) {
        if (error.isEmpty())
            error = NotASourceText();
        return false;
    }
    SatXmlCopy::FolderLock lock;
    if (!lock.Take(error))
        return false;
    return SatXmlCopy::WriteAtomically(ChoiceFile(), kept, error);
}

} // namespace FetchSource
