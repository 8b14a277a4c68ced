// Keys, focus and popups as a real window system delivers them: key texts
// that X11 gives to editing keys, Tab between the window's controls, an edit
// that lost its focus without ending, a dropped list, and the focus after a
// move. The same paths are driven with real X input by tests/realinput.

#include "dialogfixture.h"
#include "testfiles.h"

#include "aboutdlg.h"
#include "gridcolumns.h"

#include <QAbstractItemView>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace GridColumns;

namespace
{

// Three satellites with two, one and one transponders, so the tests can tell rows apart by name
// and the satellites by transponder count. The first name has 32 characters, more than the 25 that
// typing may reach, which lets the Delete and Backspace rows show that an overlong text can still
// be shortened.
QByteArray ThreeSatellites()
{
    // Row 0 is "Customised", so its LO cells are edit boxes.
    return Block(HeaderBuilder().Name("Astra 19.2E long name for Delete").Lnb(3).Lo(9000, 10000),
                 {Record(10700, 22000, 'H'), Record(10800, 27500, 'V')}) +
           Block(HeaderBuilder().Name("Hot Bird"), {Record(11000, 27500, 'V')}) +
           Block(HeaderBuilder().Name("Thor"), {Record(12000, 28000, 'H')});
}

// A key press as X11 delivers it, with the text the platform gives the key.
void PressWithText(QWidget* widget, Qt::Key key, const QString& text)
{
    // The events are built by hand so that they carry exactly the caller's text. sendEvent
    // delivers at once, so the events may live on the stack and their effect can be checked as
    // soon as this returns.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Eats the next focus-out of a widget, as when the window loses activation
// in a way that never reaches the editor.
class FocusOutEater : public QObject
{
public:
    // Returning true stops the event before the watched widget sees it. This holds for as long as
    // the filter is installed, so it must be removed again before a focus-out that should count.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::FocusOut; }
};

} // namespace

// Qt Test runs each private slot between init() and cleanup(), once per row where a matching
// _data() slot exists. A test loads bytes with Open(), clicks a cell, drives whatever OpenEdit()
// or OpenDropDown() returns, and then compares the grid text, the current row m_nSatSel, the
// highlight and the focus widget.
class TestFocusAndKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void deleteAndBackspaceAlwaysEdit_data();
    void deleteAndBackspaceAlwaysEdit();
    void tabMovesBetweenControlsWithRowsLoaded();
    void tabOutOfAnEditCommitsIt_data();
    void tabOutOfAnEditCommitsIt();
    void droppedListShowsElevenRowsWithAScrollBar();
    void openEditWithoutFocusEndsInItsOwnCell();
    void openAndSaveEndAnEditThatNeverLostTheFocus_data();
    void openAndSaveEndAnEditThatNeverLostTheFocus();
    void moveKeyWhileTheListIsDroppedCommitsThenMoves();
    void afterAMoveTheHighlightStaysOnTheCurrentRow();
    void enterAfterAMovePressesMoveUpAndEscapeCloses();
    void aboutBoxTextIsWhole();

private:
    // Owned by the test object and rebuilt for each test run, so no open editor, focus or loaded
    // file carries over.
    std::unique_ptr<DialogFixture> f;
};

void TestFocusAndKeys::init()
{
    // A failed QVERIFY here keeps the test function from running, so the tests may use f without
    // checking it.
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
}

void TestFocusAndKeys::cleanup()
{
    // Runs after a failed test too. A failed check returns early and may leave an editor or a list
    // open, and destroying the window clears that away.
    f.reset();
}

void TestFocusAndKeys::deleteAndBackspaceAlwaysEdit_data()
{
    QTest::addColumn<bool>("satellite");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText"); // what X11 puts in the key event
    // The cell's text after Return has ended the edit.
    QTest::addColumn<QString>("stored");
    // The empty text is not what ends up in the cell: the test types a 5 after the deletion and
    // expects that instead.
    QTest::newRow("Delete in Long") << true << int(kSatLong) << int(Qt::Key_Delete) << "\x7f"
                                    << "";
    // The cell starts as 9000; Home and then Delete take the 9 and leave 000.
    QTest::newRow("Delete in LO.LOW") << true << int(kSatLoLow) << int(Qt::Key_Delete) << "\x7f"
                                      << "000";
    QTest::newRow("Delete in a long Name") << true << int(kSatName) << int(Qt::Key_Delete) << "\x7f"
                                           << "stra 19.2E long name for Delete";
    QTest::newRow("Backspace in a long Name")
        << true << int(kSatName) << int(Qt::Key_Backspace) << "\b"
        << "Astra 19.2E long name for Delet";
    // This row uses the transponder grid, where the first frequency 10700 loses its leading 1.
    QTest::newRow("Delete in Freq") << false << int(kTpFreq) << int(Qt::Key_Delete) << "\x7f"
                                    << "0700";
}

