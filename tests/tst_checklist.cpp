// Check List in the window: F7 and the background menu open it, it follows
// the list, goes to a finding, and its fixes are one step for Undo.

#include "dialogfixture.h"

#include "checklistwindow.h"
#include "findingsmodel.h"
#include "gridcolumns.h"
#include "meterreader.h"
#include "meterwriter.h"

#include <QBuffer>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace GridColumns;

namespace
{

// Fills one satellite's row from the cells the checks depend on; the rest keeps what
// NewSatelliteCells gives. The direction is fixed to E, so "130" stands for 13.0E.
SatelliteCells Cells(int row, const char* name, const char* longitude, const char* lnb,
                     const char* tone, const char* power)
{
    SatelliteCells cells = NewSatelliteCells(row);
    cells[kSatName] = QLatin1StringView(name);
    cells[kSatLong] = QLatin1StringView(longitude);
    cells[kSatDir] = QStringLiteral("E");
    cells[kSatLnbType] = QLatin1StringView(lnb);
    // The view compares the characters, where two plain pointers would compare addresses.
    // "9750/10750" gets 10750 as its high oscillator, any other LNB 10600.
    cells[kSatLoHigh] = QLatin1StringView(QByteArrayView(lnb) == "9750/10750" ? "10750" : "10600");
    cells[kSatTone] = QLatin1StringView(tone);
    cells[kSatPower] = QLatin1StringView(power);
    return cells;
}

CTransponderList List(std::initializer_list<TransponderEntry> entries)
{
    CTransponderList list;
    for (const TransponderEntry& entry : entries)
        list.AddTail(entry);
    return list;
}

// A clean satellite; one whose 22K, power and transponders are wrong (tp 2
// not received, an H under 13V, tp 4 with frequency 0, tp 5 repeating tp 1);
// a Universal one with 22K ON and its power OFF.
QByteArray FaultyList()
{
    MeterEncoder encoder;
    encoder.AddSatellite(Cells(0, "Astra", "192", "Universal", "AUTO", "AUTO"),
                         List({{27500, 11000, 'H'}, {27500, 12188, 'V'}}));
    // Each fault here is looked up by number in the tests, so the order of these transponders
    // matters: 2 for not-received, 4 for zero-value, 5 for duplicate. The H that clashes with 13V
    // is a finding of the satellite itself.
    encoder.AddSatellite(Cells(1, "Hotbird", "130", "9750/10750", "OFF", "13V"),
                         List({{27500, 11000, 'V'},
                               {27500, 12188, 'V'},
                               {22000, 10900, 'H'},
                               {27500, 0, 'V'},
                               {27500, 11000, 'V'}}));
    encoder.AddSatellite(Cells(2, "Eutelsat", "70", "Universal", "ON", "OFF"),
                         List({{27500, 12500, 'H'}}));
    return encoder.Bytes();
}

QByteArray CleanList()
{
    MeterEncoder encoder;
    encoder.AddSatellite(Cells(0, "Astra", "192", "Universal", "AUTO", "AUTO"),
                         List({{27500, 11000, 'H'}}));
    return encoder.Bytes();
}

// The transponders of a satellite of a saved list.
CTransponderList SavedTransponders(const QByteArray& bytes, int satellite)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    MeterData data = ReadMeterData(buffer);
    return data.satellites.at(std::size_t(satellite)).transponders;
}

// A window the Check List's owner counts as active while it is: wait for the window itself.
bool Activate(QWidget* window)
{
    // This only asks the window system for activation, which may come later, so the result is
    // waited for.
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

} // namespace

class TestCheckList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void f7OpensOneWindowTitledWithTheCounts();
    void theBackgroundMenuOpensIt();
    void goesToTheFinding_data();
    void goesToTheFinding();
    void eachFixIsOneStepThatUndoesToTheSameBytes_data();
    void eachFixIsOneStepThatUndoesToTheSameBytes();
    void aFixOnTheSatelliteOnDisplayShowsInTheGrids();
    void fixIsGreyedWhereNoneIsOffered();
    void noFindingsSaysWhatWasChecked();
    void anEmptyListIsANote();
    void followsEditsUndoAndOpen();
    void followsTheJobSite();
    void aLargeListIsCheckedBesideTheWindow();
    void closingTheMainWindowWhileItChecks();

