// Choices of the drop-downs and what committing an edit carries into the
// dependent cells, checked down to the bytes that a save then writes.

#include "dialogfixture.h"
#include "testfiles.h"

#include "gridcolumns.h"

#include <QTest>

using namespace GridColumns;

// Drives the satellite and transponder grids of the dialog through clicks, typed text and
// drop-down choices, then compares the cells, the transponder lists in memory and the saved bytes.
// Each test starts with a fresh dialog from init(), loads a small list built in memory with Open()
// and edits it through the fixture `f`. The dialog remembers some values that a type change takes
// out of the cells, so the order of choices inside a test matters: set a value, switch away,
// switch back and expect it again. Tests with a `_data` function run once for each of its rows.
class TestCommits : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choicesOfEachDropDownColumn_data();
    void choicesOfEachDropDownColumn();
    void switchInputOffersThePortsOfTheSwitchType_data();
    void switchInputOffersThePortsOfTheSwitchType();
    void customisedLoValuesComeBack();
    void universalForcesToneAndLo();
    void unicableUserBandComesBack();
    void emptiedUnicableLoCellKeepsTheDefaultHidden();
    void eachSwitchTypeBringsBackItsOwnPort();
    void emptiedCellsAreRefilled_data();
    void emptiedCellsAreRefilled();
    void transponderValuesKeepTheirLowSixteenBits();
    void polarityIsHOnlyForH();
    void transponderCommitTouchesOnlyTheListOnDisplay();

private:
    std::unique_ptr<DialogFixture> f;
};

// Runs before each test function and each data row, so LO values, user bands and ports remembered
// by one dialog cannot reach the next. If Show() fails, Qt Test skips the test function itself.
void TestCommits::init()
{
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
}

// Runs after a failed test too, so the old dialog is gone before init() builds the next one.
void TestCommits::cleanup()
{
    f.reset();
}

// Opens the cell's drop-down by a click, reads its entries in order and closes it again. A click
// that opens no drop-down gives an empty list, which the "None" row of the switch input test
// counts on.
static QStringList ChoicesAt(DialogFixture& f, CCellEditListCtrl& grid, int row, int column)
{
    f.Click(grid, row, column);
    QStringList choices;
    if (CCellComboBox* dropDown = f.OpenDropDown()) {
        for (int i = 0; i < dropDown->count(); ++i)
            choices.append(dropDown->itemText(i));
        QTest::keyClick(dropDown, Qt::Key_Escape);
    }
    return choices;
}

void TestCommits::choicesOfEachDropDownColumn_data()
{
    QTest::addColumn<bool>("satellite");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("choices");
    QTest::newRow("Dir") << true << int(kSatDir) << QStringList{"W", "E"};
    QTest::newRow("LNB type") << true << int(kSatLnbType)
                              << QStringList{
                                     "Universal",   "9750/10750",  "5150",       "5750",
                                     "9750",        "10600",       "10750",      "11300",
                                     "11475",       "MDU1",        "MDU2",       "MDU3",
                                     "MDU4",        "MDU5",        "Customised", "unicable_A1",
                                     "unicable_A2", "unicable_B1", "unicable_B2"};
    // With a Unicable LNB the two LO columns hold the user band: LO.LOW offers the slot and
    // LO.HIGH the frequency.
    QTest::newRow("user band slot")
        << true << int(kSatLoLow) << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"};
    QTest::newRow("user band frequency")
        << true << int(kSatLoHigh) << QStringList{"1210", "1284", "1400", "1420", "1516", "1632",
                                                  "1680", "1748", "1864", "1980", "2040", "2096"};
    QTest::newRow("22K") << true << int(kSatTone) << QStringList{"OFF", "ON", "AUTO"};
    QTest::newRow("Power") << true << int(kSatPower) << QStringList{"OFF", "AUTO", "13V", "18V"};
    QTest::newRow("Switch Type") << true << int(kSatSwitchType)
                                 << QStringList{"None", "DiSEqC1.0", "DiSEqC1.1"};
    QTest::newRow("Pol") << false << int(kTpPol) << QStringList{"H", "V"};
}

