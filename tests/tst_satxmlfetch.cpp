// Downloading satellites.xml against a server of the test's own on the
// loopback address: what is kept, what is refused, and that a refusal never
// touches the copy.

#include "fetchsource.h"
#include "plaintext.h"
#include "satxmlcopy.h"
#include "satxmlfetcher.h"

#include "testfiles.h"
#include "testhttps.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

namespace
{

// Each value picks one behaviour of the test's server or of the road to it. The data rows of
// servers() and fetchCommand() hand a value to the test, which starts an HttpsTestServer whose
// handler calls Answer() for a request; Answer() writes the bytes for that value. Seed() may first
// put an older copy on disk, and Fetch() in this process or Sat() in another then does the
// download. The tests compare the outcome, the files on disk and the requests the server noted.
// init() empties the data folder before a test or row, so none of them builds on the one before.
enum class Serve {
    OkThenNotModified,  // 200 with an ETag, then 304 to a request that names it
    NotModifiedNoEtag,  // 304 without an ETag, to If-Modified-Since
    NotModifiedUnasked, // 304 whatever was asked
    TooManyRequests,    // 429 with Retry-After
    Html,               // a web page
    CutOff,             // half a file
    DoctypeEntities,    // a file declaring entities
    Huge,               // 17 MiB announced
    HugeStream,         // 17 MiB without a length
    HugeGzip,           // 17 MiB once unpacked
    Stall,              // part of the file, then nothing
    RedirectToHttp,     // 302 to http://
    Untrusted,          // a certificate from a CA no one trusts
    Proxied,            // through the test's proxy
    ProxiedUpperCase,   // the same, named by HTTPS_PROXY
    ProxyDown,          // a proxy where nothing listens
    Closed,             // nothing listens
    HalfTheSatellites,  // a file that lost half its satellites
    Gzip,               // the file packed
    LongValidators,     // an ETag past 256 bytes, a Last-Modified with a control character
    SixRedirects,       // 302 to itself, again and again
    NeverEnds,          // a byte now and then, never the whole file
    TooManySatellites,  // 2,001 satellites
    NoTransponders,     // satellites without transponders
    HostilePhrase,      // 500 with control and direction characters in its reason phrase
};

// Ten satellites of four transponders make 40 in all. Half the file is 5 and 20, well below the 90
// % line of 9 and 36 that the shrink rows are about.
constexpr int kSatellites = 10;
constexpr int kTransponders = 4;
// The inner quotes belong to the value: HTTP sends an entity tag quoted, and the tests compare the
// header with these bytes as they stand.
const QByteArray kSeedEtag = "\"seed\"";
const QByteArray kNewEtag = "\"new\"";
const QByteArray kSeedLastModified = "Mon, 14 Dec 2026 06:00:00 GMT";
// 17,825,792 bytes, one MiB beyond the 16 MB named in the reasons the rows expect.
constexpr qint64 kHugeBytes = 17 * 1024 * 1024;

// Packs the bytes with the gzip program, which has to be on the PATH. If it cannot be started the
// result is empty, and the rows that use it fail on what they download.
QByteArray Gzip(const QByteArray& bytes)
{
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-c")});
    gzip.write(bytes);
    // gzip writes its last block once its input has ended. Without this it would go on reading and
    // waitForFinished() would run into its time limit.
    gzip.closeWriteChannel();
    gzip.waitForFinished();
    return gzip.readAllStandardOutput();
}

// A file that is missing or cannot be opened reads as empty. The tests lean on this: "no copy
// before" and "no copy after" compare equal without a case of their own.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QTest keeps the values of a data row as meta types, so addColumn() and QFETCH need both enums
// declared before the class uses them.
Q_DECLARE_METATYPE(Serve)
Q_DECLARE_METATYPE(FetchOutcome)

class TestSatXmlFetch : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this once before the first test, and init() before each test function and again
    // before each of its data rows.
    void initTestCase();
    void init();
    void servers_data();
    void servers();
    void aWaitKeepsEveryFetcherQuiet();
    void aShrunkFileIsKeptWhenConfirmed();
    void serverTextIsShownPlain_data();
    void serverTextIsShownPlain();
    void dataDateComesFromTheFile_data();
    void dataDateComesFromTheFile();
    void sourcesAreNamedAndRemembered();
    void aLongAddressIsRememberedOrRefused_data();
    void aLongAddressIsRememberedOrRefused();
    void aKeptWaitIsBoundedOnReading_data();
    void aKeptWaitIsBoundedOnReading();
    void aWriteWaitsForTheLockAnotherHolds();
    void fetchCommand_data();
    void fetchCommand();
    void importTakesTheDownloadedCopy();

private:
    // What one run of talvex-sat left behind. An exitCode of -1 marks a run that crashed, which no
    // expected exit code can match by accident.
    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };
    /**
     * talvex-sat, seeing only the test's CA in the system's store: a mount
     * namespace of its own gets the store bound over /etc/ssl/certs.
     */
    Run Sat(const QStringList& arguments);
    /** Whether this machine lets an unprivileged mount namespace bind over /etc/ssl/certs. */
    bool CanSwapSystemStore() const;
    FetchResult Fetch(const QUrl& url, const FetchOptions& options = {});
    void Seed(const QUrl& url, bool withEtag);
    void Answer(Serve serve, QSslSocket& socket, const TestRequest& request);

    // Holds the keys and certificates of both CAs and the store folder made from the trusted one.
    // It has to live as long as the servers and the talvex-sat runs that read from it, so it is a
    // member and not a local of initTestCase().
    QTemporaryDir m_certificateDir;
    // Its CA is added to Qt's default configuration and to m_store. The CA of m_untrusted goes
    // into neither, which is the whole difference between the two.
    TestCertificates m_trusted;
    TestCertificates m_untrusted;
    // Stands in for the user's data folder through XDG_DATA_HOME, for this process and for the
    // talvex-sat it starts, so that both see the same copies, records and chosen source.
    QTemporaryDir m_data;
    // The folder bound over /etc/ssl/certs; set in initTestCase(), before CanSwapSystemStore() and
    // Sat() read it.
    QString m_store;
    // Result of the one probe in initTestCase(). Sat() takes it to choose how to start the
    // program, and fetchCommand() skips its rows when it is false.
    bool m_storeSwaps = false;
    // The file the server offers. It has the same counts as m_seed and a date one day later, so
    // replacing the seed with it is an ordinary update and not a shrunk file, and the two can
    // still be told apart byte by byte.
    QByteArray m_full = GeneratedSatellitesXml(kSatellites, kTransponders, "2026-12-15T06:00:00");
    QByteArray m_seed = GeneratedSatellitesXml(kSatellites, kTransponders, "2026-12-14T06:00:00");
};

