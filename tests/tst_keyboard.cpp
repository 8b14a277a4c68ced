// Everything a click does in the window, done from the keyboard: the grids'
// menus from the Menu key and Shift+F10, a focused cell moved with Left and
// Right and opened with Space, F2, F4 or Alt+Down, Ctrl+O and Ctrl+S, one
// row drawn as focused, and no default button while Enter closes the window.
// The same keys are pressed with real X input by tests/realinput.

#include "dialogfixture.h"
#include "testfiles.h"

#include "gridcolumns.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace GridColumns;

namespace
{

// The tests rely on this order: row 0 is Astra, row 1 Hot Bird, row 2 Thor with two transponders,
// and row 3 a satellite with none, which gives an empty transponder grid. The tests look for the
// names and frequencies again after deleting, pasting and renaming, so a change here must be
// carried into their row numbers.
QByteArray FourSatellites()
{
    return Block(HeaderBuilder().Name("Astra"), {Record(10700, 22000, 'H')}) +
           Block(HeaderBuilder().Name("Hot Bird"), {Record(11000, 27500, 'V')}) +
           Block(HeaderBuilder().Name("Thor"),
                 {Record(12000, 28000, 'H'), Record(12100, 28000, 'V')}) +
           Block(HeaderBuilder().Name("Empty"));
}

// What the platform sends for the Menu key: a context menu event from the
// keyboard, to the widget with the focus.
void PressMenuKey()
{
    // The caller must have put the focus on the widget under test; the event goes straight to it.
    QWidget* focus = QApplication::focusWidget();
    // The point is the widget's corner whichever row is focused, so a menu for the focused row has
    // to take its row from the grid's focus and not from this position.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(1, 1),
                            focus->mapToGlobal(QPoint(1, 1)));
    // sendEvent returns after the event is handled, so a test must set its menu answer in prompts
    // before this call and can read the results right after it.
    QApplication::sendEvent(focus, &event);
}

void PressShiftF10()
{
    // The whole key click goes through the normal key handling, unlike the ready-made context menu
    // event of PressMenuKey().
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
}

// Rows drawn on the focus background in column x of what the window shows.
QList<int> RowsDrawnFocused(CCellEditListCtrl& grid, int column)
{
    // The picture is taken from the screen, so it holds what has been painted so far. A row whose
    // repaint is still pending shows its old colour, which is why the caller retries.
    const QImage shown = grid.screen()->grabWindow(grid.window()->winId()).toImage();
    QList<int> rows;
    for (int row = 0; row < grid.GetItemCount(); ++row) {
        const QRect cell = grid.visualRect(grid.model()->index(row, column));
        const QPoint at =
            grid.viewport()->mapTo(grid.window(), cell.center() + QPoint(0, cell.height() / 2 - 2));
        // The match is exact, so a pixel blended with text or a grid line doesn't count as the
        // focus background.
        if (shown.pixelColor(at) == QColor(75, 149, 229))
            rows.append(row);
    }
    return rows;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and around each data row, so every
// row starts with a new window and the four satellites. The tests steer the window through
// f->prompts: an answer such as menuPick or openPath is set before the key that needs it, and what
// was shown is read back afterwards.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuKeysOpenTheGridMenuForTheFocusedRow_data();
    void menuKeysOpenTheGridMenuForTheFocusedRow();
    void menuKeysOnAnEmptyGridActBelowTheLastRow_data();
    void menuKeysOnAnEmptyGridActBelowTheLastRow();
    void shiftF10ElsewhereOpensTheBackgroundMenu();
    void clickOnAnEmptyPartOfAGridGivesItTheKeys_data();
    void clickOnAnEmptyPartOfAGridGivesItTheKeys();
    void leftAndRightMoveTheFocusedCellPastHiddenColumns();
    void keysOpenTheFocusedCellAsAClickDoes_data();
    void keysOpenTheFocusedCellAsAClickDoes();
    void dropKeysOpenTheListOfADropDownCell_data();
    void dropKeysOpenTheListOfADropDownCell();
    void enterAndEscapeOnAGridStillCloseTheWindow_data();
    void enterAndEscapeOnAGridStillCloseTheWindow();
    void exactlyOneRowIsDrawnFocused_data();
    void exactlyOneRowIsDrawnFocused();
    void ctrlOAndCtrlSOpenAndSaveEndingAnOpenEdit();
    void noButtonIsDefaultWhileAGridHasTheFocus();
    void onALargeScreenTheWindowIsUnchanged();

private:
    // Owns the window of the running test; it is null between cleanup() and the next init().
    std::unique_ptr<DialogFixture> f;
};