void TestCommits::choicesOfEachDropDownColumn()
{
    QFETCH(bool, satellite);
    QFETCH(int, column);
    QFETCH(QStringList, choices);
    // Code 9 is a Unicable type, which the two user band rows need. It also leaves the 22K cell
    // open to editing, where Universal would lock it. The one transponder gives the Pol row a cell
    // to click.
    f->Open(Block(HeaderBuilder().Lnb(9).Byte(48, 0), {Record(10700, 22000, 'H')}));
    QCOMPARE(ChoicesAt(*f, satellite ? f->Sat() : f->Tp(), 0, column), choices);
}

// The counts include the entry "None": 4 ports make 5 choices and 16 ports make 17. Zero stands
// for a cell where the click opens nothing.
void TestCommits::switchInputOffersThePortsOfTheSwitchType_data()
{
    QTest::addColumn<QString>("switchType");
    QTest::addColumn<int>("ports");
    QTest::newRow("DiSEqC1.0") << "DiSEqC1.0" << 5;
    QTest::newRow("DiSEqC1.1") << "DiSEqC1.1" << 17;
    QTest::newRow("None: no editor") << "None" << 0;
}

void TestCommits::switchInputOffersThePortsOfTheSwitchType()
{
    QFETCH(QString, switchType);
    QFETCH(int, ports);
    f->Open(PlainBlock("A", 0));
    f->ChooseInCell(f->Sat(), 0, kSatSwitchType, switchType);
    const QStringList choices = ChoicesAt(*f, f->Sat(), 0, kSatSwitchInput);
    QCOMPARE(choices.size(), ports);
    // One of the entries is "None", so 17 choices end with "Port 16". An empty list has no last
    // entry to read, hence the condition.
    if (ports)
        QCOMPARE(choices.last(), QString("Port %1").arg(ports - 1));
}

// The LO pair typed under "Customised" has to be remembered apart from the cells, because choosing
// a type with fixed LO values overwrites both of them.
void TestCommits::customisedLoValuesComeBack()
{
    f->Open(PlainBlock("A", 0));
    f->ChooseInCell(f->Sat(), 0, kSatLnbType, "Customised");
    QCOMPARE(f->Sat().GetItemText(0, kSatLoLow), QString("9750"));
    f->TypeIntoCell(f->Sat(), 0, kSatLoLow, "9000");
    f->TypeIntoCell(f->Sat(), 0, kSatLoHigh, "10000");

    // This type has a single LO, which goes into LO.LOW while LO.HIGH becomes 0.
    f->ChooseInCell(f->Sat(), 0, kSatLnbType, "5150");
    QCOMPARE(f->Sat().GetItemText(0, kSatLoLow), QString("5150"));
    QCOMPARE(f->Sat().GetItemText(0, kSatLoHigh), QString("0"));
    f->Click(f->Sat(), 0, kSatLoLow);
    QVERIFY(!f->OpenEdit()); // read-only now

    f->ChooseInCell(f->Sat(), 0, kSatLnbType, "Customised");
    QCOMPARE(f->Sat().GetItemText(0, kSatLoLow), QString("9000"));
    QCOMPARE(f->Sat().GetItemText(0, kSatLoHigh), QString("10000"));

    // Each LO takes two bytes, high byte first: 0x2328 is 9000 and 0x2710 is 10000. The LNB code
    // follows at offset 36.
    const QByteArray saved = f->Save();
    QCOMPARE(saved.mid(32, 5), QByteArray::fromHex("2328271003")); // 9000, 10000, code 3
}

void TestCommits::universalForcesToneAndLo()
{
    // Starts from a customised LNB with other LO values and tone byte 0, so AUTO, 9750 and 10600
    // can only come from choosing Universal.
    f->Open(Block(HeaderBuilder().Lnb(3).Lo(9000, 10000).Byte(41, 0)));
    f->ChooseInCell(f->Sat(), 0, kSatLnbType, "Universal");
    QCOMPARE(f->Sat().GetItemText(0, kSatTone), QString("AUTO"));
    QCOMPARE(f->Sat().GetItemText(0, kSatLoLow), QString("9750"));
    QCOMPARE(f->Sat().GetItemText(0, kSatLoHigh), QString("10600"));
    // Universal fixes these three cells, so a click must open neither kind of editor. The column
    // number in the message tells which cell failed.
    for (int column : {kSatLoLow, kSatLoHigh, kSatTone}) {
        f->Click(f->Sat(), 0, column);
        QVERIFY2(!f->OpenEdit() && !f->OpenDropDown(), qPrintable(QString::number(column)));
    }
    // Leaving Universal does not bring the old tone back: AUTO stays, but the cell can be edited
    // again.
    f->ChooseInCell(f->Sat(), 0, kSatLnbType, "9750/10750");
    QCOMPARE(f->Sat().GetItemText(0, kSatTone), QString("AUTO"));
    QCOMPARE(f->Sat().GetItemText(0, kSatLoHigh), QString("10750"));
    f->Click(f->Sat(), 0, kSatTone);
    QVERIFY(f->OpenDropDown());
    QTest::keyClick(f->OpenDropDown(), Qt::Key_Escape);
}

