// The copy of unsaved work: one for each window, never taken or removed by
// another, written before the list on screen is replaced and before the
// window goes, and written without ever holding up the window.

#include "dialogfixture.h"
#include "testfiles.h"

#include "gridcolumns.h"
#include "recoverycopy.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace GridColumns;

namespace
{

QStringList CopyFiles()
{
    return QDir(CRecoveryCopy::Folder()).entryList({"unsaved-*.SAT"}, QDir::Files | QDir::System);
}

// The name of the first satellite in a meter data file.
QByteArray FirstName(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<none>";
    const QByteArray name = file.read(32);
    return name.left(name.indexOf('\0'));
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray FourSatellites()
{
    return PlainBlock("One", 2) + PlainBlock("Two", 1) + PlainBlock("Three", 3) +
           PlainBlock("Four", 0);
}

} // namespace

class TestUnsavedWork : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachWindowKeepsACopyOfItsOwn();
    void theCopyIsWrittenBeforeTheListIsReplaced_data();
    void theCopyIsWrittenBeforeTheListIsReplaced();
    void closingKeepsTheTextOfAnOpenEdit_data();
    void closingKeepsTheTextOfAnOpenEdit();
    void severalCopiesAreOfferedNewestFirst();
    void aCopyAnotherWindowTookIsSaidSo_data();
    void aCopyAnotherWindowTookIsSaidSo();
    void aStalledDiskNeverHoldsUpTheWindow();
    void aRecordOutOfRangeIsUnknown_data();
    void aRecordOutOfRangeIsUnknown();

private:
    /** Closes the window, and a new one takes its place. */
    void NewWindow();
    /** Windows closed one after the other, each with a change to its first satellite's name. */
    void LeaveCopies(const QStringList& names);

    std::unique_ptr<DialogFixture> f;
    QString m_original;
};

void TestUnsavedWork::init()
{
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
    f->Open(FourSatellites());
    m_original = f->prompts.openPath;
}

void TestUnsavedWork::cleanup()
{
    f.reset();
}

void TestUnsavedWork::NewWindow()
{
    f->dlg = std::make_unique<CMeterDataDlg>();
    f->dlg->SetUserPrompts(&f->prompts);
    QVERIFY(f->Show());
}

void TestUnsavedWork::eachWindowKeepsACopyOfItsOwn()
{
    // Two windows on one file: each change goes to a copy of its window's own.
    f->TypeIntoCell(f->Sat(), 0, kSatName, "From A");
    f->dlg->UnsavedWork().WriteNow();
    std::unique_ptr<CMeterDataDlg> windowA = std::move(f->dlg);
    NewWindow();
    f->OpenPath(m_original);
    f->TypeIntoCell(f->Sat(), 0, kSatName, "From B");
    f->dlg->UnsavedWork().WriteNow();
    QCOMPARE(CopyFiles().size(), 2);
    QVERIFY(CRecoveryCopy::Unheld().empty()); // both windows live: neither copy is offered

    // B saves its list over the file: A's copy stays.
    f->prompts.savePath = m_original;
    QTest::mouseClick(f->dlg->GetDlgItem(IDC_SAVE), Qt::LeftButton);
    f->dlg->UnsavedWork().WriteNow();
    QCOMPARE(CopyFiles().size(), 1);
    QCOMPARE(FirstName(m_original), QByteArray("From B"));

    // A goes without closing: its copy is offered, with its own changes.
    windowA.reset();
    const std::vector<CRecoveryCopy> offered = CRecoveryCopy::Unheld();
    QCOMPARE(offered.size(), std::size_t(1));
    QCOMPARE(FirstName(offered.front().CopyPath()), QByteArray("From A"));
    QCOMPARE(offered.front().SatelliteCount(), 4);
    QCOMPARE(offered.front().OriginalPath(), m_original);
}

void TestUnsavedWork::theCopyIsWrittenBeforeTheListIsReplaced_data()
{
    QTest::addColumn<bool>("reopen");
    QTest::newRow("Open") << false;
    QTest::newRow("Reopen Unsaved List") << true;
}