void TestKeyboard::init()
{
    f = std::make_unique<DialogFixture>();
    // When this fails, init() returns before the list is opened and Qt Test skips the test
    // function.
    QVERIFY(f->Show());
    f->Open(FourSatellites());
}

void TestKeyboard::cleanup()
{
    // Without this the assignment in init() would build the next fixture while the old one still
    // exists, as the new object is made before the old one is released.
    f.reset();
}

void TestKeyboard::menuKeysOpenTheGridMenuForTheFocusedRow_data()
{
    QTest::addColumn<bool>("satellite");
    QTest::addColumn<bool>("menuKey"); // else Shift+F10
    QTest::newRow("satellites, Menu key") << true << true;
    QTest::newRow("satellites, Shift+F10") << true << false;
    QTest::newRow("transponders, Menu key") << false << true;
    QTest::newRow("transponders, Shift+F10") << false << false;
}

// A right-click on the same row supplies the expected menu, so the test needs no item list of its
// own. Then the key opens the menu again, this time with an item picked.
void TestKeyboard::menuKeysOpenTheGridMenuForTheFocusedRow()
{
    QFETCH(bool, satellite);
    QFETCH(bool, menuKey);
    f->Click(f->Sat(), 2, kSatNo); // Thor, with two transponders
    CCellEditListCtrl& grid = satellite ? f->Sat() : f->Tp();
    f->Click(grid, 0, kSatNo);
    QTest::keyClick(&grid, Qt::Key_Down); // the highlight moves; the current row does not
    // The highlight is on row 1 while row 0 is still current. A menu that acted on the current row
    // would be caught by this difference.
    QCOMPARE(satellite ? f->dlg->m_nSatSel : f->dlg->m_nTpSel, 0);

    // The same items, greyed the same way, as a right-click on the focused row.
    f->RightClick(grid, 1);
    const QStringList clicked = f->prompts.menuTexts;
    const QMap<QString, bool> clickedItems = f->prompts.menuItems;
    QTest::keyClick(&grid, Qt::Key_Up); // and back: the right-click made row 1 current
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(grid.GetFocusedRow(), 1);
    // With the texts of the right-click gone, the comparison below fails if the key opens no menu
    // at all.
    f->prompts.menuTexts.clear();
    // Set only now, so that the right-click above just records its menu and deletes nothing.
    f->prompts.menuPick = "&Delete";
    menuKey ? PressMenuKey() : PressShiftF10();
    f->prompts.menuPick.clear();
    QCOMPARE(f->prompts.menuTexts, clicked);
    QCOMPARE(f->prompts.menuItems, clickedItems);

    // Delete acted on the focused row.
    if (satellite) {
        // Four satellites less Hot Bird leave three, and Thor moves up from row 2 to row 1.
        QCOMPARE(f->Sat().GetItemCount(), 3);
        QCOMPARE(f->Sat().GetItemText(1, kSatName), QString("Thor"));
    } else {
        // Of Thor's transponders 12000 and 12100 the second is gone.
        QCOMPARE(f->Tp().GetItemCount(), 1);
        QCOMPARE(f->Tp().GetItemText(0, kTpFreq), QString("12000"));
    }
}

void TestKeyboard::menuKeysOnAnEmptyGridActBelowTheLastRow_data()
{
    QTest::addColumn<bool>("menuKey");
    QTest::newRow("Menu key") << true;
    QTest::newRow("Shift+F10") << false;
}

void TestKeyboard::menuKeysOnAnEmptyGridActBelowTheLastRow()
{
    QFETCH(bool, menuKey);
    f->Click(f->Sat(), 3, kSatNo); // no transponders
    // There is no cell to click in an empty grid, so the focus is set directly.
    f->Tp().setFocus(Qt::TabFocusReason);
    f->prompts.menuPick = "&Insert";
    menuKey ? PressMenuKey() : PressShiftF10();
    // value() gives false for a text that isn't in the map, so this needs Insert to be both
    // present and enabled, while the next line accepts Delete either greyed or absent.
    QVERIFY(f->prompts.menuItems.value("&Insert"));
    QVERIFY(!f->prompts.menuItems.value("&Delete"));
    // The new transponder is row 0 and current, and the focus flag shows that the transponder grid
    // was the one acted on.
    QCOMPARE(f->Tp().GetItemCount(), 1);
    QCOMPARE(f->dlg->m_nTpSel, 0);
    QVERIFY(!f->dlg->m_bSatFocus);
}