private:
    CCheckListWindow& OpenCheck();
    bool WaitChecked();
    QModelIndex IndexOf(const char* rule, int satellite, int transponder);
    void Select(const QList<QModelIndex>& rows);

    std::unique_ptr<DialogFixture> f;
};

// QtTest runs this before each test function and each data row, so no test sees another's edits.
void TestCheckList::init()
{
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
    f->Open(FaultyList());
}

void TestCheckList::cleanup()
{
    // Destroys the main window now rather than at the next init, so nothing of it is left when the
    // next fixture is made.
    f.reset();
}

// Opens the Check List with F7 and returns once it is active and its findings match the list.
// QVERIFY cannot be used in a function that returns a value, and there is no window to return on
// failure, so it ends the run with qFatal.
CCheckListWindow& TestCheckList::OpenCheck()
{
    QTest::keyClick(&f->Sat(), Qt::Key_F7);
    CCheckListWindow* window = f->dlg->ListCheck().Window();
    if (!window)
        qFatal("F7 opened no Check List");
    if (!Activate(window) || !WaitChecked())
        qFatal("the Check List did not come up");
    return *window;
}

// Runs the event loop until the findings belong to the list as it is now; false if that takes
// longer than qWaitFor's default time. Call it after each change, before looking at findings.
bool TestCheckList::WaitChecked()
{
    return QTest::qWaitFor([this] { return f->dlg->ListCheck().Current(); });
}

// Finds a finding by the numbers the user sees, which start at 1, while the model counts from 0.
// Transponder 0 becomes -1 and stands for a finding of the satellite itself. The Check List has to
// be open, since its window is used unchecked.
QModelIndex TestCheckList::IndexOf(const char* rule, int satellite, int transponder)
{
    const QModelIndex index = f->dlg->ListCheck().Window()->Model().Find(
        RuleIndex(QLatin1StringView(rule)), satellite - 1, transponder - 1);
    // The row found has to carry the rule asked for. A satellite's heading has no finding, so it
    // counts as not found, as does a row of another rule.
    const Finding* finding = f->dlg->ListCheck().Window()->Model().FindingAt(index);
    return finding && finding->rule == RuleIndex(QLatin1StringView(rule)) ? index : QModelIndex();
}

void TestCheckList::Select(const QList<QModelIndex>& rows)
{
    QTreeView& view = f->dlg->ListCheck().Window()->Findings();
    view.clearSelection();
    // Without the Clear flag each call adds its row to the selection.
    for (const QModelIndex& row : rows)
        view.selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // NoUpdate moves the current row and leaves the selection just built alone. An empty list
    // gives an invalid index, so there is no current row.
    view.selectionModel()->setCurrentIndex(rows.value(0), QItemSelectionModel::NoUpdate);
}

