// Undo and redo: after each, the window is exactly as it was before or after
// the step, over a table of steps of every kind; and the copy of unsaved
// work that survives a closed window.

#include "dialogfixture.h"
#include "testfiles.h"

#include "gridcolumns.h"
#include "recoverycopy.h"

#include <QDir>
#include <QTest>

#include <functional>

using namespace GridColumns;

namespace
{

// Everything a person can see or change: every cell of both grids (hidden
// ones included), every list, the current rows, the highlight, the editor
// kinds of the satellite columns and whose transponders are on display.
struct WindowState {
    // One entry per grid row, in grid order, so a changed row count or a swapped pair of rows
    // shows as a difference just as a changed cell does.
    QList<QStringList> satCells;
    QList<QStringList> tpCells;
    // The transponders the dialog holds for each satellite, as "frequency polarity symbolRate".
    // They are kept apart from the cell texts because a cell can show something other than the
    // list holds.
    QList<QStringList> lists;
    // Selection, focus and display values in the fixed order in which StateOf() fills them; the
    // comparison goes by position.
    QList<int> fields;
    // A drop-down column is stored as its own index and a read-only one as -1 - column, so the two
    // kinds can't collide: drop-down 0 is 0, read-only 0 is -1, read-only 3 is -4.
    QList<int> editorColumns;

    // A new member has to be added here, in StateOf() and in Describe(); left out here, a
    // difference in it would pass unnoticed through each QCOMPARE of two states.
    friend bool operator==(const WindowState& a, const WindowState& b)
    {
        return a.satCells == b.satCells && a.tpCells == b.tpCells && a.lists == b.lists &&
               a.fields == b.fields && a.editorColumns == b.editorColumns;
    }
};

// Takes a snapshot by reading only, so two calls with nothing done between them compare equal. The
// satellite grid's row count drives the walk over the lists too, which needs a list behind each
// satellite row.
WindowState StateOf(DialogFixture& f)
{
    WindowState state;
    for (int row = 0; row < f.Sat().GetItemCount(); ++row) {
        state.satCells << f.RowTexts(f.Sat(), row);
        QStringList entries;
        for (const TransponderEntry& entry : *f.dlg->SatelliteList(row))
            entries << QStringLiteral("%1 %2 %3")
                           .arg(entry.frequency)
                           .arg(entry.polarity)
                           .arg(entry.symbolRate);
        state.lists << entries;
    }
    for (int row = 0; row < f.Tp().GetItemCount(); ++row)
        state.tpCells << f.RowTexts(f.Tp(), row);
    // The last value tells the highlighted transponder row apart from m_nTpSel: after a
    // right-click below the rows, m_nTpSel is -1 while a row can still be lit.
    state.fields = {f.dlg->m_nSatSel,        f.dlg->m_nTpSel,         int(f.dlg->m_bSatFocus),
                    f.dlg->ShownSatellite(), f.Sat().GetFocusedRow(), f.Tp().GetFocusedRow()};
    // The LNB type decides which editors a satellite row's columns offer, so an undo that restored
    // the texts but not the editors would be caught here.
    for (int column = 0; column < kSatelliteColumnCount; ++column) {
        if (f.Sat().IsColumnDropDown(column))
            state.editorColumns << column;
        if (f.Sat().IsColumnReadOnly(column))
            state.editorColumns << -1 - column;
    }
    return state;
}

// Builds the text Qt Test prints when two states differ: one line for each grid row, one for each
// list, then the numbers on a last line. The result comes from qstrdup because Qt Test releases it
// with delete[].
char* Describe(const WindowState& state)
{
    QStringList lines;
    for (const QStringList& row : state.satCells)
        lines << row.join('|');
    for (const QStringList& row : state.tpCells)
        lines << row.join('|');
    for (const QStringList& list : state.lists)
        lines << list.join(',');
    QStringList numbers;
    for (int value : state.fields + state.editorColumns)
        numbers << QString::number(value);
    lines << numbers.join(' ');
    return qstrdup(qPrintable(lines.join('\n')));
}

// The tests count on these positions: row 0 is Astra with three transponders (10700, 10800,
// 10900), row 1 is Custom with one, row 2 is Thor with two. A change of name, order or frequency
// here has to be followed in the expected values below.
QByteArray ThreeSatellites()
{
    return Block(
               HeaderBuilder().Name("Astra").Lo(9750, 10600).Longitude(192),
               {Record(10700, 22000, 'H'), Record(10800, 27500, 'V'), Record(10900, 27500, 'H')}) +
           Block(HeaderBuilder().Name("Custom").Lnb(3).Lo(9000, 10000).Byte(38, 1).Byte(37, 1),
                 {Record(11000, 27500, 'V')}) +
           Block(HeaderBuilder().Name("Thor").Lo(9750, 10600).Longitude(3592),
                 {Record(12000, 28000, 'H'), Record(12100, 28000, 'V')});
}

using Step = std::function<void(DialogFixture&)>;

void PressOnGrid(DialogFixture& f, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The keys work while a grid (or, after a move, the unseen Move button) has
    // the focus; a click to give it would change the view, so the key goes there.
    QWidget* focus = QApplication::focusWidget();
    // With the focus on some other widget the key event is handed straight to the satellite grid.
    // The focus itself stays where it was, so a test can still check where undo puts it.
    const QList<QWidget*> takers{&f.Sat(), &f.Tp(), f.dlg->GetDlgItem(IDC_MOVE_UP)};
    QTest::keyClick(takers.contains(focus) ? focus : &f.Sat(), key, modifiers);
}

// Copies on disk, held by a window or not.
QStringList CopyFiles()
{
    // A folder that doesn't exist yet gives an empty list, which counts as no copy. The name
    // filter also keeps the ".source" record beside a copy from being counted as a second one.
    return QDir(CRecoveryCopy::Folder()).entryList({"unsaved-*.SAT"}, QDir::Files);
}

bool AnyCopy()
{
    return !CopyFiles().isEmpty();
}

} // namespace