// The user band is shared by the Unicable types: slot and frequency chosen under unicable_B1
// return under unicable_A2, even after a detour through Universal.
void TestCommits::unicableUserBandComesBack()
{
    f->Open(PlainBlock("A", 0));
    f->ChooseInCell(f->Sat(), 0, kSatLnbType, "unicable_B1");
    f->ChooseInCell(f->Sat(), 0, kSatLoLow, "3");
    f->ChooseInCell(f->Sat(), 0, kSatLoHigh, "1420");
    f->ChooseInCell(f->Sat(), 0, kSatLnbType, "Universal");
    QCOMPARE(f->Sat().GetItemText(0, kSatLoLow), QString("9750"));
    f->ChooseInCell(f->Sat(), 0, kSatLnbType, "unicable_A2");
    QCOMPARE(f->Sat().GetItemText(0, kSatLoLow), QString("3"));
    QCOMPARE(f->Sat().GetItemText(0, kSatLoHigh), QString("1420"));
    QCOMPARE(ChoicesAt(*f, f->Sat(), 0, kSatLoHigh).size(), 12);

    // With a Unicable type the LO bytes do not hold what the two LO cells show. They are 10200
    // (0x27d8) and 0 here, and the user band has bytes of its own from offset 48.
    const QByteArray saved = f->Save();
    QCOMPARE(saved.mid(32, 5), QByteArray::fromHex("27d800000a")); // 10200, 0, code 10
    // The slot is saved counting from 0, so "3" becomes 2. The two bytes after it hold the
    // frequency, 0x058c being 1420.
    QCOMPARE(saved.mid(48, 3), QByteArray::fromHex("02058c"));     // slot 2, 1420
    // The code of the Unicable type is written a second time, at offset 55.
    QCOMPARE(int(saved[55]), 10);
}

void TestCommits::emptiedUnicableLoCellKeepsTheDefaultHidden()
{
    f->Open(Block(HeaderBuilder().Lnb(11).Byte(48, 5).Word(49, 2040)));
    // Byte 48 counts from 0, so 5 is shown as slot 6.
    QCOMPARE(f->Sat().GetItemText(0, kSatLoLow), QString("6"));
    // A drop-down with no choice selected commits an empty text.
    f->Click(f->Sat(), 0, kSatLoLow);
    f->OpenDropDown()->setCurrentIndex(-1);
    QTest::keyClick(f->OpenDropDown(), Qt::Key_Return);
    // The visible cell and the hidden slot column part here: the cell keeps the empty text, while
    // the hidden column falls back to "1", not to the former "6".
    QCOMPARE(f->Sat().GetItemText(0, kSatLoLow), QString());
    QCOMPARE(f->Sat().GetItemText(0, kSatUserBandSlot), QString("1"));
    QVERIFY(f->prompts.messages.isEmpty());

    // Escape on the LNB type applies it again, which brings the hidden slot back.
    f->Click(f->Sat(), 0, kSatLnbType);
    QTest::keyClick(f->OpenDropDown(), Qt::Key_Escape);
    QCOMPARE(f->Sat().GetItemText(0, kSatLoLow), QString("1"));
    QCOMPARE(f->Sat().GetItemText(0, kSatLoHigh), QString("2040"));
    // Slot "1" is saved as 0, so neither the empty text nor the loaded 5 reaches the file.
    QCOMPARE(int(f->Save()[48]), 0);
}