void TestUnsavedWork::theCopyIsWrittenBeforeTheListIsReplaced()
{
    QFETCH(bool, reopen);
    if (reopen) {
        f->TypeIntoCell(f->Sat(), 0, kSatName, "Earlier");
        f->dlg->reject();
        NewWindow();
        f->OpenPath(m_original);
    }
    // The change is at once followed by what replaces the list, well
    // within the time at which the copy would be written anyway.
    f->TypeIntoCell(f->Sat(), 0, kSatName, "Pending");
    if (reopen) {
        f->dlg->UnsavedWork().Reopen();
        QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("Earlier"));
    } else {
        f->Open(PlainBlock("Other", 1));
    }
    f->dlg->UnsavedWork().WriteNow();
    const std::vector<CRecoveryCopy> offered = CRecoveryCopy::Unheld();
    QCOMPARE(offered.size(), std::size_t(1));
    QCOMPARE(FirstName(offered.front().CopyPath()), QByteArray("Pending"));
}

void TestUnsavedWork::closingKeepsTheTextOfAnOpenEdit_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("kept");
    // 0: the close button, Alt+F4 or the window manager; 1: Escape; 2: Enter.
    QTest::newRow("close button, a name") << 0 << "Typed" << QByteArray("Typed");
    QTest::newRow("close button, an emptied name") << 0 << "" << QByteArray("NewSat");
    QTest::newRow("Escape, a name") << 1 << "Typed" << QByteArray("Typed");
    QTest::newRow("Enter, a name") << 2 << "Typed" << QByteArray("Typed");
}

void TestUnsavedWork::closingKeepsTheTextOfAnOpenEdit()
{
    QFETCH(int, how);
    QFETCH(QString, typed);
    QFETCH(QByteArray, kept);
    const QByteArray before = ReadAll(m_original);
    f->Click(f->Sat(), 0, kSatName);
    QVERIFY(f->OpenEdit());
    if (typed.isEmpty())
        QTest::keyClick(f->OpenEdit(), Qt::Key_Delete);
    else
        QTest::keyClicks(f->OpenEdit(), typed);
    switch (how) {
    case 0:
        f->dlg->close();
        break;
    case 1:
        f->dlg->reject();
        break;
    default:
        f->dlg->accept();
        break;
    }
    QVERIFY(!f->dlg->isVisible());
    QVERIFY(f->prompts.messages.isEmpty());
    QCOMPARE(ReadAll(m_original), before); // the user's file is never written
    QVERIFY(!f->OpenEdit());
    f->dlg.reset();
    const std::vector<CRecoveryCopy> offered = CRecoveryCopy::Unheld();
    QCOMPARE(offered.size(), std::size_t(1));
    QCOMPARE(FirstName(offered.front().CopyPath()), kept);
}

void TestUnsavedWork::LeaveCopies(const QStringList& names)
{
    for (int i = 0; i < names.size(); ++i) {
        if (i > 0) {
            NewWindow();
            f->Open(PlainBlock("Base", 1) + PlainBlock("X", i));
        }
        f->TypeIntoCell(f->Sat(), 0, kSatName, names[i]);
        f->dlg->reject();
        QTest::qWait(20); // a later change time for the next
    }
    NewWindow();
}

void TestUnsavedWork::severalCopiesAreOfferedNewestFirst()
{
    LeaveCopies({"First", "Second", "Third"});
    f->prompts.copyChoices = {{UnsavedCopyChoice::Discard, 1}, {UnsavedCopyChoice::Reopen, 1}};
    f->dlg->UnsavedWork().Reopen();
    QCOMPARE(f->prompts.copyLists.size(), 2);
    const QStringList offered = f->prompts.copyLists[0];
    QCOMPARE(offered.size(), 3);
    QVERIFY2(offered[0].startsWith("open3.SAT, 2 satellites, changed "), qPrintable(offered[0]));
    QVERIFY2(offered[1].startsWith("open2.SAT, 2 satellites, changed "), qPrintable(offered[1]));
    QVERIFY2(offered[2].startsWith("open1.SAT, 4 satellites, changed "), qPrintable(offered[2]));
    // The second was discarded; the list offered again holds the other two.
    QCOMPARE(f->prompts.copyLists[1], (QStringList{offered[0], offered[2]}));
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("First"));
    QCOMPARE(CopyFiles().size(), 2);
}