namespace QTest
{
// QCOMPARE picks this specialization for its failure message, so it has to stand before the first
// comparison of two WindowStates.
template <> char* toString(const WindowState& state)
{
    return Describe(state);
}
} // namespace QTest

class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and around each data row of it,
    // so no history, focus or selection carries over from one row to the next.
    void init();
    void cleanup();

    void eachStepUndoesAndRedoesWhole_data();
    void eachStepUndoesAndRedoesWhole();
    void sortKeepsTheCurrentTransponderCurrent_data();
    void sortKeepsTheCurrentTransponderCurrent();
    void editsThatChangeNothingAreNoStep();
    void editBoxKeepsItsOwnUndo();
    void menuOffersUndoAndRedo();
    void openStartsANewHistoryAndSaveMarksIt();
    void aNewEditAfterSaveAndUndoLeavesNoSavedPoint();
    void unsavedWorkIsCopiedAndReopened();
    void openingAFileKeepsTheCopyAndUndoToSavedDropsIt();
    void anEarlierWindowsCopyIsNeverDropped();
    void undoPutsTheFocusOnTheGridItActsOn_data();
    void undoPutsTheFocusOnTheGridItActsOn();
    void undoKeysWorkWhereverTheFocusIs_data();
    void undoKeysWorkWhereverTheFocusIs();

private:
    std::unique_ptr<DialogFixture> f;
};

void TestUndo::init()
{
    // The list is opened last, once the window is up and the XML file that the two satellites.xml
    // menu items read is in place. A failed check here makes Qt Test skip the test function.
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
    f->prompts.xmlPath = f->FilePath("satellites.xml");
    QVERIFY(WriteFile(f->prompts.xmlPath, AstraAndHotBirdXml()));
    f->Open(ThreeSatellites());
}

void TestUndo::cleanup()
{
    // Runs after a failed check as well, so the window is gone before the next init() builds
    // another.
    f.reset();
}

