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
// An address longer than this is no one's mirror.
constexpr qsizetype kMaxAddressLength = 2048;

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
    const QUrl candidate(text.trimmed(), QUrl::StrictMode);
    if (!candidate.isValid() || candidate.scheme() != QLatin1StringView("https") ||
        candidate.host().isEmpty() || text.size() > kMaxAddressLength) {
        error = QCoreApplication::translate(
            "SatXmlFetch", "a source is OpenPLi, OE-Alliance or an address that starts with "
                           "https://");
        return false;
    }
    if (!candidate.userInfo().isEmpty()) {
        error = QCoreApplication::translate(
            "SatXmlFetch", "an address with a user name or password is not taken, as it "
                           "would have to be stored");
        return false;
    }
    url = candidate.adjusted(QUrl::RemoveFragment);
    return true;
}

QString Name(const QUrl& url)
{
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

QUrl Chosen()
{
    QFile file;
    QUrl url;
    QString error;
    if (OpenRegularFile(file, ChoiceFile()) &&
        FromText(QString::fromUtf8(file.read(kMaxAddressLength + 1)).trimmed(), url, error))
        return url;
    return OpenPli();
}

bool Choose(const QUrl& url, QString& error)
{
    if (Chosen() == url)
        return true;
    SatXmlCopy::FolderLock lock;
    if (!lock.Take(error))
        return false;
    return SatXmlCopy::WriteAtomically(ChoiceFile(), url.toEncoded() + '\n', error);
}

} // namespace FetchSource