// Sets up trust twice, because there are two clients: Fetch() runs in this process and takes Qt's
// default configuration, while talvex-sat is a process of its own and reads the system's store.
void TestSatXmlFetch::initTestCase()
{
    QString error;
    QVERIFY2(m_trusted.Make(m_certificateDir.path(), QStringLiteral("trusted"), error),
             qPrintable(error));
    QVERIFY2(m_untrusted.Make(m_certificateDir.path(), QStringLiteral("untrusted"), error),
             qPrintable(error));
    // The test's CA, given to Qt for this process only.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Added to the existing defaults and set before a first connection, since a socket takes its
    // configuration from the default at the time it is made.
    configuration.addCaCertificate(m_trusted.ca);
    QSslConfiguration::setDefaultConfiguration(configuration);
    // The store talvex-sat sees: the test's CA alone, hashed as OpenSSL looks certificates up.
    QVERIFY(QDir(m_certificateDir.path()).mkdir(QStringLiteral("store")));
    m_store = m_certificateDir.filePath(QStringLiteral("store"));
    QVERIFY(QFile::copy(m_certificateDir.filePath(QStringLiteral("trusted-ca.pem")),
                        m_store + QLatin1StringView("/talvex-test-ca.pem")));
    // OpenSSL finds a CA in a folder by a file name made from the hash of its subject. rehash
    // makes those links; the .pem under its own name would not be found.
    QCOMPARE(QProcess::execute(QStringLiteral("openssl"), {QStringLiteral("rehash"), m_store}), 0);
    // Comes after the store is filled, as the probe binds m_store itself.
    m_storeSwaps = CanSwapSystemStore();
    // Proxy settings of the machine running the test would send the fetches elsewhere. The proxy
    // rows of servers() set their own variable and take it away again.
    qunsetenv("https_proxy");
    qunsetenv("HTTPS_PROXY");
    qunsetenv("http_proxy");
    qunsetenv("all_proxy");
}

// Gives a test or row an empty data folder. The variable is set before Folder() is asked, and a
// failed isValid() returns at once, so the recursive removal falls on the temporary folder and not
// on the user's data. sourcesAreNamedAndRemembered() and importTakesTheDownloadedCopy() also count
// on this to start with OpenPLi as the source.
void TestSatXmlFetch::init()
{
    QVERIFY(m_data.isValid());
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    QDir(SatXmlCopy::Folder()).removeRecursively();
}

// Runs one download to its end and returns its result as if the call were synchronous. The test's
// server lives in this same thread, so the wait has to keep the event loop turning; a blocking
// wait would keep the server from answering. Each call makes a new fetcher, so whatever a second
// call knows of the first was read from disk.
FetchResult TestSatXmlFetch::Fetch(const QUrl& url, const FetchOptions& options)
{
    SatXmlFetcher fetcher;
    FetchResult result;
    bool done = false;
    // Connected before Start(), so that a result given without any network traffic, such as a wait
    // still running, is not missed.
    QObject::connect(&fetcher, &SatXmlFetcher::Finished, [&](const FetchResult& finished) {
        result = finished;
        done = true;
    });
    fetcher.Start(url, options);
    // After 30 seconds this warns and goes on with a default FetchResult, and the comparisons in
    // the caller then report the failure. The bound is above the 20 second stall limit that most
    // rows of servers() use.
    if (!QTest::qWaitFor([&] { return done; }, 30000))
        qWarning("the fetch did not end");
    return result;
}

// Puts m_seed on disk with a matching record, as an earlier download would have left it. A failed
// QVERIFY2 here leaves Seed() alone: the test is marked as failed, but its caller runs on.
void TestSatXmlFetch::Seed(const QUrl& url, bool withEtag)
{
    CopyRecord record;
    record.address = FetchSource::ShownAddress(url);
    // Without an ETag the record still has its Last-Modified, which leaves If-Modified-Since as
    // the one condition the next request can carry.
    record.etag = withEtag ? kSeedEtag : QByteArray();
    record.lastModified = kSeedLastModified;
    // Has to be the hash of the very bytes stored: a copy that does not match its record counts as
    // no copy, as importTakesTheDownloadedCopy() shows.
    record.sha256 = SatXmlCopy::Sha256Hex(m_seed);
    record.createdOn = SatXmlCopy::CreatedOnLine(m_seed);
    record.satellites = kSatellites;
    // The total over the file, 10 * 4 = 40, and not the number for one satellite.
    record.transponders = kSatellites * kTransponders;
    QString error;
    QVERIFY2(SatXmlCopy::Store(url, m_seed, record, error), qPrintable(error));
}

