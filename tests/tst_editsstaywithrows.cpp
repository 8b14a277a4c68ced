// A cell's value belongs to one satellite of one list: an edit still open
// when the list is replaced or its rows are rebuilt ends in the cell it was
// opened on, and undo and redo of moves, inserts and deletes bring every
// satellite's settings back with that satellite.

#include "dialogfixture.h"
#include "testfiles.h"

#include "gridcolumns.h"
#include "meterlayout.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include <functional>

using namespace GridColumns;
using namespace MeterLayout;

namespace
{

using Step = std::function<void(DialogFixture&)>;
using Check = std::function<void(DialogFixture&)>;

QByteArray ThreeSatellites()
{
    return Block(HeaderBuilder().Name("Astra").Lo(9750, 10600).Longitude(192),
                 {Record(10700, 22000, 'H'), Record(10800, 27500, 'V')}) +
           Block(HeaderBuilder().Name("Custom").Lnb(kLnbCodeCustomised).Lo(9000, 10000),
                 {Record(11000, 27500, 'V')}) +
           Block(HeaderBuilder().Name("Thor").Lo(9750, 10600).Longitude(3592),
                 {Record(12000, 28000, 'H')});
}

// Another list, whose first satellite has a Unicable LNB: an LNB type edit
// carried over from the list before would change its LO and user band bytes.
QByteArray OtherList()
{
    return Block(HeaderBuilder()
                     .Name("Unicable")
                     .Lnb(kLnbCodeUnicableB2)
                     .Lo(kUnicableA2B2LoLow, kUnicableA2B2LoHigh)
                     .Byte(kUserBandSlot, 2)
                     .Word(kUserBandFrequency, 1400)
                     .Byte(kUnicablePositionCode, kLnbCodeUnicableB2),
                 {Record(11100, 27500, 'H')}) +
           PlainBlock("Second", 2) + PlainBlock("Third", 1);
}

QStringList Names(DialogFixture& f)
{
    QStringList names;
    for (int row = 0; row < f.Sat().GetItemCount(); ++row)
        names << f.Sat().GetItemText(row, kSatName);
    return names;
}

QStringList Entries(DialogFixture& f, int satRow)
{
    QStringList entries;
    if (const CTransponderList* list = f.dlg->SatelliteList(satRow))
        for (const TransponderEntry& entry : *list)
            entries << QStringLiteral("%1 %2 %3")
                           .arg(entry.frequency)
                           .arg(entry.polarity)
                           .arg(entry.symbolRate);
    return entries;
}

void DropFile(DialogFixture& f, const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at(600, 660);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.dlg.get(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.dlg.get(), &drop);
}

// Opens a drop-down on the first satellite's LNB type and leaves "Customised"
// chosen in it, not yet committed, as the person had it when the list went.
void LeaveLnbTypeOpen(DialogFixture& f)
{
    f.Click(f.Sat(), 0, kSatLnbType);
    CCellComboBox* dropDown = f.OpenDropDown();
    QVERIFY(dropDown);
    dropDown->setCurrentIndex(dropDown->findText("Customised"));
}

void LeaveNameTyped(DialogFixture& f, int row)
{
    f.Click(f.Sat(), row, kSatName);
    CCellEdit* edit = f.OpenEdit();
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClicks(edit, "Typed");
}

void LeaveFrequencyTyped(DialogFixture& f)
{
    f.Click(f.Sat(), 0, kSatNo);
    f.Click(f.Tp(), 0, kTpFreq);
    CCellEdit* edit = f.OpenEdit();
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClicks(edit, "12345");
}

} // namespace

class TestEditsStayWithRows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openEditEndsOnItsOwnList_data();
    void openEditEndsOnItsOwnList();
    void reopeningUnsavedWorkKeepsTheCopysBytes();
    void gridDropsAnEditWhoseRowsWereRebuilt();
    void undoKeepsSettingsWithTheirSatellite_data();
    void undoKeepsSettingsWithTheirSatellite();

private:
    std::unique_ptr<DialogFixture> f;
};

void TestEditsStayWithRows::init()
{
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
    f->prompts.xmlPath = f->FilePath("satellites.xml");
    QVERIFY(WriteFile(f->prompts.xmlPath, AstraAndHotBirdXml()));
    f->Open(ThreeSatellites());
}

void TestEditsStayWithRows::cleanup()
{
    f.reset();
}