void TestFocusAndKeys::deleteAndBackspaceAlwaysEdit()
{
    QFETCH(bool, satellite);
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(QString, stored);
    f->Open(ThreeSatellites());
    CCellEditListCtrl& grid = satellite ? f->Sat() : f->Tp();
    f->Click(grid, 0, column);
    CCellEdit* edit = f->OpenEdit();
    QVERIFY(edit);
    // The spy is attached before the key under test. A beep would mean that the edit took the
    // key's text, such as 0x7f, for a character to refuse.
    QSignalSpy beeped(edit, &CCellEdit::Beeped);
    // Long keeps the whole text selected; the others edit at one end.
    if (column != kSatLong)
        QTest::keyClick(edit, key == Qt::Key_Delete ? Qt::Key_Home : Qt::Key_End);
    PressWithText(edit, Qt::Key(key), keyText);
    QCOMPARE(beeped.count(), 0);
    // The selection covered the whole text, so one key empties the box. The typed 5 gives the
    // commit something to store and replaces the expected value from the data row.
    if (column == kSatLong) {
        QCOMPARE(edit->text(), QString());
        QTest::keyClicks(edit, "5");
        stored = "5";
    }
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(grid.GetItemText(0, column), stored);
}

void TestFocusAndKeys::tabMovesBetweenControlsWithRowsLoaded()
{
    f->Open(ThreeSatellites());
    // The No column opens no editor, so the focus stays on the grid itself and the first Tab
    // starts from there.
    f->Click(f->Sat(), 1, kSatNo);
    QWidget* open = f->dlg->GetDlgItem(IDC_OPEN);
    QWidget* save = f->dlg->GetDlgItem(IDC_SAVE);
    // Four Tabs go once round the window and end on the satellite grid, where the backward loop
    // starts.
    for (QWidget* next :
         {open, save, static_cast<QWidget*>(&f->Tp()), static_cast<QWidget*>(&f->Sat())}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    for (QWidget* previous : {static_cast<QWidget*>(&f->Tp()), save, open}) {
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), previous);
    }
    // Tab changes neither the current rows nor the highlight.
    QCOMPARE(f->dlg->m_nSatSel, 1);
    QCOMPARE(f->Sat().GetFocusedRow(), 1);
}

void TestFocusAndKeys::tabOutOfAnEditCommitsIt_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focusName");
    // The focus must go where it would from the grid itself: forward from the satellite grid wraps
    // round to Open, backward reaches the transponder grid.
    QTest::newRow("Tab") << int(Qt::Key_Tab) << "open";
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << "transponders";
}