void TestKeyboard::shiftF10ElsewhereOpensTheBackgroundMenu()
{
    // A button has the focus here, so neither grid's menu is due.
    f->dlg->GetDlgItem(IDC_SAVE)->setFocus(Qt::TabFocusReason);
    f->prompts.menuPick = "&About Talvex...";
    PressShiftF10();
    QVERIFY(f->prompts.menuItems.contains("&Reopen Unsaved List"));
    QCOMPARE(f->prompts.aboutBoxes, 1);
}

void TestKeyboard::clickOnAnEmptyPartOfAGridGivesItTheKeys_data()
{
    QTest::addColumn<bool>("satellite");
    // Row 1 is Hot Bird, row 2 Thor, and row 3 the satellite that leaves the transponder grid
    // empty.
    QTest::addColumn<int>("satRow");   // the satellite clicked first
    QTest::addColumn<bool>("rightOf"); // right of the columns, else below the rows
    QTest::addColumn<QString>("key");  // Ctrl+V, Shift+F10, Ctrl+Z
    QTest::newRow("satellites, below the rows, Ctrl+V") << true << 1 << false << "Ctrl+V";
    QTest::newRow("satellites, right of the columns, Ctrl+V") << true << 1 << true << "Ctrl+V";
    QTest::newRow("satellites, below the rows, Shift+F10") << true << 1 << false << "Shift+F10";
    QTest::newRow("transponders, below the rows, Ctrl+V") << false << 2 << false << "Ctrl+V";
    QTest::newRow("empty transponder grid, Shift+F10") << false << 3 << false << "Shift+F10";
    QTest::newRow("empty transponder grid, Ctrl+V") << false << 3 << false << "Ctrl+V";
    QTest::newRow("empty transponder grid, Ctrl+Z") << false << 3 << false << "Ctrl+Z";
}

// The focus is first parked on the Open button, so only the click on the empty area can bring the
// keys to the grid. The state before the click is noted and must be the same after it; then one
// key shows that the grid really answers.
void TestKeyboard::clickOnAnEmptyPartOfAGridGivesItTheKeys()
{
    QFETCH(bool, satellite);
    QFETCH(int, satRow);
    QFETCH(bool, rightOf);
    QFETCH(QString, key);
    // A step to undo, and a satellite on the clipboard.
    f->Click(f->Tp(), 0, kTpNo);
    // This rename is the step that Ctrl+Z takes back, and it also marks the satellite copied next,
    // so a pasted row can be told from the others.
    f->TypeIntoCell(f->Sat(), 0, kSatName, "Astra 1N");
    f->Click(f->Sat(), 0, kSatNo);
    QTest::keyClick(&f->Sat(), Qt::Key_C, Qt::ControlModifier);
    f->Click(f->Sat(), satRow, kSatNo);
    f->dlg->GetDlgItem(IDC_OPEN)->setFocus(Qt::TabFocusReason);

    CCellEditListCtrl& grid = satellite ? f->Sat() : f->Tp();
    const int rows = grid.GetItemCount();
    const int focusedRow = grid.GetFocusedRow();
    const int satSel = f->dlg->m_nSatSel;
    const int tpSel = f->dlg->m_nTpSel;
    // Four pixels above the bottom of the viewport, which has to lie below the last row; the test
    // list has four rows at most.
    const QPoint below(40, grid.viewport()->height() - 4);
    // Level with row 0 but two pixels from the right edge, so the point is beside a row and not
    // below the rows.
    const QPoint right(grid.viewport()->width() - 2, f->CellCenter(grid, 0, 1).y());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, rightOf ? right : below);
    // The grid has the keys; a click on no row makes no row current and opens nothing.
    QCOMPARE(QApplication::focusWidget(), &grid);
    QCOMPARE(f->dlg->m_bSatFocus, satellite);
    QCOMPARE(grid.GetFocusedRow(), focusedRow);
    QCOMPARE(f->dlg->m_nSatSel, satSel);
    QCOMPARE(f->dlg->m_nTpSel, tpSel);
    QVERIFY(!f->OpenEdit() && !f->OpenDropDown());

    QWidget* focus = QApplication::focusWidget();
    if (key == "Ctrl+V") {
        QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(grid.GetItemCount(), rows + 1);
        // Before the current row, or after the last row when none is current.
        const int current = satellite ? satSel : tpSel;
        // With Hot Bird current, satSel is 1 and the copy lands in row 1. In the empty transponder
        // grid rows is 0, so no current row can pass the test and the paste lands in row 0.
        const int pastedAt = current >= 0 && current < rows ? current : rows;
        // The clipboard holds a satellite. Pasted in the transponder grid it gives its
        // transponder, 10700, so one copy serves both grids.
        QCOMPARE(grid.GetItemText(pastedAt, satellite ? int(kSatName) : int(kTpFreq)),
                 QString(satellite ? "Astra 1N" : "10700"));
    } else if (key == "Shift+F10") {
        f->prompts.menuTexts.clear();
        PressShiftF10();
        QVERIFY2(f->prompts.menuTexts.contains("&Insert"),
                 qPrintable(f->prompts.menuTexts.join('|')));
    } else {
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        // Undo reaches the rename in the satellite grid even though the keys go to the transponder
        // grid.
        QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("Astra"));
    }
}

