/*
 * Downloads a satellites.xml over https, judges it and keeps it as the source's copy, one download
 * at a time. Start reads the kept copy on a worker thread, Ask answers early or builds the
 * request, and Send issues it, again for each redirect followed. Replies and timeouts end in
 * OnReplyFinished, which answers from the status or hands the body to JudgeBody on the worker.
 * m_then carries control back to the object's thread, and a download's result leaves through End,
 * which emits Finished. Cancel works through a flag shared with JudgeBody and through m_running,
 * which mutes late results.
 */
#include "satxmlfetcher.h"

#include "fetchsource.h"
#include "plaintext.h"
#include "receivable.h"
#include "satellitesxml.h"

#include <QCoreApplication>
#include <QNetworkCookieJar>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtConcurrent/QtConcurrentRun>

namespace
{

constexpr int kMsPerSecond = 1000;
// Taken when Retry-After is absent or is neither a number nor a date.
constexpr qint64 kDefaultWaitSeconds = 30 * 60;
// An ETag or Last-Modified beyond this is no validator worth keeping.
constexpr qsizetype kMaxValidatorBytes = 256;
constexpr int kHttpOk = 200;
const QList<int> kRedirects{301, 302, 303, 307, 308};
constexpr int kHttpNotModified = 304;
constexpr int kHttpTooManyRequests = 429;
constexpr int kHttpServiceUnavailable = 503;
constexpr int kBytesPerMegabyte = 1024 * 1024;

// The singular has a message of its own, so English reads right with no translator loaded.
QString Seconds(int seconds)
{
    return seconds == 1
               ? QCoreApplication::translate("SatXmlFetch", "1 second")
               : QCoreApplication::translate("SatXmlFetch", "%n seconds", nullptr, seconds);
}

/** Qt's system proxy: the environment's https_proxy and no_proxy, and the desktop's settings. */
class SystemProxies : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        return systemProxyForQuery(query);
    }
};

/** A file download needs no cookies, and none is kept from one download to the next. */
class NoCookies : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

// The value is kept in the record and later sent back as a request header, so one that is overlong
// or holds a control character is dropped whole rather than cut: a shortened validator would no
// longer be the server's.
QByteArray Validator(const QNetworkReply& reply, const QByteArray& header)
{
    const QByteArray value = reply.rawHeader(header);
    if (value.size() > kMaxValidatorBytes)
        return {};
    for (const char c : value) {
        // Without the cast, a signed char would make a byte such as 0xE9 negative, -23, and it
        // would be refused as a control character.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return {};
    }
    return value;
}

// A Retry-After of 120 gives now plus two minutes, 172800 is held to 86400, and a date already
// past counts as 0 seconds, a wait that is over at once.
QDateTime WaitUntil(const QByteArray& retryAfter, const QDateTime& now)
{
    qint64 seconds = kDefaultWaitSeconds;
    bool number = false;
    const qint64 given = retryAfter.trimmed().toLongLong(&number);
    if (number) {
        seconds = given;
    } else {
        const QDateTime at = SatXmlCopy::HttpDate(retryAfter);
        if (at.isValid())
            seconds = now.secsTo(at);
    }
    // Whole seconds, as the record keeps it.
    return QDateTime::fromSecsSinceEpoch(
        now.toSecsSinceEpoch() + std::clamp<qint64>(seconds, 0, SatXmlCopy::kMaxWaitSeconds),
        Qt::UTC);
}

// What JudgeBody needs, copied out of the fetcher so that the worker thread touches none of its
// members. The cancelled flag alone is shared with it, and is atomic for that reason.
struct Received {
    QUrl url;
    QByteArray body;
    QByteArray etag;
    QByteArray lastModified;
    CopyState before;
    bool force = false;
    std::shared_ptr<std::atomic_bool> cancelled;
};

int TransponderCount(const SatXmlFile& file, bool& anyWithTransponders)
{
    int transponders = 0;
    for (const SatXmlSatellite& satellite : file.satellites) {
        transponders += int(satellite.transponders.size());
        anyWithTransponders = anyWithTransponders || !satellite.transponders.empty();
    }
    return transponders;
}