// Writes the answer to one request. It runs from the server's handler, once for each request, so a
// behaviour that depends on what was asked has to read it from the request; nothing is remembered
// between calls.
void TestSatXmlFetch::Answer(Serve serve, QSslSocket& socket, const TestRequest& request)
{
    using Headers = QList<std::pair<QByteArray, QByteArray>>;
    const Headers xml{{"Content-Type", "text/xml"}};
    // Has no default case on purpose to keep: a compiler that warns about unhandled enum values
    // then points here when Serve grows.
    switch (serve) {
    case Serve::OkThenNotModified:
        // Just the new ETag earns a 304. The seeded one does not match and gets the whole file, so
        // one row covers both a changed file and, on the second fetch, an unchanged one.
        socket.write(
            request.Header("If-None-Match") == kNewEtag
                ? HttpsTestServer::Reply(304, "Not Modified", {{"ETag", kNewEtag}}, {})
                : HttpsTestServer::Reply(200, "OK", xml + Headers{{"ETag", kNewEtag}}, m_full));
        break;
    case Serve::NotModifiedNoEtag:
        // The 500 makes a missing If-Modified-Since visible: the fetch would then end in something
        // other than the Unchanged its row expects.
        socket.write(request.Has("If-Modified-Since")
                         ? HttpsTestServer::Reply(304, "Not Modified", {}, {})
                         : HttpsTestServer::Reply(500, "Asked without a date", {}, {}));
        break;
    case Serve::NotModifiedUnasked:
        socket.write(HttpsTestServer::Reply(304, "Not Modified", {}, {}));
        break;
    case Serve::TooManyRequests:
        socket.write(HttpsTestServer::Reply(429, "Too Many Requests", {{"Retry-After", "120"}},
                                            "slow down"));
        break;
    case Serve::Html:
        socket.write(HttpsTestServer::Reply(
            200, "OK", {{"Content-Type", "text/html"}},
            "<html><head><title>Rate limit</title></head><body><p>Try later</p></body></html>"));
        break;
    case Serve::CutOff:
        // Half the XML ends in the middle of the document. The row expects the refusal to name a
        // line, so it has to come from reading the file and not from the transfer.
        socket.write(HttpsTestServer::Reply(200, "OK", xml, m_full.left(m_full.size() / 2)));
        break;
    case Serve::DoctypeEntities:
        // Apart from its DOCTYPE this is a usable file, with one satellite that has one
        // transponder. That leaves the declaration as the reason to refuse it; the entity is also
        // used in the name, so a reader that accepted it would have to expand it.
        socket.write(HttpsTestServer::Reply(
            200, "OK", xml,
            "<?xml version=\"1.0\"?>\n<!DOCTYPE satellites [<!ENTITY a \"aaaaaaaaaa\">]>\n"
            "<satellites><sat name=\"&a;\" flags=\"1\" position=\"192\"><transponder "
            "frequency=\"10714000\" symbol_rate=\"22000000\" polarization=\"0\"/></sat>"
            "</satellites>"));
        break;
    case Serve::Huge:
        // Announces 17,825,792 bytes and sends 100. The refusal has to come from the header alone:
        // a fetcher that waited for the body would end as stalled, which is Unreachable and not
        // Refused.
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kHugeBytes) +
                     "\r\n\r\n" + m_full.left(100));
        break;
    case Serve::HugeStream:
        // The last argument leaves out the length, so the fetcher can find the size only by
        // counting what arrives.
        socket.write(HttpsTestServer::Reply(200, "OK", xml, QByteArray(kHugeBytes, ' '), false));
        // With no length given, the end of the connection is what ends the body.
        // disconnectFromHost() first sends what is still waiting to be written.
        socket.disconnectFromHost();
        break;
    case Serve::HugeGzip: {
        QByteArray body = m_full;
        // Spaces between the prolog and the root element are legal XML, so the unpacked file is
        // well formed and just too large. They pack down to very little, which keeps the transfer
        // itself far below the limit.
        body.insert(body.indexOf("<satellites>"), QByteArray(kHugeBytes, ' '));
        socket.write(HttpsTestServer::Reply(200, "OK", xml + Headers{{"Content-Encoding", "gzip"}},
                                            Gzip(body)));
        break;
    }
    case Serve::Stall:
        // Promises the whole file, sends 100 bytes of it and leaves the connection open, so that
        // neither an end nor an error comes and the stall limit has to act.
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(m_full.size()) +
                     "\r\n\r\n" + m_full.left(100));
        break;
    case Serve::RedirectToHttp:
        socket.write(HttpsTestServer::Reply(
            302, "Found",
            {{"Location",
              "http://127.0.0.1:" + QByteArray::number(socket.localPort()) + "/satellites.xml"}},
            {}));
        break;
    case Serve::Untrusted:
    case Serve::Proxied:
    case Serve::ProxiedUpperCase:
    case Serve::ProxyDown:
    case Serve::Closed:
        // These behaviours differ in the certificate, the proxy or the listener, which servers()
        // and fetchCommand() arrange. The answer is a good file throughout, so a fetch that got
        // through where it should not would show as Downloaded.
        socket.write(HttpsTestServer::Reply(200, "OK", xml, m_full));
        break;
    case Serve::Gzip:
        // The body is packed but the copy is compared with the plain m_full, so the fetcher has to
        // unpack before it stores.
        socket.write(HttpsTestServer::Reply(
            200, "OK", xml + Headers{{"Content-Encoding", "gzip"}, {"ETag", kNewEtag}},
            Gzip(m_full)));
        break;
    case Serve::LongValidators:
        // The ETag is 302 bytes with its quotes, and the date ends in a control character. The
        // file itself is good: the download has to succeed, with both validators left out of the
        // record.
        socket.write(HttpsTestServer::Reply(
            200, "OK",
            xml + Headers{{"ETag", '"' + QByteArray(300, 'e') + '"'},
                          {"Last-Modified", "Tue, 15 Dec 2026 10:00:00 GMT\x01"}},
            m_full));
        break;
    case Serve::SixRedirects:
        // Each answer adds an "x" to the path asked for: /xml/satellites.xml, then
        // /xml/satellites.xmlx, and so on. No address comes twice, so it is the count of redirects
        // that has to end this and not the sight of a known address.
        socket.write(HttpsTestServer::Reply(302, "Found", {{"Location", request.path + "x"}}, {}));
        break;
    case Serve::NeverEnds: {
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(m_full.size()) +
                     "\r\n\r\n");
        // One space every 100 ms keeps the stall limit of 20 seconds from running out, which
        // leaves the 2 second limit on the whole transfer to end it. The timer is a child of the
        // socket and the socket is the context of the connection, so no tick can write to a socket
        // that is gone.
        auto* trickle = new QTimer(&socket);
        QObject::connect(trickle, &QTimer::timeout, &socket, [&socket] { socket.write(" "); });
        trickle->start(100);
        break;
    }
    case Serve::TooManySatellites:
        // One satellite over the limit of 2000, with one transponder each, so the counts in the
        // reason are 2001 and 2001.
        socket.write(HttpsTestServer::Reply(200, "OK", xml, GeneratedSatellitesXml(2001, 1, "x")));
        break;
    case Serve::NoTransponders:
        socket.write(HttpsTestServer::Reply(200, "OK", xml, GeneratedSatellitesXml(3, 0, "x")));
        break;
    case Serve::HostilePhrase:
        // A reason phrase is Latin-1: escape sequences and C1 controls are what it can hide.
        socket.write(HttpsTestServer::Reply(500, "Bad\x1b[31m \x85\x9bGateway", {}, {}));
        break;
    case Serve::HalfTheSatellites:
        // 5 of 10 satellites and 20 of 40 transponders, against a floor of 9 and 36.
        socket.write(HttpsTestServer::Reply(
            200, "OK", xml, GeneratedSatellitesXml(kSatellites / 2, kTransponders, "2026-12-15")));
        break;
    }
}

