// Inserting, deleting and moving rows, and the colours the grids paint.

#include "dialogfixture.h"
#include "testfiles.h"

#include "gridcolumns.h"

#include <QImage>
#include <QTest>

using namespace GridColumns;

// Drives the satellite and transponder grids by mouse, menu and key, and checks that the rows on
// display, the transponder lists behind them and the saved bytes stay in step. Each run starts
// with a new dialog; most tests open generated blocks, make a row current with a click, then send
// a menu command or F5 (up) or F6 (down). Results are read from the grid texts, from
// SatelliteList, from m_nSatSel and m_nTpSel, and from what Save returns. The last test grabs the
// painted grids and compares pixel colours.
class TestRows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertIntoAnEmptyList();
    void insertAtTheRightClickedRowOrAtTheEnd();
    void insertLimits_data();
    void insertLimits();
    void insertTransponderGoesIntoGridAndList();
    void deleteSatellite_data();
    void deleteSatellite();
    void deleteTransponder_data();
    void deleteTransponder();
    void transponderCommandsTouchOnlyTheListOnDisplay();
    void transponderCommandsDoNothingWithNoCurrentSatellite();
    void moveSatelliteTakesItsTranspondersAndHiddenValues();
    void moveStopsAtTheEnds();
    void moveCommitsAnOpenEditFirst();
    void moveTransponderIsSaved();
    void eachKeyRepeatMovesOnce();
    void coloursFollowEachRowsOwnTexts();

private:
    std::unique_ptr<DialogFixture> f;
};

void TestRows::init()
{
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
}

void TestRows::cleanup()
{
    f.reset();
}

// Names count from Sat 1 while rows count from 0, so Sat 3 is opened at row 2. A block takes 58 +
// 12 * transponders bytes, and the tests below expect its frequencies to run 10700, 10701, 10702
// and so on.
static QByteArray Satellites(int count, int transponders = 1)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += PlainBlock("Sat " + QByteArray::number(i + 1), transponders);
    return bytes;
}

// Reads what the grid shows, not the lists behind it; tests that care about both check
// SatelliteList or a saved file as well.
static QStringList ColumnTexts(CCellEditListCtrl& grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid.GetItemCount(); ++row)
        texts.append(grid.GetItemText(row, column));
    return texts;
}

void TestRows::insertIntoAnEmptyList()
{
    // Row -1 is a right click off the rows. This comes before the first satellite exists, when a
    // transponder would have no list to go into, so Insert is off as well as Delete.
    f->RightClick(f->Tp(), -1);
    // Only the first two entries are compared, so the rest of the menu can change without touching
    // this test.
    QCOMPARE(f->prompts.menuTexts.mid(0, 2), (QStringList{"&Insert", "&Delete"}));
    QCOMPARE(f->prompts.menuItems.value("&Insert"), false);
    QCOMPARE(f->prompts.menuItems.value("&Delete"), false);

    f->RightClick(f->Sat(), -1, "&Insert");
    QCOMPARE(f->prompts.menuTexts.mid(0, 2), (QStringList{"&Insert", "&Delete"}));
    QCOMPARE(f->prompts.menuItems.value("&Insert"), true);
    QCOMPARE(f->prompts.menuItems.value("&Delete"), false);
    QCOMPARE(f->RowTexts(f->Sat(), 0),
             (QStringList{"1",     "NewSat", "0",    "W", "Universal", "9750",       "10600",
                          "AUTO",  "OFF",    "None", "0", "None",      "0",          "9750",
                          "10600", "None",   "None", "1", "1210",      "unicable_A1"}));
    // The satellite arrives with an empty list of its own, and becomes the current and focused row
    // at once; the transponder insert below relies on that.
    QCOMPARE(f->dlg->SatelliteList(0)->GetCount(), 0);
    QCOMPARE(f->dlg->m_nSatSel, 0);
    QCOMPARE(f->Sat().GetFocusedRow(), 0);

    // The new satellite saves as the meter's own example, once it has one transponder.
    f->RightClick(f->Tp(), -1, "&Insert");
    QCOMPARE(f->RowTexts(f->Tp(), 0), (QStringList{"1", "9750", "H", "10600"}));
    // The file is 70 bytes, a 58-byte header and one 12-byte record. The name is padded with zeros
    // to 32 bytes, the header ends in the count 00 01, and numbers are stored high byte first:
    // 9750 is 26 16.
    QCOMPARE(f->Save().toHex(),
             (QByteArray("NewSat") + QByteArray(26, '\0') +
              QByteArray::fromHex("26 16 29 68 01 00 00 00 00 02 00 00 00 0E 10 00 FF 00 00 00 "
                                  "00 00 00 00 00 01 00 00 26 16 00 00 29 68 48 32 51 34"))
                 .toHex());
}

