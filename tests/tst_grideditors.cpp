// The window, its grids and the in-place editors, driven as a person would.

#include "dialogfixture.h"
#include "testfiles.h"

#include "gridcolumns.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace GridColumns;

// Each test gets its own window from init(), loads bytes with Open() and clicks a cell, which puts
// an edit box or a drop-down over it. Keys then go to that editor, and the grid text shows what
// was stored. The _data() slots supply cells, input and expected results; a beep count tells
// refused characters from accepted ones.
class TestGridEditors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowHasItsControlsAndColumns();
    void clickOpensTheEditorOfTheColumn_data();
    void clickOpensTheEditorOfTheColumn();
    void clickOnAColumnBorderEditsTheLeftColumn();
    void clickOnNoCellOnlyTakesTheFocus();
    void shiftOrControlClickOnlySelects_data();
    void shiftOrControlClickOnlySelects();
    void editBoxEndings_data();
    void editBoxEndings();
    void typingFilterAndLengthLimit_data();
    void typingFilterAndLengthLimit();
    void longTextFromAFileOpensWhole();
    void pasteFilter_data();
    void pasteFilter();
    void dropDownPreselectsByPrefix();
    void dropDownEndings_data();
    void dropDownEndings();
    void dropDownPickWithTheMouseCommitsAtOnce();
    void dropDownHeightFollowsItsChoices_data();
    void dropDownHeightFollowsItsChoices();
    void narrowDropDownColumnOpensNothing();
    void scrollBarEndsAnOpenEdit();
    void editorSitsOverTheCellInTheGridsFont();
    void enterOrEscapeOnAGridClosesTheWindow_data();
    void enterOrEscapeOnAGridClosesTheWindow();
    void aboutBoxFromTheWindowsMenu();
    void sharedEditorsGoWithTheFirstGrid();

private:
    // Replaced before each test run and emptied after it. One test empties it early to look at
    // what the window leaves behind.
    std::unique_ptr<DialogFixture> f;
};

// Row 0 has free LO values and a DiSEqC1.0 switch, so its LO cells open as edit boxes and its
// Switch Input cell as a drop-down. It has two transponders and row 1 has one, so the count shows
// which satellite is current.
static QByteArray TwoSatellites()
{
    return Block(HeaderBuilder().Name("Astra").Lnb(3).Lo(9000, 10000).Byte(38, 1).Byte(37, 1),
                 {Record(10700, 22000, 'H'), Record(10800, 27500, 'V')}) +
           Block(HeaderBuilder().Name("Hot Bird"), {Record(11000, 27500, 'V')});
}

void TestGridEditors::init()
{
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
}

void TestGridEditors::cleanup()
{
    f.reset();
    // The clipboard belongs to the application and not to the window, so text from one paste test
    // would otherwise reach the next.
    QGuiApplication::clipboard()->clear();
}