// One row for each thing that can happen to a download. init() runs before each of them, so
// "seeded" fully decides whether there is a copy.
void TestSatXmlFetch::servers_data()
{
    QTest::addColumn<Serve>("serve");
    QTest::addColumn<bool>("seeded");   // a copy before the download
    QTest::addColumn<bool>("withEtag"); // and its record holds an ETag
    QTest::addColumn<FetchOutcome>("outcome");
    // Compared with contains(), so a row that gives QString() accepts whatever the reason says.
    QTest::addColumn<QString>("reason"); // part of the reason given

    using O = FetchOutcome;
    QTest::newRow("200 with an ETag")
        << Serve::OkThenNotModified << false << false << O::Downloaded << QString();
    // The first request names the seeded ETag, which the server does not know, so this row too
    // starts with a download. The 304 comes with the second fetch inside servers().
    QTest::newRow("304 to the ETag kept")
        << Serve::OkThenNotModified << true << true << O::Downloaded << QString();
    QTest::newRow("304 without an ETag")
        << Serve::NotModifiedNoEtag << true << false << O::Unchanged << QString();
    // Nothing was sent that a 304 could answer, and there is no copy it could stand for, so it
    // cannot count as Unchanged.
    QTest::newRow("304 to an unconditional request")
        << Serve::NotModifiedUnasked << false << false << O::Refused << "304";
    QTest::newRow("429 with Retry-After")
        << Serve::TooManyRequests << true << true << O::Waiting << "429 Too Many Requests";
    QTest::newRow("an HTML page") << Serve::Html << true << true << O::Refused
                                  << "not a satellites.xml: line";
    QTest::newRow("a cut-off file")
        << Serve::CutOff << true << true << O::Refused << "not a satellites.xml: line";
    QTest::newRow("a DOCTYPE with entities")
        << Serve::DoctypeEntities << true << true << O::Refused << "DOCTYPE";
    QTest::newRow("17 MiB announced")
        << Serve::Huge << true << true << O::Refused << "more than the 16 MB";
    QTest::newRow("17 MiB without a length")
        << Serve::HugeStream << true << true << O::Refused << "past 16 MB";
    // The reason is left open here; the outcome and the untouched copy are what the row is about.
    QTest::newRow("17 MiB once unpacked")
        << Serve::HugeGzip << true << true << O::Refused << QString();
    QTest::newRow("a server that stalls")
        << Serve::Stall << true << true << O::Unreachable << "nothing came for 1 second";
    // The untouched copy matters as much as the reason: a redirect is refused without giving up
    // what was there.
    QTest::newRow("a redirect to http")
        << Serve::RedirectToHttp << true << true << O::Refused << "which is not https://";
    QTest::newRow("an untrusted CA")
        << Serve::Untrusted << true << true << O::Refused << "certificate is not trusted";
    QTest::newRow("through a proxy")
        << Serve::Proxied << false << false << O::Downloaded << QString();
    QTest::newRow("through a proxy named in capitals")
        << Serve::ProxiedUpperCase << false << false << O::Downloaded << QString();
    QTest::newRow("a proxy that is down")
        << Serve::ProxyDown << true << true << O::Unreachable << "the proxy could not be used: ";
    QTest::newRow("connection refused, a copy kept")
        << Serve::Closed << true << true << O::Unreachable << "refused";
    QTest::newRow("connection refused, no copy")
        << Serve::Closed << false << false << O::Unreachable << "refused";
    QTest::newRow("the file packed with gzip")
        << Serve::Gzip << false << false << O::Downloaded << QString();
    QTest::newRow("validators past what is kept")
        << Serve::LongValidators << false << false << O::Downloaded << QString();
    QTest::newRow("six redirects") << Serve::SixRedirects << true << true << O::Refused
                                   << "the server sends it on more than 5 times";
    QTest::newRow("a transfer that never ends")
        << Serve::NeverEnds << true << true << O::Unreachable << "it had not ended after 2 seconds";
    QTest::newRow("2,001 satellites") << Serve::TooManySatellites << false << false << O::Refused
                                      << "it holds 2001 satellites and 2001 transponders, more "
                                         "than the 2000 satellites";
    QTest::newRow("no transponders at all") << Serve::NoTransponders << false << false << O::Refused
                                            << "it holds no satellite with transponders";
    QTest::newRow("a hostile reason phrase")
        << Serve::HostilePhrase << true << true << O::Unreachable
        << "the server answered 500 Bad[31m Gateway";
    // Outcome Shrunk is kept apart from Refused because the file is a good one: KeepShrunk() or
    // the force option can still take it.
    QTest::newRow("half the satellites") << Serve::HalfTheSatellites << true << true << O::Shrunk
                                         << "5 satellites and 20 transponders, fewer than 90 %";
}

// Runs one row: prepares the server, the proxy and the copy, fetches once, then checks what holds
// for the outcome and, in the last switch, what is special to the behaviour. Some of those cases
// fetch a second time against the same server.
void TestSatXmlFetch::servers()
{
    QFETCH(Serve, serve);
    QFETCH(bool, seeded);
    QFETCH(bool, withEtag);
    QFETCH(FetchOutcome, outcome);
    QFETCH(QString, reason);

    // The handler holds references to locals of this function, which outlive the server as they
    // are declared before it.
    HttpsTestServer server(
        serve == Serve::Untrusted ? m_untrusted : m_trusted,
        [&](QSslSocket& socket, const TestRequest& request) { Answer(serve, socket, request); });
    QVERIFY(server.isListening());
    // Made for each row, but nothing goes through it unless the row names it in the environment
    // below.
    ConnectTestProxy proxy(server.Port());
    // Read while the server still listens, as the Closed row closes it next and the address needs
    // the number. With the listener gone, connecting to that port is refused.
    quint16 port = server.Port();
    if (serve == Serve::Closed)
        server.close();
    QString host = QStringLiteral("127.0.0.1");
    const char* proxyVariable = serve == Serve::ProxiedUpperCase ? "HTTPS_PROXY" : "https_proxy";
    if (serve == Serve::Proxied || serve == Serve::ProxiedUpperCase || serve == Serve::ProxyDown) {
        // Loopback names never go through a proxy; the proxy resolves this one.
        host = QLatin1StringView(kProxiedHost);
        // Taken before close() for the same reason: ProxyDown has to name a port where a proxy was
        // and no longer is.
        const quint16 proxyPort = proxy.Port();
        if (serve == Serve::ProxyDown)
            proxy.close();
        qputenv(proxyVariable, "http://127.0.0.1:" + QByteArray::number(proxyPort));
    }
    const QUrl url(QStringLiteral("https://%1:%2/xml/satellites.xml").arg(host).arg(port));
    if (seeded)
        Seed(url, withEtag);
    // Taken after seeding and before the fetch. Without a seed both are empty, which the
    // comparisons below treat as "still nothing there".
    const QByteArray copyBefore = FileBytes(SatXmlCopy::CopyPath(url));
    const QByteArray recordBefore = FileBytes(SatXmlCopy::RecordPath(url));

    // Short limits only for the rows about them: 17 MiB over TLS may take
    // seconds on a loaded machine.
    FetchOptions options;
    options.stallSeconds = serve == Serve::Stall ? 1 : 20;
    options.totalSeconds = serve == Serve::NeverEnds ? 2 : 60;
    const FetchResult result = Fetch(url, options);
    // Comes before the first comparison, because a failing QCOMPARE returns from the function and
    // would leave the variable set for the rows that follow.
    qunsetenv(proxyVariable);

    QCOMPARE(result.outcome, outcome);
    QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
    const QByteArray copyAfter = FileBytes(SatXmlCopy::CopyPath(url));
    if (outcome == FetchOutcome::Downloaded) {
        // Byte for byte the plain file, also in the row where it travelled packed.
        QCOMPARE(copyAfter, m_full);
        QVERIFY(result.copy.present);
        // Two behaviours send an ETag that fits in the record. The over-long one has to be dropped
        // and not cut short, since a shortened tag would match nothing on the server.
        QCOMPARE(result.copy.record.etag, serve == Serve::OkThenNotModified || serve == Serve::Gzip
                                              ? kNewEtag
                                              : QByteArray());
        // No row ends here with a date worth keeping: the server sends none, or one with a control
        // character. In the seeded row this also shows that the old file's date is not carried
        // over to the new one.
        QVERIFY(result.copy.record.lastModified.isEmpty());
        QCOMPARE(result.copy.record.satellites, kSatellites);
        QCOMPARE(result.copy.record.createdOn,
                 QStringLiteral("File created on 2026-12-15T06:00:00"));
        QVERIFY(!server.Requests().isEmpty());
        QVERIFY(server.Requests().first().Header("User-Agent").startsWith("Talvex/"));
    } else {
        // Whatever else the outcome, the copy is the same bytes as before, or still absent.
        QCOMPARE(copyAfter, copyBefore);
        QCOMPARE(result.copy.present, seeded);
        // A wait is written into the record, and an answer of "unchanged" may touch it too. After
        // the other outcomes the record has to be as it was.
        if (outcome != FetchOutcome::Waiting && outcome != FetchOutcome::Unchanged)
            QCOMPARE(FileBytes(SatXmlCopy::RecordPath(url)), recordBefore);
    }

    switch (serve) {
    case Serve::OkThenNotModified: {
        // A seeded ETag is sent, answered with the whole file; the next asks with the new one.
        QCOMPARE(server.Requests().first().Header("If-None-Match"),
                 seeded ? kSeedEtag : QByteArray());
        // Counted first, so that the check below shows exactly one more request for the second
        // fetch.
        const qsizetype before = server.Requests().size();
        const FetchResult again = Fetch(url);
        QCOMPARE(again.outcome, FetchOutcome::Unchanged);
        QCOMPARE(server.Requests().size(), before + 1);
        QCOMPARE(server.Requests().last().Header("If-None-Match"), kNewEtag);
        QCOMPARE(FileBytes(SatXmlCopy::CopyPath(url)), m_full);
        QVERIFY(again.copy.present);
        break;
    }
    case Serve::Gzip:
        QVERIFY(server.Requests().first().Header("Accept-Encoding").contains("gzip"));
        break;
    case Serve::SixRedirects:
        // The first request and the five redirects followed; the sixth 302 is the one that is
        // refused.
        QCOMPARE(server.Requests().size(), 6);
        break;
    case Serve::NotModifiedNoEtag:
        // A record without an ETag must not lead to an empty If-None-Match; the date goes alone.
        QVERIFY(!server.Requests().first().Has("If-None-Match"));
        QCOMPARE(server.Requests().first().Header("If-Modified-Since"), kSeedLastModified);
        break;
    case Serve::TooManyRequests: {
        const qint64 wait = QDateTime::currentDateTimeUtc().secsTo(result.waitUntil);
        // The server asked for 120 seconds. The upper bound is strict, and the lower one leaves
        // some 20 seconds for a slow machine between the answer and this line.
        QVERIFY2(wait > 100 && wait <= 120, qPrintable(QString::number(wait)));
        // The next fetch sends nothing until then.
        const FetchResult again = Fetch(url);
        QCOMPARE(again.outcome, FetchOutcome::Waiting);
        QCOMPARE(again.waitUntil, result.waitUntil);
        // Still the one request from before: the second fetch ended from the record, with the same
        // end time.
        QCOMPARE(server.Requests().size(), 1);
        break;
    }
    case Serve::Proxied:
    case Serve::ProxiedUpperCase:
        QCOMPARE(proxy.Connects().size(), 1);
        // The proxy is handed the host name and not an address, so the name does not have to
        // resolve on this machine.
        QCOMPARE(proxy.Connects().first(), QByteArray("CONNECT ") + kProxiedHost + ':' +
                                               QByteArray::number(port) + " HTTP/1.1");
        break;
    default:
        break;
    }
}