void TestRows::insertAtTheRightClickedRowOrAtTheEnd()
{
    f->Open(Satellites(4, 2));
    // The new row takes index 2 and pushes Sat 3 and Sat 4 down, and the No column is numbered
    // afresh.
    f->RightClick(f->Sat(), 2, "&Insert");
    QCOMPARE(ColumnTexts(f->Sat(), kSatNo), (QStringList{"1", "2", "3", "4", "5"}));
    QCOMPARE(ColumnTexts(f->Sat(), kSatName),
             (QStringList{"Sat 1", "Sat 2", "NewSat", "Sat 3", "Sat 4"}));
    QCOMPARE(f->Sat().GetFocusedRow(), 2);
    QCOMPARE(f->Tp().GetItemCount(), 0); // the new satellite has no transponders
    // Sat 3 went from row 2 to row 3, and its list of two had to shift with it. Left behind, the
    // lists would belong to the wrong satellites.
    QCOMPARE(f->dlg->SatelliteList(3)->GetCount(), 2);

    // Off the rows there is no place to insert at, so the satellite goes to the end: after five
    // rows that is index 5, numbered 6.
    f->RightClick(f->Sat(), -1, "&Insert");
    QCOMPARE(f->Sat().GetItemText(5, kSatName), QString("NewSat"));
    QCOMPARE(f->Sat().GetItemText(5, kSatNo), QString("6"));
    QCOMPARE(f->dlg->m_nSatSel, 5);
}

void TestRows::insertLimits_data()
{
    QTest::addColumn<int>("satellites");
    QTest::addColumn<int>("transponders");
    QTest::addColumn<bool>("satelliteInsert");
    QTest::addColumn<bool>("transponderInsert");
    // 63 and 254 are the last counts that still leave room for one more; at 64 satellites or 255
    // transponders Insert is switched off.
    QTest::newRow("63 and 254") << 63 << 254 << true << true;
    QTest::newRow("64 and 255") << 64 << 255 << false << false;
    // The limits bind the Insert command, not the reading of a file, so a longer list opens whole
    // and merely cannot grow.
    QTest::newRow("a file may bring more") << 70 << 300 << false << false;
}

void TestRows::insertLimits()
{
    QFETCH(int, satellites);
    QFETCH(int, transponders);
    QFETCH(bool, satelliteInsert);
    QFETCH(bool, transponderInsert);
    // Only the first satellite gets transponders, because its list is the one on display after
    // opening and so the one the second menu is about.
    f->Open(Satellites(1, transponders) + Satellites(satellites - 1, 0));
    f->RightClick(f->Sat(), 0);
    QCOMPARE(f->prompts.menuItems.value("&Insert"), satelliteInsert);
    QCOMPARE(f->prompts.menuItems.value("&Delete"), true);
    f->RightClick(f->Tp(), 0);
    QCOMPARE(f->prompts.menuItems.value("&Insert"), transponderInsert);
}