// Off the asker's thread: the body checked as the import reads it, then kept.
FetchResult JudgeBody(const Received& in)
{
    FetchResult result;
    // The result carries the copy that was there before, until Store has replaced it. Refused
    // stands for the early returns that set no other outcome, a failed write included.
    result.copy = in.before;
    result.outcome = FetchOutcome::Refused;
    SatXmlFile file;
    QString error;
    if (!ReadSatellitesXml(in.body, file, error)) {
        //: %1 is the reader's line, column and reason.
        result.reason = QCoreApplication::translate("SatXmlFetch", "it is not a satellites.xml: %1")
                            .arg(PlainText(error));
        return result;
    }
    bool anyWithTransponders = false;
    // Capped before the cast, as a count above INT_MAX would not fit in an int.
    result.satellites = int(std::min<std::size_t>(file.satellites.size(), INT_MAX));
    result.transponders = TransponderCount(file, anyWithTransponders);
    if (result.satellites > kMaxFetchedSatellites ||
        result.transponders > kMaxFetchedTransponders) {
        //: %1 to %4 are counts, as "2,100 satellites": of the file, then the most it may hold.
        result.reason = QCoreApplication::translate(
                            "SatXmlFetch",
                            "it holds %1 and %2, more than the %3 and %4 a satellites.xml may hold")
                            .arg(SatelliteCountText(result.satellites),
                                 TransponderCountText(result.transponders),
                                 SatelliteCountText(kMaxFetchedSatellites),
                                 TransponderCountText(kMaxFetchedTransponders));
        return result;
    }
    if (!anyWithTransponders) {
        result.reason =
            QCoreApplication::translate("SatXmlFetch", "it holds no satellite with transponders");
        return result;
    }

    // The fields retryAfter and checked stay unset: storing this record ends an earlier wait, and
    // a time of confirmation comes with a later 304.
    CopyRecord record;
    record.address = FetchSource::ShownAddress(in.url);
    record.etag = in.etag;
    record.lastModified = in.lastModified;
    record.sha256 = SatXmlCopy::Sha256Hex(in.body);
    record.fetched = QDateTime::currentDateTimeUtc();
    record.createdOn = SatXmlCopy::CreatedOnLine(in.body);
    record.satellites = result.satellites;
    record.transponders = result.transponders;

    const CopyRecord& old = in.before.record;
    // Either count falling is enough. With kShrinkPercent at 90, as the message below says, and
    // 100 satellites kept, 89 count as a loss (8900 < 9000) and 90 do not. The products are 64-bit
    // so that they cannot overflow an int. A kept count of 0 is never undercut.
    const bool lost = qint64(result.satellites) * 100 < qint64(old.satellites) * kShrinkPercent ||
                      qint64(result.transponders) * 100 < qint64(old.transponders) * kShrinkPercent;
    if (in.before.present && lost && !in.force) {
        result.outcome = FetchOutcome::Shrunk;
        //: %1 to %4 are counts, as "104 satellites": of the downloaded file, then of the copy
        //: it would replace.
        result.reason =
            QCoreApplication::translate(
                "SatXmlFetch", "it holds %1 and %2, fewer than 90 % of the %3 and %4 of the copy")
                .arg(SatelliteCountText(result.satellites),
                     TransponderCountText(result.transponders), SatelliteCountText(old.satellites),
                     TransponderCountText(old.transponders));
        // The file and its record travel with the result, so that KeepShrunk can store them
        // without a second download.
        result.body = in.body;
        result.bodyRecord = record;
        return result;
    }
    if (in.cancelled->load()) {
        result.outcome = FetchOutcome::Cancelled;
        return result;
    }
    if (!SatXmlCopy::Store(in.url, in.body, record, error)) {
        //: %1 is the reason the system gives.
        result.reason =
            QCoreApplication::translate("SatXmlFetch", "the copy could not be written: %1")
                .arg(error);
        return result;
    }
    result.outcome = FetchOutcome::Downloaded;
    result.copy = CopyState{record, true};
    return result;
}

} // namespace

