// More than one list at a time: files named on the command line open each
// in a window of its own, New Window opens an empty one beside, the program
// ends with its last window or with Ctrl+C in its terminal, and Compare with
// File reports what differs between a file and the list on screen: on a
// thread of its own, with its progress and Cancel, in a window that copies
// and saves the whole report.

#include "dialogfixture.h"
#include "testfiles.h"

#include "comparisonwindow.h"
#include "gridcolumns.h"
#include "meterdataapp.h"
#include "reportview.h"

#include <QClipboard>
#include <QPushButton>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace GridColumns;

namespace
{

QList<CMeterDataDlg*> OpenWindows()
{
    QList<CMeterDataDlg*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<CMeterDataDlg*>(widget); window && window->isVisible())
            windows << window;
    // The one with fewer rows last: every test below opens its emptier window later.
    std::stable_sort(windows.begin(), windows.end(),
                     [](const CMeterDataDlg* a, const CMeterDataDlg* b) {
                         return a->m_satGrid.GetItemCount() < b->m_satGrid.GetItemCount();
                     });
    return windows;
}

void ShowBackgroundMenu(CMeterDataDlg& window)
{
    const QPoint at(600, 660);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, window.mapToGlobal(at));
    QApplication::sendEvent(&window, &event);
}

// A satellite at 19.2E with count transponders from frequency up, so two
// lists that start apart differ in every transponder: a report of thousands
// of lines.
QByteArray LongBlock(int frequency, int count)
{
    QList<QByteArray> records;
    for (int i = 0; i < count; ++i)
        records << Record(std::uint32_t(frequency + i), 27500, i % 2 ? 'V' : 'H');
    return Block(HeaderBuilder().Name("Long").Longitude(192), records);
}

QPushButton* Button(QWidget& window, const QString& text)
{
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    qFatal("no button %s", qPrintable(text));
}

void CloseAll()
{
    for (CMeterDataDlg* window : OpenWindows())
        window->reject();
    QTRY_VERIFY(OpenWindows().isEmpty());
}

} // namespace

class TestWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachFileOpensInAWindowOfItsOwn();
    void aRefusedFileSaysSoInItsWindow();
    void newWindowIsEmptyAndBeside();
    void compareWithFileReportsWhatDiffers();
    void comparisonShowsProgressAndCancels_data();
    void comparisonShowsProgressAndCancels();
    void closingTheWindowEndsTheComparison();
    void reportWindowCopiesAndSavesTheWholeReport();
    void reportSaveThatFailsSaysSo_data();
    void reportSaveThatFailsSaysSo();
    void compareWithFileSaysSoInItsFileDialog();
    void ctrlCEndsTheProgramAsALogoutDoes();

private:
    FakePrompts m_prompts;
    QTemporaryDir m_dir;
};

void TestWindows::init()
{
    m_prompts = FakePrompts();
    m_prompts.menuPick.clear();
    theApp.SetUserPrompts(&m_prompts);
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
}

void TestWindows::cleanup()
{
    CloseAll();
    theApp.SetUserPrompts(nullptr);
}

void TestWindows::eachFileOpensInAWindowOfItsOwn()
{
    const QString first = m_dir.filePath("first.SAT");
    const QString second = m_dir.filePath("second.SAT");
    QVERIFY(WriteFile(first, PlainBlock("First", 2)));
    QVERIFY(WriteFile(second, PlainBlock("Second", 3) + PlainBlock("Third", 1)));
    QVERIFY(theApp.InitInstance({first, second}));

    const QList<CMeterDataDlg*> windows = OpenWindows();
    QCOMPARE(windows.size(), 2);
    QCOMPARE(windows[0]->m_satGrid.GetItemCount(), 1);
    QCOMPARE(windows[0]->m_satGrid.GetItemText(0, kSatName), QString("First"));
    QCOMPARE(windows[0]->m_tpGrid.GetItemCount(), 2);
    QCOMPARE(windows[1]->m_satGrid.GetItemCount(), 2);
    QCOMPARE(windows[1]->m_satGrid.GetItemText(1, kSatName), QString("Third"));
    QVERIFY(windows[1]->pos() != windows[0]->pos());
    QVERIFY(m_prompts.messages.isEmpty());

    // Closing one leaves the other, which the program goes on with; each
    // window goes with its close (the real-input lane sees the program end).
    const QPointer<CMeterDataDlg> closed = windows[0];
    windows[0]->reject();
    QTRY_VERIFY(!closed);
    QCOMPARE(OpenWindows(), QList<CMeterDataDlg*>{windows[1]});
}