void TestRows::insertTransponderGoesIntoGridAndList()
{
    f->Open(Satellites(1, 3));
    f->RightClick(f->Tp(), 1, "&Insert");
    QCOMPARE(ColumnTexts(f->Tp(), kTpNo), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(ColumnTexts(f->Tp(), kTpFreq), (QStringList{"10700", "9750", "10701", "10702"}));
    QCOMPARE(f->dlg->m_nTpSel, 1);
    // The edit goes to the inserted row, to show that typing reaches the same list entry the
    // insert made.
    f->TypeIntoCell(f->Tp(), 1, kTpFreq, "11111");
    // Clicking the satellite fills the transponder grid anew, so a change made in the grid alone
    // would be lost here.
    f->Click(f->Sat(), 0, kSatNo); // shown again from the list
    QCOMPARE(ColumnTexts(f->Tp(), kTpFreq), (QStringList{"10700", "11111", "10701", "10702"}));
    f->RightClick(f->Tp(), -1, "&Insert");
    QCOMPARE(f->prompts.menuItems.value("&Delete"), false); // off the rows: nothing to delete
    QCOMPARE(f->Tp().GetItemText(4, kTpFreq), QString("9750"));
    QCOMPARE(f->dlg->SatelliteList(0)->GetCount(), 5);
}

void TestRows::deleteSatellite_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("current");
    // The current row keeps its index when another row moves up into it, steps back to 1 when the
    // last of three goes, and becomes -1 when nothing is left.
    QTest::newRow("the last") << 3 << 2 << QStringList{"Sat 1", "Sat 2"} << 1;
    QTest::newRow("a middle one") << 3 << 1 << QStringList{"Sat 1", "Sat 3"} << 1;
    QTest::newRow("the only one") << 1 << 0 << QStringList{} << -1;
}

void TestRows::deleteSatellite()
{
    QFETCH(int, count);
    QFETCH(int, deleted);
    QFETCH(QStringList, names);
    QFETCH(int, current);
    QByteArray file;
    // Each satellite has as many transponders as its number, so the length of the list on display
    // tells whose it is.
    for (int i = 0; i < count; ++i)
        file += PlainBlock("Sat " + QByteArray::number(i + 1), i + 1);
    f->Open(file);
    f->RightClick(f->Sat(), deleted, "&Delete");
    QCOMPARE(ColumnTexts(f->Sat(), kSatName), names);
    QCOMPARE(ColumnTexts(f->Sat(), kSatNo).size(), names.size());
    for (int row = 0; row < names.size(); ++row)
        QCOMPARE(f->Sat().GetItemText(row, kSatNo), QString::number(row + 1));
    QCOMPARE(f->dlg->m_nSatSel, current);
    QCOMPARE(f->Sat().GetFocusedRow(), current);
    // The transponders on display are those of the new current satellite.
    const int shown = current < 0 ? 0 : names[current].mid(4).toInt();
    // The number comes from the name: with the middle one of three deleted, row 1 is "Sat 3",
    // mid(4) leaves "3", and three transponders must show.
    QCOMPARE(f->Tp().GetItemCount(), shown);
}

void TestRows::deleteTransponder_data()
{
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QStringList>("frequencies");
    QTest::addColumn<int>("current");
    // As with satellites, the index stays where a row moves up, and falls back by one when the
    // last row goes.
    QTest::newRow("a middle one") << 1 << QStringList{"10700", "10702"} << 1;
    QTest::newRow("the last") << 2 << QStringList{"10700", "10701"} << 1;
}

void TestRows::deleteTransponder()
{
    QFETCH(int, deleted);
    QFETCH(QStringList, frequencies);
    QFETCH(int, current);
    f->Open(Satellites(1, 3));
    f->RightClick(f->Tp(), deleted, "&Delete");
    QCOMPARE(ColumnTexts(f->Tp(), kTpFreq), frequencies);
    QCOMPARE(ColumnTexts(f->Tp(), kTpNo), (QStringList{"1", "2"}));
    QCOMPARE(f->dlg->m_nTpSel, current);
    QCOMPARE(f->Tp().GetFocusedRow(), current);
    QCOMPARE(f->dlg->SatelliteList(0)->GetCount(), 2);
    // Looks into the list itself at the second place, which differs between the two cases: 10702
    // after deleting the middle one, 10701 after deleting the last.
    QCOMPARE(QString::number(f->dlg->SatelliteList(0)->GetAt(1).frequency), frequencies[1]);
}