SatXmlFetcher::SatXmlFetcher(QObject* parent) : QObject(parent)
{
    m_manager.setProxyFactory(new SystemProxies);
    m_manager.setCookieJar(new NoCookies);
    // Deleting replies is left to this class: OnReplyFinished does it later, the destructor at
    // once.
    m_manager.setAutoDeleteReplies(false);
    // The signal is delivered through this object's event loop, so the next step runs on its
    // thread and may use the members without a lock.
    connect(&m_worker, &QFutureWatcher<void>::finished, this, [this] {
        // Moved out and cleared before the call, because the step may lead to Start from a slot on
        // Finished, and clearing afterwards would wipe the step Start had just set.
        const std::function<void()> then = std::move(m_then);
        m_then = nullptr;
        if (then && m_running)
            then();
    });
    // A transfer that brings nothing for a while is given up here rather than
    // by Qt 6.4's transfer timeout, which counts from the request and is not
    // restarted when the answer's headers come: a 17 MB answer without a
    // length was given up with none of its bytes read yet.
    m_stall.setSingleShot(true);
    m_total.setSingleShot(true);
    connect(&m_stall, &QTimer::timeout, this, [this] {
        //: A download given up; %1 is a time, as "30 seconds".
        Abort(FetchOutcome::Unreachable,
              QCoreApplication::translate("SatXmlFetch", "nothing came for %1")
                  .arg(Seconds(m_options.stallSeconds)));
    });
    connect(&m_total, &QTimer::timeout, this, [this] {
        //: A download given up; %1 is a time, as "300 seconds".
        Abort(FetchOutcome::Unreachable,
              QCoreApplication::translate("SatXmlFetch", "it had not ended after %1")
                  .arg(Seconds(m_options.totalSeconds)));
    });
}

SatXmlFetcher::~SatXmlFetcher()
{
    if (m_reply) {
        // Disconnected first, or abort would run OnReplyFinished and emit Finished from an object
        // being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
    // Null until the first Start. With the flag up, JudgeBody stops before Store if it has not got
    // that far, which shortens the wait that follows.
    if (m_cancelled)
        m_cancelled->store(true);
    WaitForWorker();
}

QByteArray SatXmlFetcher::UserAgent()
{
    return QByteArrayLiteral("Talvex/" TALVEX_VERSION " (satellites.xml download)");
}

// A call while a download runs is ignored without a signal. Nothing is reported from inside Start
// itself: even a refused address is answered by Ask, after the worker has read the copy, so a
// caller on this thread may still connect to Finished after calling it.
void SatXmlFetcher::Start(const QUrl& url, const FetchOptions& options)
{
    if (m_running)
        return;
    // After Cancel the earlier work may still be running, and its end must not be taken for this
    // download's.
    WaitForWorker();
    m_running = true;
    m_url = url;
    m_options = options;
    m_cancelled = std::make_shared<std::atomic_bool>(false);
    m_body.clear();
    m_sslReason.clear();
    m_aborted = false;
    m_redirects = 0;
    m_conditional = false;
    m_before = CopyState();
    // Checking the copy's SHA-256 takes milliseconds: not on the asker's thread.
    auto before = std::make_shared<CopyState>();
    RunOffThread([url, before] { *before = SatXmlCopy::Read(url); },
                 [this, before] {
                     m_before = *before;
                     Ask();
                 });
}

// One step is held at a time, so the previous work has to be over: Start waits for it, and judging
// begins only after the reading has led to Ask.
void SatXmlFetcher::RunOffThread(std::function<void()> work, std::function<void()> then)
{
    m_then = std::move(then);
    m_worker.setFuture(QtConcurrent::run(std::move(work)));
}

void SatXmlFetcher::WaitForWorker()
{
    // A cancelled step, which keeps nothing: it ends in a moment.
    m_worker.waitForFinished();
    m_then = nullptr;
}

void SatXmlFetcher::Ask()
{
    const QUrl& url = m_url;
    FetchResult early;
    early.copy = m_before;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (url.scheme() != QLatin1StringView("https") || url.host().isEmpty()) {
        early.outcome = FetchOutcome::Refused;
        early.reason =
            QCoreApplication::translate("SatXmlFetch", "only https:// addresses are asked");
    } else if (!m_options.ignoreWait && m_before.record.retryAfter.isValid() &&
               now < m_before.record.retryAfter) {
        early.outcome = FetchOutcome::Waiting;
        early.waitUntil = m_before.record.retryAfter;
    }
    // This test needs a fresh FetchResult to have the outcome Cancelled, which stands here for no
    // early answer. Cancel relies on the same default.
    if (early.outcome != FetchOutcome::Cancelled) {
        End(early);
        return;
    }

    m_request = QNetworkRequest();
    m_request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent());
    // Redirects are followed here, each checked (https:// only) and counted:
    // with Qt 6.4's own redirect policies one redirected request went out twice.
    m_request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                           QNetworkRequest::ManualRedirectPolicy);
    m_request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                           QNetworkRequest::AlwaysNetwork);
    // Validators are sent just when the copy matched its hash. For a damaged or missing one a 304
    // would leave nothing to use, so the whole file is asked for.
    if (m_before.present) {
        if (!m_before.record.etag.isEmpty())
            m_request.setRawHeader("If-None-Match", m_before.record.etag);
        if (!m_before.record.lastModified.isEmpty())
            m_request.setRawHeader("If-Modified-Since", m_before.record.lastModified);
        m_conditional = !m_before.record.etag.isEmpty() || !m_before.record.lastModified.isEmpty();
    }
    m_total.start(m_options.totalSeconds * kMsPerSecond);
    Send(url);
}