void TestEditsStayWithRows::openEditEndsOnItsOwnList_data()
{
    // leave: an edit left open; replace: what replaces the list or rebuilds
    // rows without taking the focus (a menu chosen by key, a drop, a key);
    // check: the rows afterwards, once anything else has ended the edit.
    QTest::addColumn<Step>("leave");
    QTest::addColumn<Step>("replace");
    QTest::addColumn<Check>("check");

    const Step openOther = [](DialogFixture& f) {
        const QString path = f.FilePath("other.SAT");
        QVERIFY(WriteFile(path, OtherList()));
        f.dlg->OpenFile(path);
    };
    const Check otherAsInFile = [](DialogFixture& f) { QCOMPARE(f.Save(), OtherList()); };
    QTest::newRow("open, drop-down") << Step(LeaveLnbTypeOpen) << openOther << otherAsInFile;
    QTest::newRow("open, edit box")
        << Step([](DialogFixture& f) { LeaveNameTyped(f, 0); }) << openOther << otherAsInFile;
    QTest::newRow("open, transponder") << Step(LeaveFrequencyTyped) << openOther << otherAsInFile;

    QTest::newRow("update from satellites.xml")
        << Step(LeaveFrequencyTyped)
        << Step([](DialogFixture& f) { f.dlg->SatXml().UpdateFromFile(); })
        << Check([](DialogFixture& f) {
               QCOMPARE(Entries(f, 0), QStringList{"11494 H 22000"});
               // The edit was the step before: it went into the old list.
               f.dlg->Undo().Undo();
               QCOMPARE(Entries(f, 0), (QStringList{"12345 H 22000", "10800 V 27500"}));
           });

    const Check addedKeepTheirOwn = [](DialogFixture& f) {
        QCOMPARE(Names(f), (QStringList{"Astra", "Hot Bird", "Custom", "Thor"}));
        QCOMPARE(Entries(f, 0), (QStringList{"12345 H 22000", "10800 V 27500"}));
        QCOMPARE(Entries(f, 1), QStringList{"10992 V 27500"});
    };
    const auto pickHotBird = [](DialogFixture& f) {
        f.prompts.pickNames = QStringList{"13.0E Hot Bird"};
    };
    QTest::newRow("add from satellites.xml")
        << Step(LeaveFrequencyTyped) << Step([=](DialogFixture& f) {
               pickHotBird(f);
               f.dlg->SatXml().AddFromFile();
           })
        << addedKeepTheirOwn;
    QTest::newRow("satellites.xml dropped")
        << Step(LeaveFrequencyTyped) << Step([=](DialogFixture& f) {
               pickHotBird(f);
               DropFile(f, f.prompts.xmlPath);
           })
        << addedKeepTheirOwn;

    QTest::newRow("insert before the edited row")
        << Step([](DialogFixture& f) {
               LeaveNameTyped(f, 2);
               f.dlg->m_nSatSel = 0; // a right-click on the first row, made by key
           })
        << Step([](DialogFixture& f) { f.dlg->OnInsert(); }) << Check([](DialogFixture& f) {
               QCOMPARE(Names(f).mid(1), (QStringList{"Astra", "Custom", "Typed"}));
           });
    QTest::newRow("undo") << Step([](DialogFixture& f) {
        f.TypeIntoCell(f.Sat(), 1, kSatName, "Stepped");
        LeaveNameTyped(f, 0);
    }) << Step([](DialogFixture& f) { f.dlg->Undo().Undo(); })
                          << Check([](DialogFixture& f) {
                                 QCOMPARE(Names(f), (QStringList{"Astra", "Stepped", "Thor"}));
                             });
}

void TestEditsStayWithRows::openEditEndsOnItsOwnList()
{
    QFETCH(Step, leave);
    QFETCH(Step, replace);
    QFETCH(Check, check);
    leave(*f);
    if (QTest::currentTestFailed())
        return;
    replace(*f);
    // Whatever ends the edit now (a click, a key, the window closing) must
    // find nothing left to write anywhere.
    CCellEditListCtrl::FinishOpenEdits();
    QVERIFY(!f->OpenEdit() && !f->OpenDropDown());
    check(*f);
}

void TestEditsStayWithRows::reopeningUnsavedWorkKeepsTheCopysBytes()
{
    // A window leaves a copy of a list with an inserted satellite.
    const QString other = f->FilePath("other.SAT");
    QVERIFY(WriteFile(other, OtherList()));
    f->OpenPath(other);
    f->Click(f->Sat(), 1, kSatNo);
    f->RightClick(f->Sat(), 1, "&Insert");
    f->dlg->reject();

    f->dlg = std::make_unique<CMeterDataDlg>();
    f->dlg->SetUserPrompts(&f->prompts);
    QVERIFY(f->Show());
    f->Open(ThreeSatellites());
    LeaveLnbTypeOpen(*f);
    f->dlg->UnsavedWork().Reopen();
    CCellEditListCtrl::FinishOpenEdits();

    QCOMPARE(f->Sat().GetItemCount(), 4);
    const QByteArray saved = f->Save();
    QCOMPARE(saved.left(kSatelliteHeaderSize + kTransponderRecordSize),
             OtherList().left(kSatelliteHeaderSize + kTransponderRecordSize));
}