// A right click that ends without a command does not refill the transponder grid, so satellite 0's
// list is still on display when the commands run. They must change that list, not the one of the
// row that was right-clicked.
void TestRows::transponderCommandsTouchOnlyTheListOnDisplay()
{
    f->Open(Satellites(3, 2));
    f->RightClick(f->Sat(), 2); // menu closed without a command
    f->RightClick(f->Tp(), 0, "&Insert");
    f->RightClick(f->Tp(), 2, "&Delete");
    f->Click(f->Tp(), 1, kTpNo);
    QTest::keyClick(&f->Tp(), Qt::Key_F5);
    QCOMPARE(f->dlg->SatelliteList(0)->GetCount(), 2);
    // List 0 goes from 10700, 10701 to 9750, 10700, 10701 by the insert, to 9750, 10700 by the
    // delete, and to 10700, 9750 by F5 on row 1.
    QCOMPARE(f->dlg->SatelliteList(0)->GetAt(0).frequency, 10700);
    QCOMPARE(f->dlg->SatelliteList(0)->GetAt(1).frequency, 9750);
    QCOMPARE(f->dlg->SatelliteList(2)->GetCount(), 2);
    QCOMPARE(f->dlg->SatelliteList(2)->GetAt(0).frequency, 10700);
    QCOMPARE(f->dlg->SatelliteList(1)->GetCount(), 2);
}

void TestRows::moveSatelliteTakesItsTranspondersAndHiddenValues()
{
    f->Open(
        PlainBlock("Sat 1", 1) + PlainBlock("Sat 2", 2) +
        Block(HeaderBuilder().Name("Sat 3").Lnb(3).Lo(9100, 10100).Byte(44, 7).Byte(40, 9),
              {Record(12000, 30000, 'V'), Record(12100, 30000, 'H'), Record(12200, 30000, 'H')}));
    f->Click(f->Sat(), 2, kSatNo);
    // The first cell is left out because the row number belongs to the place, not to the
    // satellite, and changes with the move.
    const QStringList moved = f->RowTexts(f->Sat(), 2).mid(1);
    QTest::keyClick(&f->Sat(), Qt::Key_F5);

    QCOMPARE(ColumnTexts(f->Sat(), kSatName), (QStringList{"Sat 1", "Sat 3", "Sat 2"}));
    QCOMPARE(ColumnTexts(f->Sat(), kSatNo), (QStringList{"1", "2", "3"}));
    QCOMPARE(f->RowTexts(f->Sat(), 1).mid(1), moved);
    // Sat 3 is the only one with three transponders, so the count shows that its list came along.
    QCOMPARE(f->dlg->SatelliteList(1)->GetCount(), 3);
    QCOMPARE(f->dlg->m_nSatSel, 1);
    QCOMPARE(f->Sat().GetFocusedRow(), 1);
    QCOMPARE(f->Tp().GetItemCount(), 3); // still showing the satellite that moved

    // The saved file has the blocks in the new order.
    const QByteArray saved = f->Save();
    // Sat 1 has one transponder and fills bytes 0 to 69, so the second block starts at 70. Header
    // byte 44 was set to 7 for Sat 3 and must be found in that block.
    QCOMPARE(saved.mid(70, 5), QByteArray("Sat 3"));
    QCOMPARE(int(saved[70 + 44]), 7);
}

// With m_nSatSel at -1 the grid still shows rows, but there is no satellite to change, so insert,
// delete and both move keys have to leave grid and lists alone.
void TestRows::transponderCommandsDoNothingWithNoCurrentSatellite()
{
    f->Open(Satellites(2, 3));
    // The baseline is saved before the current satellite is given up. Comparing whole files at the
    // end covers every satellite's list, not just the rows on display.
    const QByteArray before = f->Save();
    f->RightClick(f->Sat(), -1); // no current satellite; the first one's list stays on display
    QCOMPARE(f->dlg->m_nSatSel, -1);
    f->RightClick(f->Tp(), 1, "&Insert");
    f->RightClick(f->Tp(), 1, "&Delete");
    f->Click(f->Tp(), 1, kTpNo);
    QTest::keyClick(&f->Tp(), Qt::Key_F5);
    QTest::keyClick(&f->Tp(), Qt::Key_F6);
    QCOMPARE(ColumnTexts(f->Tp(), kTpFreq), (QStringList{"10700", "10701", "10702"}));
    QCOMPARE(f->Save(), before);
}

