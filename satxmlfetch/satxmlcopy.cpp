/*
 * Keeps a downloaded file and a JSON record about it side by side for each source address, under
 * names made from the address's hash. Read, Store and UpdateRecord take the folder's lock for
 * their whole work; ReadRecord and WriteRecord rely on the caller holding it. The record's SHA-256
 * ties the two files together: Read calls a copy present just when its bytes hash to it. A wait
 * read back from a record passes through BoundedWait, and the remaining functions draw dates and
 * the created-on line from headers and file text.
 */
#include "satxmlcopy.h"

#include "filereading.h"
#include "filesaving.h"
#include "plaintext.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStandardPaths>

namespace
{

// Another process holds the lock only while it writes a few hundred KB.
constexpr int kLockWaitMs = 10000;
// The "created on" line sits in the comment at the top of the published files.
constexpr qsizetype kHeaderBytes = 4096;
// A record is a few hundred bytes; anything much larger is not ours.
constexpr qint64 kMaxRecordBytes = 64 * 1024;

// Addresses that encode differently, if only in their query, get separate copies. The name is 64
// hex digits, whatever the length or characters of the address.
QString HashName(const QUrl& url)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256).toHex());
}

QString IsoTime(const QDateTime& time)
{
    return time.isValid() ? time.toUTC().toString(Qt::ISODate) : QString();
}

// An absent or empty value gives an invalid time, which is how IsoTime's empty string for an unset
// time comes back.
QDateTime FromIso(const QJsonValue& value)
{
    const QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODate);
    if (!time.isValid())
        return {};
    // Whole seconds, as IsoTime writes them: a record reads back as it was read.
    return QDateTime::fromSecsSinceEpoch(time.toSecsSinceEpoch(), Qt::UTC);
}

// FromJson reads the same keys: one renamed here alone would come back as an empty text, an
// invalid time or 0.
QJsonObject ToJson(const CopyRecord& record)
{
    return QJsonObject{
        {QStringLiteral("address"), record.address},
        {QStringLiteral("etag"), QString::fromLatin1(record.etag)},
        {QStringLiteral("lastModified"), QString::fromLatin1(record.lastModified)},
        {QStringLiteral("sha256"), QString::fromLatin1(record.sha256)},
        {QStringLiteral("fetched"), IsoTime(record.fetched)},
        {QStringLiteral("checked"), IsoTime(record.checked)},
        {QStringLiteral("createdOn"), record.createdOn},
        {QStringLiteral("satellites"), record.satellites},
        {QStringLiteral("transponders"), record.transponders},
        {QStringLiteral("retryAfter"), IsoTime(record.retryAfter)},
    };
}

CopyRecord FromJson(const QJsonObject& json)
{
    CopyRecord record;
    record.address = json.value(QLatin1StringView("address")).toString();
    record.etag = json.value(QLatin1StringView("etag")).toString().toLatin1();
    record.lastModified = json.value(QLatin1StringView("lastModified")).toString().toLatin1();
    record.sha256 = json.value(QLatin1StringView("sha256")).toString().toLatin1();
    record.fetched = FromIso(json.value(QLatin1StringView("fetched")));
    record.checked = FromIso(json.value(QLatin1StringView("checked")));
    record.createdOn = PlainText(json.value(QLatin1StringView("createdOn")).toString());
    record.satellites = json.value(QLatin1StringView("satellites")).toInt();
    record.transponders = json.value(QLatin1StringView("transponders")).toInt();
    record.retryAfter = FromIso(json.value(QLatin1StringView("retryAfter")));
    return record;
}

// With bounded, whether the wait kept lay past its bound.
CopyRecord ReadRecord(const QUrl& url, bool* bounded = nullptr)
{
    // A missing, oversized or unparsable record comes out as an empty one, as for a source never
    // fetched.
    QFile file;
    if (!OpenRegularFile(file, SatXmlCopy::RecordPath(url)) || file.size() > kMaxRecordBytes)
        return {};
    CopyRecord record = FromJson(QJsonDocument::fromJson(file.readAll()).object());
    const QDateTime wait =
        SatXmlCopy::BoundedWait(record.retryAfter, QDateTime::currentDateTimeUtc());
    if (bounded)
        *bounded = wait.isValid() && wait != record.retryAfter;
    record.retryAfter = wait;
    return record;
}

bool WriteRecord(const QUrl& url, const CopyRecord& record, QString& error)
{
    return SatXmlCopy::WriteAtomically(SatXmlCopy::RecordPath(url), SatXmlCopy::RecordJson(record),
                                       error);
}

QDate DateInLine(const QString& line)
{
    // "File created on 2026-08-22T08:35:39"
    static const QRegularExpression iso(QStringLiteral("(\\d{4})-(\\d{2})-(\\d{2})"));
    // "File created on Monday, 22nd of June 2026 15:49:27 [UTC]"
    static const QRegularExpression words(
        QStringLiteral("(\\d{1,2})(?:st|nd|rd|th)?\\s+(?:of\\s+)?([A-Za-z]+)\\s+(\\d{4})"));
    // The ISO form is tried first and decides alone: a match such as 2026-13-01 gives an invalid
    // date without the worded form being tried.
    QRegularExpressionMatch match = iso.match(line);
    if (match.hasMatch())
        return QDate(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    match = words.match(line);
    if (match.hasMatch()) {
        // The C locale's month names are English whatever the user's language, and whole names are
        // compared: June fits, Jun gives no date.
        const QLocale c = QLocale::c();
        for (int month = 1; month <= 12; ++month) {
            if (match.captured(2).compare(c.monthName(month), Qt::CaseInsensitive) == 0)
                return QDate(match.captured(3).toInt(), month, match.captured(1).toInt());
        }
    }
    return {};
}

} // namespace