void TestWindows::aRefusedFileSaysSoInItsWindow()
{
    const QString missing = m_dir.filePath("missing.SAT");
    QVERIFY(theApp.InitInstance({missing}));
    QCOMPARE(OpenWindows().size(), 1);
    QCOMPARE(m_prompts.messages, QStringList{QStringLiteral("The file '") + missing +
                                             QStringLiteral("'could not be opened!")});
    QCOMPARE(OpenWindows().first()->m_satGrid.GetItemCount(), 0);
}

void TestWindows::newWindowIsEmptyAndBeside()
{
    const QString list = m_dir.filePath("list.SAT");
    QVERIFY(WriteFile(list, PlainBlock("Listed", 1)));
    QVERIFY(theApp.InitInstance({list}));
    CMeterDataDlg* first = OpenWindows().first();
    m_prompts.menuPick = "&New Window";
    ShowBackgroundMenu(*first);
    QVERIFY(m_prompts.menuTexts.indexOf("&New Window") >
            m_prompts.menuTexts.indexOf("&Reopen Unsaved List"));

    const QList<CMeterDataDlg*> windows = OpenWindows();
    QCOMPARE(windows.size(), 2);
    QCOMPARE(windows[1], first);
    QCOMPARE(windows[0]->m_satGrid.GetItemCount(), 0);
    QVERIFY(windows[0]->pos() != first->pos());
    QCOMPARE(first->m_satGrid.GetItemText(0, kSatName), QString("Listed"));
}

void TestWindows::compareWithFileReportsWhatDiffers()
{
    DialogFixture f;
    QVERIFY(f.Show());
    f.Open(PlainBlock("Astra", 2) + PlainBlock("Thor", 1));
    f.TypeIntoCell(f.Sat(), 0, kSatName, "Astra 1N");

    f.prompts.menuPick = "Co&mpare with File...";
    ShowBackgroundMenu(*f.dlg);
    QTRY_COMPARE(f.prompts.comparisons.size(), 1);
    const QStringList lines = f.prompts.comparisons.first().split('\n');
    QVERIFY2(lines.contains("changed: 1 \"Astra 1N\" 0.0E"), qPrintable(lines.join('\n')));
    QVERIFY(lines.contains("    name: \"Astra\" -> \"Astra 1N\""));
    QVERIFY(lines.contains("    tone: \"OFF\" -> \"AUTO\"")); // the click on a Universal satellite
    QCOMPARE(lines.last(),
             QString("Satellites: 1 the same, 1 changed, 0 moved, 0 added, 0 removed."));

    // A file that cannot be read is said so, with Open's message, and nothing is shown.
    f.prompts.openPath = f.FilePath("missing.SAT");
    ShowBackgroundMenu(*f.dlg);
    QTRY_VERIFY(!f.dlg->Comparison().Running());
    QCOMPARE(f.prompts.comparisons.size(), 1);
    QCOMPARE(f.prompts.messages.last(), QStringLiteral("The file '") + f.prompts.openPath +
                                            QStringLiteral("'could not be opened!"));

    // A broken file: where it breaks, as talvex-sat diff says it, with the file's name.
    f.prompts.openPath = f.FilePath("broken.SAT");
    const QByteArray whole = PlainBlock("Astra", 2);
    QVERIFY(WriteFile(f.prompts.openPath, whole + PlainBlock("Thor", 1).left(20)));
    ShowBackgroundMenu(*f.dlg);
    QTRY_COMPARE(f.prompts.messages.last(),
                 f.prompts.openPath + QStringLiteral(": broken at block 2: the satellite header at "
                                                     "byte offset %1 needs 58 bytes, 20 left")
                                          .arg(whole.size()));
    QVERIFY(WriteFile(f.prompts.openPath, whole + PlainBlock("Thor", 2).chopped(3)));
    ShowBackgroundMenu(*f.dlg);
    QTRY_COMPARE(f.prompts.messages.last(),
                 f.prompts.openPath +
                     QStringLiteral(": broken at block 2: the transponder records at "
                                    "byte offset %1 need 24 bytes, 21 left")
                         .arg(whole.size() + 58));
    QCOMPARE(f.prompts.comparisons.size(), 1);
}