void SatXmlFetcher::Send(const QUrl& url)
{
    QNetworkRequest request = m_request;
    request.setUrl(url);
    // The manager's own factory is asked here as well, to know whether a proxy is in play:
    // OnReplyFinished uses m_viaProxy to lay a general network error at the proxy's door.
    const QList<QNetworkProxy> proxies =
        m_manager.proxyFactory()->queryProxy(QNetworkProxyQuery(url));
    m_viaProxy = !proxies.isEmpty() && proxies.first().type() != QNetworkProxy::NoProxy;
    // A redirect answer may have had a body of its own, which must not precede the file's.
    m_body.clear();
    m_length = -1;
    m_reply = m_manager.get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &SatXmlFetcher::OnMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &SatXmlFetcher::OnReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &SatXmlFetcher::OnReplyFinished);
    // Errors are noted, not ignored: Qt then fails the handshake, and the first reason serves the
    // message in OnReplyFinished.
    connect(m_reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
        if (!errors.isEmpty())
            m_sslReason = errors.first().errorString();
    });
    // Without an argument, start keeps the last interval, which the line below sets for this
    // request.
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this] { m_stall.start(); });
    m_stall.start(m_options.stallSeconds * kMsPerSecond);
}

// A running reply is aborted and reports through OnReplyFinished. Without one the worker is busy:
// Finished comes at once with the default outcome, and the step that would have followed the work
// is skipped because m_running is down.
void SatXmlFetcher::Cancel()
{
    if (!m_running)
        return;
    m_cancelled->store(true);
    if (m_reply) {
        Abort(FetchOutcome::Cancelled, {});
        return;
    }
    FetchResult result;
    result.copy = m_before;
    End(result);
}

void SatXmlFetcher::OnMetaData()
{
    m_stall.start();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool known = false;
    const qint64 length = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    // The length counts what is sent; packed, it says nothing of what the file unpacks to.
    const QByteArray encoding = m_reply->rawHeader("Content-Encoding").trimmed().toLower();
    // Progress passes -1 on as a total that is unknown, as it is for a redirect or an error page.
    m_length =
        status == kHttpOk && known && (encoding.isEmpty() || encoding == "identity") ? length : -1;
    if (status == kHttpOk && known && length > kMaxSatellitesXmlBytes)
        //: %1 is a size in bytes, %2 the most a satellites.xml may hold in megabytes.
        Abort(FetchOutcome::Refused,
              QCoreApplication::translate(
                  "SatXmlFetch",
                  "the server announces %1 bytes, more than the %2 MB a satellites.xml may hold")
                  .arg(length)
                  .arg(kMaxSatellitesXmlBytes / kBytesPerMegabyte));
}

