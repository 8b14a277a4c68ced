// Download Current Transponder Data in the window, against a server of the
// test's own on the loopback address: the menu item, the window's outcome in
// words, Cancel, the questions it asks, and Update and Add offering the copy.

#include "dialogfixture.h"
#include "downloadwindow.h"
#include "fetchsource.h"
#include "gridcolumns.h"
#include "satxmlcopy.h"
#include "testfiles.h"
#include "testhttps.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTest>

using namespace GridColumns;

namespace
{

// Runs the dialog's download window against an HTTPS server whose answers the tests script through
// a callback. Serve() starts the server and makes its address the chosen source, OpenWindow()
// picks the command from the background menu, and a click on the button starts a download whose
// end is awaited with the QTRY macros. initTestCase() sets up the certificate and a temporary data
// folder before the first dialog exists, and init() removes the copy folder so that tests do not
// build on earlier downloads. Answers to the dialog's questions are put into `f->prompts` before
// the step that asks them.
constexpr int kTransponders = 4;
// Serves both to pick the command and to check the menu's texts, so it must match the menu entry
// to the letter, with its ampersand and dots.
const char* const kDownload = "&Download Current Transponder Data...";

// Sends the event straight to the dialog, so no child widget gets it first. What is then picked
// from the menu depends on `prompts.menuPick`, which has to be set before.
void ShowBackgroundMenu(CMeterDataDlg& window)
{
    const QPoint at(600, 660);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, window.mapToGlobal(at));
    QApplication::sendEvent(&window, &event);
}

// Counted back from the current date, so that the expected "1 day old" holds on whatever day the
// tests run.
QByteArray Yesterday()
{
    return QDate::currentDate().addDays(-1).toString(Qt::ISODate).toLatin1() + "T06:00:00";
}

// Goes through the default locale, since the month is written out as a word and the text is
// compared with the window's own wording.
QString LongDate(const QDate& date)
{
    return QLocale().toString(date, QStringLiteral("d MMMM yyyy"));
}

} // namespace

class TestDownloadWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void theMenuOpensOneWindow();
    void downloadSaysWhatCameAndWhen();
    void cancelEndsADownloadAtOnce();
    void aWaitIsHonouredUnlessThePersonSaysOtherwise();
    void aShrunkFileIsKeptOnlyWhenConfirmed();
    void anAddressIsTakenAndRemembered();
    void updateAndAddOfferTheDownloadedCopyFirst();

private:
    CDownloadWindow& OpenWindow();
    /** Points the window at the server and sets what it answers. */
    void Serve(const std::function<void(QSslSocket&, const TestRequest&)>& answer);

    QTemporaryDir m_certificateDir;
    TestCertificates m_certificates;
    // Stands in for the user's data folder, see initTestCase().
    QTemporaryDir m_data;
    std::unique_ptr<DialogFixture> f;
    std::unique_ptr<HttpsTestServer> m_server;
    // Empty until Serve() sets it. It is also the key by which the tests find the copy on disk,
    // through SatXmlCopy::CopyPath().
    QUrl m_url;
    // Holds 3 satellites with 4 transponders each, 12 in all. It is both what the server sends and
    // what the kept copy is compared with, byte for byte.
    QByteArray m_file = GeneratedSatellitesXml(3, kTransponders, Yesterday());
};

// Runs once, before the first init().
void TestDownloadWindow::initTestCase()
{
    QString error;
    QVERIFY2(m_certificates.Make(m_certificateDir.path(), QStringLiteral("window"), error),
             qPrintable(error));
    // A new TLS connection starts from the default configuration, so the test's own authority has
    // to be added before the first download. Without it the server's certificate would not verify.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(m_certificates.ca);
    QSslConfiguration::setDefaultConfiguration(configuration);
    // Must come before init() first removes the copy folder and before a window stores anything,
    // so that the tests work in a temporary folder and not in the user's data.
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    // A proxy set in the environment could otherwise draw requests away from the loopback server.
    qunsetenv("https_proxy");
}

// The folder is cleared before the dialog is built. Tests rely on this start: no copy, no
// remembered wait, and OpenPLi as the source unless Serve() chooses another.
void TestDownloadWindow::init()
{
    QDir(SatXmlCopy::Folder()).removeRecursively();
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
}

void TestDownloadWindow::cleanup()
{
    // The dialog goes before the server, so a download that a test left running loses its asking
    // side first.
    f.reset();
    m_server.reset();
}