void TestUnsavedWork::aCopyAnotherWindowTookIsSaidSo_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("taken"); // by other windows, the newest first
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("message"); // %1: the taken copy as the list shows it
    QTest::addColumn<int>("lists");       // offered; with none, taken before the menu item acts
    QTest::addColumn<QString>("onScreen");
    const QString taken = "The unsaved list \"%1\" is open in another Talvex window.";
    QTest::newRow("reopened, others left")
        << 3 << 1 << int(UnsavedCopyChoice::Reopen) << taken << 2 << "Second";
    QTest::newRow("discarded, others left")
        << 3 << 1 << int(UnsavedCopyChoice::Discard) << taken << 2 << "Second";
    QTest::newRow("reopened, none left")
        << 2 << 2 << int(UnsavedCopyChoice::Reopen)
        << "The unsaved list \"%1\" is open in another Talvex window, and no other unsaved "
           "list is left to reopen."
        << 1 << "Here";
    QTest::newRow("the only copy, taken before the menu item acts")
        << 1 << 1 << int(UnsavedCopyChoice::Reopen)
        << "No unsaved list is left to reopen: another Talvex window has taken it or "
           "discarded it."
        << 0 << "Here";
}

void TestUnsavedWork::aCopyAnotherWindowTookIsSaidSo()
{
    QFETCH(int, copies);
    QFETCH(int, taken);
    QFETCH(int, action);
    QFETCH(QString, message);
    QFETCH(int, lists);
    QFETCH(QString, onScreen);
    LeaveCopies(QStringList{"First", "Second", "Third"}.mid(0, copies));
    f->Open(PlainBlock("Here", 1));
    const std::vector<CRecoveryCopy> offered = CRecoveryCopy::Unheld();
    QCOMPARE(offered.size(), std::size_t(copies));
    // A lock this process takes stands for another window's: neither lets the other in.
    std::vector<std::shared_ptr<QLockFile>> locks;
    const auto takeCopies = [&] {
        for (int i = int(locks.size()); i < taken; ++i)
            locks.push_back(offered[std::size_t(i)].TryLock());
    };
    if (lists > 0)
        f->prompts.whileCopiesShow = takeCopies;
    else
        takeCopies();
    f->prompts.copyChoices = {{UnsavedCopyChoice::Action(action), 0},
                              {UnsavedCopyChoice::Reopen, 0}};
    f->dlg->UnsavedWork().Reopen();
    QCOMPARE(int(locks.size()), taken);
    QVERIFY(std::all_of(locks.begin(), locks.end(), [](const auto& lock) { return lock; }));

    const QStringList shown = f->prompts.copyLists.value(0);
    QCOMPARE(f->prompts.messages,
             QStringList{message.contains("%1") ? message.arg(shown.value(0)) : message});
    QCOMPARE(f->prompts.copyLists.size(), lists);
    if (lists > 1) // offered again, without the copy taken
        QCOMPARE(f->prompts.copyLists[1], shown.mid(taken));
    QCOMPARE(f->Sat().GetItemText(0, kSatName), onScreen);
    QCOMPARE(CopyFiles().size(), copies); // the copies taken stay with their windows
}