// Checks the window before a file is loaded: its fixed size, columns, captions, Tab order and the
// state with no current row.
void TestGridEditors::windowHasItsControlsAndColumns()
{
    CMeterDataDlg& dlg = *f->dlg;
    QCOMPARE(dlg.windowTitle(), QString("Talvex"));
    QCOMPARE(dlg.size(), QSize(1196, 674));
    // Equal limits mean that the window cannot be resized.
    QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
    QVERIFY(!dlg.windowIcon().isNull());

    QCOMPARE(f->Sat().GetColumnCount(), 20);
    // Headers and widths are compared with the column table itself, so changing an entry there
    // needs no change here, but adding a column does.
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(f->Sat().model()->headerData(i, Qt::Horizontal).toString(),
                 QString(kSatelliteColumns[i].header));
        QCOMPARE(f->Sat().columnWidth(i), kSatelliteColumns[i].width);
    }
    QCOMPARE(f->Sat().model()->headerData(12, Qt::Horizontal).toString(), QString(" "));
    QCOMPARE(f->Tp().GetColumnCount(), 4);
    // The four transponder columns fill the grid's client width exactly.
    const int tpWidths = f->Tp().columnWidth(0) + f->Tp().columnWidth(1) + f->Tp().columnWidth(2) +
                         f->Tp().columnWidth(3);
    // A wider sum would bring up a horizontal scroll bar, a narrower one would leave a strip that
    // belongs to no column.
    QCOMPARE(tpWidths, f->Tp().viewport()->width());

    auto* open = qobject_cast<QPushButton*>(dlg.GetDlgItem(IDC_OPEN));
    auto* save = qobject_cast<QPushButton*>(dlg.GetDlgItem(IDC_SAVE));
    QCOMPARE(open->text(), QString("Open"));
    QCOMPARE(save->text(), QString("Save"));
    // The Move buttons are never seen, and Tab passes them by (below).
    QVERIFY(dlg.GetDlgItem(IDC_MOVE_UP)->size().isEmpty());
    // The buttons must still exist: GetDlgItem() has to find them although they take up no room.
    QVERIFY(dlg.GetDlgItem(IDC_MOVE_DOWN)->size().isEmpty());
    QStringList hints;
    for (QLabel* label : dlg.findChildren<QLabel*>())
        hints.append(label->text());
    QVERIFY(hints.contains("1. Right-click to insert or delete the satellite/TP"));
    QVERIFY(hints.contains("2. Move up: F5, Move down:  F6"));

    // Tab order: Open, Save, transponder grid, satellite grid.
    QCOMPARE(QApplication::focusWidget(), open);
    // Four Tabs make a full circle back to Open, which also proves that no other control takes the
    // focus on the way.
    for (QWidget* next : {static_cast<QWidget*>(save), static_cast<QWidget*>(&f->Tp()),
                          static_cast<QWidget*>(&f->Sat()), static_cast<QWidget*>(open)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // With no file loaded, -1 stands for no current row in both grids.
    QCOMPARE(dlg.m_nSatSel, -1);
    QCOMPARE(dlg.m_nTpSel, -1);
    QVERIFY(dlg.m_bSatFocus);
}

void TestGridEditors::clickOpensTheEditorOfTheColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("editor");
    QTest::newRow("No") << 0 << "none";
    QTest::newRow("Name") << 1 << "edit";
    QTest::newRow("Long") << 2 << "edit";
    QTest::newRow("Dir") << 3 << "drop-down";
    QTest::newRow("LNB type") << 4 << "drop-down";
    // Columns 5 and 7 open an editor here because of the LNB type of row 0, and column 11 because
    // of its switch type. The test data must keep both.
    QTest::newRow("LO.LOW of a Customised row") << 5 << "edit";
    QTest::newRow("22K of a Customised row") << 7 << "drop-down";
    QTest::newRow("Power") << 8 << "drop-down";
    QTest::newRow("Switch Type") << 9 << "drop-down";
    QTest::newRow("Switch Input under DiSEqC1.0") << 11 << "drop-down";
}

void TestGridEditors::clickOpensTheEditorOfTheColumn()
{
    QFETCH(int, column);
    QFETCH(QString, editor);
    f->Open(TwoSatellites());
    f->Click(f->Sat(), 0, column);
    // The edit box is asked for first, then the drop-down, so the result is one word to compare
    // with the data row.
    const QString opened = f->OpenEdit() ? "edit" : f->OpenDropDown() ? "drop-down" : "none";
    QCOMPARE(opened, editor);
    // A single click is enough: the row became current at once.
    QCOMPARE(f->Sat().GetFocusedRow(), 0);
}