void TestFocusAndKeys::tabOutOfAnEditCommitsIt()
{
    QFETCH(int, key);
    QFETCH(QString, focusName);
    f->Open(ThreeSatellites());
    f->Click(f->Sat(), 1, kSatName);
    // Opening the edit selected the old name, so the typed text replaces "Hot Bird" rather than
    // adding to it.
    QTest::keyClicks(f->OpenEdit(), "Eutelsat");
    // The key goes to the edit box, which has to end itself and pass the focus on from its grid.
    QTest::keyClick(f->OpenEdit(), Qt::Key(key),
                    key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(!f->OpenEdit());
    QCOMPARE(f->Sat().GetItemText(1, kSatName), QString("Eutelsat"));
    QWidget* expected =
        focusName == "open" ? f->dlg->GetDlgItem(IDC_OPEN) : static_cast<QWidget*>(&f->Tp());
    QCOMPARE(QApplication::focusWidget(), expected);
    // The commit must not leave the highlight on a different row from the one the dialog holds as
    // current.
    QCOMPARE(f->Sat().GetFocusedRow(), f->dlg->m_nSatSel);

    // The same for a drop-down.
    f->Click(f->Sat(), 2, kSatDir);
    CCellComboBox* dropDown = f->OpenDropDown();
    QVERIFY(dropDown);
    // Choosing by index stands in for the arrow keys; it is the Tab below that has to store W.
    dropDown->setCurrentIndex(dropDown->findText("W"));
    QTest::keyClick(dropDown, Qt::Key_Tab);
    QVERIFY(!f->OpenDropDown());
    QCOMPARE(f->Sat().GetItemText(2, kSatDir), QString("W"));
    QCOMPARE(f->Sat().GetFocusedRow(), 2);
    QCOMPARE(f->dlg->m_nSatSel, 2);
}

void TestFocusAndKeys::droppedListShowsElevenRowsWithAScrollBar()
{
    f->Open(ThreeSatellites());
    f->Click(f->Sat(), 0, kSatLnbType); // 19 LNB types
    CCellComboBox* dropDown = f->OpenDropDown();
    QVERIFY(dropDown);
    dropDown->showPopup();
    QAbstractItemView* list = dropDown->view();
    // The popup may appear only after some events have run, so this polls instead of checking
    // once.
    QTRY_VERIFY(list->isVisible());
    const int rowHeight = list->sizeHintForRow(0);
    // Guards the division below against a view that reports no row height.
    QVERIFY(rowHeight > 0);
    // Whole rows only: with 16 px rows, any height from 176 to 191 px counts as 11.
    const int shownRows = list->viewport()->height() / rowHeight;
    QVERIFY2(shownRows == 11, qPrintable(QString("%1 rows of %2 px shown in %3 px")
                                             .arg(shownRows)
                                             .arg(rowHeight)
                                             .arg(list->viewport()->height())));
    QVERIFY(list->verticalScrollBar()->isVisible());
    // The bar counts in rows, so its maximum is the topmost row that still fills the view: 19
    // choices less 11 shown gives 8.
    QCOMPARE(list->verticalScrollBar()->maximum(), 19 - 11);
    dropDown->hidePopup();
}

void TestFocusAndKeys::openEditWithoutFocusEndsInItsOwnCell()
{
    f->Open(ThreeSatellites());
    f->Click(f->Sat(), 1, kSatLong);
    CCellEdit* edit = f->OpenEdit();
    QTest::keyClicks(edit, "77");
    {
        // The focus goes away, but the edit never hears of it.
        FocusOutEater eater;
        // The filter covers just the focus change. Left in place, it would also swallow the
        // focus-out that a later step may cause.
        edit->installEventFilter(&eater);
        f->dlg->GetDlgItem(IDC_OPEN)->setFocus();
        edit->removeEventFilter(&eater);
    }
    // The edit is still open over row 1 although the Open button now has the focus.
    QVERIFY(f->OpenEdit());
    // The click must first end the old edit in its own cell and then open the new one. In the
    // other order, 77 would land in the Name of row 2.
    f->Click(f->Sat(), 2, kSatName);
    QCOMPARE(f->Sat().GetItemText(1, kSatLong), QString("77"));
    QCOMPARE(f->Sat().GetItemText(2, kSatName), QString("Thor"));
    edit = f->OpenEdit();
    QVERIFY(edit);
    QCOMPARE(edit->text(), QString("Thor"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(f->Sat().GetItemText(2, kSatName), QString("Thor"));
    // Guards against a mix of old column and new row: the Long cell of row 2 keeps its 0.
    QCOMPARE(f->Sat().GetItemText(2, kSatLong), QString("0"));
}

void TestFocusAndKeys::openAndSaveEndAnEditThatNeverLostTheFocus_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused"); // the commit says "Can not empty!": nothing happens

    QTest::newRow("save") << int(IDC_SAVE) << "10900" << false;
    QTest::newRow("save of an emptied cell") << int(IDC_SAVE) << "" << true;
    QTest::newRow("open") << int(IDC_OPEN) << "10900" << false;
    QTest::newRow("open of an emptied cell") << int(IDC_OPEN) << "" << true;
}

void TestFocusAndKeys::openAndSaveEndAnEditThatNeverLostTheFocus()
{
    // A button pressed in a window that is not active: the edit box keeps
    // the focus as far as it knows, and the command alone can end it.
    QFETCH(int, button);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    f->Open(ThreeSatellites());
    // The paths stand ready as answers to the file prompts. The file to open holds one satellite
    // against the three loaded, so the row count tells whether Open went through.
    f->prompts.openPath = f->FilePath("other.SAT");
    QVERIFY(WriteFile(f->prompts.openPath, Block(HeaderBuilder().Name("Other"))));
    f->prompts.savePath = f->FilePath("saved.SAT");
    f->Click(f->Tp(), 0, kTpFreq);
    CCellEdit* edit = f->OpenEdit();
    QVERIFY(edit);
    // The box is emptied explicitly, because typing an empty string would leave the old frequency
    // in place.
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, typed);

    // click() emits the button's signals without moving the focus, so no focus-out ends the edit
    // first.
    static_cast<QPushButton*>(f->dlg->GetDlgItem(button))->click();

    // The edit ends in the refused case as well; what is refused is the command.
    QVERIFY(!f->OpenEdit());
    QCOMPARE(f->prompts.messages, refused ? QStringList{"Can not empty!"} : QStringList{});
    if (button == IDC_SAVE) {
        QFile saved(f->prompts.savePath);
        // Nothing else writes this path, so the file exists only if Save went through.
        QCOMPARE(saved.exists(), !refused);
        if (!refused) {
            QVERIFY(saved.open(QIODevice::ReadOnly));
            // The first transponder record is the 12 bytes from offset 58. It must carry the new
            // frequency 10900 with the old 22000 and H, which proves that the commit came before
            // the write.
            QCOMPARE(saved.readAll().mid(58, 12), Record(10900, 22000, 'H'));
        }
    } else {
        QCOMPARE(f->Sat().GetItemCount(), refused ? 3 : 1);
    }
}

void TestFocusAndKeys::moveKeyWhileTheListIsDroppedCommitsThenMoves()
{
    f->Open(ThreeSatellites());
    f->Click(f->Sat(), 2, kSatDir);
    CCellComboBox* dropDown = f->OpenDropDown();
    dropDown->setCurrentIndex(dropDown->findText("W"));
    dropDown->showPopup();
    QTRY_VERIFY(dropDown->view()->isVisible());
    // The dropped list is a window of its own, and has the keys.
    QTest::keyClick(dropDown->view(), Qt::Key_F5);
    // F5 means move up. The choice has to be stored while Thor is still row 2; after the swap, W
    // would go to Hot Bird.
    QVERIFY(!f->OpenDropDown());
    // The pointer is still used here, so ending an edit must hide the drop-down and not delete it.
    QVERIFY(!dropDown->view()->isVisible());
    QCOMPARE(f->Sat().GetItemText(1, kSatName), QString("Thor"));
    QCOMPARE(f->Sat().GetItemText(1, kSatDir), QString("W"));
    QCOMPARE(f->Sat().GetItemText(2, kSatName), QString("Hot Bird"));
    QCOMPARE(f->dlg->m_nSatSel, 1);
}

void TestFocusAndKeys::afterAMoveTheHighlightStaysOnTheCurrentRow()
{
    f->Open(ThreeSatellites());
    f->Click(f->Sat(), 2, kSatNo);
    // Thor moves from row 2 to row 1 and stays the current satellite.
    QTest::keyClick(&f->Sat(), Qt::Key_F5);
    QCOMPARE(f->dlg->m_nSatSel, 1);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home}) {
        // The keys go to whatever has the focus after the move, which need not be the grid.
        // Whether or not a key moves the highlight, the current row must agree with it.
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(f->Sat().GetFocusedRow(), f->dlg->m_nSatSel);
    }
    QVERIFY(f->dlg->isVisible());
}