// Has to be called before OpenWindow(), because the window shows the source chosen at that time.
// The server comes first here since the address needs its port. A QVERIFY that fails in this
// helper ends only the helper, while the test is marked as failed.
void TestDownloadWindow::Serve(const std::function<void(QSslSocket&, const TestRequest&)>& answer)
{
    m_server = std::make_unique<HttpsTestServer>(m_certificates, answer);
    m_url = QUrl(QStringLiteral("https://127.0.0.1:%1/satellites.xml").arg(m_server->Port()));
    QString error;
    QVERIFY(FetchSource::Choose(m_url, error));
}

CDownloadWindow& TestDownloadWindow::OpenWindow()
{
    f->prompts.menuPick = kDownload;
    ShowBackgroundMenu(*f->dlg);
    CDownloadWindow* window = f->dlg->Download().Window();
    // QVERIFY returns without a value and cannot be used in a function that returns a reference,
    // so a missing window ends the whole run here.
    if (!window)
        qFatal("no download window");
    return *window;
}

void TestDownloadWindow::theMenuOpensOneWindow()
{
    ShowBackgroundMenu(*f->dlg);
    QCOMPARE(f->prompts.menuTexts,
             (QStringList{"&About Talvex...", "", "&Reopen Unsaved List", "", "&New Window",
                          "Co&mpare with File...", kDownload, "Chec&k List...", "", "Job &Site...",
                          "Look An&gles...", "&Print Job Sheet...", "E&xport Job Sheet..."}));
    // Showing the menu without a pick makes no window; the window first exists once the command is
    // chosen.
    QCOMPARE(f->dlg->Download().Window(), nullptr);
    CDownloadWindow& window = OpenWindow();
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Download Current Transponder Data"));
    // The chosen source is shown: OpenPLi when none was chosen, and no copy yet.
    QCOMPARE(window.findChild<QComboBox*>("source")->currentText(), QStringLiteral("OpenPLi"));
    QCOMPARE(window.findChild<QLabel*>("copy")->text(), QStringLiteral("none yet"));
    // Compares addresses: a second pick must give the window that is already open, not another
    // one.
    QCOMPARE(&OpenWindow(), &window);
}

void TestDownloadWindow::downloadSaysWhatCameAndWhen()
{
    // The answer depends only on the request. The 304 can therefore be reached only if the second
    // download sends back a validator kept from the first, whose reply carried the ETag.
    Serve([&](QSslSocket& socket, const TestRequest& request) {
        socket.write(request.Has("If-None-Match")
                         ? HttpsTestServer::Reply(304, "Not Modified", {}, {})
                         : HttpsTestServer::Reply(200, "OK", {{"ETag", "\"1\""}}, m_file));
    });
    CDownloadWindow& window = OpenWindow();
    QCOMPARE(window.findChild<QComboBox*>("source")->currentText(),
             QStringLiteral("Another address (https://)"));
    QCOMPARE(window.findChild<QLineEdit*>("address")->text(), m_url.toString());
    QTest::mouseClick(window.findChild<QPushButton*>("download"), Qt::LeftButton);
    // Checked straight after the click, before QTRY_COMPARE lets the event loop bring the answer.
    QVERIFY(window.Running());
    QVERIFY(window.findChild<QPushButton*>("cancel")->isEnabled());
    QVERIFY(!window.findChild<QPushButton*>("download")->isEnabled());
    // The age is that of the data, taken from the date inside the file. It is a day old although
    // it was downloaded just now.
    const QString dataOf =
        QStringLiteral("data of %1, 1 day old").arg(LongDate(QDate::currentDate().addDays(-1)));
    QTRY_COMPARE(window.Outcome(), QStringLiteral("Downloaded: 3 satellites, %1.").arg(dataOf));
    QCOMPARE(window.findChild<QLabel*>("copy")->text(), dataOf);
    QVERIFY(window.findChild<QLabel*>("fetched")->text().startsWith("downloaded "));

    QTest::mouseClick(window.findChild<QPushButton*>("download"), Qt::LeftButton);
    QTRY_COMPARE(window.Outcome(),
                 QStringLiteral("Unchanged: the copy is current (%1).").arg(dataOf));
    // The label keeps the time of the download and adds the confirmation to it, so a 304 does not
    // pass for a new download.
    QVERIFY(window.findChild<QLabel*>("fetched")->text().contains(", confirmed unchanged "));
}