void TestGridEditors::clickOnAColumnBorderEditsTheLeftColumn()
{
    f->Open(TwoSatellites());
    const QRect name = f->Sat().visualRect(f->Sat().model()->index(1, kSatName));
    // The first pixel right of the Name column still belongs to it.
    const QPoint border(name.left() + f->Sat().columnWidth(kSatName), name.center().y());
    QTest::mouseClick(f->Sat().viewport(), Qt::LeftButton, {}, border);
    QVERIFY(f->OpenEdit());
    // The editor's own column index must be Name too, since a right text with a wrong index would
    // be stored in the wrong cell.
    QCOMPARE(f->OpenEdit()->m_nSubItem, kSatName);
    QCOMPARE(f->OpenEdit()->text(), QString("Hot Bird"));
}

void TestGridEditors::clickOnNoCellOnlyTakesTheFocus()
{
    f->Open(TwoSatellites());
    // Opening and cancelling an edit in the other grid makes the transponder grid the one that the
    // keys act on.
    f->Click(f->Tp(), 1, kTpFreq);
    QTest::keyClick(f->OpenEdit(), Qt::Key_Escape);
    QVERIFY(!f->dlg->m_bSatFocus);

    // Two rows do not reach down to 4 px above the bottom edge, so this point is below the last
    // row.
    const QPoint below(40, f->Sat().viewport()->height() - 4);
    // Level with row 1 but right of the last column. Row 0 must stay current, so a row alone does
    // not count as a hit.
    const QPoint right(f->Sat().viewport()->width() - 2, f->CellCenter(f->Sat(), 1, 1).y());
    for (QPoint point : {below, right}) {
        // Focus and flag are both reset for each point, so the second click has to set them again
        // by itself.
        f->dlg->GetDlgItem(IDC_OPEN)->setFocus(Qt::TabFocusReason);
        f->dlg->m_bSatFocus = false;
        QTest::mouseClick(f->Sat().viewport(), Qt::LeftButton, {}, point);
        // The keys now act on the satellite grid, on the rows that were current.
        QVERIFY(f->dlg->m_bSatFocus);
        QCOMPARE(QApplication::focusWidget(), &f->Sat());
        QCOMPARE(f->Sat().GetFocusedRow(), 0);
        QCOMPARE(f->dlg->m_nSatSel, 0);
        QCOMPARE(f->Tp().GetItemCount(), 2); // the transponders shown stay
        QVERIFY(!f->OpenEdit() && !f->OpenDropDown());
    }
}

void TestGridEditors::shiftOrControlClickOnlySelects_data()
{
    QTest::addColumn<int>("modifier");
    QTest::newRow("shift") << int(Qt::ShiftModifier);
    QTest::newRow("control") << int(Qt::ControlModifier);
}

void TestGridEditors::shiftOrControlClickOnlySelects()
{
    QFETCH(int, modifier);
    f->Open(TwoSatellites());
    // The click is on row 1 while row 0 is current, so the change of m_nSatSel shows that
    // selecting still works without an editor.
    f->Click(f->Sat(), 1, kSatName, Qt::KeyboardModifiers(modifier));
    QVERIFY(!f->OpenEdit() && !f->OpenDropDown());
    QCOMPARE(f->dlg->m_nSatSel, 1);
}

void TestGridEditors::editBoxEndings_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("stored");
    QTest::newRow("Enter commits the typed text") << "enter"
                                                  << "Sirius";
    QTest::newRow("Escape restores the text from before") << "escape"
                                                          << "Astra";
    QTest::newRow("a click elsewhere commits the typed text") << "click"
                                                              << "Sirius";
}