void TestWindows::compareWithFileSaysSoInItsFileDialog()
{
    DialogFixture f;
    QVERIFY(f.Show());
    f.dlg->SetUserPrompts(nullptr); // the real file dialogs
    const FileDialogSeen compare = SeeFileDialog([&f] { f.dlg->Comparison().CompareWithFile(); });
    QCOMPARE(compare.title, QString("Compare with File"));
    QCOMPARE(compare.accept, QString("Compare"));
    // Open's own dialog stays as it was.
    const FileDialogSeen open = SeeFileDialog([&f] { f.dlg->OnOpenFile(); });
    QCOMPARE(open.title, QString("Open"));
    QCOMPARE(open.accept, QString("&Open"));
}

void TestWindows::comparisonShowsProgressAndCancels_data()
{
    QTest::addColumn<int>("cancelAtUpdate");
    QTest::newRow("runs to the end") << -1;
    QTest::newRow("cancelled at once") << 0;
    QTest::newRow("cancelled half way") << 500;
}

void TestWindows::comparisonShowsProgressAndCancels()
{
    QFETCH(int, cancelAtUpdate);
    DialogFixture f;
    QVERIFY(f.Show());
    f.Open(LongBlock(10000, 3000));
    f.prompts.openPath = f.FilePath("other.SAT");
    QVERIFY(WriteFile(f.prompts.openPath, LongBlock(20000, 3000)));
    f.prompts.progressLabels.clear(); // Open's
    f.prompts.progressUpdates = 0;
    f.prompts.cancelAtUpdate = cancelAtUpdate;

    f.prompts.menuPick = "Co&mpare with File...";
    ShowBackgroundMenu(*f.dlg);
    // The window is back before the comparison ends, and offers no second one meanwhile.
    QVERIFY(f.dlg->Comparison().Running());
    QCOMPARE(f.prompts.comparisons.size(), 0);
    f.prompts.menuPick.clear();
    ShowBackgroundMenu(*f.dlg);
    QCOMPARE(f.prompts.menuItems.value("Co&mpare with File...", true), false);

    QTRY_VERIFY(!f.dlg->Comparison().Running());
    QCOMPARE(f.prompts.progressLabels, QStringList{"Comparing with other.SAT..."});
    QVERIFY(f.prompts.messages.isEmpty());
    if (cancelAtUpdate < 0) {
        QVERIFY2(f.prompts.progressUpdates > 100,
                 qPrintable(QString::number(f.prompts.progressUpdates)));
        QCOMPARE(f.prompts.comparisons.size(), 1);
        QCOMPARE(f.prompts.comparisons.first().count('\n'), 1 + 2 + 6000 + 1);
    } else {
        // Nothing more is reported once the person cancelled, and nothing shows.
        QCOMPARE(f.prompts.progressUpdates, cancelAtUpdate + 1);
        QCOMPARE(f.prompts.comparisons.size(), 0);
    }
    ShowBackgroundMenu(*f.dlg);
    QCOMPARE(f.prompts.menuItems.value("Co&mpare with File...", false), true);
}