void TestUndo::eachStepUndoesAndRedoesWhole_data()
{
    // aim: what a person does before the change (a click that opens an
    // editor, a right-click), which is no step; act: the change itself.
    QTest::addColumn<Step>("prepare");
    QTest::addColumn<Step>("aim");
    QTest::addColumn<Step>("act");
    // Data functions run before init(), when there is no window yet. Each Step therefore only
    // stores what to do, and its parameter f, which hides the member of that name, brings the
    // fixture when the test runs it.
    const Step nothing = [](DialogFixture&) {};
    // A typed 70000 shows as typed while the list keeps 4464: the view must survive too.
    const Step typedOverride = [](DialogFixture& f) {
        // 70000 - 65536 = 4464 is what is left in 16 bits. The cell text and the list then
        // disagree, so a step that rebuilt the grid from the list on undo would show 4464 and fail
        // the comparison.
        f.TypeIntoCell(f.Tp(), 1, kTpFreq, "70000");
    };
    // Captures by copy, as the helpers below do, because the Step outlives the call that made it.
    const auto click = [](bool satellites, int row, int column) {
        return Step([=](DialogFixture& f) { f.Click(satellites ? f.Sat() : f.Tp(), row, column); });
    };
    const auto type = [](const QString& text) {
        return Step([=](DialogFixture& f) {
            // Selecting all and deleting first makes the typed text replace the old one. With an
            // empty text nothing more is typed, and Return commits an emptied box.
            QTest::keyClick(f.OpenEdit(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(f.OpenEdit(), Qt::Key_Delete);
            QTest::keyClicks(f.OpenEdit(), text);
            QTest::keyClick(f.OpenEdit(), Qt::Key_Return);
        });
    };
    const auto choose = [](const QString& choice) {
        return Step([=](DialogFixture& f) {
            // The choice has to match an entry's text exactly; findText() gives -1 otherwise,
            // which would select nothing. Return then commits the choice.
            f.OpenDropDown()->setCurrentIndex(f.OpenDropDown()->findText(choice));
            QTest::keyClick(f.OpenDropDown(), Qt::Key_Return);
        });
    };
    // Without a pick the right-click serves as an aim; with one it performs the menu item.
    const auto rightClick = [](bool satellites, int row, const QString& pick = {}) {
        return Step(
            [=](DialogFixture& f) { f.RightClick(satellites ? f.Sat() : f.Tp(), row, pick); });
    };
    const auto key = [](bool satellites, Qt::Key pressed) {
        return Step(
            [=](DialogFixture& f) { QTest::keyClick(satellites ? &f.Sat() : &f.Tp(), pressed); });
    };

    QTest::newRow("name") << nothing << click(true, 1, kSatName) << type("Renamed");
    QTest::newRow("LNB type with its LO cells and editors")
        << nothing << click(true, 1, kSatLnbType) << choose("unicable_B1");
    QTest::newRow("Universal resets 22K")
        << nothing << click(true, 1, kSatLnbType) << choose("Universal");
    QTest::newRow("switch type brings its port")
        << nothing << click(true, 0, kSatSwitchType) << choose("DiSEqC1.1");
    QTest::newRow("emptied longitude, refilled") << nothing << click(true, 2, kSatLong) << type("");
    // Here the override is the step under test, not the preparation: undo has to bring back both
    // the old text and the old list value.
    QTest::newRow("transponder frequency past 16 bits")
        << nothing << click(false, 1, kTpFreq) << type("70000");
    QTest::newRow("polarity") << typedOverride << click(false, 2, kTpPol) << choose("V");
    // The right-click comes twice. The first, without a pick, puts whatever it does to the current
    // row into the "before" state; only the second is the step that undo takes back.
    QTest::newRow("insert a satellite")
        << typedOverride << rightClick(true, 1) << rightClick(true, 1, "&Insert");
    QTest::newRow("insert a transponder")
        << typedOverride << rightClick(false, 1) << rightClick(false, 1, "&Insert");
    // Row 0's transponders are the ones shown, so undo has to bring back the satellite, its list
    // and the typed 70000 in the other grid together.
    QTest::newRow("delete the satellite on display")
        << typedOverride << rightClick(true, 0) << rightClick(true, 0, "&Delete");
    QTest::newRow("delete a transponder")
        << typedOverride << rightClick(false, 0) << rightClick(false, 0, "&Delete");
    // F5 moves the current row up and F6 moves it down, so row 2 and row 0 are chosen to have room
    // to move.
    QTest::newRow("move a satellite") << nothing << click(true, 2, kSatNo) << key(true, Qt::Key_F5);
    QTest::newRow("move a transponder")
        << typedOverride << click(false, 0, kTpNo) << key(false, Qt::Key_F6);
    QTest::newRow("update from satellites.xml")
        << typedOverride << rightClick(true, 0)
        << rightClick(true, 0, "&Update Transponders from satellites.xml...");
    QTest::newRow("add from satellites.xml")
        << typedOverride << rightClick(true, 1) << Step([](DialogFixture& f) {
               // The names are set before the menu item runs, since the prompt asks for them while
               // it does. Adding two satellites has to count as one step.
               f.prompts.pickNames = QStringList{"13.0E Hot Bird", "19.2E Astra 1N/1P"};
               f.RightClick(f.Sat(), 1, "&Add Satellites from satellites.xml...");
           });
}

// Walks the history back and forth twice, once with each redo key, comparing the whole window at
// each stop, then counts the steps through the undo object itself.
void TestUndo::eachStepUndoesAndRedoesWhole()
{
    QFETCH(Step, prepare);
    QFETCH(Step, aim);
    QFETCH(Step, act);
    prepare(*f);
    // True for the rows prepared with typedOverride, false for those prepared with nothing. It is
    // read before the aim, so an aim that wrongly added a step shows in the last comparison.
    const bool prepared = f->dlg->Undo().CanUndo();
    aim(*f);
    const WindowState before = StateOf(*f);
    act(*f);
    const WindowState after = StateOf(*f);
    // An act that did nothing would add no step, and the undo below would then take back the
    // preparation instead.
    QVERIFY(!(after == before));
    // The saved bytes are a second witness beside the window: redo must restore what goes into the
    // file, not just what is seen. Saving adds no step, so the undo that follows still meets the
    // act.
    const QByteArray savedAfter = f->Save();

    PressOnGrid(*f, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(StateOf(*f), before);
    PressOnGrid(*f, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(StateOf(*f), after);
    QCOMPARE(f->Save(), savedAfter);
    PressOnGrid(*f, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(StateOf(*f), before);
    PressOnGrid(*f, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(StateOf(*f), after);
    // One step each: the preparation is the only one before.
    f->dlg->Undo().Undo();
    QCOMPARE(StateOf(*f), before);
    // After one undo only the preparation may be left. If the act had been recorded as two steps,
    // a row with no preparation would still have something to undo here.
    QCOMPARE(f->dlg->Undo().CanUndo(), prepared);
    if (prepared) {
        f->dlg->Undo().Undo();
        // Takes back the typed 70000: row 1 of Astra shows its opening 10800 again, and with that
        // the history is empty.
        QCOMPARE(f->Tp().GetItemText(1, kTpFreq), QString("10800"));
        QVERIFY(!f->dlg->Undo().CanUndo());
    }
}

void TestUndo::sortKeepsTheCurrentTransponderCurrent_data()
{
    QTest::addColumn<int>("current"); // -1: a right-click below the rows
    // The row the current transponder has after the sort. The sorted order is old rows 1, 3, 2, 0,
    // so old row 0 lands on 3, 1 on 0, 2 on 2 and 3 on 1.
    QTest::addColumn<int>("sortedAt");
    // 12000 V, 11000 H, 11500 H, 11000 H: the repeat of 11000 H stays after the first.
    QTest::newRow("first goes last") << 0 << 3;
    QTest::newRow("second goes first") << 1 << 0;
    QTest::newRow("third goes third") << 2 << 2;
    QTest::newRow("a repeat stays after its twin") << 3 << 1;
    QTest::newRow("none stays none") << -1 << -1;
}

void TestUndo::sortKeepsTheCurrentTransponderCurrent()
{
    QFETCH(int, current);
    QFETCH(int, sortedAt);
    f->Open(Block(HeaderBuilder().Name("Unsorted"),
                  {Record(12000, 27500, 'V'), Record(11000, 22000, 'H'), Record(11500, 22000, 'H'),
                   Record(11000, 22000, 'H')}));
    f->Click(f->Sat(), 0, kSatNo);
    f->Click(f->Tp(), 1, kTpNo); // a row lit before; a right-click below the rows leaves it lit
    // The columns before the frequency are left out, as they depend on where the row stands and
    // not on which transponder it is.
    const QString entry =
        current >= 0 ? f->RowTexts(f->Tp(), current).mid(kTpFreq).join(' ') : QString();
    f->RightClick(f->Tp(), current);
    // For the case with no current transponder this is still row 1, lit by the click above, while
    // m_nTpSel is -1. Undo has to restore that pair, not make the two agree.
    const int litBefore = f->Tp().GetFocusedRow();
    f->RightClick(f->Tp(), current, "&Sort by Frequency");
    QCOMPARE(f->Tp().GetItemText(0, kTpFreq), QString("11000"));
    // Checks the dialog's current row, the grid's focused row and the selection together. A
    // failing QCOMPARE leaves only the lambda, so the test is marked as failed but carries on.
    const auto currentAt = [this](int row, int lit) {
        QCOMPARE(f->dlg->m_nTpSel, row);
        QCOMPARE(f->Tp().GetFocusedRow(), lit);
        QCOMPARE(f->Tp().selectionModel()->selectedRows().size(), lit >= 0 ? 1 : 0);
    };
    currentAt(sortedAt, sortedAt);
    // The box that says what changed closes, and the grid gets the focus back.
    f->dlg->GetDlgItem(IDC_OPEN)->setFocus(Qt::ActiveWindowFocusReason);
    // A Qt item view that gets the focus without a current index may choose one itself. In the
    // case where none is current, that would light a row and fail the repeated check.
    f->Tp().setFocus(Qt::ActiveWindowFocusReason);
    currentAt(sortedAt, sortedAt);
    // The two 11000 H entries have the same text, so for them this comparison can't tell the twins
    // apart; only the row checked above does.
    if (sortedAt >= 0)
        QCOMPARE(f->RowTexts(f->Tp(), sortedAt).mid(kTpFreq).join(' '), entry);
    PressOnGrid(*f, Qt::Key_Z, Qt::ControlModifier);
    // For current = -1 this expects m_nTpSel back at -1 with row 1 lit. For the other cases both
    // are the row that was right-clicked.
    currentAt(current, litBefore);
    QCOMPARE(f->Tp().GetItemText(0, kTpFreq), QString("12000"));
    PressOnGrid(*f, Qt::Key_Y, Qt::ControlModifier);
    currentAt(sortedAt, sortedAt);
}

void TestUndo::editsThatChangeNothingAreNoStep()
{
    // Three ways to end without a change: the same name typed again, a changed text given up with
    // Escape, and a move with nowhere to go. One entry from any of them would make CanUndo() true
    // at the end.
    f->TypeIntoCell(f->Sat(), 0, kSatName, "Astra");
    f->Click(f->Sat(), 0, kSatName);
    QTest::keyClicks(f->OpenEdit(), "Other");
    QTest::keyClick(f->OpenEdit(), Qt::Key_Escape);
    f->Click(f->Sat(), 0, kSatNo);
    QTest::keyClick(&f->Sat(), Qt::Key_F5); // the first row: nothing moves
    QVERIFY(!f->dlg->Undo().CanUndo());
}

void TestUndo::editBoxKeepsItsOwnUndo()
{
    f->TypeIntoCell(f->Sat(), 0, kSatName, "First");
    f->Click(f->Sat(), 1, kSatName);
    CCellEdit* edit = f->OpenEdit();
    // End puts the cursor behind "Custom" and drops the selection, so the typing appends instead
    // of replacing. Ctrl+Z then turns "Customabc" back into "Custom" inside the box.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, "abc");
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString("Custom"));
    // Commits the unchanged "Custom", which is no step, so the rename to "First" is still the one
    // to undo.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("First")); // the history is untouched
    QVERIFY(f->dlg->Undo().CanUndo());
}

void TestUndo::menuOffersUndoAndRedo()
{
    f->RightClick(f->Sat(), 0);
    QCOMPARE(f->prompts.menuItems.value("U&ndo"), false);
    QCOMPARE(f->prompts.menuItems.value("&Redo"), false);
    f->TypeIntoCell(f->Sat(), 0, kSatName, "Renamed");
    // A satellite's rename is undone from the transponder grid's menu: both grids share one
    // history.
    f->RightClick(f->Tp(), 0, "U&ndo");
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("Astra"));
    // A right-click on another row changes the selection but is no step, so it must not throw away
    // what can be redone.
    f->RightClick(f->Sat(), 2);
    QCOMPARE(f->prompts.menuItems.value("U&ndo"), false);
    QCOMPARE(f->prompts.menuItems.value("&Redo"), true);
    f->RightClick(f->Sat(), 2, "&Redo");
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("Renamed"));
}

void TestUndo::openStartsANewHistoryAndSaveMarksIt()
{
    f->TypeIntoCell(f->Sat(), 0, kSatName, "Renamed");
    QVERIFY(f->dlg->UnsavedWork().HasUnsavedChanges());
    f->Save();
    QVERIFY(!f->dlg->UnsavedWork().HasUnsavedChanges());
    QVERIFY(f->dlg->Undo().CanUndo()); // Save keeps the history
    // Undo steps away from the saved state, so the window differs from the file and counts as
    // unsaved; redo returns to that state and it counts as saved again.
    f->dlg->Undo().Undo();
    QVERIFY(f->dlg->UnsavedWork().HasUnsavedChanges());
    f->dlg->Undo().Redo();
    QVERIFY(!f->dlg->UnsavedWork().HasUnsavedChanges());
    f->Open(ThreeSatellites());
    QVERIFY(!f->dlg->Undo().CanUndo());
    QVERIFY(!f->dlg->UnsavedWork().HasUnsavedChanges());
}

void TestUndo::aNewEditAfterSaveAndUndoLeavesNoSavedPoint()
{
    // The saved step is undone and replaced by another: no step of the
    // history is what the file holds any more, so none may count as saved.
    f->TypeIntoCell(f->Sat(), 0, kSatName, "Renamed");
    f->Save();
    f->dlg->Undo().Undo();
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("Astra"));
    f->TypeIntoCell(f->Sat(), 0, kSatName, "Other");
    // "Other" stands at the same depth in the history as the saved "Renamed" did. A saved point
    // remembered merely as "one step in" would take it for saved.
    QVERIFY(f->dlg->UnsavedWork().HasUnsavedChanges());
    QVERIFY(!f->dlg->Undo().CanRedo());
    f->dlg->Undo().Undo();
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("Astra"));
    // Not saved here either: the file holds "Renamed", while this state has the opening name
    // "Astra".
    QVERIFY(f->dlg->UnsavedWork().HasUnsavedChanges());
    f->dlg->Undo().Redo();
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("Other"));
    QVERIFY(f->dlg->UnsavedWork().HasUnsavedChanges());
}