void TestCheckList::f7OpensOneWindowTitledWithTheCounts()
{
    CCheckListWindow& window = OpenCheck();
    QCOMPARE(window.windowTitle(), QStringLiteral("Check List \u2014 3 errors, 3 warnings"));
    QVERIFY(!window.isModal());
    // Grouped by satellite: a row for each of the two with findings, then their own.
    const CFindingsModel& model = window.Model();
    QCOMPARE(model.rowCount(), 2 + 6);
    QCOMPARE(model.index(0).data().toString(), QStringLiteral("Satellite 2 \"Hotbird\", 13.0E"));
    QVERIFY(!model.FindingAt(model.index(0)));
    QCOMPARE(model.FindingsOf(model.index(0)).size(), std::size_t(4));
    QCOMPARE(model.index(2).data().toString(),
             QStringLiteral("    Transponder 2: 12188 MHz needs LO HIGH 10750, but 22K is OFF "
                            "[not-received]"));
    QVERIFY(!model.index(2).data(Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(model.index(5).data().toString(), QStringLiteral("Satellite 3 \"Eutelsat\", 7.0E"));
    QCOMPARE(model.FindingsOf(model.index(5)).size(), std::size_t(2));
    // F7 again, from the main window: the same window.
    QVERIFY(Activate(f->dlg.get()));
    QTest::keyClick(&f->Sat(), Qt::Key_F7);
    QCOMPARE(f->dlg->ListCheck().Window(), &window);
    QCOMPARE(f->dlg->findChildren<CCheckListWindow*>().size(), 1);
    // A clean list says so.
    f->Open(CleanList());
    QVERIFY(WaitChecked());
    QCOMPARE(window.windowTitle(), QStringLiteral("Check List \u2014 no findings"));
}

void TestCheckList::theBackgroundMenuOpensIt()
{
    // Set before the event is sent, because the menu is answered from it while the event is
    // handled.
    f->prompts.menuPick = "Chec&k List...";
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(600, 660),
                            f->dlg->mapToGlobal(QPoint(600, 660)));
    QApplication::sendEvent(f->dlg.get(), &event);
    const int download = f->prompts.menuTexts.indexOf("&Download Current Transponder Data...");
    // The entry has to come directly after the download entry.
    QCOMPARE(f->prompts.menuTexts.value(download + 1), QStringLiteral("Chec&k List..."));
    QVERIFY(f->dlg->ListCheck().Window());
    QVERIFY(f->dlg->ListCheck().Window()->isVisible());
}

void TestCheckList::goesToTheFinding_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("Enter") << false;
    QTest::newRow("double click") << true;
}

void TestCheckList::goesToTheFinding()
{
    QFETCH(bool, doubleClick);
    CCheckListWindow& window = OpenCheck();
    QTreeView& view = window.Findings();
    // Both ways of activating a row go through the same checks below.
    const auto activate = [&](const QModelIndex& index) {
        view.setCurrentIndex(index);
        if (doubleClick) {
            const QPoint at = view.visualRect(index).center();
            // The view accepts a double click only on the row that was pressed last, so a plain
            // click comes first.
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
        } else {
            QTest::keyClick(&view, Qt::Key_Return);
        }
    };
    // Satellite 2 and transponder 2 are row 1 in both grids, which count from 0. Five transponders
    // show that the grid now holds the second satellite's list.
    activate(IndexOf("not-received", 2, 2));
    QCOMPARE(f->dlg->m_nSatSel, 1);
    QCOMPARE(f->dlg->ShownSatellite(), 1);
    QCOMPARE(f->Tp().GetItemCount(), 5);
    QCOMPARE(f->dlg->m_nTpSel, 1);
    QVERIFY(!f->dlg->m_bSatFocus);
    QCOMPARE(f->Tp().GetFocusedRow(), 1);
    // Activation comes through the window system, so this is retried until it holds.
    QTRY_COMPARE(QApplication::activeWindow(), f->dlg.get());
    QCOMPARE(QApplication::focusWidget(), &f->Tp());
    QCOMPARE(f->Sat().GetFocusedRow(), 1);
    QVERIFY(window.isVisible()); // it stays open beside the list

    // A satellite's finding does all a click on its row does: a Universal
    // LNB's 22K becomes AUTO, and the check sees it.
    activate(IndexOf("tone-fixed", 3, 0));
    QCOMPARE(f->dlg->m_nSatSel, 2);
    // A finding with no transponder puts the focus on the satellite grid instead.
    QVERIFY(f->dlg->m_bSatFocus);
    QTRY_COMPARE(QApplication::focusWidget(), &f->Sat());
    QCOMPARE(f->Sat().GetItemText(2, kSatTone), QStringLiteral("AUTO"));
    QVERIFY(WaitChecked());
    QVERIFY(!IndexOf("tone-fixed", 3, 0).isValid());
}