void TestWindows::closingTheWindowEndsTheComparison()
{
    DialogFixture f;
    QVERIFY(f.Show());
    f.Open(LongBlock(10000, 3000));
    f.prompts.openPath = f.FilePath("other.SAT");
    QVERIFY(WriteFile(f.prompts.openPath, LongBlock(20000, 3000)));
    f.prompts.menuPick = "Co&mpare with File...";
    ShowBackgroundMenu(*f.dlg);
    QVERIFY(f.dlg->Comparison().Running());

    f.dlg->reject();
    QVERIFY(!f.dlg->Comparison().Running()); // its thread has ended
    QCoreApplication::sendPostedEvents();
    QCOMPARE(f.prompts.comparisons.size(), 0);
    QVERIFY(f.prompts.messages.isEmpty());
}

void TestWindows::reportWindowCopiesAndSavesTheWholeReport()
{
    DialogFixture f;
    QVERIFY(f.Show());
    const QStringList lines{"--- a.SAT", "+++ the list on screen",
                            "changed: 1 \"Türksat 4A\" 42.0E",
                            "    transponder added: 11000 H 27500",
                            "Satellites: 0 the same, "
                            "1 changed, 0 moved, 0 added, 0 removed."};
    auto report = std::make_shared<CReportLines>();
    for (const QString& line : lines)
        report->Append(line);
    auto* window = new CComparisonWindow(f.dlg.get(), "Compare with a.SAT", report, f.prompts);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QTest::mouseClick(Button(*window, "Copy &All"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), lines.join('\n'));

    // Lines picked with the keys, then all of them.
    CReportView& view = window->Lines();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), lines.mid(1, 2).join('\n'));
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), lines.join('\n'));

    // Saved whole in UTF-8, as talvex-sat diff prints it: every line ends with a newline.
    f.prompts.reportSavePath = f.FilePath("report.txt");
    QTest::mouseClick(Button(*window, "&Save Report..."), Qt::LeftButton);
    QCOMPARE(f.prompts.reportSaveSuggested, QString("comparison.txt"));
    QFile saved(f.prompts.reportSavePath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), (lines.join('\n') + '\n').toUtf8());
    QVERIFY(f.prompts.messages.isEmpty());
    window->close();
}

void TestWindows::reportSaveThatFailsSaysSo_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder that is not there") << "missing/report.txt";
    QTest::newRow("a folder in the file's place") << "folder";
}

void TestWindows::reportSaveThatFailsSaysSo()
{
    QFETCH(QString, name);
    DialogFixture f;
    QVERIFY(QDir(f.FilePath(QString())).mkdir("folder"));
    auto report = std::make_shared<CReportLines>();
    report->Append(u"--- a.SAT");
    CComparisonWindow window(f.dlg.get(), "Compare with a.SAT", report, f.prompts);
    const QString path = f.FilePath(name);
    QVERIFY(!window.SaveReport(path));
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY2(
        f.prompts.messages.first().startsWith("The report could not be saved to " + path + ":\n"),
        qPrintable(f.prompts.messages.first()));
    QVERIFY(QFileInfo(f.FilePath("folder")).isDir());
}

void TestWindows::ctrlCEndsTheProgramAsALogoutDoes()
{
    const QString list = m_dir.filePath("list.SAT");
    QVERIFY(WriteFile(list, PlainBlock("Listed", 1)));
    QVERIFY(theApp.InitInstance({list}));
    m_prompts.menuPick = "&New Window";
    ShowBackgroundMenu(*OpenWindows().first());
    QCOMPARE(OpenWindows().size(), 2);

    // Ctrl+C in the terminal: taken in before raise() returns, acted on by the event loop.
    QCOMPARE(::raise(SIGINT), 0);
    // Pressed again before the program got round to the first, it ends the program at once.
    const pid_t child = ::fork();
    if (child == 0) {
        ::raise(SIGINT);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT,
             qPrintable(QString("status %1").arg(status)));
    // The first ends every window as its close does.
    QTRY_VERIFY(OpenWindows().isEmpty());
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