void TestRows::moveStopsAtTheEnds()
{
    f->Open(Satellites(3, 2));
    // Up from the first row and down from the last must change nothing, neither wrapping round nor
    // running out of the list. Row 1 is the last transponder, as each satellite has two.
    f->Click(f->Sat(), 0, kSatNo);
    QTest::keyClick(&f->Sat(), Qt::Key_F5);
    f->Click(f->Sat(), 2, kSatNo);
    QTest::keyClick(&f->Sat(), Qt::Key_F6);
    f->Click(f->Tp(), 1, kTpNo);
    QTest::keyClick(&f->Tp(), Qt::Key_F6);
    QCOMPARE(ColumnTexts(f->Sat(), kSatName), (QStringList{"Sat 1", "Sat 2", "Sat 3"}));
    QCOMPARE(ColumnTexts(f->Tp(), kTpFreq), (QStringList{"10700", "10701"}));

    f->RightClick(f->Sat(), -1); // no current satellite
    QTest::keyClick(&f->Sat(), Qt::Key_F6);
    QCOMPARE(ColumnTexts(f->Sat(), kSatName), (QStringList{"Sat 1", "Sat 2", "Sat 3"}));
}

void TestRows::moveCommitsAnOpenEditFirst()
{
    f->Open(Satellites(3, 1));
    f->Click(f->Sat(), 1, kSatName);
    // One Delete empties the cell. The F5 then goes to the open edit rather than to the grid, as
    // it would for a user who is still typing.
    QTest::keyClick(f->OpenEdit(), Qt::Key_Delete);
    QTest::keyClick(f->OpenEdit(), Qt::Key_F5);
    QVERIFY(!f->OpenEdit());
    // The commit comes before the move: the empty name is refused with this message and replaced
    // by NewSat, and the row then goes up with that name. Moving first could put the text into the
    // wrong row.
    QCOMPARE(f->prompts.messages, QStringList{"Can not empty!"});
    QCOMPARE(ColumnTexts(f->Sat(), kSatName), (QStringList{"NewSat", "Sat 1", "Sat 3"}));

    f->Click(f->Sat(), 0, kSatName);
    QTest::keyClicks(f->OpenEdit(), "Edited");
    // NewSat is at row 0 by now; it takes the typed name and then changes places with Sat 1.
    QTest::keyClick(f->OpenEdit(), Qt::Key_F6);
    QCOMPARE(ColumnTexts(f->Sat(), kSatName), (QStringList{"Sat 1", "Edited", "Sat 3"}));
}

void TestRows::moveTransponderIsSaved()
{
    f->Open(Satellites(1, 3));
    f->Click(f->Tp(), 0, kTpNo);
    QTest::keyClick(&f->Tp(), Qt::Key_F6);
    QCOMPARE(ColumnTexts(f->Tp(), kTpFreq), (QStringList{"10701", "10700", "10702"}));
    QCOMPARE(ColumnTexts(f->Tp(), kTpNo), (QStringList{"1", "2", "3"}));
    QCOMPARE(f->dlg->m_nTpSel, 1);
    const QByteArray saved = f->Save();
    // The first record follows the 58-byte header and opens with the frequency in four bytes, high
    // byte first: 0x29cd is 10701.
    QCOMPARE(saved.mid(58, 4), QByteArray::fromHex("000029cd")); // 10701
    // The letter stands at byte 8 of the record, behind two four-byte numbers.
    QCOMPARE(saved[58 + 8], 'V');
    // Shows the list again from behind the grid, so the new order is proved there and not only on
    // screen.
    f->Click(f->Sat(), 0, kSatNo);
    QCOMPARE(ColumnTexts(f->Tp(), kTpFreq), (QStringList{"10701", "10700", "10702"}));
}

void TestRows::eachKeyRepeatMovesOnce()
{
    f->Open(Satellites(5, 0));
    f->Click(f->Sat(), 0, kSatNo);
    for (int i = 0; i < 6; ++i) {
        // Built by hand so that every press after the first can be marked as an auto-repeat. Four
        // moves take Sat 1 from row 0 to row 4; the last two presses find it at the end and change
        // nothing.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(&f->Sat(), &repeat);
    }
    QCOMPARE(ColumnTexts(f->Sat(), kSatName),
             (QStringList{"Sat 2", "Sat 3", "Sat 4", "Sat 5", "Sat 1"}));
    // The hidden Move buttons carry the same commands.
    f->dlg->OnMoveUp();
    QCOMPARE(f->Sat().GetItemText(3, kSatName), QString("Sat 1"));
}