void TestUndo::unsavedWorkIsCopiedAndReopened()
{
    const QString original = f->prompts.openPath;
    QVERIFY(!AnyCopy());
    // Two steps: row 2 is renamed, then row 0 goes. That leaves two satellites, Custom and
    // Unsaved, which is the count checked after the reopening.
    f->TypeIntoCell(f->Sat(), 2, kSatName, "Unsaved");
    f->RightClick(f->Sat(), 0, "&Delete");
    // Written within two seconds while changes go on.
    QTRY_VERIFY_WITH_TIMEOUT(AnyCopy(), 3000);
    QVERIFY(CRecoveryCopy::Unheld().empty()); // the window's own copy is not offered
    f->Save();
    const QString lastSaved = f->prompts.savePath;
    f->dlg->UnsavedWork().WriteNow();
    QVERIFY(!AnyCopy()); // a save needs no copy

    // Closing writes the copy at once, asks nothing and leaves the file alone.
    f->TypeIntoCell(f->Sat(), 0, kSatName, "After save");
    f->dlg->reject();
    QVERIFY(AnyCopy());
    QVERIFY(f->prompts.messages.isEmpty());
    // Only once the window is gone does it let go of its copy, and Unheld() then lists it.
    f->dlg.reset();
    QCOMPARE(CRecoveryCopy::Unheld().size(), std::size_t(1));
    QVERIFY(CRecoveryCopy::Unheld().front().CopyPath().startsWith(f->FilePath("data")));
    // The copy remembers the file last saved to, not the one first opened.
    QCOMPARE(CRecoveryCopy::Unheld().front().OriginalPath(), lastSaved);

    // A new window reopens it from its background menu; Save offers the original name.
    f->dlg = std::make_unique<CMeterDataDlg>();
    f->dlg->SetUserPrompts(&f->prompts);
    QVERIFY(f->Show());
    f->prompts.menuPick = "&Reopen Unsaved List";
    // The event goes straight to the dialog at a point on its background, because the reopen item
    // is looked for in that menu and not in a grid's.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(600, 660),
                            f->dlg->mapToGlobal(QPoint(600, 660)));
    QApplication::sendEvent(f->dlg.get(), &event);
    QCOMPARE(f->prompts.menuItems.value("&Reopen Unsaved List"), true);
    QVERIFY(f->prompts.copyLists.isEmpty()); // one copy: reopened without asking
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("After save"));
    QCOMPARE(f->Sat().GetItemCount(), 2);
    QVERIFY(f->dlg->UnsavedWork().HasUnsavedChanges());
    f->prompts.savePath = lastSaved;
    QTest::mouseClick(f->dlg->GetDlgItem(IDC_SAVE), Qt::LeftButton);
    QCOMPARE(f->prompts.suggestedSaveName, lastSaved);
    f->dlg->UnsavedWork().WriteNow();
    QVERIFY(!AnyCopy());
    QFile saved(lastSaved);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The file begins with the first satellite's name, and "After save" is exactly ten bytes long.
    QCOMPARE(saved.readAll().mid(0, 10), QByteArray("After save"));
}