// Types over a name and ends the edit in one of three ways. The focus must be in the editor for
// Enter and Escape, since on a grid the same keys close the window.
void TestGridEditors::editBoxEndings()
{
    QFETCH(QString, ending);
    QFETCH(QString, stored);
    f->Open(TwoSatellites());
    f->Click(f->Sat(), 0, kSatName);
    CCellEdit* edit = f->OpenEdit();
    QVERIFY(edit);
    QCOMPARE(edit->selectedText(), QString("Astra")); // typing replaces the whole text
    QTest::keyClicks(edit, "Sirius");
    if (ending == "enter")
        QTest::keyClick(edit, Qt::Key_Return);
    else if (ending == "escape")
        QTest::keyClick(edit, Qt::Key_Escape);
    else
        f->Click(f->Sat(), 1, kSatLong);
    QCOMPARE(f->Sat().GetItemText(0, kSatName), stored);
    QVERIFY(f->dlg->isVisible()); // Enter and Escape stayed in the editor
    // The click ending opens a new edit in the Long cell it hits, so an open edit box is right in
    // that case.
    if (ending != "click")
        QVERIFY(!f->OpenEdit());
}

void TestGridEditors::typingFilterAndLengthLimit_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("beeps");
    // The fifth digit is refused with a beep and the first four stay.
    QTest::newRow("Long takes 4 digits") << int(kSatLong) << "12345"
                                         << "1234" << 1;
    // The two digits pass; the a, the blank and the b beep once each.
    QTest::newRow("Long refuses letters") << int(kSatLong) << "1a2 b"
                                          << "12" << 3;
    QTest::newRow("LO.LOW takes 5 digits") << int(kSatLoLow) << "9876543"
                                           << "98765" << 2;
    // The text has 28 characters, so the last three beep. Letters, blanks and signs are all
    // accepted in this column.
    QTest::newRow("Name takes anything up to 25") << int(kSatName) << "Eutelsat 7B/7C - 7.0 E 12345"
                                                  << "Eutelsat 7B/7C - 7.0 E 12" << 3;
}

void TestGridEditors::typingFilterAndLengthLimit()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(int, beeps);
    f->Open(TwoSatellites());
    f->Click(f->Sat(), 0, column);
    CCellEdit* edit = f->OpenEdit();
    QVERIFY(edit);
    QSignalSpy beeped(edit, &CCellEdit::Beeped);
    // keyClicks sends one key press per character, so each refused character can add its own beep.
    QTest::keyClicks(edit, typed);
    QCOMPARE(beeped.count(), beeps);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(f->Sat().GetItemText(0, column), stored);
}

void TestGridEditors::longTextFromAFileOpensWhole()
{
    // The text has 29 characters, four more than typing may reach. The limit must hold back growth
    // without cutting what a file already holds.
    const QByteArray name = "A name of thirty characters!!";
    f->Open(Block(HeaderBuilder().Name(name)));
    f->Click(f->Sat(), 0, kSatName);
    CCellEdit* edit = f->OpenEdit();
    QCOMPARE(edit->text(), QString(name));
    QSignalSpy beeped(edit, &CCellEdit::Beeped);
    // End drops the selection made on opening. Otherwise the X would replace the whole text, which
    // makes it shorter and would be allowed.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_X); // would grow the text: refused
    QCOMPARE(beeped.count(), 1);
    QTest::keyClick(edit, Qt::Key_Backspace); // shrinking always works
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QString(name).chopped(2));
    QTest::keyClick(edit, Qt::Key_Return);
    // The stored name has 27 characters, still over the limit, so the commit must not cut it
    // either.
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString(name).chopped(2));

    // Ctrl+A and Ctrl+Z are characters a digit cell refuses; Backspace is not.
    f->Click(f->Sat(), 0, kSatLong);
    edit = f->OpenEdit();
    // A new spy starts from zero, apart from the beep counted for the Name cell.
    QSignalSpy digitBeeps(edit, &CCellEdit::Beeped);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    // One beep for each of the two Ctrl keys and none for Backspace.
    QCOMPARE(digitBeeps.count(), 2);
}