void TestCheckList::eachFixIsOneStepThatUndoesToTheSameBytes_data()
{
    QTest::addColumn<QStringList>("findings"); // rule satellite transponder
    QTest::addColumn<QStringList>("gone");
    QTest::newRow("not-received: 22K AUTO")
        << QStringList{"not-received 2 2"} << QStringList{"not-received 2 2"};
    QTest::newRow("tone-fixed: 22K AUTO")
        << QStringList{"tone-fixed 3 0"} << QStringList{"tone-fixed 3 0"};
    QTest::newRow("power-polarity: power AUTO")
        << QStringList{"power-polarity 2 0"} << QStringList{"power-polarity 2 0"};
    QTest::newRow("power-off: power AUTO")
        << QStringList{"power-off 3 0"} << QStringList{"power-off 3 0"};
    QTest::newRow("zero-value: the transponder goes")
        << QStringList{"zero-value 2 4"} << QStringList{"zero-value 2 4"};
    QTest::newRow("duplicate: Remove Duplicates")
        << QStringList{"duplicate 2 5"} << QStringList{"duplicate 2 5"};
    QTest::newRow("several at once")
        << QStringList{"zero-value 2 4", "duplicate 2 5", "not-received 2 2", "power-off 3 0",
                       "tone-fixed 3 0"}
        << QStringList{"zero-value 2 4", "duplicate 2 5", "not-received 2 2", "power-off 3 0",
                       "tone-fixed 3 0"};
}