void TestUndo::openingAFileKeepsTheCopyAndUndoToSavedDropsIt()
{
    const QString original = f->prompts.openPath;
    f->TypeIntoCell(f->Sat(), 0, kSatName, "Changed");
    f->dlg->UnsavedWork().WriteNow();
    QCOMPARE(CopyFiles().size(), 1);
    // The same file opened again: the copy stays, and is offered now.
    f->OpenPath(original);
    // Nothing is unsaved in the list now open, yet this must not remove the earlier copy, which no
    // longer belongs to the window's current work.
    f->dlg->UnsavedWork().WriteNow();
    QCOMPARE(CopyFiles().size(), 1);
    QCOMPARE(CRecoveryCopy::Unheld().size(), std::size_t(1));
    // Undoing back to what was saved leaves nothing unsaved: that copy goes.
    f->TypeIntoCell(f->Sat(), 0, kSatName, "Again");
    f->dlg->UnsavedWork().WriteNow();
    // The new change gets a copy of its own; writing it over the first would lose "Changed".
    QCOMPARE(CopyFiles().size(), 2);
    f->dlg->Undo().Undo();
    f->dlg->UnsavedWork().WriteNow();
    QCOMPARE(CopyFiles().size(), 1);
    // One copy is left, so it is reopened without a choice. Its name "Changed" shows that undo
    // dropped the copy with "Again".
    f->dlg->UnsavedWork().Reopen();
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("Changed"));
}