void TestKeyboard::leftAndRightMoveTheFocusedCellPastHiddenColumns()
{
    f->Click(f->Sat(), 1, kSatNo);
    // One entry for each press of Right, starting from No. The user band and DiSEqC port columns
    // aren't among them, as they are passed over. The last column is listed twice because a
    // further press must stay there and not wrap to the next row.
    const QList<int> right = {kSatName,       kSatLong,        kSatDir,        kSatLnbType,
                              kSatLoLow,      kSatLoHigh,      kSatTone,       kSatPower,
                              kSatSwitchType, kSatSwitchInput, kSatSwitchInput};
    for (int column : right) {
        QTest::keyClick(&f->Sat(), Qt::Key_Right);
        QCOMPARE(f->Sat().currentIndex().column(), column);
        QCOMPARE(f->Sat().currentIndex().row(), 1);
    }
    QTest::keyClick(&f->Sat(), Qt::Key_Left);
    QCOMPARE(f->Sat().currentIndex().column(), int(kSatSwitchType));
    // Up and Down keep moving the highlight, in the same column.
    QTest::keyClick(&f->Sat(), Qt::Key_Down);
    // Comparing whole indexes checks row and column together. The current satellite stays 1, as
    // arrows move only the highlight.
    QCOMPARE(f->Sat().currentIndex(), f->Sat().model()->index(2, kSatSwitchType));
    QCOMPARE(f->dlg->m_nSatSel, 1);
}

void TestKeyboard::keysOpenTheFocusedCellAsAClickDoes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("editor");
    // The first element fixes the type of the list, so the second can be written as bare braces.
    for (const auto& [name, key] : {std::pair{"Space", Qt::Key_Space}, {"F2", Qt::Key_F2}}) {
        QTest::addRow("%s on No", name) << int(key) << int(kSatNo) << "none";
        QTest::addRow("%s on Name", name) << int(key) << int(kSatName) << "edit";
        QTest::addRow("%s on LNB type", name) << int(key) << int(kSatLnbType) << "drop-down";
    }
}

void TestKeyboard::keysOpenTheFocusedCellAsAClickDoes()
{
    QFETCH(int, key);
    QFETCH(int, column);
    QFETCH(QString, editor);
    // The click puts the focus in the wanted column but may open its editor, so Escape closes it
    // before the arrows; otherwise they would go to the editor.
    f->Click(f->Sat(), 0, column);
    if (CCellEdit* edit = f->OpenEdit())
        QTest::keyClick(edit, Qt::Key_Escape);
    if (CCellComboBox* dropDown = f->OpenDropDown())
        QTest::keyClick(dropDown, Qt::Key_Escape);
    QTest::keyClick(&f->Sat(), Qt::Key_Down);
    QTest::keyClick(&f->Sat(), Qt::Key_Down);
    // The highlight is two rows below the current row, so the key under test must also make row 2
    // current.
    QCOMPARE(f->dlg->m_nSatSel, 0);

    QTest::keyClick(&f->Sat(), Qt::Key(key));
    // The row is current, its transponders show, and the cell's editor is open.
    QCOMPARE(f->dlg->m_nSatSel, 2);
    QVERIFY(f->dlg->m_bSatFocus);
    QCOMPARE(f->Tp().GetItemCount(), 2);
    QCOMPARE(f->Sat().GetFocusedRow(), 2);
    // Both editors are compared in every row, so "none" demands that neither is open, and "edit"
    // that no drop-down came with it.
    QCOMPARE(bool(f->OpenEdit()), editor == "edit");
    QCOMPARE(bool(f->OpenDropDown()), editor == "drop-down");
    if (editor == "drop-down") {
        QCOMPARE(f->OpenDropDown()->currentText(), QString("Universal"));
        QVERIFY(!f->OpenDropDown()->view()->isVisible()); // the list opens closed, as on a click
    }
    if (editor == "edit") {
        // The typed text must replace the old name: were it added to it, the cell would read
        // "ThorThor 5".
        QTest::keyClicks(f->OpenEdit(), "Thor 5");
        QTest::keyClick(f->OpenEdit(), Qt::Key_Return);
        QCOMPARE(f->Sat().GetItemText(2, kSatName), QString("Thor 5"));
    }
}

