// Downloading satellites.xml from a server of the bench's own on 127.0.0.1
// (HTTPS, a CA made for the run): the fetch with its checks against reading
// the same bytes with the import's reader alone, and the download window's
// longest stall while a download runs.
//
//   fetch_bench [satellites.xml]   a file of the published size is made when none is given

#include "benchfile.h"
#include "benchwindow.h"
#include "downloadwindow.h"
#include "fetchsource.h"
#include "satellitesxml.h"
#include "satxmlcopy.h"
#include "satxmlfetcher.h"
#include "testhttps.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

constexpr int kRuns = 7;

double FetchMs(const QUrl& url)
{
    QDir(SatXmlCopy::Folder()).removeRecursively();
    SatXmlFetcher fetcher;
    bool done = false;
    FetchOutcome outcome = FetchOutcome::Cancelled;
    QObject::connect(&fetcher, &SatXmlFetcher::Finished, [&](const FetchResult& result) {
        outcome = result.outcome;
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    fetcher.Start(url);
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    return outcome == FetchOutcome::Downloaded ? ms : -1;
}

void Read(const QByteArray& bytes)
{
    SatXmlFile file;
    QString error;
    ReadSatellitesXml(bytes, file, error);
}

} // namespace

int main(int argc, char** argv)
{
    BenchWindowApp app(argc, argv);
    qputenv("XDG_DATA_HOME", app.FilePath(QStringLiteral("data")).toLocal8Bit());
    QByteArray body = GeneratedSatellitesXml(208, 16, "2026-12-15T06:00:00");
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(file.errorString()));
            return 1;
        }
        body = file.readAll();
    }
    TestCertificates certificates;
    QString error;
    if (!certificates.Make(app.FilePath(QString()), QStringLiteral("bench"), error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(certificates.ca);
    QSslConfiguration::setDefaultConfiguration(configuration);
    HttpsTestServer server(certificates, [&](QSslSocket& socket, const TestRequest&) {
        socket.write(HttpsTestServer::Reply(200, "OK", {{"Content-Type", "text/xml"}}, body));
    });
    const QUrl url(QStringLiteral("https://127.0.0.1:%1/satellites.xml").arg(server.Port()));

    std::vector<double> fetches;
    std::vector<double> reads;
    for (int run = 0; run < kRuns; ++run) {
        const double ms = FetchMs(url);
        if (ms < 0) {
            std::fprintf(stderr, "the fetch was not kept\n");
            return 1;
        }
        fetches.push_back(ms);
        reads.push_back(ElapsedMs([&] { Read(body); }));
    }
    std::printf("fetch of %.0f KB from 127.0.0.1 (HTTPS, checked and kept), median of %d: "
                "%.1f ms (%.1f-%.1f); the reader alone %.1f ms\n",
                body.size() / 1024.0, kRuns, Median(fetches),
                *std::min_element(fetches.begin(), fetches.end()),
                *std::max_element(fetches.begin(), fetches.end()), Median(reads));

    // The window while its download runs, the server's answer in parts as a real
    // connection brings them.
    QDir(SatXmlCopy::Folder()).removeRecursively();
    QString chosenError;
    FetchSource::Choose(url, chosenError);
    BenchWindow window;
    window.Show();
    CDownloadWindow download(&window.dlg, window.prompts);
    download.show();
    if (!QTest::qWaitForWindowExposed(&download))
        return 1;
    const double idle = LongestStall::WhileIdleMs(1000);
    std::vector<double> stalls;
    // The first run makes the copy; the others check it before they replace it, as most do.
    for (int run = 0; run < 3; ++run) {
        const LongestStall stall;
        download.findChild<QPushButton*>(QStringLiteral("download"))->click();
        if (!QTest::qWaitFor([&] { return !download.Running(); }, 30000) ||
            !download.Outcome().startsWith(QLatin1StringView("Downloaded"))) {
            std::fprintf(stderr, "the window's download did not end: %s\n",
                         qPrintable(download.Outcome()));
            return 1;
        }
        stalls.push_back(stall.Ms());
    }
    std::printf("the download window while it downloads: longest stall %.1f ms (runs: %.1f, %.1f, "
                "%.1f; %.1f ms with nothing to do; target <= 16 ms)\n",
                *std::max_element(stalls.begin(), stalls.end()), stalls[0], stalls[1], stalls[2],
                idle);
    return 0;
}