void TestUndo::anEarlierWindowsCopyIsNeverDropped()
{
    const QString original = f->prompts.openPath;
    f->TypeIntoCell(f->Sat(), 0, kSatName, "Yesterday");
    f->dlg->reject();
    QVERIFY(AnyCopy());

    // A new window opens the same file, changes another list and gives it
    // up: yesterday's copy stays, and is the one reopened.
    f->dlg = std::make_unique<CMeterDataDlg>();
    // Assigning the new window destroyed the closed one, which lets go of its copy.
    f->dlg->SetUserPrompts(&f->prompts);
    QVERIFY(f->Show());
    f->OpenPath(original);
    f->Open(ThreeSatellites());
    f->TypeIntoCell(f->Sat(), 1, kSatName, "Today");
    f->dlg->UnsavedWork().WriteNow();
    // Back at what was opened, so the list with "Today" has nothing unsaved when the next file
    // replaces it.
    f->dlg->Undo().Undo();
    f->OpenPath(original);
    f->dlg->UnsavedWork().WriteNow();
    // Exactly one copy is left, and its source path below shows that it is the earlier window's
    // and not the one written for "Today".
    QCOMPARE(CRecoveryCopy::Unheld().size(), std::size_t(1));
    QCOMPARE(CRecoveryCopy::Unheld().front().OriginalPath(), original);
    f->dlg->UnsavedWork().Reopen();
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("Yesterday"));
}