// Shows that a wait outlives the fetcher that was told to wait, even where there is no copy to go
// with it.
void TestSatXmlFetch::aWaitKeepsEveryFetcherQuiet()
{
    // The wait lives beside the copy, so another process's fetcher honours it; the window may
    // still ask after saying so.
    HttpsTestServer server(m_trusted, [&](QSslSocket& socket, const TestRequest& request) {
        Answer(Serve::TooManyRequests, socket, request);
    });
    const QUrl url(QStringLiteral("https://127.0.0.1:%1/s.xml").arg(server.Port()));
    QCOMPARE(Fetch(url).outcome, FetchOutcome::Waiting);
    // A record can exist without a copy: here it holds just the wait, and the reader has to tell
    // the two apart.
    QVERIFY(!SatXmlCopy::Read(url).present);
    QCOMPARE(SatXmlCopy::Read(url).record.retryAfter.isValid(), true);
    QCOMPARE(Fetch(url).outcome, FetchOutcome::Waiting);
    QCOMPARE(server.Requests().size(), 1);
    FetchOptions anyway;
    // Skips the check of the kept wait, so a request does go out. The server answers 429 again,
    // which is why the outcome is Waiting once more while the count goes from 1 to 2.
    anyway.ignoreWait = true;
    QCOMPARE(Fetch(url, anyway).outcome, FetchOutcome::Waiting);
    QCOMPARE(server.Requests().size(), 2);
}

// Covers the two ways to accept a file that lost satellites: confirming afterwards with
// KeepShrunk(), and asking for it beforehand with force.
void TestSatXmlFetch::aShrunkFileIsKeptWhenConfirmed()
{
    HttpsTestServer server(m_trusted, [&](QSslSocket& socket, const TestRequest& request) {
        Answer(Serve::HalfTheSatellites, socket, request);
    });
    const QUrl url(QStringLiteral("https://127.0.0.1:%1/s.xml").arg(server.Port()));
    Seed(url, true);
    FetchResult result = Fetch(url);
    QCOMPARE(result.outcome, FetchOutcome::Shrunk);
    QCOMPARE(FileBytes(SatXmlCopy::CopyPath(url)), m_seed);
    QString error;
    // Takes the result of the refused fetch and changes its outcome to Downloaded, so the caller
    // can go on with it as with a normal download.
    QVERIFY2(SatXmlFetcher::KeepShrunk(url, result, error), qPrintable(error));
    QCOMPARE(result.outcome, FetchOutcome::Downloaded);
    const QByteArray half = GeneratedSatellitesXml(kSatellites / 2, kTransponders, "2026-12-15");
    QCOMPARE(FileBytes(SatXmlCopy::CopyPath(url)), half);
    QCOMPARE(SatXmlCopy::Read(url).record.satellites, kSatellites / 2);

    // --force keeps it at once.
    Seed(url, true);
    FetchOptions force;
    force.force = true;
    QCOMPARE(Fetch(url, force).outcome, FetchOutcome::Downloaded);
    QCOMPARE(FileBytes(SatXmlCopy::CopyPath(url)), half);
}

