// Opening what is not a meter data file, or more than can be held, never
// blocks the window, never crashes it and never costs the rows on screen.

#include "dialogfixture.h"
#include "memorylimit.h"
#include "testfiles.h"

#include "delayedprogress.h"
#include "gridcolumns.h"

#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace GridColumns;

namespace
{

// Opens a named pipe for writing over and over until stopped, so that an
// open that waits for a writer comes back (with nothing to read) instead of
// hanging the test.
class PipeWriter
{
public:
    // The thread gets its own encoded copy of the path, so it does not depend on the caller's
    // string staying alive.
    explicit PipeWriter(const QString& path)
        : m_thread([this, name = QFile::encodeName(path)] {
              while (!m_stop) {
                  // O_NONBLOCK makes this open fail at once while nobody reads the pipe, so the
                  // loop gets back to m_stop instead of blocking. When a reader is waiting, the
                  // open succeeds, and closing right away gives that reader an end of file.
                  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0)
                      ::close(fd);
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          })
    {
    }
    ~PipeWriter()
    {
        // The flag must be set before the join or the loop would not end. The join is needed
        // because destroying a thread that is still joinable terminates the program.
        m_stop = true;
        m_thread.join();
    }

private:
    // Declared before m_thread because members are initialised in this order: the thread reads the
    // flag as soon as it starts.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace

// Most tests here load a known list through OpenKnownList, try an open that must fail or be
// cancelled, and then compare the prompts and the rows. init gives every test a fresh dialog, so
// no list or prompt carries over.
class TestHostileOpens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void whatIsNotARegularFileIsRefused_data();
    void whatIsNotARegularFileIsRefused();
    void tooLargeFileIsRefused_data();
    void tooLargeFileIsRefused();
    void largestAllowedListOpens();
    void cancelledOpenKeepsTheList();
    void progressWindowAppearsAndCancels();

private:
    /** Opens a list of three satellites and returns every row's texts. */
    QList<QStringList> OpenKnownList();
    void VerifyListUnchanged(const QList<QStringList>& rows);

    std::unique_ptr<DialogFixture> f;
};

void TestHostileOpens::init()
{
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
}

void TestHostileOpens::cleanup()
{
    f.reset();
}

QList<QStringList> TestHostileOpens::OpenKnownList()
{
    f->Open(PlainBlock("Astra", 3) + PlainBlock("Hotbird", 2) + PlainBlock("Thor", 1));
    // Row 1 counts from zero and is Hotbird. Its two transponders are what VerifyListUnchanged
    // looks for later.
    f->Click(f->Sat(), 1, kSatNo);
    QList<QStringList> rows;
    for (int row = 0; row < f->Sat().GetItemCount(); ++row)
        rows.append(f->RowTexts(f->Sat(), row));
    // Later checks compare the whole message list, so it must hold just what comes after this
    // point.
    f->prompts.messages.clear();
    return rows;
}

void TestHostileOpens::VerifyListUnchanged(const QList<QStringList>& rows)
{
    // The counts come first, so the loop below does not run over rows that are missing. A failing
    // QCOMPARE leaves this helper but not its caller.
    QCOMPARE(f->Sat().GetItemCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row)
        QCOMPARE(f->RowTexts(f->Sat(), row), rows[row]);
    QCOMPARE(f->Tp().GetItemCount(), 2); // Hotbird's transponders are still on display
    QCOMPARE(f->dlg->SatelliteList(0)->GetCount(), qsizetype(3));
}

void TestHostileOpens::whatIsNotARegularFileIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a named pipe with no writer") << "fifo";
    QTest::newRow("a device that never ends") << "/dev/zero";
    QTest::newRow("a device that is always empty") << "/dev/null";
    QTest::newRow("a /proc file that reports no size") << "/proc/self/status";
    QTest::newRow("a folder") << "folder";
}