void TestFocusAndKeys::enterAfterAMovePressesMoveUpAndEscapeCloses()
{
    f->Open(ThreeSatellites());
    f->Click(f->Sat(), 2, kSatNo);
    // Row 2 is the last one, so F6 has nowhere to move it.
    QTest::keyClick(&f->Sat(), Qt::Key_F6); // at the end: nothing moves, the focus still goes
    QCOMPARE(QApplication::focusWidget(), f->dlg->GetDlgItem(IDC_MOVE_UP));
    // Return acts on the focused button and does not close the window, as it would on a grid. Thor
    // goes from row 2 to row 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(f->dlg->isVisible());
    QCOMPARE(f->dlg->m_nSatSel, 1); // Enter pressed Move Up
    QCOMPARE(f->Sat().GetItemText(1, kSatName), QString("Thor"));
    QCOMPARE(f->Sat().GetFocusedRow(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!f->dlg->isVisible());
    QVERIFY(f->prompts.messages.isEmpty());
}

void TestFocusAndKeys::aboutBoxTextIsWhole()
{
    CAboutDlg about(f->dlg.get());
    about.show();
    // The labels have their final widths only once the box has been laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue; // the icon
        // Measured in the label's own font as a single line, so a text that is too wide for this
        // platform's font fails instead of being cut off unseen.
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(needed <= label->contentsRect().width(),
                 qPrintable(QString("'%1' needs %2 px, has %3")
                                .arg(label->text())
                                .arg(needed)
                                .arg(label->contentsRect().width())));
    }
}

// Supplies main() with an application object. The moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFocusAndKeys)
#include "tst_focusandkeys.moc"