// Selects the findings, presses Fix once and compares saved files. Byte equality after a single
// undo shows that even several fixes at once form one step and that nothing else in the list was
// touched.
void TestCheckList::eachFixIsOneStepThatUndoesToTheSameBytes()
{
    QFETCH(QStringList, findings);
    QFETCH(QStringList, gone);
    const QByteArray before = f->Save();
    CCheckListWindow& window = OpenCheck();
    // Takes "zero-value 2 4" apart into rule, satellite 2 and transponder 4. It is called anew
    // after each check, since indexes from before a fix may no longer fit the model.
    const auto indexOf = [this](const QString& finding) {
        const QStringList parts = finding.split(' ');
        return IndexOf(parts[0].toLatin1().constData(), parts[1].toInt(), parts[2].toInt());
    };
    QList<QModelIndex> rows;
    for (const QString& finding : findings) {
        rows << indexOf(finding);
        QVERIFY2(rows.last().isValid(), qPrintable(finding));
    }
    Select(rows);
    QVERIFY(window.FixButton().isEnabled());
    QTest::mouseClick(&window.FixButton(), Qt::LeftButton);
    QVERIFY(WaitChecked());
    // The rule is part of the lookup: when transponder 4 goes, the repeat moves from 5 to 4, and a
    // duplicate at 4 is not mistaken for the zero-value that was there.
    for (const QString& finding : gone)
        QVERIFY2(!indexOf(finding).isValid(), qPrintable(finding));
    const QByteArray fixed = f->Save();
    // If the fix had changed nothing, the undo comparison below would prove nothing.
    QVERIFY(fixed != before);
    // One Ctrl+Z, in the Check List, brings back every byte.
    QVERIFY(Activate(&window));
    QTest::keyClick(&window.Findings(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f->Save(), before);
    // Undo is an edit like any other, so the findings have to come back through a new check.
    QVERIFY(WaitChecked());
    for (const QString& finding : findings)
        QVERIFY2(indexOf(finding).isValid(), qPrintable(finding));
    // And Ctrl+Y does it again.
    QVERIFY(Activate(&window));
    QTest::keyClick(&window.Findings(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f->Save(), fixed);
}

void TestCheckList::aFixOnTheSatelliteOnDisplayShowsInTheGrids()
{
    // Hotbird is current, its transponders on display: the fixes change the
    // list on display, and both grids show what the list holds at once.
    f->Click(f->Sat(), 1, kSatName);
    QCOMPARE(f->Tp().GetItemCount(), 5);
    const QByteArray before = f->Save();
    CCheckListWindow& window = OpenCheck();
    Select({IndexOf("zero-value", 2, 4), IndexOf("duplicate", 2, 5),
            IndexOf("power-polarity", 2, 0), IndexOf("not-received", 2, 2)});
    QVERIFY(window.FixButton().isEnabled());
    QTest::mouseClick(&window.FixButton(), Qt::LeftButton);
    QVERIFY(WaitChecked());
    const auto shown = [this] {
        QStringList rows;
        for (int row = 0; row < f->Tp().GetItemCount(); ++row)
            rows << f->RowTexts(f->Tp(), row).join(u' ');
        return rows;
    };
    QCOMPARE(shown(), (QStringList{"1 11000 V 27500", "2 12188 V 27500", "3 10900 H 22000"}));
    QCOMPARE(f->Sat().GetItemText(1, kSatPower), QString("AUTO"));
    QCOMPARE(f->Sat().GetItemText(1, kSatTone), QString("AUTO"));
    // What the grid shows is what Save writes: the transponder count of the
    // satellite on display, then its three records.
    const QByteArray fixed = f->Save();
    QCOMPARE(SavedTransponders(fixed, 1).GetCount(), 3);
    // A click on a transponder of the fixed list edits the list on display.
    f->TypeIntoCell(f->Tp(), 2, kTpFreq, "10950");
    QCOMPARE(SavedTransponders(f->Save(), 1).GetAt(2).frequency, std::uint16_t(10950));
    f->dlg->Undo().Undo();
    QCOMPARE(f->Save(), fixed);
    // Undone, the list on display has its five transponders again.
    QVERIFY(Activate(&window));
    QTest::keyClick(&window.Findings(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f->Save(), before);
    QCOMPARE(f->Tp().GetItemCount(), 5);
    QCOMPARE(f->RowTexts(f->Tp(), 3).join(u' '), QString("4 0 V 27500"));
}

void TestCheckList::fixIsGreyedWhereNoneIsOffered()
{
    CCheckListWindow& window = OpenCheck();
    // Out of reach of every oscillator: 22K AUTO would not help. Beside it, a
    // Universal LNB with 22K ON, which has a fix.
    f->Open([] {
        MeterEncoder encoder;
        encoder.AddSatellite(Cells(0, "C", "100", "9750/10750", "OFF", "AUTO"),
                             List({{27500, 4000, 'H'}}));
        encoder.AddSatellite(Cells(1, "Ku", "192", "Universal", "ON", "AUTO"),
                             List({{27500, 12188, 'H'}}));
        return encoder.Bytes();
    }());
    QVERIFY(WaitChecked());
    Select({IndexOf("not-received", 1, 1)});
    QVERIFY(!window.FixButton().isEnabled());
    Select({IndexOf("not-received", 1, 1), IndexOf("tone-fixed", 2, 0)});
    QVERIFY(window.FixButton().isEnabled());
}

void TestCheckList::noFindingsSaysWhatWasChecked()
{
    // No job site to begin with (an earlier test may have saved one).
    f->prompts.jobSiteAnswer = JobSiteSettings{};
    f->dlg->JobSiteCommands().EditSite();
    CCheckListWindow& window = OpenCheck();
    QVERIFY(window.Findings().isVisible());
    QVERIFY(!window.NoFindings().isVisible());
    f->Open(CleanList());
    QVERIFY(WaitChecked());
    QVERIFY(!window.Findings().isVisible());
    QVERIFY(window.NoFindings().isVisible());
    const QString checked =
        QStringLiteral("1 satellite and 1 transponder checked against what the meter can do: the "
                       "LNBs and their 22K, power, switches and ports, and the transponders.");
    QCOMPARE(window.NoFindings().text(), checked);
    // And from where, once there is a job site.
    JobSiteSettings site;
    site.name = QStringLiteral("London");
    site.coordinates = QStringLiteral("51.5074, -0.1278");
    f->prompts.jobSiteAnswer = site;
    f->dlg->JobSiteCommands().EditSite();
    QVERIFY(WaitChecked());
    QCOMPARE(window.NoFindings().text(),
             checked + QStringLiteral("\nElevations checked from the job site London."));
    // Findings again: the list of them comes back in its place.
    f->Open(FaultyList());
    QVERIFY(WaitChecked());
    QVERIFY(window.Findings().isVisible());
    QVERIFY(!window.NoFindings().isVisible());
}

void TestCheckList::anEmptyListIsANote()
{
    CCheckListWindow& window = OpenCheck();
    QVERIFY(Activate(f->dlg.get()));
    // Every satellite deleted: nothing left to tune to is no clean list.
    for (int left = f->Sat().GetItemCount(); left > 0; --left) {
        f->Click(f->Sat(), 0, kSatNo);
        f->dlg->OnDelete();
    }
    QCOMPARE(f->Sat().GetItemCount(), 0);
    QVERIFY(WaitChecked());
    QCOMPARE(window.windowTitle(), QStringLiteral("Check List \u2014 1 note"));
    const CFindingsModel& model = window.Model();
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(0).data().toString(), QStringLiteral("The whole list"));
    QCOMPARE(model.index(1).data().toString(),
             QStringLiteral("    the list has no satellites: the meter has nothing to tune to "
                            "[empty-list]"));
    QVERIFY(window.Findings().isVisible());
    // Going to it goes nowhere, and changes nothing.
    const QByteArray before = f->Save();
    window.Findings().setCurrentIndex(model.index(1));
    QTest::keyClick(&window.Findings(), Qt::Key_Return);
    QCOMPARE(f->Save(), before);
}

void TestCheckList::followsEditsUndoAndOpen()
{
    CCheckListWindow& window = OpenCheck();
    QVERIFY(Activate(f->dlg.get()));
    f->ChooseInCell(f->Sat(), 1, kSatPower, "AUTO");
    QCOMPARE(f->Sat().GetItemText(1, kSatPower), QStringLiteral("AUTO"));
    QVERIFY(WaitChecked());
    QVERIFY(!IndexOf("power-polarity", 2, 0).isValid());
    QCOMPARE(window.windowTitle(), QStringLiteral("Check List \u2014 2 errors, 3 warnings"));
    // A transponder's edit.
    f->Click(f->Sat(), 1, kSatName);
    f->TypeIntoCell(f->Tp(), 3, kTpFreq, "11500");
    QVERIFY(WaitChecked());
    QVERIFY(!IndexOf("zero-value", 2, 4).isValid());
    QTest::keyClick(&f->Tp(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(WaitChecked());
    QVERIFY(IndexOf("zero-value", 2, 4).isValid());
    QTest::keyClick(&f->Sat(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(WaitChecked());
    QVERIFY(IndexOf("power-polarity", 2, 0).isValid());
    f->Open(CleanList());
    QVERIFY(WaitChecked());
    QCOMPARE(window.Model().rowCount(), 0);
}

void TestCheckList::followsTheJobSite()
{
    CCheckListWindow& window = OpenCheck();
    QVERIFY(!IndexOf("not-visible", 1, 0).isValid());
    const auto setSite = [this](const char* name, const char* coordinates) {
        JobSiteSettings site;
        site.name = QLatin1StringView(name);
        site.coordinates = QLatin1StringView(coordinates);
        f->prompts.jobSiteAnswer = site;
        f->dlg->JobSiteCommands().EditSite(); // as Job Site... in the background menu does
    };
    // Sydney sees none of the three (19.2E, 13.0E, 7.0E).
    setSite("Sydney", "-33.87, 151.21");
    QVERIFY(WaitChecked());
    for (int satellite = 1; satellite <= 3; ++satellite)
        QVERIFY2(IndexOf("not-visible", satellite, 0).isValid(), qPrintable(window.windowTitle()));
    const Finding* finding = window.Model().FindingAt(IndexOf("not-visible", 1, 0));
    QVERIFY(finding);
    QVERIFY2(FindingMessage(*finding).startsWith(QLatin1String("below the horizon from Sydney: ")),
             qPrintable(FindingMessage(*finding)));
    // London sees them all well.
    setSite("London", "51.5074, -0.1278");
    QVERIFY(WaitChecked());
    for (int satellite = 1; satellite <= 3; ++satellite)
        QVERIFY(!IndexOf("not-visible", satellite, 0).isValid());
    QCOMPARE(window.windowTitle(), QStringLiteral("Check List \u2014 3 errors, 3 warnings"));
}

void TestCheckList::aLargeListIsCheckedBesideTheWindow()
{
    // More than Insert allows: the check runs on a thread of its own, and a
    // check the list has outrun gives way to the next.
    MeterEncoder encoder;
    CTransponderList list;
    // Frequencies run from 10700 to 12699 and start over after 2000 entries. As 2000 is even,
    // entry t + 2000 also has the polarisation of entry t and is a true repeat.
    for (int t = 0; t < 30000; ++t)
        list.AddTail({27500, std::uint16_t(10700 + t % 2000), t % 2 ? 'V' : 'H'});
    encoder.AddSatellite(Cells(0, "Big", "192", "Universal", "AUTO", "AUTO"), list);
    f->Open(encoder.Bytes());
    CCheckListWindow& window = OpenCheck();
    // Transponder 2001 is t = 2000, again 10700 H like transponder 1, so it is the first repeat.
    const QModelIndex repeat = IndexOf("duplicate", 1, 2001);
    QVERIFY(repeat.isValid());
    QVERIFY(Activate(f->dlg.get()));
    // Two edits with no wait between them, so the second can overtake the check the first one
    // called for.
    f->ChooseInCell(f->Sat(), 0, kSatPower, "OFF");
    f->ChooseInCell(f->Sat(), 0, kSatPower, "13V");
    // Tested without running the event loop in between: findings for the earlier list must not
    // pass as current.
    QVERIFY(!f->dlg->ListCheck().Current());
    QVERIFY(WaitChecked());
    QVERIFY(IndexOf("power-polarity", 1, 0).isValid());
    // OFF was set only between the two edits, so a power-off finding here would come from the
    // overtaken check.
    QVERIFY(!IndexOf("power-off", 1, 0).isValid());
    // Power, 28,000 repeats of the first 2,000, and every transponder but the
    // first two is 2 MHz from the one two before it, of its polarisation.
    QCOMPARE(window.Model().FindingsOf(window.Model().index(0)).size(),
             std::size_t(1 + 28000 + 29998));
}

void TestCheckList::closingTheMainWindowWhileItChecks()
{
    MeterEncoder encoder;
    CTransponderList list;
    // 65,535 is the most a two-byte count can hold, which makes the check as long as one satellite
    // allows.
    for (int t = 0; t < 65535; ++t)
        list.AddTail({27500, std::uint16_t(10700 + t % 2000), 'H'});
    encoder.AddSatellite(Cells(0, "Big", "192", "Universal", "AUTO", "AUTO"), list);
    f->Open(encoder.Bytes());
    OpenCheck();
    QVERIFY(Activate(f->dlg.get()));
    f->ChooseInCell(f->Sat(), 0, kSatPower, "AUTO");
    // Waits only until the findings are out of date, not until they are renewed, so the main
    // window is destroyed with a check still due.
    QVERIFY(QTest::qWaitFor([this] { return !f->dlg->ListCheck().Current(); }));
    f.reset(); // the check stops and the window goes with its main window
}

// QTEST_MAIN sets up the QApplication that the windows and their focus need.
QTEST_MAIN(TestCheckList)
#include "tst_checklist.moc"