void TestHostileOpens::whatIsNotARegularFileIsRefused()
{
    QFETCH(QString, kind);
    const QList<QStringList> rows = OpenKnownList();
    QString path = kind;
    std::unique_ptr<PipeWriter> writer;
    // The device and /proc kinds are themselves the path to open. The pipe and the folder have to
    // be made first.
    if (kind == "fifo") {
        path = f->FilePath("pipe.SAT");
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        writer = std::make_unique<PipeWriter>(path);
    } else if (kind == "folder") {
        path = f->FilePath("folder.SAT");
        QVERIFY(QDir().mkpath(path));
    }

    f->OpenPath(path);
    writer.reset();
    QCOMPARE(f->prompts.messages, QStringList{"The file '" + path + "'could not be opened!"});
    VerifyListUnchanged(rows);
}

void TestHostileOpens::tooLargeFileIsRefused_data()
{
    QTest::addColumn<qint64>("size");
    // 18.5 million satellites without transponders: about 24 GB of rows.
    QTest::newRow("1 GB of satellite headers") << qint64(1000) * 1000 * 1000;
    // 58 bytes is a satellite without transponders. 65536 * 58 is 3801088 bytes, so this file is
    // small and fails by its count, one past 65535.
    QTest::newRow("65536 satellites") << qint64(65536) * 58;
    QTest::newRow("past 1 GiB") << (qint64(1) << 30) + 58;
}

void TestHostileOpens::tooLargeFileIsRefused()
{
    QFETCH(qint64, size);
    const QList<QStringList> rows = OpenKnownList();
    const QString path = f->FilePath("huge.SAT");
    QVERIFY(WriteSparseFile(path, {}, size));
    {
        // The limit of 2^30 bytes lives for this block, around the open alone.
        const MemoryLimit limit{rlim_t(1) << 30};
        f->OpenPath(path);
    }
    QCOMPARE(f->prompts.messages,
             QStringList{"The file '" + path +
                         "' is too large to open: a list may hold up to 65535 satellites in at "
                         "most 1024 MB."});
    VerifyListUnchanged(rows);
}

void TestHostileOpens::largestAllowedListOpens()
{
    const QString path = f->FilePath("largest.SAT");
    // 65535 * 58 is 3801030 bytes, exactly the highest count that is accepted. The last row has
    // index 65534 and shows 65535, as numbers start at one.
    QVERIFY(WriteSparseFile(path, {}, qint64(65535) * 58));
    f->OpenPath(path);
    QCOMPARE(f->prompts.messages, QStringList{});
    QCOMPARE(f->Sat().GetItemCount(), 65535);
    QCOMPARE(f->Sat().GetItemText(65534, kSatNo), QString("65535"));
}

void TestHostileOpens::cancelledOpenKeepsTheList()
{
    const QList<QStringList> rows = OpenKnownList();
    QByteArray many;
    for (int i = 0; i < 500; ++i)
        many += PlainBlock("Sat " + QByteArray::number(i), 2);
    f->prompts.progressUpdates = 0;
    f->prompts.cancelAtUpdate = 100;
    f->Open(many);
    // Updates count from zero, so the cancel at 100 makes 101. An open that went on after the
    // cancel would count more.
    QCOMPARE(f->prompts.progressUpdates, 101);
    QVERIFY2(f->prompts.progressLabels.last().startsWith("Opening open"),
             qPrintable(f->prompts.progressLabels.last()));
    QCOMPARE(f->prompts.messages, QStringList{});
    VerifyListUnchanged(rows);

    // The same file opens whole when nobody cancels.
    f->prompts.cancelAtUpdate = -1;
    f->Open(many);
    QCOMPARE(f->Sat().GetItemCount(), 500);
}

void TestHostileOpens::progressWindowAppearsAndCancels()
{
    CDelayedProgress progress(f->dlg.get(), "Opening big.SAT...");
    QVERIFY(progress.Update(1, 100)); // a quick task shows nothing
    QVERIFY(!QApplication::activeModalWidget());
    QTest::qWait(450);
    QVERIFY(progress.Update(50, 100));
    auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    QCOMPARE(dialog->labelText(), QString("Opening big.SAT..."));
    // The window counts in thousandths: 50 of 100 is 500.
    QCOMPARE(dialog->value(), 500);
    QPushButton* cancel = dialog->findChild<QPushButton*>();
    QVERIFY(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTest::qWait(40);
    // False tells the caller to stop. The calls before the click had to return true.
    QVERIFY(!progress.Update(60, 100));
}

QTEST_MAIN(TestHostileOpens)
#include "tst_hostileopens.moc"