namespace SatXmlCopy
{

QString Folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QLatin1StringView("/talvex/satellites-xml");
}

QString CopyPath(const QUrl& url)
{
    return Folder() + QLatin1Char('/') + HashName(url) + QLatin1StringView(".xml");
}

QString RecordPath(const QUrl& url)
{
    return Folder() + QLatin1Char('/') + HashName(url) + QLatin1StringView(".json");
}

FolderLock::FolderLock() : m_lock(Folder() + QLatin1StringView("/.lock")) {}

bool FolderLock::Take(QString& error)
{
    // The lock file lies in this folder, so the folder has to exist before tryLock can create it.
    if (!QDir().mkpath(Folder())) {
        //: %1 is a folder.
        error = QCoreApplication::translate("SatXmlFetch", "the folder %1 could not be made")
                    .arg(Folder());
        return false;
    }
    if (m_lock.tryLock(kLockWaitMs))
        return true;
    //: %1 is a folder.
    error = QCoreApplication::translate("SatXmlFetch",
                                        "the folder %1 is held by another Talvex for too long")
                .arg(Folder());
    return false;
}

CopyState Read(const QUrl& url, QByteArray* bytes)
{
    CopyState state;
    FolderLock lock;
    QString error;
    // Without a record there is nothing to read, and returning here keeps Take from making the
    // folder. A lock that cannot be had also reads as no copy; its error is dropped.
    if (!QFile::exists(RecordPath(url)) || !lock.Take(error))
        return state;
    bool bounded = false;
    state.record = ReadRecord(url, &bounded);
    // Kept as it is read: a bound taken anew at every read would never end.
    if (bounded)
        (void)WriteRecord(url, state.record, error);
    QFile file;
    // A record without a hash can come from UpdateRecord on a source with no copy, to keep a wait:
    // the record is returned, the copy counts as absent.
    if (state.record.sha256.isEmpty() || !OpenRegularFile(file, CopyPath(url)))
        return state;
    const QByteArray copy = file.readAll();
    state.present = file.error() == QFileDevice::NoError && Sha256Hex(copy) == state.record.sha256;
    if (state.present && bytes)
        *bytes = copy;
    return state;
}

bool Store(const QUrl& url, const QByteArray& bytes, const CopyRecord& record, QString& error)
{
    FolderLock lock;
    // The lock covers both writes, so no Read can run between them. The record goes last because
    // it vouches for bytes already written.
    return lock.Take(error) && SatXmlCopy::WriteAtomically(CopyPath(url), bytes, error) &&
           WriteRecord(url, record, error);
}

// Reads, changes and writes under one lock, so that two processes do not overwrite each other's
// changes. The function passed in must not call Read, Store or UpdateRecord: each takes the lock
// anew and would wait kLockWaitMs for this one, then fail.
bool UpdateRecord(const QUrl& url, const std::function<void(CopyRecord&)>& change, QString& error)
{
    FolderLock lock;
    if (!lock.Take(error))
        return false;
    CopyRecord record = ReadRecord(url);
    change(record);
    return WriteRecord(url, record, error);
}

bool WriteAtomically(const QString& path, const QByteArray& bytes, QString& error)
{
    return SaveBytes(path, bytes, error);
}

QByteArray RecordJson(const CopyRecord& record)
{
    return QJsonDocument(ToJson(record)).toJson(QJsonDocument::Indented);
}

CopyRecord RecordFromJson(const QByteArray& json, const QDateTime& now)
{
    CopyRecord record = FromJson(QJsonDocument::fromJson(json).object());
    record.retryAfter = BoundedWait(record.retryAfter, now);
    return record;
}

QDateTime BoundedWait(const QDateTime& kept, const QDateTime& now)
{
    if (!kept.isValid() || kept <= now)
        return {};
    // Whole seconds, as the record keeps them.
    const QDateTime bound =
        QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch() + kMaxWaitSeconds, Qt::UTC);
    // With now at noon on the 1st, a wait kept until noon on the 3rd becomes noon on the 2nd, and
    // one until 18:00 on the 1st stays.
    return kept > bound ? bound : kept;
}

QDateTime HttpDate(const QByteArray& text)
{
    // Qt reads a date header as it comes (RFC 1123, RFC 850 and asctime forms).
    QNetworkRequest request;
    request.setRawHeader("Last-Modified", text.trimmed());
    return request.header(QNetworkRequest::LastModifiedHeader).toDateTime().toUTC();
}

QByteArray Sha256Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QString CreatedOnLine(const QByteArray& bytes)
{
    const QString head = QString::fromUtf8(bytes.left(kHeaderBytes));
    // Text from the root element on is left out, so a satellite's name holding these words cannot
    // be taken for the header line. Without a root in the first kHeaderBytes, all of them are
    // searched.
    const qsizetype root = head.indexOf(QLatin1StringView("<satellites"));
    const QString before = root < 0 ? head : head.left(root);
    static const QRegularExpression line(QStringLiteral("^[^\\n]*created on[^\\n]*$"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(before);
    return match.hasMatch() ? PlainText(match.captured(0).trimmed()) : QString();
}

QDate DataDate(const CopyRecord& record, const QDate& today)
{
    QDate date = DateInLine(record.createdOn);
    // Last-Modified steps in just when the line gives no valid date. A created-on date after today
    // is not replaced by it: the result is then invalid.
    if (!date.isValid() && !record.lastModified.isEmpty())
        date = HttpDate(record.lastModified).date();
    return date.isValid() && date <= today ? date : QDate();
}

} // namespace SatXmlCopy