void TestUnsavedWork::aStalledDiskNeverHoldsUpTheWindow()
{
    // A list larger than a pipe holds.
    QByteArray bytes;
    for (int i = 0; i < 20; ++i)
        bytes += PlainBlock("Sat " + QByteArray::number(i), 1000);
    f->Open(bytes);
    f->TypeIntoCell(f->Sat(), 0, kSatName, "Written");
    f->dlg->UnsavedWork().WriteNow();
    QCOMPARE(CopyFiles().size(), 1);
    // The copy becomes a pipe that nobody drains, as a hung disk would.
    const QString copy = CRecoveryCopy::Folder() + '/' + CopyFiles().first();
    QVERIFY(QFile::remove(copy));
    QCOMPARE(::mkfifo(QFile::encodeName(copy).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(copy).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);

    std::mutex mutex;
    std::condition_variable wake;
    bool go = false;
    std::atomic<bool> draining = false;
    std::thread drainer([&] {
        {
            std::unique_lock<std::mutex> lock(mutex);
            // Should the window hang in the write, it is set free after a while.
            wake.wait_for(lock, std::chrono::seconds(6), [&] { return go; });
        }
        draining = true;
        ::fcntl(reader, F_SETFL, 0);
        char buffer[65536];
        while (::read(reader, buffer, sizeof buffer) > 0) {
        }
    });

    f->TypeIntoCell(f->Sat(), 0, kSatName, "Stalled");
    // The copy's write starts within two seconds and fills the pipe.
    const auto pipeFilled = [&] {
        pollfd ready{reader, POLLIN, 0};
        return draining || ::poll(&ready, 1, 0) == 1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(pipeFilled(), 5000);
    QTest::qWait(200);
    // The write is stuck; the window goes on: a timer, a click, an edit.
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(10);
    f->TypeIntoCell(f->Sat(), 1, kSatName, "Responsive");
    QTest::qWait(100);
    const bool answeredWhileStuck = !draining && ticks > 0;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        go = true;
    }
    wake.notify_all();
    drainer.join();
    ::close(reader);
    QVERIFY(answeredWhileStuck);
    QCOMPARE(f->Sat().GetItemText(1, kSatName), QString("Responsive"));
    f->dlg->UnsavedWork().WriteNow();
}

void TestUnsavedWork::aRecordOutOfRangeIsUnknown_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("satellites");
    QTest::addColumn<qint64>("changed"); // milliseconds since 1970; -1: unknown, the file's time

    QTest::newRow("whole") << QByteArray(R"({"source":"/a.SAT","satellites":2,"changed":1.7e12})")
                           << "/a.SAT" << 2 << qint64(1700000000000);
    QTest::newRow("far past any clock")
        << QByteArray(R"({"source":"/a.SAT","satellites":2,"changed":1e300})") << "/a.SAT" << 2
        << qint64(-1);
    QTest::newRow("past a 64-bit integer")
        << QByteArray(R"({"source":"/a.SAT","satellites":2,"changed":-9.3e18})") << "/a.SAT" << 2
        << qint64(-1);
    QTest::newRow("millions of years ahead")
        << QByteArray(R"({"source":"/a.SAT","satellites":2,"changed":1e17})") << "/a.SAT" << 2
        << qint64(-1);
    QTest::newRow("no whole millisecond")
        << QByteArray(R"({"source":"/a.SAT","satellites":2,"changed":0.5})") << "/a.SAT" << 2
        << qint64(-1);
    QTest::newRow("no time") << QByteArray(R"({"source":"/a.SAT","satellites":2})") << "/a.SAT" << 2
                             << qint64(-1);
    QTest::newRow("a time as text")
        << QByteArray(R"({"source":"/a.SAT","satellites":2,"changed":"1700000000000"})") << "/a.SAT"
        << 2 << qint64(-1);
    QTest::newRow("a count past an integer")
        << QByteArray(R"({"source":"/a.SAT","satellites":1e300,"changed":1.7e12})") << "/a.SAT"
        << -1 << qint64(1700000000000);
    QTest::newRow("a negative count")
        << QByteArray(R"({"source":"/a.SAT","satellites":-7,"changed":1.7e12})") << "/a.SAT" << -1
        << qint64(1700000000000);
}

void TestUnsavedWork::aRecordOutOfRangeIsUnknown()
{
    // A record is read from the user's data folder, where anything may have
    // written it: what is out of range is not known, and the copy is still offered.
    QFETCH(QByteArray, record);
    QFETCH(QString, source);
    QFETCH(int, satellites);
    QFETCH(qint64, changed);
    f.reset();
    for (const QString& name : CopyFiles())
        QFile::remove(CRecoveryCopy::Folder() + QLatin1Char('/') + name);
    QVERIFY(QDir().mkpath(CRecoveryCopy::Folder()));
    const QString base = CRecoveryCopy::Folder() + QStringLiteral("/unsaved-damaged");
    QVERIFY(WriteFile(base + QStringLiteral(".SAT"), FourSatellites()));
    QVERIFY(WriteFile(base + QStringLiteral(".source"), record));
    const QDateTime written = QFileInfo(base + QStringLiteral(".SAT")).lastModified();

    const std::vector<CRecoveryCopy> offered = CRecoveryCopy::Unheld();
    QCOMPARE(offered.size(), std::size_t(1));
    QCOMPARE(offered.front().OriginalPath(), source);
    QCOMPARE(offered.front().SatelliteCount(), satellites);
    QVERIFY(offered.front().LastChange().isValid());
    QCOMPARE(offered.front().LastChange().toMSecsSinceEpoch(),
             changed < 0 ? written.toMSecsSinceEpoch() : changed);
    offered.front().Remove();
}

QTEST_MAIN(TestUnsavedWork)
#include "tst_unsavedwork.moc"