void TestUndo::undoPutsTheFocusOnTheGridItActsOn_data()
{
    QTest::addColumn<bool>("undo");
    QTest::newRow("undo") << true;
    QTest::newRow("redo") << false;
}

void TestUndo::undoPutsTheFocusOnTheGridItActsOn()
{
    QFETCH(bool, undo);
    // A transponder step, then the satellite grid takes the focus.
    f->RightClick(f->Tp(), 0, "&Delete");
    if (!undo) {
        // Makes the deletion redoable. Undoing it moves the focus to the transponder grid, so the
        // satellite grid has to be clicked again before the key is pressed.
        f->dlg->Undo().Undo();
        f->Click(f->Sat(), 1, kSatNo);
    }
    // Also puts another satellite's transponders on display, so the key has to bring back Astra's
    // along with the focus.
    f->Click(f->Sat(), 1, kSatNo);
    QCOMPARE(QApplication::focusWidget(), &f->Sat());
    PressOnGrid(*f, undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f->dlg->m_bSatFocus, false);
    QCOMPARE(QApplication::focusWidget(), &f->Tp());
    // F6 moves the transponder that the highlight shows.
    const QString second = f->Tp().GetItemText(1, kTpFreq);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QCOMPARE(f->Tp().GetItemText(0, kTpFreq), second);
}

void TestUndo::undoKeysWorkWhereverTheFocusIs_data()
{
    QTest::addColumn<int>("focus");
    QTest::newRow("Open button") << int(IDC_OPEN);
    QTest::newRow("Save button") << int(IDC_SAVE);
    QTest::newRow("transponder grid") << int(IDC_LIST_TP);
    QTest::newRow("Move Up button") << int(IDC_MOVE_UP);
}

void TestUndo::undoKeysWorkWhereverTheFocusIs()
{
    QFETCH(int, focus);
    f->TypeIntoCell(f->Sat(), 0, kSatName, "Renamed");
    QWidget* control = f->dlg->GetDlgItem(focus);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("Astra"));
    // Undoing may have moved the focus away from the control, so the following keys go to
    // whichever widget has it now, as a keyboard would send them.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("Renamed"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("Renamed"));
    // An open edit box keeps the keys for its own text.
    f->Click(f->Sat(), 1, kSatName);
    QVERIFY(f->OpenEdit());
    // Nothing was typed, so the box has nothing of its own to undo. The key must still stop there:
    // the box stays open and the rename is not taken back.
    QTest::keyClick(f->OpenEdit(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(f->OpenEdit());
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("Renamed"));
}

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