// A port is remembered for each of the two DiSEqC types, so changing the type swaps the text of
// the input cell without losing the other type's port.
void TestCommits::eachSwitchTypeBringsBackItsOwnPort()
{
    f->Open(PlainBlock("A", 0));
    f->ChooseInCell(f->Sat(), 0, kSatSwitchType, "DiSEqC1.0");
    f->ChooseInCell(f->Sat(), 0, kSatSwitchInput, "Port 3");
    f->ChooseInCell(f->Sat(), 0, kSatSwitchType, "DiSEqC1.1");
    // A type whose port was not chosen yet starts at "None" and does not take over Port 3.
    QCOMPARE(f->Sat().GetItemText(0, kSatSwitchInput), QString("None"));
    f->ChooseInCell(f->Sat(), 0, kSatSwitchInput, "Port 12");
    f->ChooseInCell(f->Sat(), 0, kSatSwitchType, "None");
    QCOMPARE(f->Sat().GetItemText(0, kSatSwitchInput), QString("None"));
    f->Click(f->Sat(), 0, kSatSwitchInput);
    QVERIFY(!f->OpenDropDown());

    f->ChooseInCell(f->Sat(), 0, kSatSwitchType, "DiSEqC1.0");
    QCOMPARE(f->Sat().GetItemText(0, kSatSwitchInput), QString("Port 3"));
    f->ChooseInCell(f->Sat(), 0, kSatSwitchType, "DiSEqC1.1");
    QCOMPARE(f->Sat().GetItemText(0, kSatSwitchInput), QString("Port 12"));
    // Both ports are saved although only DiSEqC1.1 is in use: after type code 02 come 03 for
    // DiSEqC1.0 and 0c, which is 12, for DiSEqC1.1.
    const QByteArray saved = f->Save();
    QCOMPARE(saved.mid(37, 4), QByteArray::fromHex("0002030c")); // selector, type, ports
}

// There are two kinds of refill: the satellite cells get a fixed default, while Freq and SR get
// their former value back. The last two texts must therefore match the record that the test loads.
void TestCommits::emptiedCellsAreRefilled_data()
{
    QTest::addColumn<bool>("satellite");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("refill");
    QTest::newRow("Name") << true << int(kSatName) << "NewSat";
    QTest::newRow("Long") << true << int(kSatLong) << "0";
    QTest::newRow("LO.LOW under Customised") << true << int(kSatLoLow) << "0";
    QTest::newRow("LO.HIGH under Customised") << true << int(kSatLoHigh) << "0";
    QTest::newRow("Freq") << false << int(kTpFreq) << "10700";
    QTest::newRow("SR") << false << int(kTpSr) << "22000";
}

void TestCommits::emptiedCellsAreRefilled()
{
    QFETCH(bool, satellite);
    QFETCH(int, column);
    QFETCH(QString, refill);
    // The satellite values loaded here all differ from the expected refills, so a cell that merely
    // kept its old value would fail. Code 3 is "Customised", which lets text be typed into the LO
    // cells.
    f->Open(Block(HeaderBuilder().Name("Astra").Lnb(3).Lo(9000, 10000).Longitude(192),
                  {Record(10700, 22000, 'H')}));
    CCellEditListCtrl& grid = satellite ? f->Sat() : f->Tp();
    f->TypeIntoCell(grid, 0, column, QString());
    // Comparing the whole list also catches a second message for the same edit.
    QCOMPARE(f->prompts.messages, QStringList{"Can not empty!"});
    QCOMPARE(grid.GetItemText(0, column), refill);
    if (column == kSatLoLow) {
        // The refill is what "Customised" brings back later.
        f->ChooseInCell(f->Sat(), 0, kSatLnbType, "MDU1");
        f->ChooseInCell(f->Sat(), 0, kSatLnbType, "Customised");
        QCOMPARE(f->Sat().GetItemText(0, kSatLoLow), QString("0"));
    }
    // Checked for satellite rows as well: emptying a cell in either grid must leave the stored
    // transponder as it was.
    const CTransponderList& list = *f->dlg->SatelliteList(0);
    QCOMPARE(list.GetAt(0).frequency, 10700);
    QCOMPARE(list.GetAt(0).symbolRate, 22000);
}