void TestEditsStayWithRows::gridDropsAnEditWhoseRowsWereRebuilt()
{
    // The last guard, for any path that forgets to end the edit first: the
    // grid never writes an edit into rows that came after it began.
    LeaveNameTyped(*f, 0);
    f->Sat().DeleteAllItems();
    f->Sat().InsertItem(0, "1");
    f->Sat().SetItemText(0, kSatName, "Fresh");
    CCellEditListCtrl::FinishOpenEdits();
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("Fresh"));
}

void TestEditsStayWithRows::undoKeepsSettingsWithTheirSatellite_data()
{
    // A click on a Universal satellite sets its 22K to AUTO, a change that is
    // no step; undo and redo of the steps around it must leave it with that
    // satellite, wherever the satellite stands.
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<Step>("steps");
    QTest::addColumn<QList<QByteArray>>("namesAfterUndo");
    QTest::addColumn<QList<int>>("tonesAfterUndo");
    QTest::addColumn<QList<QByteArray>>("namesAfterRedo");
    QTest::addColumn<QList<int>>("tonesAfterRedo");

    const QByteArray alphaBravo =
        Block(HeaderBuilder().Name("Alpha").Lnb(kLnbCodeMdu1).Lo(10000, 10450).Byte(kToneCode, 0)) +
        Block(HeaderBuilder().Name("Bravo").Byte(kToneCode, 0));
    constexpr int kOff = 0;
    constexpr int kAuto = 2;
    QTest::newRow("move down, click, undo")
        << alphaBravo << Step([](DialogFixture& f) {
               f.Click(f.Sat(), 0, kSatNo);
               QTest::keyClick(&f.Sat(), Qt::Key_F6);
               f.Click(f.Sat(), 0, kSatNo); // Bravo
           })
        << QList<QByteArray>{"Alpha", "Bravo"} << QList<int>{kOff, kAuto}
        << QList<QByteArray>{"Bravo", "Alpha"} << QList<int>{kAuto, kOff};
    const QByteArray bravoAlpha =
        Block(HeaderBuilder().Name("Bravo").Byte(kToneCode, 0)) +
        Block(HeaderBuilder().Name("Alpha").Lnb(kLnbCodeMdu1).Lo(10000, 10450).Byte(kToneCode, 0));
    QTest::newRow("move up, click, undo")
        << bravoAlpha << Step([](DialogFixture& f) {
               f.Click(f.Sat(), 1, kSatNo);
               QTest::keyClick(&f.Sat(), Qt::Key_F5);
               f.Click(f.Sat(), 1, kSatNo); // Bravo
           })
        << QList<QByteArray>{"Bravo", "Alpha"} << QList<int>{kAuto, kOff}
        << QList<QByteArray>{"Alpha", "Bravo"} << QList<int>{kOff, kAuto};
    QTest::newRow("delete, undo, click the restored row, redo and undo again")
        << alphaBravo << Step([](DialogFixture& f) {
               f.RightClick(f.Sat(), 1, "&Delete");
               f.dlg->Undo().Undo();
               f.Click(f.Sat(), 1, kSatNo); // Bravo is back and clicked
               f.dlg->Undo().Redo();
           })
        << QList<QByteArray>{"Alpha", "Bravo"} << QList<int>{kOff, kAuto}
        << QList<QByteArray>{"Alpha"} << QList<int>{kOff};
}

void TestEditsStayWithRows::undoKeepsSettingsWithTheirSatellite()
{
    QFETCH(QByteArray, list);
    QFETCH(Step, steps);
    QFETCH(QList<QByteArray>, namesAfterUndo);
    QFETCH(QList<int>, tonesAfterUndo);
    QFETCH(QList<QByteArray>, namesAfterRedo);
    QFETCH(QList<int>, tonesAfterRedo);

    const auto savedAs = [this](const QList<QByteArray>& names, const QList<int>& tones) {
        const QByteArray saved = f->Save();
        QCOMPARE(saved.size(), names.size() * kSatelliteHeaderSize);
        for (int i = 0; i < names.size(); ++i) {
            const QByteArray header = saved.mid(i * kSatelliteHeaderSize, kSatelliteHeaderSize);
            QCOMPARE(header.left(names[i].size()), names[i]);
            QCOMPARE(int(header[kToneCode]), tones[i]);
        }
    };
    f->Open(list);
    steps(*f);
    f->dlg->Undo().Undo();
    savedAs(namesAfterUndo, tonesAfterUndo);
    if (QTest::currentTestFailed())
        return;
    f->dlg->Undo().Redo();
    savedAs(namesAfterRedo, tonesAfterRedo);
}

QTEST_MAIN(TestEditsStayWithRows)
#include "tst_editsstaywithrows.moc"