// Unlike typing, a paste is judged as a whole: one character that is not a digit refuses all of
// it, while digits beyond the limit are just cut off.
void TestGridEditors::pasteFilter_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("stored");
    QTest::newRow("digits are pasted") << int(kSatLoHigh) << "123"
                                       << "123";
    QTest::newRow("digits are cut to the limit") << int(kSatLoHigh) << "1234567"
                                                 << "12345";
    // 10000 is the cell's value from the file. It also shows that a refused paste does not delete
    // the selected text.
    QTest::newRow("a letter refuses the whole paste") << int(kSatLoHigh) << "12a"
                                                      << "10000";
    QTest::newRow("a blank refuses the whole paste") << int(kSatLoHigh) << "12 3"
                                                     << "10000";
    // The paste is refused although each of its characters could be typed into this cell.
    QTest::newRow("the Name cell takes no paste") << int(kSatName) << "Thor"
                                                  << "Astra";
}

void TestGridEditors::pasteFilter()
{
    QFETCH(int, column);
    QFETCH(QString, clipboard);
    QFETCH(QString, stored);
    f->Open(TwoSatellites()); // row 0 is "Customised": its LO cells are edit boxes
    QGuiApplication::clipboard()->setText(clipboard);
    f->Click(f->Sat(), 0, column);
    CCellEdit* edit = f->OpenEdit();
    QVERIFY(edit);
    QSignalSpy beeped(edit, &CCellEdit::Beeped);
    // The whole text is selected when the edit opens, so an accepted paste replaces 10000 instead
    // of being added to it.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(beeped.count(), 0); // a refused paste is silent
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(f->Sat().GetItemText(0, column), stored);
}

void TestGridEditors::dropDownPreselectsByPrefix()
{
    // LNB type "9750" preselects "9750/10750", the first choice that begins with it.
    f->Open(Block(HeaderBuilder().Lo(9750, 0)));
    // The cell shows a single value, which is shorter than the choice it leads to.
    QCOMPARE(f->Sat().GetItemText(0, kSatLnbType), QString("9750"));
    f->Click(f->Sat(), 0, kSatLnbType);
    CCellComboBox* dropDown = f->OpenDropDown();
    QVERIFY(dropDown);
    QCOMPARE(dropDown->count(), 19);
    QCOMPARE(dropDown->itemText(0), QString("Universal"));
    QCOMPARE(dropDown->currentText(), QString("9750/10750"));
    // Return stores the full text of the choice, so opening the list and accepting it changes the
    // cell from 9750 to 9750/10750.
    QTest::keyClick(dropDown, Qt::Key_Return);
    QCOMPARE(f->Sat().GetItemText(0, kSatLnbType), QString("9750/10750"));
}

void TestGridEditors::dropDownEndings_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("stored");
    QTest::newRow("Enter commits the choice") << "13V" << int(Qt::Key_Return) << "18V";
    QTest::newRow("Escape restores the cell") << "13V" << int(Qt::Key_Escape) << "13V";
    // With nothing chosen, Return stores an empty text over "Code 9". Escape is the way to keep a
    // value that the list does not offer.
    QTest::newRow("no match: Enter stores nothing") << "Code 9" << int(Qt::Key_Return) << "";
    QTest::newRow("no match: Escape restores") << "Code 9" << int(Qt::Key_Escape) << "Code 9";
}

void TestGridEditors::dropDownEndings()
{
    QFETCH(QString, cell);
    QFETCH(int, key);
    QFETCH(QString, stored);
    // The byte is set so that the cell shows either a text that the list offers or one that it
    // does not.
    f->Open(Block(HeaderBuilder().Byte(42, cell == "13V" ? 2 : 9)));
    f->Click(f->Sat(), 0, kSatPower);
    CCellComboBox* dropDown = f->OpenDropDown();
    QVERIFY(dropDown);
    if (cell == "13V") {
        QCOMPARE(dropDown->currentText(), QString("13V"));
        // Down goes from 13V to the next choice, 18V, without dropping the list. The cell changes
        // only if the edit is then committed.
        QTest::keyClick(dropDown, Qt::Key_Down);
    } else {
        // An index of -1 means that no choice is selected, so an unknown value is not silently
        // replaced by the first choice.
        QCOMPARE(dropDown->currentIndex(), -1);
    }
    QTest::keyClick(dropDown, Qt::Key(key));
    QCOMPARE(f->Sat().GetItemText(0, kSatPower), stored);
    QVERIFY(!f->OpenDropDown());
    QVERIFY(f->dlg->isVisible());
}