void TestDownloadWindow::cancelEndsADownloadAtOnce()
{
    Serve([&](QSslSocket& socket, const TestRequest&) {
        // Part of the file, then nothing: the person gives up.
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(m_file.size()) +
                     "\r\n\r\n" + m_file.left(200));
    });
    CDownloadWindow& window = OpenWindow();
    QTest::mouseClick(window.findChild<QPushButton*>("download"), Qt::LeftButton);
    QTRY_COMPARE(m_server->Requests().size(), 1);
    // The bar shows how much of the announced length came.
    auto* progress = window.findChild<QProgressBar*>("progress");
    // The maximum grows beyond 1 once the announced length is known, so waiting for it also makes
    // sure that the reply has begun to arrive.
    QTRY_VERIFY2(progress->maximum() > 1, qPrintable(QString::number(progress->maximum())));
    QVERIFY(progress->value() < progress->maximum());
    QVERIFY(window.Running());
    QTest::mouseClick(window.findChild<QPushButton*>("cancel"), Qt::LeftButton);
    // Checked without QTRY: Cancel has to take effect within the click.
    QVERIFY(!window.Running());
    QCOMPARE(window.Outcome(), QStringLiteral("Cancelled. There is no copy yet."));
    // The part that did arrive must not be left behind as a copy.
    QVERIFY(!QFile::exists(SatXmlCopy::CopyPath(m_url)));
    // Closing the window cancels too.
    QTest::mouseClick(window.findChild<QPushButton*>("download"), Qt::LeftButton);
    // Waiting for the second request makes sure that closing the window meets a download under
    // way.
    QTRY_COMPARE(m_server->Requests().size(), 2);
    window.close();
    QVERIFY(!window.Running());
}

void TestDownloadWindow::aWaitIsHonouredUnlessThePersonSaysOtherwise()
{
    // Retry-After counts seconds, so the source asks for 10 minutes, far longer than the test
    // runs.
    Serve([&](QSslSocket& socket, const TestRequest&) {
        socket.write(
            HttpsTestServer::Reply(503, "Service Unavailable", {{"Retry-After", "600"}}, {}));
    });
    CDownloadWindow& window = OpenWindow();
    QTest::mouseClick(window.findChild<QPushButton*>("download"), Qt::LeftButton);
    QTRY_VERIFY(!window.Running());
    QVERIFY2(window.Outcome().startsWith("The source asked to wait until "),
             qPrintable(window.Outcome()));
    QVERIFY(f->prompts.questions.isEmpty()); // the server's own answer is not argued with
    // Asked again: nothing is sent, unless the person says to.
    QTest::mouseClick(window.findChild<QPushButton*>("download"), Qt::LeftButton);
    QTRY_VERIFY(!window.Running());
    // `confirmAnswer` has not been set yet, so the question counts as declined and the server
    // still has just the first request.
    QCOMPARE(f->prompts.questions.size(), 1);
    QVERIFY(f->prompts.questions.first().startsWith(
        "The source asked Talvex not to download again before "));
    QCOMPARE(m_server->Requests().size(), 1);
    // Agreeing sends the request although the wait has not run out, which the server sees as its
    // second.
    f->prompts.confirmAnswer = true;
    QTest::mouseClick(window.findChild<QPushButton*>("download"), Qt::LeftButton);
    QTRY_COMPARE(m_server->Requests().size(), 2);
}

void TestDownloadWindow::aShrunkFileIsKeptOnlyWhenConfirmed()
{
    const QByteArray smaller = GeneratedSatellitesXml(1, kTransponders, Yesterday());
    // The callback captures this by reference, so changing it switches the answer without starting
    // another server.
    bool shrink = false;
    Serve([&](QSslSocket& socket, const TestRequest&) {
        socket.write(HttpsTestServer::Reply(200, "OK", {}, shrink ? smaller : m_file));
    });
    CDownloadWindow& window = OpenWindow();
    QTest::mouseClick(window.findChild<QPushButton*>("download"), Qt::LeftButton);
    QTRY_VERIFY(window.Outcome().startsWith("Downloaded"));
    shrink = true;
    QTest::mouseClick(window.findChild<QPushButton*>("download"), Qt::LeftButton);
    QTRY_VERIFY(!window.Running());
    // One question in all: the first download had no copy to be measured against. The second
    // brings 1 of 3 satellites and 4 of 12 transponders, below 90 % (2.7 and 10.8) on both counts.
    QCOMPARE(f->prompts.questions.size(), 1);
    QVERIFY2(f->prompts.questions.first().contains(
                 "it holds 1 satellite and 4 transponders, fewer than 90 % of the 3 satellites "
                 "and 12 transponders of the copy"),
             qPrintable(f->prompts.questions.first()));
    QVERIFY(window.Outcome().startsWith("Not kept: "));
    QFile copy(SatXmlCopy::CopyPath(m_url));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), m_file);
    // A QFile that is still open cannot be opened again, and the second open() has to read the
    // copy as it is after the next download.
    copy.close();

    // The refused file was not set aside, so agreeing takes another download, which asks again and
    // is then kept.
    f->prompts.confirmAnswer = true;
    QTest::mouseClick(window.findChild<QPushButton*>("download"), Qt::LeftButton);
    QTRY_VERIFY(window.Outcome().startsWith("Downloaded: 1 satellite, "));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), smaller);
}