// Pairs of a text as a server may send it and what PlainText() makes of it.
void TestSatXmlFetch::serverTextIsShownPlain_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Only the escape character, the carriage return and the newline go; "[31m" is ordinary text
    // and stays.
    QTest::newRow("controls") << QStringLiteral("Not\x1b[31m Found\r\n") << "Not[31m Found";
    QTest::newRow("direction marks") << QStringLiteral("lmx.\u202Egnp") << "lmx.gnp";
    QTest::newRow("isolates") << QStringLiteral("a\u2066b\u2069c\u200Fd") << "abcd";
    // 250 letters become the first 200 and three dots, 203 characters in all.
    QTest::newRow("long") << QString(250, QLatin1Char('x'))
                          << QString(200, QLatin1Char('x')) + "...";
    // Shows that the filter goes by kind of character and not by ASCII.
    QTest::newRow("letters stay") << QStringLiteral("Türksat 5A") << QStringLiteral("Türksat 5A");
}

void TestSatXmlFetch::serverTextIsShownPlain()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(PlainText(text), shown);
}

// The dates fit the 16 December 2026 that the test passes in as today, so the rows do not depend
// on the clock of the machine.
void TestSatXmlFetch::dataDateComesFromTheFile_data()
{
    QTest::addColumn<QString>("createdOn");
    QTest::addColumn<QByteArray>("lastModified");
    QTest::addColumn<QDate>("date");
    const QDate today(2026, 12, 16);
    Q_UNUSED(today);
    QTest::newRow("OpenPLi") << "File created on 2026-08-22T08:35:39" << QByteArray()
                             << QDate(2026, 8, 22);
    // The two dates differ by a day, and the 22nd is expected: the line in the file goes before
    // the Last-Modified header.
    QTest::newRow("OE-Alliance") << "File created on Monday, 22nd of June 2026 15:49:27 [UTC]"
                                 << QByteArray("Tue, 23 Jun 2026 00:00:00 GMT")
                                 << QDate(2026, 6, 22);
    QTest::newRow("Last-Modified")
        << QString() << QByteArray("Tue, 15 Dec 2026 10:00:00 GMT") << QDate(2026, 12, 15);
    QTest::newRow("Last-Modified, asctime form")
        << QString() << QByteArray("Tue Dec 15 10:00:00 2026") << QDate(2026, 12, 15);
    // A header that cannot be read as a date gives a null QDate, the same as no header.
    QTest::newRow("Last-Modified, no date") << QString() << QByteArray("yesterday") << QDate();
    // A day after the "today" passed in cannot be when the data was made, so it counts as no date.
    QTest::newRow("in the future")
        << "File created on 2027-01-01T00:00:00" << QByteArray() << QDate();
    QTest::newRow("none") << QString() << QByteArray() << QDate();
}

void TestSatXmlFetch::dataDateComesFromTheFile()
{
    QFETCH(QString, createdOn);
    QFETCH(QByteArray, lastModified);
    QFETCH(QDate, date);
    CopyRecord record;
    record.createdOn = createdOn;
    record.lastModified = lastModified;
    QCOMPARE(SatXmlCopy::DataDate(record, QDate(2026, 12, 16)), date);
    // Reads the same line back out of a comment, without the tab and the newlines around it. Rows
    // with no line get a comment of white space, which has to give an empty string.
    QCOMPARE(SatXmlCopy::CreatedOnLine("<?xml version=\"1.0\"?>\n<!--\n\t" + createdOn.toUtf8() +
                                       "\n-->\n<satellites/>"),
             createdOn);
}

// Walks through the choice of a source: the default, a short name, then addresses that are refused
// or taken. Choose() writes the choice to disk, and Chosen() reads it back.
void TestSatXmlFetch::sourcesAreNamedAndRemembered()
{
    QUrl url;
    QString error;
    QCOMPARE(FetchSource::Chosen(), FetchSource::OpenPli());
    QVERIFY(FetchSource::FromText(QStringLiteral("oe-alliance"), url, error));
    QCOMPARE(FetchSource::Name(url), QStringLiteral("OE-Alliance"));
    QVERIFY(FetchSource::Choose(url, error));
    QCOMPARE(FetchSource::Chosen(), FetchSource::OeAlliance());
    QVERIFY(
        !FetchSource::FromText(QStringLiteral("http://127.0.0.1:1/satellites.xml"), url, error));
    QUrl withLogin(QStringLiteral("https://127.0.0.1:1/s.xml"));
    // A login in the address is refused, and the message must not repeat the password, as it may
    // end up on a screen or in a log.
    withLogin.setUserName(QStringLiteral("user"));
    withLogin.setPassword(QStringLiteral("secret"));
    QVERIFY(!FetchSource::FromText(withLogin.toString(), url, error));
    QVERIFY(!error.contains(QLatin1StringView("secret")));
    QVERIFY(
        FetchSource::FromText(QStringLiteral("https://127.0.0.1:1/s.xml?token=abc"), url, error));
    // The query, which may carry a token, is left out of the name that is shown.
    QCOMPARE(FetchSource::Name(url), QStringLiteral("https://127.0.0.1:1/s.xml"));
    // The copy is named after the address's hash, never its path.
    QVERIFY(!SatXmlCopy::CopyPath(url).contains(QLatin1StringView("s.xml")));
    QVERIFY(SatXmlCopy::CopyPath(url).startsWith(m_data.path()));
}

// The limit of 2048 characters applies to the address as it is kept, percent-encoded, and not as
// it was typed. The rows sit on both sides of it.
void TestSatXmlFetch::aLongAddressIsRememberedOrRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("taken");
    // As long as "mirror.example.com", on the loopback address.
    const QString mirror = QStringLiteral("https://127.0.0.1:44444/mm/");
        const QString file = QStringLiteral("/satellites.xml");
    // Each "ä" is kept as "%C3%A4": 334 of them make an address of 2,046 characters.
    QTest::newRow("334 letters outside ASCII") << mirror + QString(334, QChar(0xE4)) + file << true;
    // 335 * 6 = 2010, and with the 42 characters around them the address comes to 2,052, though it
    // was typed with only 377.
    QTest::newRow("335 letters outside ASCII")
        << mirror + QString(335, QChar(0xE4)) + file << false;
    // mid(1) drops the slash that mirror already ends in. The base is 42 characters long, so 2,006
    // letters fill it to exactly 2048 and 2,007 go one beyond.
    const QString base = mirror + file.mid(1) + QStringLiteral("?");
    QTest::newRow("2,048 characters")
        << base + QString(2048 - base.size(), QLatin1Char('a')) << true;
    // Kept percent-encoded, as it cannot be decoded: it reads back as that encoding.
    QTest::newRow("a lone surrogate") << mirror + QChar(0xD8BF) + file << true;
    QTest::newRow("2,049 characters")
        << base + QString(2049 - base.size(), QLatin1Char('a')) << false;
}