void TestKeyboard::dropKeysOpenTheListOfADropDownCell_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
}

void TestKeyboard::dropKeysOpenTheListOfADropDownCell()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    f->Click(f->Tp(), 0, kTpNo);
    QTest::keyClick(&f->Tp(), Qt::Key_Right);
    QTest::keyClick(&f->Tp(), Qt::Key_Right); // Pol
    QTest::keyClick(&f->Tp(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    CCellComboBox* dropDown = f->OpenDropDown();
    QVERIFY(dropDown);
    // The list may appear only after the event loop has run, so this waits for it instead of
    // looking once.
    QTRY_VERIFY(dropDown->view()->isVisible());
    QCOMPARE(dropDown->currentText(), QString("H"));
    // The open list takes the keys, so they are sent to the view and not to the box. Down goes
    // from H to V and Return accepts it.
    QTest::keyClick(dropDown->view(), Qt::Key_Down);
    QTest::keyClick(dropDown->view(), Qt::Key_Return);
    QTRY_VERIFY(!f->OpenDropDown());
    QCOMPARE(f->Tp().GetItemText(0, kTpPol), QString("V"));
}

void TestKeyboard::enterAndEscapeOnAGridStillCloseTheWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestKeyboard::enterAndEscapeOnAGridStillCloseTheWindow()
{
    QFETCH(int, key);
    f->Click(f->Sat(), 1, kSatNo);
    // Moves from No to Name, a cell that can be edited, so that Enter is seen to close the window
    // and not to open the cell.
    QTest::keyClick(&f->Sat(), Qt::Key_Right);
    QTest::keyClick(&f->Sat(), Qt::Key(key));
    QVERIFY(!f->dlg->isVisible());
}

void TestKeyboard::exactlyOneRowIsDrawnFocused_data()
{
    QTest::addColumn<bool>("satellite");
    QTest::addColumn<int>("column");     // where the highlight is looked for
    // A Ctrl-click on the selected row takes its selection away but leaves the focus on it, so the
    // drawing has to follow the focus and not the selection.
    QTest::addColumn<bool>("ctrlClick"); // leaves the focused row unselected
    QTest::newRow("satellites, after a Ctrl-click") << true << int(kSatLong) << true;
    QTest::newRow("satellites, after a click") << true << int(kSatLong) << false;
    QTest::newRow("transponders, Pol") << false << int(kTpPol) << false;
    QTest::newRow("transponders, SR") << false << int(kTpSr) << false;
}

void TestKeyboard::exactlyOneRowIsDrawnFocused()
{
    QFETCH(bool, satellite);
    QFETCH(int, column);
    QFETCH(bool, ctrlClick);
    // Thor is chosen because the transponder grid needs a second row for the Down key.
    f->Click(f->Sat(), 2, kSatNo);
    CCellEditListCtrl& grid = satellite ? f->Sat() : f->Tp();
    f->Click(grid, 0, kSatNo);
    if (ctrlClick)
        f->Click(grid, 0, kSatNo, Qt::ControlModifier);
    // The whole list of rows is compared, so no highlighted row, or two of them, fails as surely
    // as the wrong one.
    QTRY_COMPARE(RowsDrawnFocused(grid, column), QList<int>{0});
    QTest::keyClick(&grid, Qt::Key_Down);
    QTRY_COMPARE(RowsDrawnFocused(grid, column), QList<int>{1});
    // The retry above stops at the first match. The wait lets later repaints happen, and the
    // second look catches a row that one of them would highlight again.
    QTest::qWait(50);
    QCOMPARE(RowsDrawnFocused(grid, column), QList<int>{1});
}

void TestKeyboard::ctrlOAndCtrlSOpenAndSaveEndingAnOpenEdit()
{
    // Ctrl+S with an edit open: the typed name is committed and saved.
    f->Click(f->Sat(), 1, kSatName);
    QTest::keyClicks(f->OpenEdit(), "Eutelsat");
    // The answer to the save prompt has to be in place before the key is pressed.
    f->prompts.savePath = f->FilePath("keys.SAT");
    QTest::keyClick(f->OpenEdit(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!f->OpenEdit());
    QFile saved(f->prompts.savePath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The eight bytes at offset 70 are the name of the second satellite in the saved file, as long
    // as "Eutelsat". Finding the new name here shows that the edit was committed before the list
    // was written.
    QCOMPARE(bytes.mid(58 + 12, 8), QByteArray("Eutelsat"));

    // Ctrl+O from a grid opens a file through the same prompt as the button.
    const QString other = f->FilePath("other.SAT");
    QVERIFY(WriteFile(other, PlainBlock("Yamal", 3)));
    f->prompts.openPath = other;
    f->Click(f->Sat(), 0, kSatNo);
    QTest::keyClick(&f->Sat(), Qt::Key_O, Qt::ControlModifier);
    // One satellite with three transponders: the opened file took the place of the four
    // satellites.
    QCOMPARE(f->Sat().GetItemCount(), 1);
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("Yamal"));
    QCOMPARE(f->Tp().GetItemCount(), 3);
}

void TestKeyboard::noButtonIsDefaultWhileAGridHasTheFocus()
{
    auto* open = qobject_cast<QPushButton*>(f->dlg->GetDlgItem(IDC_OPEN));
    auto* save = qobject_cast<QPushButton*>(f->dlg->GetDlgItem(IDC_SAVE));
    // Searches the window afresh at each call, so the result tells the state at that moment. It
    // returns the buttons themselves, so a failure can come from a wrong button as well as from an
    // extra one.
    const auto defaults = [this] {
        QList<QPushButton*> found;
        for (QPushButton* button : f->dlg->findChildren<QPushButton*>())
            if (button->isDefault())
                found.append(button);
        return found;
    };
    f->Click(f->Sat(), 1, kSatNo);
    QCOMPARE(defaults(), QList<QPushButton*>{});
    // A focused button is the default one: Enter presses it.
    save->setFocus(Qt::TabFocusReason);
    QCOMPARE(defaults(), QList<QPushButton*>{save});
    // Tab from Save leads into the transponder grid, and the default mark must go with the focus.
    QTest::keyClick(save, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &f->Tp());
    QCOMPARE(defaults(), QList<QPushButton*>{});
    open->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(defaults(), QList<QPushButton*>{open});
    f->prompts.openPath.clear(); // the Open prompt is cancelled
    QTest::keyClick(open, Qt::Key_Return);
    // Enter pressed the focused Open button. Had it been taken as the window's Enter, the window
    // would have closed.
    QVERIFY(f->dlg->isVisible());
    f->Click(f->Tp(), 0, kTpNo);
    QCOMPARE(defaults(), QList<QPushButton*>{});
}

// The numbers pin the full layout, so the screen must have room for a window of 1196 by 674; a
// deliberate change of layout has to be made here too.
void TestKeyboard::onALargeScreenTheWindowIsUnchanged()
{
    CMeterDataDlg& dlg = *f->dlg;
    QCOMPARE(dlg.size(), QSize(1196, 674));
    QCOMPARE(dlg.GetDlgItem(IDC_OPEN)->mapTo(&dlg, QPoint(0, 0)), QPoint(916, 626));
    QCOMPARE(dlg.GetDlgItem(IDC_LIST_TP)->mapTo(&dlg, QPoint(0, 0)), QPoint(934, 8));
    // Only scroll areas placed directly in the window are looked at. The grids are item views, not
    // QScrollArea objects, so their own scroll bars aren't covered.
    for (QScrollArea* area : dlg.findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
    }
}

// Widgets need a QApplication, which this main creates before running the tests.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