void TestGridEditors::dropDownPickWithTheMouseCommitsAtOnce()
{
    f->Open(TwoSatellites());
    f->Click(f->Sat(), 1, kSatSwitchType);
    CCellComboBox* dropDown = f->OpenDropDown();
    QVERIFY(dropDown);
    dropDown->showPopup();
    QAbstractItemView* list = dropDown->view();
    QTRY_VERIFY(list->isVisible());
    // Index 2 is the third choice. Its rectangle is in viewport coordinates, so the click goes to
    // the viewport and not to the list itself.
    const QRect item = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    // The pick may be handled only after further events, so this polls. No Return is sent: the
    // pick alone has to end the edit.
    QTRY_VERIFY(!f->OpenDropDown());
    QCOMPARE(f->Sat().GetItemText(1, kSatSwitchType), QString("DiSEqC1.1"));
}

void TestGridEditors::dropDownHeightFollowsItsChoices_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("rows"); // the cell and its dropped list, in row heights
    // Up to 9 choices the list has room for ten rows more than it needs, and the cell adds one: 2
    // + 10 + 1 = 13, and 5 + 10 + 1 = 16.
    QTest::newRow("2 choices") << int(kSatDir) << 13;
    QTest::newRow("5 port choices") << int(kSatSwitchInput) << 16;
    // Long lists get 11 rows and a scroll bar, so with the cell the total is 12, fewer than for
    // five choices.
    QTest::newRow("19 LNB types") << int(kSatLnbType) << 12;
}

void TestGridEditors::dropDownHeightFollowsItsChoices()
{
    QFETCH(int, column);
    QFETCH(int, rows);
    f->Open(TwoSatellites());
    f->Click(f->Sat(), 0, column);
    QVERIFY(f->OpenDropDown());
    // maxVisibleItems() counts only the dropped rows, so one is added for the cell.
    QCOMPARE(f->OpenDropDown()->maxVisibleItems() + 1, rows);
    // The rule changes between these two counts: 9 choices give 19 rows and 10 choices give 11.
    QCOMPARE(CCellEditListCtrl::DropDownVisibleRows(9) + 1, 20);
    QCOMPARE(CCellEditListCtrl::DropDownVisibleRows(10) + 1, 12);
}

void TestGridEditors::narrowDropDownColumnOpensNothing()
{
    f->Open(TwoSatellites());
    // The header sections are narrowed directly, as if dragged. At 9 px the column is too narrow
    // for a drop-down, while 3 px is still enough for an edit box.
    f->Sat().horizontalHeader()->resizeSection(kSatDir, 9);
    f->Sat().horizontalHeader()->resizeSection(kSatLong, 3);
    f->Click(f->Sat(), 0, kSatDir);
    QVERIFY(!f->OpenDropDown());
    f->Click(f->Sat(), 0, kSatLong); // an edit box opens at any width
    QVERIFY(f->OpenEdit());
}

void TestGridEditors::scrollBarEndsAnOpenEdit()
{
    // 200 rows are far more than the grid can show, so the scroll bar has somewhere to go.
    QList<QByteArray> records;
    for (int i = 0; i < 200; ++i)
        records.append(Record(10000 + i, 27500, 'H'));
    f->Open(Block(HeaderBuilder(), records));
    f->Click(f->Tp(), 2, kTpFreq);
    QTest::keyClicks(f->OpenEdit(), "12345");
    // Triggers the page step that a click beside the slider would cause. The edit must end before
    // the rows move, or the box would stay behind over another row.
    f->Tp().verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QVERIFY(!f->OpenEdit());
    // Scrolling commits like a click elsewhere: row 2 held 10002 and now holds the typed value.
    QCOMPARE(f->Tp().GetItemText(2, kTpFreq), QString("12345"));
}