void TestSatXmlFetch::aLongAddressIsRememberedOrRefused()
{
    // What is taken is what the next run goes to; what could not be kept
    // whole is refused when it is given, naming the limit.
    QFETCH(QString, address);
    QFETCH(bool, taken);
    QString error;
    // Sets a source other than the default, so that the last line can tell "the earlier choice
    // stays" from "the choice was reset".
    QVERIFY2(FetchSource::Choose(FetchSource::OeAlliance(), error), qPrintable(error));
    QUrl url;
    QCOMPARE(FetchSource::FromText(address, url, error), taken);
    if (taken) {
        QVERIFY2(FetchSource::Choose(url, error), qPrintable(error));
        QCOMPARE(FetchSource::Chosen(), url);
        // The text written to disk has to lead back to an equal address, or the next run would
        // fetch from, and look for a copy of, something else.
        QCOMPARE(FetchSource::FromKept(FetchSource::KeptText(url)), url);
        return;
    }
    QVERIFY2(error.contains(QLatin1StringView("2048")), qPrintable(error));
    // talvex-sat refuses it before it asks anyone, and keeps the source chosen before.
    const Run run = Sat({QStringLiteral("fetch"), QStringLiteral("--source"), address});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(
        run.err.contains(QLatin1StringView("--source: an address longer than 2048 characters")),
        qPrintable(run.err));
    QCOMPARE(FetchSource::Chosen(), FetchSource::OeAlliance());
}

// Each row puts a time into the record and says how much of it may be left on reading.
void TestSatXmlFetch::aKeptWaitIsBoundedOnReading_data()
{
    QTest::addColumn<QDateTime>("kept");
    QTest::addColumn<qint64>("left"); // seconds of wait read; -1 none
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QTest::newRow("far ahead") << QDateTime(QDate(2099, 1, 1), QTime(0, 0), Qt::UTC)
                               << qint64(24 * 3600);
    // 108,000 seconds are cut to 86,400, the 24 hours that are the most a wait can last.
    QTest::newRow("30 hours ahead") << now.addSecs(30 * 3600) << qint64(24 * 3600);
    QTest::newRow("an hour ahead") << now.addSecs(3600) << qint64(3600);
    // A wait that is over reads as none at all, an invalid QDateTime, and not as a time in the
    // past.
    QTest::newRow("an hour ago") << now.addSecs(-3600) << qint64(-1);
}

void TestSatXmlFetch::aKeptWaitIsBoundedOnReading()
{
    // A wait is written at most 24 hours ahead; one further on was written by
    // a wrong clock, or on another machine, and would never end.
    QFETCH(QDateTime, kept);
    QFETCH(qint64, left);
    const QUrl url(QStringLiteral("https://127.0.0.1:1/satellites.xml"));
    Seed(url, true);
    QString error;
    // The time is written straight into the record, past the bound that a fetch applies when it
    // writes one.
    QVERIFY2(SatXmlCopy::UpdateRecord(
                 url, [&](CopyRecord& record) { record.retryAfter = kept; }, error),
             qPrintable(error));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime read = SatXmlCopy::Read(url).record.retryAfter;
    if (left < 0) {
        QVERIFY(!read.isValid());
        // Nothing has to answer at this address; what counts is that the fetch tried and did not
        // stop at the old wait.
        QVERIFY(Fetch(url).outcome != FetchOutcome::Waiting);
        return;
    }
    QVERIFY(read.isValid());
    // The 5 seconds cover the time between building the rows, where "kept" was worked out, and
    // this reading.
    QVERIFY2(std::abs(now.secsTo(read) - left) <= 5, qPrintable(read.toString(Qt::ISODate)));
    // Kept bounded, so that it ends: a later read finds the same end.
    QCOMPARE(SatXmlCopy::Read(url).record.retryAfter, read);
    QVERIFY(FileBytes(SatXmlCopy::RecordPath(url)).contains(read.toString(Qt::ISODate).toLatin1()));
    const FetchResult result = Fetch(url);
    QCOMPARE(result.outcome, FetchOutcome::Waiting);
    QCOMPARE(result.waitUntil, read);
}

// Holds the folder's lock in this thread while another one tries to store, and shows that the
// store waits and then succeeds instead of failing or writing at once.
void TestSatXmlFetch::aWriteWaitsForTheLockAnotherHolds()
{
    const QUrl url(QStringLiteral("https://127.0.0.1:1/satellites.xml"));
    Seed(url, true);
    CopyRecord record = SatXmlCopy::Read(url).record;
    // The record has to describe the new bytes, or the last check would find a copy that does not
    // match and report none.
    record.sha256 = SatXmlCopy::Sha256Hex(m_full);
    // On the heap so that it can be released at a chosen moment; a local would hold the lock until
    // the end of the function.
    auto held = std::make_unique<SatXmlCopy::FolderLock>();
    QString error;
    QVERIFY(held->Take(error));
    std::atomic_bool stored = false;
    // The writer also sets error, so this thread leaves that string alone until join() has
    // returned.
    std::thread writer([&] { stored = SatXmlCopy::Store(url, m_full, record, error); });
    // Gives the writer time to reach the lock. Without the pause the checks below could pass just
    // because it had not started.
    QTest::qWait(300);
    // Neither file changes while another holds the lock.
    QCOMPARE(FileBytes(SatXmlCopy::CopyPath(url)), m_seed);
    QVERIFY(!stored);
    // Has to come before join(): the writer cannot finish while the lock is held, and joining
    // first would wait for ever.
    held.reset();
    writer.join();
    QVERIFY2(stored, qPrintable(error));
    QCOMPARE(FileBytes(SatXmlCopy::CopyPath(url)), m_full);
    QVERIFY(SatXmlCopy::Read(url).present);
}

// Tries the same mount that Sat() needs. The user namespace makes this process root in its own
// view, and the mount disappears with it, so the machine's real store stays as it is.
bool TestSatXmlFetch::CanSwapSystemStore() const
{
    // Containers often forbid user namespaces; there the downloads of a
    // separate talvex-sat cannot be made to trust the test's CA.
    QProcess process;
    // After "sh -c SCRIPT" the next argument becomes $0, which is how the script gets the store's
    // path without any quoting of it.
    process.start(QStringLiteral("unshare"),
                  {QStringLiteral("--mount"), QStringLiteral("--map-root-user"),
                   QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("mount --bind \"$0\" /etc/ssl/certs"), m_store});
    // Also false where unshare does not exist, as waitForFinished() then fails.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Starts the real program and collects its output. It inherits this process's environment, and
// with it the data folder set in init().
TestSatXmlFetch::Run TestSatXmlFetch::Sat(const QStringList& arguments)
{
    QProcess process;
    // Without a swap the program runs as it is, which is enough for runs that make no connection.
    // With one, $0 is the store and "$@" the program with its arguments; "&&" keeps it from
    // running on the wrong store, and exec lets it replace the shell, so that the exit code is its
    // own.
    if (!m_storeSwaps)
        process.start(QStringLiteral(TALVEX_SAT_PATH), arguments);
    else
        process.start(
            QStringLiteral("unshare"),
            QStringList{QStringLiteral("--mount"), QStringLiteral("--map-root-user"),
                        QStringLiteral("sh"), QStringLiteral("-c"),
                        QStringLiteral("mount --bind \"$0\" /etc/ssl/certs && exec \"$@\""),
                        m_store, QStringLiteral(TALVEX_SAT_PATH)} +
                arguments);
    // The server answers from this thread's event loop.
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60000))
        process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The same behaviours as seen from the command line: what is printed and with which exit code.