// Whether a cell's text was painted in this colour: its strongest text pixel,
// the one furthest from the background, is that colour up to antialiasing.
static bool PaintedWith(const QImage& image, const QRect& cell, const QColor& colour)
{
    // Sampled one pixel inside the corner, where the cell's text is not expected to reach.
    const QColor background = image.pixelColor(cell.topLeft() + QPoint(1, 1));
    // Sums the differences of the three channels. The blue and grey used below are 95 + 75 + 105 =
    // 275 apart, so a tolerance of 45 allows for soft edges without taking one for the other.
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    // Starting from the background means that a cell with no text returns the background itself,
    // which fails the comparison with any text colour used here.
    QColor strongest = background;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (distance(image.pixelColor(x, y), background) > distance(strongest, background))
                strongest = image.pixelColor(x, y);
    return distance(strongest, colour) <= 45;
}

void TestRows::coloursFollowEachRowsOwnTexts()
{
    // The three rows differ in LNB type and switch, so a colour worked out once for the whole
    // grid, or taken from the current row, would fail on one of them.
    f->Open(Block(HeaderBuilder().Name("Universal 1.0").Byte(38, 1).Byte(39, 1).Byte(37, 1)) +
            Block(HeaderBuilder().Name("Customised None").Lnb(3).Byte(41, 1)) +
            Block(HeaderBuilder().Name("Focused"), {Record(1, 2, 'H'), Record(3, 4, 'V')}));
    f->Click(f->Sat(), 2, kSatNo);
    f->Sat().selectRow(0); // a selection alone is never drawn
    QCOMPARE(f->Sat().GetFocusedRow(), 0);
    // selectRow took the focus to row 0. It has to return to row 2 before the grab, or row 0 would
    // be painted in the focus colours.
    f->Click(f->Sat(), 2, kSatNo);
    const QImage image = f->Sat().viewport()->grab().toImage();
    const auto cell = [&](int row, int column) {
        // visualRect counts from the viewport's corner, so the viewport is grabbed and not the
        // whole grid with its header.
        return f->Sat().visualRect(f->Sat().model()->index(row, column));
    };
    const QColor blue(55, 75, 255), grey(150, 150, 150), lightGrey(200, 200, 200);
    const QColor white(255, 255, 255), focus(75, 149, 229);

    // Universal with DiSEqC1.0: LO and 22K grey, the rest blue, on white.
    for (int column : {kSatLoLow, kSatLoHigh, kSatTone}) {
        QVERIFY2(PaintedWith(image, cell(0, column), grey), qPrintable(QString::number(column)));
        QVERIFY(!PaintedWith(image, cell(0, column), blue));
    }
    for (int column : {kSatNo, kSatName, kSatLnbType, kSatPower, kSatSwitchInput}) {
        QVERIFY2(PaintedWith(image, cell(0, column), blue), qPrintable(QString::number(column)));
        QCOMPARE(image.pixelColor(cell(0, column).topLeft() + QPoint(1, 1)), white);
    }
    // Customised with no switch: everything blue but the Switch Input.
    for (int column : {kSatLoLow, kSatLoHigh, kSatTone})
        QVERIFY(PaintedWith(image, cell(1, column), blue));
    QVERIFY(PaintedWith(image, cell(1, kSatSwitchInput), grey));
    // The focused row: white text on blue, its disabled cells light grey.
    QCOMPARE(image.pixelColor(cell(2, kSatName).topLeft() + QPoint(1, 1)), focus);
    QVERIFY(PaintedWith(image, cell(2, kSatName), white));
    QVERIFY(PaintedWith(image, cell(2, kSatLoLow), lightGrey));

    f->Click(f->Tp(), 1, kTpNo);
    const QImage tp = f->Tp().viewport()->grab().toImage();
    const auto tpCell = [&](int row) { return f->Tp().visualRect(f->Tp().model()->index(row, 1)); };
    // The click put the focus on row 1, which leaves row 0 to show the ordinary text colour of
    // this grid, a lighter blue than the satellites have.
    QVERIFY(PaintedWith(tp, tpCell(0), QColor(75, 149, 255)));
    QCOMPARE(tp.pixelColor(tpCell(1).topLeft() + QPoint(1, 1)), focus);
}

QTEST_MAIN(TestRows)
#include "tst_rows.moc"
