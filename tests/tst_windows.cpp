// More than one list at a time: files named on the command line open each
// in a window of its own, New Window opens an empty one beside, the program
// ends with its last window, and Compare with File reports what differs
// between a file and the list on screen.

#include "dialogfixture.h"
#include "testfiles.h"

#include "gridcolumns.h"
#include "meterdataapp.h"

#include <QTest>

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
    void compareWithFileSaysSoInItsFileDialog();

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
    QCOMPARE(f.prompts.comparisons.size(), 1);
    const QStringList lines = f.prompts.comparisons.first().split('\n');
    QVERIFY2(lines.contains("changed: 1 \"Astra 1N\" 0.0E"), qPrintable(lines.join('\n')));
    QVERIFY(lines.contains("    name: \"Astra\" -> \"Astra 1N\""));
    QVERIFY(lines.contains("    tone: \"OFF\" -> \"AUTO\"")); // the click on a Universal satellite
    QCOMPARE(lines.last(),
             QString("Satellites: 1 the same, 1 changed, 0 moved, 0 added, 0 removed."));

    // A file that cannot be read is said so, with Open's message, and nothing is shown.
    f.prompts.openPath = f.FilePath("missing.SAT");
    ShowBackgroundMenu(*f.dlg);
    QCOMPARE(f.prompts.comparisons.size(), 1);
    QCOMPARE(f.prompts.messages.last(), QStringLiteral("The file '") + f.prompts.openPath +
                                            QStringLiteral("'could not be opened!"));

    // A broken file: where it breaks, as talvex-sat diff says it, with the file's name.
    f.prompts.openPath = f.FilePath("broken.SAT");
    const QByteArray whole = PlainBlock("Astra", 2);
    QVERIFY(WriteFile(f.prompts.openPath, whole + PlainBlock("Thor", 1).left(20)));
    ShowBackgroundMenu(*f.dlg);
    QCOMPARE(f.prompts.comparisons.size(), 1);
    QCOMPARE(f.prompts.messages.last(),
             f.prompts.openPath + QStringLiteral(": broken at block 2: the satellite header at "
                                                 "byte offset %1 needs 58 bytes, 20 left")
                                      .arg(whole.size()));
    QVERIFY(WriteFile(f.prompts.openPath, whole + PlainBlock("Thor", 2).chopped(3)));
    ShowBackgroundMenu(*f.dlg);
    QCOMPARE(f.prompts.messages.last(),
             f.prompts.openPath + QStringLiteral(": broken at block 2: the transponder records at "
                                                 "byte offset %1 needs 24 bytes, 21 left")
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

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