// A value is cut when it is committed, not when it is saved: 70000 - 65536 = 4464 is in the list
// at once, while the cell still shows the typed text.
void TestCommits::transponderValuesKeepTheirLowSixteenBits()
{
    f->Open(Block(HeaderBuilder(), {Record(10700, 22000, 'H')}));
    f->TypeIntoCell(f->Tp(), 0, kTpFreq, "70000");
    f->TypeIntoCell(f->Tp(), 0, kTpSr, "00500");
    QCOMPARE(f->Tp().GetItemText(0, kTpFreq), QString("70000")); // as typed, until refilled
    QCOMPARE(f->Tp().GetItemText(0, kTpSr), QString("00500"));
    QCOMPARE(f->dlg->SatelliteList(0)->GetAt(0).frequency, 4464);
    const QByteArray saved = f->Save();
    // 0x1170 is 4464 and 0x01f4 is 500. The zeros typed in front of 500 are lost because the list
    // holds a number.
    QCOMPARE(saved.mid(58, 8), QByteArray::fromHex("00001170000001f4"));
    // A click on the satellite fills the transponder grid from its list again, which replaces the
    // typed texts.
    f->Click(f->Sat(), 0, kSatNo);
    QCOMPARE(f->Tp().GetItemText(0, kTpFreq), QString("4464"));
    QCOMPARE(f->Tp().GetItemText(0, kTpSr), QString("500"));
}

void TestCommits::polarityIsHOnlyForH()
{
    // The second record starts with a polarity that is neither H nor V, so the 'H' expected of it
    // below must come from the commit.
    f->Open(Block(HeaderBuilder(), {Record(10700, 22000, 'H'), Record(10800, 22000, 'x')}));
    f->ChooseInCell(f->Tp(), 0, kTpPol, "V");
    f->ChooseInCell(f->Tp(), 1, kTpPol, "H");
    QCOMPARE(f->dlg->SatelliteList(0)->GetAt(0).polarity, 'V');
    QCOMPARE(f->dlg->SatelliteList(0)->GetAt(1).polarity, 'H');
    // A drop-down left without a choice commits an empty text, which is 'V'.
    f->Click(f->Tp(), 1, kTpPol);
    f->OpenDropDown()->setCurrentIndex(-1);
    QTest::keyClick(f->OpenDropDown(), Qt::Key_Return);
    QCOMPARE(f->dlg->SatelliteList(0)->GetAt(1).polarity, 'V');
    QCOMPARE(f->Tp().GetItemText(1, kTpPol), QString()); // as committed, until refilled
    f->Click(f->Sat(), 0, kSatNo);
    QCOMPARE(f->Tp().GetItemText(1, kTpPol), QString("V"));
}

// The list on display and the current satellite, m_nSatSel, can differ. A commit goes to the list
// on display, here list 0 while m_nSatSel is 1, and the two blocks start with equal values so that
// a write to the wrong one shows.
void TestCommits::transponderCommitTouchesOnlyTheListOnDisplay()
{
    f->Open(PlainBlock("Shown", 2) + PlainBlock("Other", 2));
    // A right-click makes the second satellite current without showing it.
    f->RightClick(f->Sat(), 1);
    QCOMPARE(f->dlg->m_nSatSel, 1);
    f->TypeIntoCell(f->Tp(), 1, kTpFreq, "12345");
    QCOMPARE(f->dlg->SatelliteList(0)->GetAt(1).frequency, 12345);
    QCOMPARE(f->dlg->SatelliteList(1)->GetAt(1).frequency, 10701);

    // With no satellite current a commit changes nothing, and the cell
    // shows what the list still holds.
    f->RightClick(f->Sat(), -1);
    // Row -1 is a right-click on no row. It leaves no satellite current, although the transponders
    // of the first one stay on display.
    QCOMPARE(f->dlg->m_nSatSel, -1);
    f->TypeIntoCell(f->Tp(), 0, kTpSr, "1000");
    QCOMPARE(f->dlg->SatelliteList(0)->GetAt(0).symbolRate, 27500);
    QCOMPARE(f->dlg->SatelliteList(1)->GetAt(0).symbolRate, 27500);
    QCOMPARE(f->Tp().GetItemText(0, kTpSr), QString("27500"));
}

QTEST_MAIN(TestCommits)
#include "tst_commits.moc"