void SatXmlFetcher::OnReadyRead()
{
    m_stall.start();
    // One byte over the limit is room enough to notice a file that is too long, and m_body cannot
    // grow past that. A file of exactly kMaxSatellitesXmlBytes passes.
    m_body += m_reply->read(kMaxSatellitesXmlBytes + 1 - m_body.size());
    emit Progress(m_body.size(), m_length);
    if (m_body.size() > kMaxSatellitesXmlBytes)
        Abort(FetchOutcome::Refused, SatXmlTooLongText());
}

void SatXmlFetcher::FollowRedirect(const QUrl& url, FetchResult& result)
{
    result.outcome = FetchOutcome::Refused;
    if (url.scheme() != QLatin1StringView("https")) {
        //: %1 is an address the server sent the download on to.
        result.reason = QCoreApplication::translate(
                            "SatXmlFetch", "the server sends it on to %1, which is not https://")
                            .arg(FetchSource::ShownAddress(url));
        End(result);
        return;
    }
    // Counted over the whole download: with kMaxRedirects at 5, the fifth is followed and the
    // sixth ends it.
    if (++m_redirects > kMaxRedirects) {
        //: %1 is the most redirects followed, 5.
        result.reason =
            QCoreApplication::translate("SatXmlFetch", "the server sends it on more than %1 times")
                .arg(kMaxRedirects);
        End(result);
        return;
    }
    Send(url);
}

void SatXmlFetcher::Abort(FetchOutcome outcome, const QString& reason)
{
    // The first reason stands: a second call, or one after the reply is gone, changes nothing.
    if (!m_reply || m_aborted)
        return;
    // Outcome and reason are set before the abort, because OnReplyFinished runs inside that call
    // and reads them.
    m_aborted = true;
    m_abortOutcome = outcome;
    m_abortReason = reason;
    m_reply->abort(); // finished follows at once
}