void TestGridEditors::editorSitsOverTheCellInTheGridsFont()
{
    f->Open(TwoSatellites());
    f->Click(f->Sat(), 1, kSatLong);
    CCellEdit* edit = f->OpenEdit();
    // As a child of the viewport, the editor shares its coordinates with visualRect(), so the two
    // rectangles below can be compared directly.
    QCOMPARE(edit->parentWidget(), f->Sat().viewport());
    QCOMPARE(edit->geometry(), f->Sat().visualRect(f->Sat().model()->index(1, kSatLong)));
    QCOMPARE(edit->font(), f->Sat().font());
    QVERIFY(!edit->hasFrame());
    QTest::keyClick(edit, Qt::Key_Escape);

    f->Click(f->Tp(), 0, kTpPol);
    // The drop-down is checked in the other grid, since the editors are shared and have to move to
    // the viewport of the grid that was clicked.
    CCellComboBox* dropDown = f->OpenDropDown();
    QCOMPARE(dropDown->parentWidget(), f->Tp().viewport());
    QCOMPARE(dropDown->geometry(), f->Tp().visualRect(f->Tp().model()->index(0, kTpPol)));
}

void TestGridEditors::enterOrEscapeOnAGridClosesTheWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("escape") << int(Qt::Key_Escape);
}

void TestGridEditors::enterOrEscapeOnAGridClosesTheWindow()
{
    QFETCH(int, key);
    f->Open(TwoSatellites());
    // An open editor would take Enter or Escape for itself, so the test needs a column that opens
    // none.
    f->Click(f->Sat(), 0, kSatNo); // read-only: the grid keeps the focus
    QCOMPARE(QApplication::focusWidget(), &f->Sat());
    QTest::keyClick(&f->Sat(), Qt::Key(key));
    QVERIFY(!f->dlg->isVisible());
    QVERIFY(f->prompts.messages.isEmpty()); // closing never asks
}

void TestGridEditors::aboutBoxFromTheWindowsMenu()
{
    f->prompts.menuPick = "&About Talvex...";
    // The event carries the position both within the window and on the screen. It goes straight to
    // the dialog, and the prepared menu pick answers in place of a person.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(600, 660),
                            f->dlg->mapToGlobal(QPoint(600, 660)));
    QApplication::sendEvent(f->dlg.get(), &event);
    QCOMPARE(f->prompts.aboutBoxes, 1);
    // Any system command 0x10 to 0x1F is the About command.
    f->dlg->OnSysCommand(0x1F);
    // 0x20 is the first value past the range and must do nothing, so the count goes from 1 to 2
    // and not to 3.
    f->dlg->OnSysCommand(0x20);
    QCOMPARE(f->prompts.aboutBoxes, 2);
}

// The edit box and the drop-down are shared between the grids and reached through Existing(). They
// must go when the window goes, or the next window would find editors whose grid is destroyed.
void TestGridEditors::sharedEditorsGoWithTheFirstGrid()
{
    f->Open(TwoSatellites());
    f->Click(f->Sat(), 0, kSatName);
    // Opening the drop-down in the other grid ends the edit, but both editor objects stay alive
    // for reuse, as the next check shows.
    f->Click(f->Tp(), 0, kTpPol);
    QVERIFY(CCellEdit::Existing() && CCellComboBox::Existing());
    // Destroys the window in the middle of the test. The reset in cleanup() then finds an empty
    // pointer and does nothing.
    f.reset();
    QVERIFY(!CCellEdit::Existing());
    QVERIFY(!CCellComboBox::Existing());
}

// Supplies main() for this test program, and the moc output included after it completes the
// Q_OBJECT class defined above.
QTEST_MAIN(TestGridEditors)
#include "tst_grideditors.moc"
