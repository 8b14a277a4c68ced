#pragma once

#include "satxmlcopy.h"

#include <QByteArray>
#include <QDateTime>
#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>

class QNetworkReply;

/** How a download ended. */
enum class FetchOutcome {
    Downloaded,  // a new copy was checked and kept
    Unchanged,   // the server confirmed the copy
    Unreachable, // no answer, or not the file: the copy stays
    Waiting,     // the source asked to wait; nothing was sent
    Refused,     // the answer failed a check: the copy stays
    Shrunk,      // the file lost satellites or transponders: kept only when confirmed
    Cancelled,
};

struct FetchOptions {
    int stallSeconds = 30;     // a transfer that brings nothing this long is given up
    int totalSeconds = 5 * 60; // and one that has not ended after this
    bool force = false;        // keep a file that lost satellites or transponders
    bool ignoreWait = false;   // ask although the source asked to wait
};

struct FetchResult {
    FetchOutcome outcome = FetchOutcome::Cancelled;
    QString reason;      // why, as plain text, when it was not downloaded or unchanged
    CopyState copy;      // the copy after the download
    QDateTime waitUntil; // when the source may be asked again (Waiting, and a 429 or 503)
    int satellites = 0;  // of the downloaded file
    int transponders = 0;
    QByteArray body; // a shrunk file, kept only when the person confirms
    CopyRecord bodyRecord;
};

/** The most satellites and transponders a downloaded file may hold. */
constexpr int kMaxFetchedSatellites = 2000;
constexpr int kMaxFetchedTransponders = 200000;
/** A file under this share of the copy's satellites or transponders is a loss. */
constexpr int kShrinkPercent = 90;
constexpr int kMaxRedirects = 5;

/**
 * Downloads a source's satellites.xml on the asker's thread, never blocking
 * it: HTTPS only, politely (conditional requests, the server's wait asked
 * for honoured), with a size cap and timeouts, and the body read with the
 * import's own reader off that thread before it replaces the kept copy.
 */
class SatXmlFetcher : public QObject
{
    Q_OBJECT

public:
    explicit SatXmlFetcher(QObject* parent = nullptr);
    ~SatXmlFetcher() override;

    /** Starts a download; Finished follows, always, unless cancelled first. */
    void Start(const QUrl& url, const FetchOptions& options = {});
    /** Ends a download at once; Finished follows with Cancelled. */
    void Cancel();
    bool Running() const { return m_running; }

    /** Keeps a shrunk file the person confirmed; false with error when it could not be. */
    static bool KeepShrunk(const QUrl& url, FetchResult& result, QString& error);
    /** The User-Agent sent: Talvex and its version. */
    static QByteArray UserAgent();

signals:
    /** Bytes of the file received so far, and in all (-1 when that is not known). */
    void Progress(qint64 received, qint64 total);
    void Finished(const FetchResult& result);

private:
    /** The copy checked, the request sent: the rest of Start. */
    void Ask();
    /** work on a thread of Qt's pool, then then on this one unless cancelled meanwhile. */
    void RunOffThread(std::function<void()> work, std::function<void()> then);
    void WaitForWorker();
    void OnMetaData();
    void OnReadyRead();
    void Send(const QUrl& url);
    /** Checks and counts a redirect, and sends the request on, or ends with why not. */
    void FollowRedirect(const QUrl& url, FetchResult& result);
    void OnReplyFinished();
    void Abort(FetchOutcome outcome, const QString& reason);
    void Judge();
    void End(FetchResult result);

    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    QFutureWatcher<void> m_worker;
    std::function<void()> m_then; // what follows the work; cleared when it was waited for
    std::shared_ptr<std::atomic_bool> m_cancelled;
    QTimer m_stall;
    QTimer m_total;
    QUrl m_url;
    FetchOptions m_options;
    CopyState m_before;
    QNetworkRequest m_request; // what every request of the download carries
    int m_redirects = 0;
    bool m_conditional = false;
    bool m_viaProxy = false; // Qt's system proxy names one for the address
    bool m_running = false;
    QByteArray m_body;
    qint64 m_length = -1; // of the file, when the server says it and sends it unpacked
    QString m_sslReason;
    // Set when the transfer was ended on purpose, with why.
    bool m_aborted = false;
    FetchOutcome m_abortOutcome = FetchOutcome::Cancelled;
    QString m_abortReason;
};