void SatXmlFetcher::OnReplyFinished()
{
    m_stall.stop();
    m_total.stop();
    QNetworkReply* reply = m_reply;
    // Cleared early, so that Cancel and Abort no longer see this reply and Send can set the next
    // one. Deletion waits for the event loop, as this slot runs inside the reply's own signal.
    m_reply = nullptr;
    reply->deleteLater();
    FetchResult result;
    result.copy = m_before;
    if (m_aborted) {
        result.outcome = m_abortOutcome;
        result.reason = m_abortReason;
        End(result);
        return;
    }
    if (reply->bytesAvailable() > 0)
        m_body += reply->read(kMaxSatellitesXmlBytes + 1 - m_body.size());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString phrase =
        PlainText(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    const QNetworkReply::NetworkError error = reply->error();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (kRedirects.contains(status) && reply->hasRawHeader("Location")) {
        // A relative Location, /new.xml say, is resolved against the address that answered, not
        // m_url, as earlier redirects may have changed the host.
        FollowRedirect(reply->url().resolved(QUrl::fromEncoded(reply->rawHeader("Location"))),
                       result);
        return;
    }
    // No HTTP status came at all: the connection, the proxy or the certificate failed, and Qt's
    // error helps to tell which.
    if (status == 0) {
        const QString why = PlainText(reply->errorString());
        if (!m_sslReason.isEmpty() || error == QNetworkReply::SslHandshakeFailedError) {
            result.outcome = FetchOutcome::Refused;
            //: %1 is Qt's reason, as "The certificate is self-signed, and untrusted".
            result.reason = QCoreApplication::translate(
                                "SatXmlFetch", "the server's certificate is not trusted: %1")
                                .arg(m_sslReason.isEmpty() ? why : PlainText(m_sslReason));
        } else if ((error >= QNetworkReply::ProxyConnectionRefusedError &&
                    error <= QNetworkReply::UnknownProxyError) ||
                   (m_viaProxy && (error == QNetworkReply::UnknownNetworkError ||
                                   error == QNetworkReply::ConnectionRefusedError ||
                                   error == QNetworkReply::HostNotFoundError))) {
            // Qt names a proxy that refuses the connection an unknown network error.
            result.outcome = FetchOutcome::Unreachable;
            //: %1 is Qt's reason.
            result.reason =
                QCoreApplication::translate("SatXmlFetch", "the proxy could not be used: %1")
                    .arg(why);
        } else {
            result.outcome = FetchOutcome::Unreachable;
            result.reason = why;
        }
        End(result);
        return;
    }
    //: %1 is an HTTP status code, %2 the server's words for it.
    const QString answered = QCoreApplication::translate("SatXmlFetch", "the server answered %1 %2")
                                 .arg(status)
                                 .arg(phrase);
    QString writeError;
    if (status == kHttpNotModified) {
        // Only a copy the request named, and that is still whole, can be unchanged.
        if (!m_conditional) {
            result.outcome = FetchOutcome::Refused;
            result.reason = QCoreApplication::translate(
                "SatXmlFetch", "the server answered 304 Not Modified to a request for the "
                               "whole file");
        } else {
            result.outcome = FetchOutcome::Unchanged;
            // A failed write of the record does not change the answer, as the copy itself is
            // untouched; the result gets the time on its own below.
            SatXmlCopy::UpdateRecord(
                m_url, [&](CopyRecord& record) { record.checked = now; }, writeError);
            result.copy.record.checked = now;
        }
        End(result);
        return;
    }
    if (status == kHttpTooManyRequests || status == kHttpServiceUnavailable) {
        result.outcome = FetchOutcome::Waiting;
        result.reason = answered;
        result.waitUntil = WaitUntil(reply->rawHeader("Retry-After"), now);
        // Kept beside the copy, so that every process honours it.
        SatXmlCopy::UpdateRecord(
            m_url, [&](CopyRecord& record) { record.retryAfter = result.waitUntil; }, writeError);
        End(result);
        return;
    }
    if (status != kHttpOk) {
        result.outcome = FetchOutcome::Unreachable;
        result.reason = answered;
        End(result);
        return;
    }

    auto received = std::make_shared<Received>();
    // The address first asked for, not where redirects led, so that the next Start finds the copy
    // under the same name.
    received->url = m_url;
    received->body = std::move(m_body);
    m_body.clear();
    received->etag = Validator(*reply, "ETag");
    // Sent back as it came, as If-Modified-Since asks, when Qt reads it as a date.
    if (reply->header(QNetworkRequest::LastModifiedHeader).toDateTime().isValid())
        received->lastModified = Validator(*reply, "Last-Modified");
    received->before = m_before;
    received->force = m_options.force;
    received->cancelled = m_cancelled;
    auto judged = std::make_shared<FetchResult>();
    RunOffThread([received, judged] { *judged = JudgeBody(*received); },
                 [this, judged] { End(*judged); });
}

// One Finished is let through per Start, and m_running is lowered before the signal so that a slot
// may start the next download.
void SatXmlFetcher::End(FetchResult result)
{
    if (!m_running)
        return;
    m_running = false;
    emit Finished(result);
}

// Stores a Shrunk result the caller accepts after all. The url has to be the one given to Start,
// since Store names the files after it. It runs on the calling thread and may wait there for the
// folder's lock. A failed Store leaves the result as it was, body included, so the call can be
// repeated; after success the body is gone and a second call returns false.
bool SatXmlFetcher::KeepShrunk(const QUrl& url, FetchResult& result, QString& error)
{
    if (result.outcome != FetchOutcome::Shrunk || result.body.isEmpty())
        return false;
    if (!SatXmlCopy::Store(url, result.body, result.bodyRecord, error))
        return false;
    result.outcome = FetchOutcome::Downloaded;
    result.copy = CopyState{result.bodyRecord, true};
    result.body.clear();
    return true;
}