void TestDownloadWindow::anAddressIsTakenAndRemembered()
{
    CDownloadWindow& window = OpenWindow();
    auto* source = window.findChild<QComboBox*>("source");
    auto* address = window.findChild<QLineEdit*>("address");
    QVERIFY(!address->isEnabled());
    // Entry 2 is the one for another address, the only one tried here that enables the address
    // field. It is chosen before the first click, so no public source is contacted.
    source->setCurrentIndex(2);
    QVERIFY(address->isEnabled());
    address->setText("http://127.0.0.1:1/satellites.xml");
    QTest::mouseClick(window.findChild<QPushButton*>("download"), Qt::LeftButton);
    // An address that is not https is turned down within the click, before a download starts, and
    // the former choice stays in force.
    QVERIFY(!window.Running());
    QCOMPARE(window.Outcome(), QStringLiteral("No download: a source is OpenPLi, OE-Alliance or an "
                                              "address that starts with https://."));
    QCOMPARE(FetchSource::Chosen(), FetchSource::OpenPli());

    // A loopback address where nothing listens: remembered, and said to be out of reach.
    address->setText("https://127.0.0.1:1/satellites.xml");
    QTest::mouseClick(window.findChild<QPushButton*>("download"), Qt::LeftButton);
    QTRY_VERIFY(!window.Running());
    QVERIFY2(window.Outcome().startsWith("Could not reach the source: Connection refused. There "
                                         "is no copy yet."),
             qPrintable(window.Outcome()));
    // The address is remembered even though the download from it failed.
    QCOMPARE(FetchSource::Chosen(), QUrl("https://127.0.0.1:1/satellites.xml"));
}

void TestDownloadWindow::updateAndAddOfferTheDownloadedCopyFirst()
{
    Serve([&](QSslSocket& socket, const TestRequest&) {
        socket.write(HttpsTestServer::Reply(200, "OK", {}, m_file));
    });
    // One transponder to begin with, so the four rows expected after the update can only come from
    // the copy.
    f->Open(PlainBlock("Test", 1));
    f->prompts.xmlPath = f->FilePath("missing.xml");
    // Without a copy, the file dialog as before.
    f->RightClick(f->Sat(), 0, "&Update Transponders from satellites.xml...");
    // Choosing a source is not enough for an offer: nothing was downloaded from it yet, so the
    // command goes straight to the file dialog.
    QCOMPARE(f->prompts.xmlOffers.size(), 0);
    QCOMPARE(f->prompts.xmlFileDialogs, 1);

    CDownloadWindow& window = OpenWindow();
    QTest::mouseClick(window.findChild<QPushButton*>("download"), Qt::LeftButton);
    QTRY_VERIFY(window.Outcome().startsWith("Downloaded"));
    // Drops what the earlier steps reported, so that the empty list below speaks for the update
    // alone.
    f->prompts.messages.clear();

    f->prompts.xmlChoice = SatXmlChoice::Downloaded;
    f->RightClick(f->Sat(), 0, "&Update Transponders from satellites.xml...");
    const QString offer =
        m_url.toString() +
        QStringLiteral(", data of %1, 1 day old").arg(LongDate(QDate::currentDate().addDays(-1)));
    QCOMPARE(f->prompts.xmlOffers, QStringList{offer});
    // Still the one from before the download: taking the copy must not open the file dialog as
    // well.
    QCOMPARE(f->prompts.xmlFileDialogs, 1);
    QCOMPARE(f->prompts.messages, QStringList());
    QCOMPARE(f->Tp().GetItemCount(), kTransponders);
    QCOMPARE(f->Tp().GetItemText(kTransponders - 1, kTpFreq), QStringLiteral("10760"));

    // The other file, second: the file dialog.
    f->prompts.xmlChoice = SatXmlChoice::OtherFile;
    f->RightClick(f->Sat(), 0, "&Add Satellites from satellites.xml...");
    // The copy is offered here too, and the file dialog follows only because the other file was
    // chosen.
    QCOMPARE(f->prompts.xmlOffers.size(), 2);
    QCOMPARE(f->prompts.xmlFileDialogs, 2);

    // Picked from the copy.
    f->prompts.xmlChoice = SatXmlChoice::Downloaded;
    // The pick list puts the orbital position before the name, while the added row's name cell
    // holds "Test 2" alone.
    f->prompts.pickNames = QStringList{"2.0E Test 2"};
    f->RightClick(f->Sat(), 0, "&Add Satellites from satellites.xml...");
    QCOMPARE(f->Sat().GetItemCount(), 2);
    QCOMPARE(f->Sat().GetItemText(1, kSatName), QStringLiteral("Test 2"));
}

QTEST_MAIN(TestDownloadWindow)
#include "tst_downloadwindow.moc"