void TestSatXmlFetch::fetchCommand_data()
{
    QTest::addColumn<Serve>("serve");
    QTest::addColumn<bool>("seeded");
    QTest::addColumn<QStringList>("options");
    // 0 when the copy is up to date, 1 when the source could not be used for now but a copy is
    // there, 2 when the file was refused or there is no copy to fall back on.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("printed"); // after "SOURCE: "

    QTest::newRow("downloaded") << Serve::OkThenNotModified << false << QStringList() << 0
                                << "downloaded, 10 satellites, data of 2026-12-15";
    // This server insists on If-Modified-Since, while the copy is seeded with an ETag, so the row
    // also shows that the date is sent along with the tag.
    QTest::newRow("unchanged") << Serve::NotModifiedNoEtag << true << QStringList() << 0
                               << "unchanged since 2026-12-14";
    QTest::newRow("unreachable, a copy stays")
        << Serve::Closed << true << QStringList() << 1
        << "could not reach the source: Connection refused, the copy of 2026-12-14 stays";
    QTest::newRow("unreachable, no copy") << Serve::Closed << false << QStringList() << 2
                                          << "could not reach the source: Connection refused, "
                                             "there is no copy";
    // The text stops before the time, which differs from run to run; the test compares just the
    // beginning of the output.
    QTest::newRow("asked to wait") << Serve::TooManyRequests << true << QStringList() << 1
                                   << "the source asked to wait until ";
    QTest::newRow("refused") << Serve::Html << true << QStringList() << 2
                             << "refused: it is not a satellites.xml: line ";
    QTest::newRow("untrusted") << Serve::Untrusted << false << QStringList() << 2
                               << "refused: the server's certificate is not trusted: ";
    QTest::newRow("shrunk") << Serve::HalfTheSatellites << true << QStringList() << 2
                            << "refused: it holds 5 satellites and 20 transponders, fewer than "
                               "90 % of the 10 satellites and 40 transponders of the copy "
                               "(--force keeps it), the copy of 2026-12-14 stays";
    QTest::newRow("shrunk, forced")
        << Serve::HalfTheSatellites << true << QStringList{QStringLiteral("--force")} << 0
        << "downloaded, 5 satellites, data of 2026-12-15";
    QTest::newRow("stalled") << Serve::Stall << true
                             << QStringList{QStringLiteral("--timeout"), QStringLiteral("1")} << 1
                             << "could not reach the source: nothing came for 1 second, the copy "
                                "of 2026-12-14 stays";
}

// Downloads with talvex-sat itself, which has to find the test's CA in the system's store. Server
// and client share m_data, so the test can look at the copy the program left.
void TestSatXmlFetch::fetchCommand()
{
    if (!m_storeSwaps)
        QSKIP("needs user namespaces to show talvex-sat the test's CA as the system's");
    QFETCH(Serve, serve);
    QFETCH(bool, seeded);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, printed);

    HttpsTestServer server(
        serve == Serve::Untrusted ? m_untrusted : m_trusted,
        [&](QSslSocket& socket, const TestRequest& request) { Answer(serve, socket, request); });
    const quint16 port = server.Port();
    if (serve == Serve::Closed)
        server.close();
    const QString address = QStringLiteral("https://127.0.0.1:%1/satellites.xml").arg(port);
    const QUrl url(address);
    if (seeded)
        Seed(url, true);
    const QByteArray copyBefore = FileBytes(SatXmlCopy::CopyPath(url));
    // Lies beside the folder that init() empties, not in it, so the file of an earlier row has to
    // be removed by hand.
    const QString written = m_data.filePath(QStringLiteral("written.xml"));
    QFile::remove(written);

    const Run run = Sat(QStringList{QStringLiteral("fetch"), QStringLiteral("--source"), address,
                                    QStringLiteral("-o"), written} +
                        options);
    QVERIFY2(run.out.startsWith(address + QLatin1StringView(": ") + printed),
             qPrintable(run.out + run.err));
    QCOMPARE(run.exitCode, exitCode);
    // -o writes the copy there is, and nothing without one.
    const QByteArray copyAfter = FileBytes(SatXmlCopy::CopyPath(url));
    // Exit code 2 leaves no file, even in the rows where an older copy stays. With exit code 1 the
    // old copy is what gets written. A file that is not there reads as empty.
    QCOMPARE(FileBytes(written), exitCode == 2 ? QByteArray() : copyAfter);
    if (exitCode != 0)
        QCOMPARE(copyAfter, copyBefore);
    // The source given is remembered.
    QCOMPARE(FetchSource::Chosen(), url);
}

// Follows import through three states: no copy, a good copy, and a copy damaged on disk. It makes
// no connection, so it runs without the swapped store.
void TestSatXmlFetch::importTakesTheDownloadedCopy()
{
    const QString list = m_data.filePath(QStringLiteral("list.SAT"));
    const QString updated = m_data.filePath(QStringLiteral("updated.SAT"));
    QVERIFY(WriteFile(list, PlainBlock("Test", 1)));
    Run run = Sat({QStringLiteral("import"), list, QStringLiteral("-o"), updated});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QStringLiteral("talvex-sat: there is no downloaded satellites.xml of "
                                     "OpenPLi; run 'talvex-sat fetch' or give --from\n"));

    // Nothing needs to listen here, as import takes what Seed() put on disk for the chosen source.
    const QUrl url(QStringLiteral("https://127.0.0.1:1/satellites.xml"));
    QString error;
    QVERIFY(FetchSource::Choose(url, error));
    Seed(url, true);
    run = Sat({QStringLiteral("import"), list, QStringLiteral("-o"), updated});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(QStringLiteral("From the https://127.0.0.1:1/satellites.xml copy, "
                                               "data of 2026-12-14.\n")),
             qPrintable(run.out));
    QVERIFY2(run.out.contains(QLatin1StringView("1 of 1 satellite updated")), qPrintable(run.out));

    // A copy that no longer matches its record is no copy.
    QFile copy(SatXmlCopy::CopyPath(url));
    // ReadWrite leaves the contents in place; WriteOnly alone would empty the file and test
    // something simpler.
    QVERIFY(copy.open(QIODevice::ReadWrite));
    // Changes one byte, the last but one, and keeps the size, so the damage can be found by the
    // hash but not by the length.
    QVERIFY(copy.seek(copy.size() - 2));
    QCOMPARE(copy.write("x"), 1);
    // Writes the buffered byte out before the other process reads the file.
    copy.close();
    run = Sat({QStringLiteral("import"), list, QStringLiteral("-o"), updated});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains(QLatin1StringView("there is no downloaded satellites.xml")));
}

// Runs on a QCoreApplication: there is an event loop for the sockets, and no display is needed.
QTEST_GUILESS_MAIN(TestSatXmlFetch)
#include "tst_satxmlfetch.moc"
