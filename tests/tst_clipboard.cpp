// Cut, copy and paste of rows through the clipboard, within a list and
// between lists; transponder tables pasted as text; sorting and removing
// duplicate transponders.

#include "dialogfixture.h"
#include "testfiles.h"

#include "gridcolumns.h"
#include "headercells.h"
#include "meterreader.h"
#include "meterwriter.h"
#include "rowclipboard.h"
#include "satjson.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <algorithm>

using namespace GridColumns;

namespace
{

// Three satellites with hidden values set: a Customised LNB keeping its own LO
// values, a DiSEqC port, a kept setting byte.
// Universal satellites hold 22K "AUTO" (byte 41 = 2), which a click on them sets.

// The bytes Save writes for a block: the header as its cells give it back.
QByteArray Saved(const QByteArray& block)
{
    // Going through CellsFromHeader and back leaves in the header only what the cells can hold.
    // Expected bytes built this way can be compared directly with what the dialog's Save gives for
    // the same satellite.
    MeterEncoder encoder;
    for (const SatelliteBlock& satellite : DecodeMeterData(block).satellites)
        encoder.AddSatellite(CellsFromHeader(satellite.header.data()), satellite.transponders);
    return encoder.Bytes();
}

// Two transponders, 10700 H and 10800 V, already in order and with no repeat.
// tidyingNothingSaysNothing depends on that.
QByteArray AstraBlock()
{
    return Saved(Block(HeaderBuilder().Name("Astra").Lo(9750, 10600).Byte(41, 2).Longitude(192),
                       {Record(10700, 22000, 'H'), Record(10800, 27500, 'V')}));
}
// Not passed through Saved(), unlike its neighbours: tests compare Save with these raw bytes, so a
// header byte lost on the way through the cells would show. The middle transponder has polarity
// byte 7, which the grid shows as V, and byte 44 is the kept setting that the text table leaves
// out.
QByteArray CustomBlock()
{
    return Block(
        HeaderBuilder().Name("Custom").Lnb(3).Lo(9000, 10000).Byte(38, 1).Byte(37, 1).Byte(44, 7),
        {Record(11000, 27500, 'V'), Record(11100, 27500, 7), Record(11200, 30000, 'H')});
}
// A single transponder, so that its satellite has nothing to sort and a paste into its list is
// easy to count.
QByteArray ThorBlock()
{
    return Saved(Block(HeaderBuilder().Name("Thor").Lo(9750, 10600).Byte(41, 2).Longitude(3592),
                       {Record(12000, 28000, 'H')}));
}

// A list is its satellite blocks one after the other, so expected results can be written as sums
// of blocks. Tests count on the order: row 0 is Astra with 2 transponders, row 1 Custom with 3,
// row 2 Thor with 1.
QByteArray ThreeSatellites()
{
    return AstraBlock() + CustomBlock() + ThorBlock();
}

// The satellite grid's visible columns, but the number.
constexpr std::array<int, 10> kShownSatelliteColumns{
    kSatName,   kSatLong, kSatDir,   kSatLnbType,    kSatLoLow,
    kSatLoHigh, kSatTone, kSatPower, kSatSwitchType, kSatSwitchInput};

// keyClick sends the key to the widget but does not move the focus, so the focus is set first, as
// it would be for a user typing in that grid.
void PressOn(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    widget.setFocus();
    QTest::keyClick(&widget, key, modifiers);
}

} // namespace

// QTest runs the private slots as tests, once for each row of the matching _data slot where there
// is one, with init and cleanup around each run. Every run therefore starts from a new dialog
// holding ThreeSatellites(). The clipboard belongs to the application and outlives the dialog, so
// init has to empty it.
class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copySatelliteCarriesTheDumpDocumentAndTable();
    void pasteSatelliteBeforeTheCurrentRowIsLossless();
    void pasteSatelliteWithNoCurrentRowGoesLast();
    void keysOfEachCommand_data();
    void keysOfEachCommand();
    void cutIsCopyThenDeleteInOneUndoStep();
    void pasteIsOneUndoStep();
    void transponderCopyAndPaste();
    void satellitesPastedIntoTheTransponderGrid();
    void pastePastTheLimitsChangesNothing_data();
    void pastePastTheLimitsChangesNothing();
    void menuItemsAndWhenTheyAreGreyed();
    void pasteEndsAnOpenEditInItsOwnList();
    void tableTextPastedIntoTheTransponderGrid();
    void satellitesAsTextPasteIntoTheSatelliteGrid();
    void otherTextIntoTheSatelliteGridSaysWhy();
    void pastedCellsTakeTheCheckOfATypedCell();
    void unreadableRowsAreRefused();
    void sortByFrequency();
    void removeDuplicates();
    void tidyingNothingSaysNothing();

private:
    // Owns the dialog under test. It is null outside the span from init to cleanup.
    std::unique_ptr<DialogFixture> f;
};

void TestClipboard::init()
{
    // Without this, rows copied by an earlier test would still be there, and the check that Paste
    // is greyed on an empty clipboard would depend on the order of the tests.
    QApplication::clipboard()->clear();
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
    f->Open(ThreeSatellites());
}

void TestClipboard::cleanup()
{
    // Destroys the dialog now. Left to the assignment in init, the old one would go only after the
    // new one had been built, and two would exist for a while.
    f.reset();
}

void TestClipboard::copySatelliteCarriesTheDumpDocumentAndTable()
{
    f->Click(f->Sat(), 1, kSatNo);
    PressOn(f->Sat(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    // The same document dump prints for a file holding only that satellite.
    const MeterData decoded = DecodeMeterData(CustomBlock());
    // The clipboard carries two forms of the row: the JSON under the program's own type, which
    // keeps every value, and a plain text table for other programs.
    QCOMPARE(data->data(CRowClipboard::kMimeType), SatJson::SatellitesJson(decoded.satellites));
    QCOMPARE(data->text(), QString::fromUtf8(SatJson::SatellitesText(decoded.satellites)));
    // The comparisons above would still pass if SatJson itself dropped a value, so these literals
    // pin down the ones easily lost: the polarity byte 7 in the table and byte 44, the kept
    // setting, in the JSON.
    QVERIFY(data->text().contains("Custom"));
    QVERIFY(data->text().contains("11100 V 27500  (polarity byte 7)"));
    QVERIFY(data->data(CRowClipboard::kMimeType).contains("\"keptSetting\": \"7\""));
}

void TestClipboard::pasteSatelliteBeforeTheCurrentRowIsLossless()
{
    f->Click(f->Sat(), 1, kSatNo);
    PressOn(f->Sat(), Qt::Key_C, Qt::ControlModifier);
    f->Click(f->Sat(), 0, kSatNo);
    PressOn(f->Sat(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f->Sat().GetItemCount(), 4);
    // The pasted row takes the place of the current one and becomes current itself. Astra moves
    // from row 0 to row 1, and the numbers are counted anew.
    QCOMPARE(f->dlg->m_nSatSel, 0);
    QCOMPARE(f->Sat().GetItemText(0, kSatNo), QString("1"));
    QCOMPARE(f->Sat().GetItemText(1, kSatNo), QString("2"));
    QCOMPARE(f->Tp().GetItemCount(), 3); // the pasted satellite's transponders show
    QCOMPARE(f->Tp().GetItemText(0, kTpFreq), QString("11000"));
    // CustomBlock() stands here twice as raw bytes: the copy and its source must both have kept
    // the hidden header bytes and polarity byte 7.
    QCOMPARE(f->Save(), CustomBlock() + AstraBlock() + CustomBlock() + ThorBlock());
}

void TestClipboard::pasteSatelliteWithNoCurrentRowGoesLast()
{
    f->Click(f->Sat(), 0, kSatNo);
    PressOn(f->Sat(), Qt::Key_C, Qt::ControlModifier);
    f->dlg->m_nSatSel = -1; // as after a right-click below the rows
    f->dlg->RowCommands().Paste();
    // Three rows were there, so the one added at the end has index 3, and it becomes current.
    QCOMPARE(f->dlg->m_nSatSel, 3);
    QCOMPARE(f->Save(), ThreeSatellites() + AstraBlock());
}

// Each row copies or cuts Thor, row 2, and pastes it before row 0. A copy leaves four satellites
// with Thor at both ends; a cut leaves three with Thor moved to the front.
void TestClipboard::keysOfEachCommand_data()
{
    QTest::addColumn<int>("copyKey");
    QTest::addColumn<int>("copyModifiers");
    QTest::addColumn<int>("pasteKey");
    QTest::addColumn<int>("pasteModifiers");
    QTest::addColumn<QByteArray>("saved");

    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Ctrl+C, Ctrl+V")
        << int(Qt::Key_C) << ctrl << int(Qt::Key_V) << ctrl << ThorBlock() + ThreeSatellites();
    QTest::newRow("Ctrl+Insert, Shift+Insert") << int(Qt::Key_Insert) << ctrl << int(Qt::Key_Insert)
                                               << shift << ThorBlock() + ThreeSatellites();
    QTest::newRow("Ctrl+X, Ctrl+V") << int(Qt::Key_X) << ctrl << int(Qt::Key_V) << ctrl
                                    << ThorBlock() + AstraBlock() + CustomBlock();
    QTest::newRow("Shift+Delete, Shift+Insert")
        << int(Qt::Key_Delete) << shift << int(Qt::Key_Insert) << shift
        << ThorBlock() + AstraBlock() + CustomBlock();
}

void TestClipboard::keysOfEachCommand()
{
    QFETCH(int, copyKey);
    QFETCH(int, copyModifiers);
    QFETCH(int, pasteKey);
    QFETCH(int, pasteModifiers);
    QFETCH(QByteArray, saved);
    f->Click(f->Sat(), 2, kSatNo);
    PressOn(f->Sat(), Qt::Key(copyKey), Qt::KeyboardModifiers(copyModifiers));
    // Row 0 is Astra whether Thor was copied or cut, so the same click serves all four data rows.
    f->Click(f->Sat(), 0, kSatNo);
    PressOn(f->Sat(), Qt::Key(pasteKey), Qt::KeyboardModifiers(pasteModifiers));
    QCOMPARE(f->Save(), saved);
}

void TestClipboard::cutIsCopyThenDeleteInOneUndoStep()
{
    f->Click(f->Sat(), 1, kSatNo);
    PressOn(f->Sat(), Qt::Key_X, Qt::ControlModifier);
    // The cut row is gone from the list, and the next check finds it on the clipboard.
    QCOMPARE(f->Save(), AstraBlock() + ThorBlock());
    QVERIFY(QApplication::clipboard()->text().contains("Custom"));
    PressOn(f->Sat(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f->Save(), ThreeSatellites());
    // One Ctrl+Z has brought the satellite back and nothing is left to undo, so the cut was
    // recorded as a single step and the click before it as none.
    QVERIFY(!f->dlg->Undo().CanUndo());
}

void TestClipboard::pasteIsOneUndoStep()
{
    f->Click(f->Sat(), 0, kSatNo);
    PressOn(f->Sat(), Qt::Key_C, Qt::ControlModifier);
    f->Click(f->Sat(), 2, kSatNo);
    PressOn(f->Sat(), Qt::Key_V, Qt::ControlModifier);
    // Astra copied from row 0 goes in before Thor, which was row 2.
    const QByteArray pasted = AstraBlock() + CustomBlock() + AstraBlock() + ThorBlock();
    QCOMPARE(f->Save(), pasted);
    PressOn(f->Sat(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f->Save(), ThreeSatellites());
    QVERIFY(!f->dlg->Undo().CanUndo());
    PressOn(f->Sat(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f->Save(), pasted);

    // Transponders pasted as text: one step too.
    f->Click(f->Sat(), 1, kSatNo);
    // Row 1 is Custom, so the transponder grid shows its 3 transponders. The two lines of text
    // make 5, and one Ctrl+Z must go back to 3, not to 4.
    f->Click(f->Tp(), 0, kTpNo);
    QApplication::clipboard()->setText("11494 H 22000\n11538 V 22000\n");
    PressOn(f->Tp(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f->Tp().GetItemCount(), 5);
    PressOn(f->Tp(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f->Tp().GetItemCount(), 3);
    // CanUndo is not checked here as it was above: the satellite paste that Ctrl+Y brought back is
    // still a step that can be undone.
    QCOMPARE(f->Save(), pasted);
}

void TestClipboard::transponderCopyAndPaste()
{
    f->Click(f->Sat(), 1, kSatNo);
    f->Click(f->Tp(), 1, kTpNo);
    PressOn(f->Tp(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // The exact bytes are compared, so a change to the order of the keys or to the spacing of the
    // JSON fails here. Polarity is written as the grid shows it, V, and polarityByte adds the 7
    // that the letter cannot express.
    QCOMPARE(data->data(CRowClipboard::kMimeType),
             QByteArray("{\n  \"transponders\": [\n    {\"frequency\": 11100, \"polarity\": \"V\", "
                        "\"symbolRate\": 27500, \"polarityByte\": 7}\n  ]\n}\n"));
    // The table numbers the copied rows from 1, although this one was the second in its satellite.
    QCOMPARE(data->text(), QString("    1     11100 V 27500  (polarity byte 7)\n"));

    // Into another satellite's list, before its current transponder.
    f->Click(f->Sat(), 0, kSatNo);
    f->Click(f->Tp(), 1, kTpNo);
    PressOn(f->Tp(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f->dlg->m_nTpSel, 1);
    QCOMPARE(f->Tp().GetFocusedRow(), 1);
    // The pasted transponder takes index 1 and pushes 10800 down to number 3. The order by
    // frequency is not restored: 10700, 11100, 10800.
    QCOMPARE(f->RowTexts(f->Tp(), 1), (QStringList{"2", "11100", "V", "27500"}));
    QCOMPARE(f->RowTexts(f->Tp(), 2), (QStringList{"3", "10800", "V", "27500"}));
    const QByteArray astra = Saved(
        Block(HeaderBuilder().Name("Astra").Lo(9750, 10600).Byte(41, 2).Longitude(192),
              {Record(10700, 22000, 'H'), Record(11100, 27500, 7), Record(10800, 27500, 'V')}));
    QCOMPARE(f->Save(), astra + CustomBlock() + ThorBlock());

    // Cut from the list: gone from it, on the clipboard.
    f->Click(f->Tp(), 0, kTpNo);
    PressOn(f->Tp(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(f->Tp().GetItemCount(), 2);
    // Row 0 was cut, and the clipboard now holds that transponder in place of the one copied
    // earlier.
    QCOMPARE(QApplication::clipboard()->text(), QString("    1     10700 H 22000\n"));
}

// Satellites on the clipboard can be pasted into the transponder grid too: their transponders join
// the current satellite's list and no satellite is added.
void TestClipboard::satellitesPastedIntoTheTransponderGrid()
{
    f->Click(f->Sat(), 1, kSatNo);
    PressOn(f->Sat(), Qt::Key_C, Qt::ControlModifier);
    f->Click(f->Sat(), 2, kSatNo);
    f->dlg->m_nTpSel = -1; // no current transponder: after the last
    f->Tp().setFocus();
    PressOn(f->Tp(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f->Sat().GetItemCount(), 3);
    QCOMPARE(f->Tp().GetItemCount(), 4);
    // Thor had one transponder, at index 0. Custom's three follow it, and the first of them, index
    // 1, becomes current.
    QCOMPARE(f->dlg->m_nTpSel, 1);
    const QByteArray thor =
        Saved(Block(HeaderBuilder().Name("Thor").Lo(9750, 10600).Byte(41, 2).Longitude(3592),
                    {Record(12000, 28000, 'H'), Record(11000, 27500, 'V'), Record(11100, 27500, 7),
                     Record(11200, 30000, 'H')}));
    QCOMPARE(f->Save(), AstraBlock() + CustomBlock() + thor);
}

// "rows" is how full the list is before the paste: satellites in the first row, transponders of
// one satellite in the others. A paste is taken whole or not at all: with 253 transponders two
// more would fit, but five make 258, which is 3 past 255, and none comes in.
void TestClipboard::pastePastTheLimitsChangesNothing_data()
{
    QTest::addColumn<bool>("satellites");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("table"); // pasted into the transponder grid
    QTest::addColumn<QString>("message");
    QTest::newRow("65 satellites")
        << true << 64 << QString()
        << "Nothing was pasted: 1 satellite more would make 65, past the 64 satellites a list "
           "holds by 1.";
    QTest::newRow("258 transponders")
        << false << 253 << "1 H 1000\n2 H 1000\n3 H 1000\n4 V 1000\n5 V 1000\n"
        << "Nothing was pasted: 5 transponders more would make 258, past the 255 transponders "
           "a satellite holds by 3.";
    QTest::newRow("256 transponders")
        << false << 255 << "1 H 1000\n"
        << "Nothing was pasted: 1 transponder more would make 256, past the 255 transponders "
           "a satellite holds by 1.";
}

void TestClipboard::pastePastTheLimitsChangesNothing()
{
    QFETCH(bool, satellites);
    QFETCH(int, rows);
    QFETCH(QString, table);
    QFETCH(QString, message);
    QByteArray bytes;
    if (satellites) {
        // Satellites of one transponder each, so that only the limit on satellites is in play. The
        // other branch fills a single satellite instead.
        for (int i = 0; i < rows; ++i)
            bytes += PlainBlock("Sat " + QByteArray::number(i), 1);
    } else {
        bytes = PlainBlock("Full", rows);
    }
    f->Open(bytes);
    f->Click(f->Sat(), 0, kSatNo);
    // The starting bytes are read after the click, not taken from what was opened, because a click
    // can itself set the 22K of a Universal satellite. The comparison at the end then measures the
    // paste alone.
    bytes = f->Save();
    if (satellites) {
        // The satellite is pasted before itself. With 64 rows present, one more is enough to pass
        // the limit.
        PressOn(f->Sat(), Qt::Key_C, Qt::ControlModifier);
        PressOn(f->Sat(), Qt::Key_V, Qt::ControlModifier);
    } else {
        f->Click(f->Tp(), 0, kTpNo);
        QApplication::clipboard()->setText(table);
        PressOn(f->Tp(), Qt::Key_V, Qt::ControlModifier);
    }
    // A refusal arrives as a message, while what a paste took in or skipped arrives as a report,
    // so both lists are checked.
    QCOMPARE(f->prompts.messages, QStringList{message});
    QVERIFY(f->prompts.reports.isEmpty());
    QVERIFY(!f->dlg->Undo().CanUndo());
    QCOMPARE(f->Save(), bytes);
}

void TestClipboard::menuItemsAndWhenTheyAreGreyed()
{
    // An empty text stands for a separator. Only the start of the menu is compared, so items after
    // these seven can change without touching this list.
    const QStringList satMenu{"&Insert", "&Delete", "", "Cu&t", "&Copy", "&Paste", ""};
    f->RightClick(f->Sat(), 0);
    QCOMPARE(f->prompts.menuTexts.mid(0, 7), satMenu);
    // menuItems tells whether an item is enabled. value() also gives false for a text that is not
    // in the menu, so questions of presence are put to menuTexts instead.
    QVERIFY(f->prompts.menuItems.value("Cu&t"));
    QVERIFY(f->prompts.menuItems.value("&Copy"));
    QVERIFY(!f->prompts.menuItems.value("&Paste")); // an empty clipboard
    QVERIFY(f->prompts.menuTexts.contains("&Update Transponders from satellites.xml..."));
    QVERIFY(!f->prompts.menuTexts.contains("&Sort by Frequency"));

    f->RightClick(f->Sat(), 1, "&Copy");
    f->RightClick(f->Sat(), -1); // below the rows: nothing current
    QVERIFY(!f->prompts.menuItems.value("Cu&t"));
    QVERIFY(!f->prompts.menuItems.value("&Copy"));
    QVERIFY(f->prompts.menuItems.value("&Paste"));
    // Custom, copied from row 1, goes in before Astra. From here on the rows are Custom, Astra,
    // Custom, Thor.
    f->RightClick(f->Sat(), 0, "&Paste");
    QCOMPARE(f->Sat().GetItemCount(), 4);
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("Custom"));

    f->Click(f->Sat(), 0, kSatNo);
    // Row 0 is the pasted Custom with three transponders, enough for sorting to be offered.
    f->RightClick(f->Tp(), 0);
    QCOMPARE(f->prompts.menuTexts.mid(0, 10),
             (QStringList{"&Insert", "&Delete", "", "Cu&t", "&Copy", "&Paste", "",
                          "&Sort by Frequency", "Remove D&uplicates", ""}));
    QVERIFY(f->prompts.menuItems.value("&Paste")); // every transponder of the satellite
    QVERIFY(f->prompts.menuItems.value("&Sort by Frequency"));
    f->RightClick(f->Tp(), -1);
    QVERIFY(!f->prompts.menuItems.value("&Copy"));
    QVERIFY(!f->prompts.menuItems.value("Cu&t"));

    // Transponders do not paste into the satellite grid.
    f->RightClick(f->Tp(), 0, "&Copy");
    f->RightClick(f->Sat(), 0);
    QVERIFY(!f->prompts.menuItems.value("&Paste"));

    // A satellite with one transponder has nothing to sort.
    f->Click(f->Sat(), 3, kSatNo);
    // Row 3 is Thor, moved down by the paste further up, with its one transponder.
    f->RightClick(f->Tp(), 0);
    QVERIFY(!f->prompts.menuItems.value("&Sort by Frequency"));
    QVERIFY(!f->prompts.menuItems.value("Remove D&uplicates"));
}

// The text in an open edit must reach its own row before the paste moves the rows. Here 10700 is
// copied and 12345 is typed over 10800 in row 1. The edit lands first and the copy goes in before
// it, giving 10700, 10700, 12345. In the other order, row 1 would already be the pasted copy.
void TestClipboard::pasteEndsAnOpenEditInItsOwnList()
{
    f->Click(f->Sat(), 0, kSatNo);
    f->Click(f->Tp(), 0, kTpNo);
    PressOn(f->Tp(), Qt::Key_C, Qt::ControlModifier);
    f->Click(f->Tp(), 1, kTpFreq);
    QVERIFY(f->OpenEdit());
    QTest::keyClicks(f->OpenEdit(), "12345");
    // Paste is called directly, because PressOn would first take the focus away from the edit, and
    // the point is to paste while it is open.
    f->dlg->RowCommands().Paste();
    QVERIFY(!f->OpenEdit());
    const QByteArray astra = Saved(
        Block(HeaderBuilder().Name("Astra").Lo(9750, 10600).Byte(41, 2).Longitude(192),
              {Record(10700, 22000, 'H'), Record(10700, 22000, 'H'), Record(12345, 27500, 'V')}));
    QCOMPARE(f->Save(), astra + CustomBlock() + ThorBlock());
}

// Of the five lines two come in and two are reported as skipped; the heading line counts as
// neither. 11034.5 is rounded to 11035, a symbol rate of 27.5 is read as 27500, and "Horizontal"
// is read as H. The frequency 99999, which 16 bits cannot hold, is the second line skipped.
void TestClipboard::tableTextPastedIntoTheTransponderGrid()
{
    f->Click(f->Sat(), 2, kSatNo);
    f->Click(f->Tp(), 0, kTpNo);
    QApplication::clipboard()->setText("Freq\tPol\tSR\n"
                                       "11034.5\tHorizontal\t27.5\n"
                                       "Channels: 12\n"
                                       "12597\tV\t27500\n"
                                       "99999\tV\t27500\n");
    PressOn(f->Tp(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f->prompts.reports,
             QStringList{"2 transponders came in, 2 lines were skipped. The first skipped line: "
                         "\"Channels: 12\""});
    // The first pasted transponder is current, and Thor's own 12000 now follows the two.
    QCOMPARE(f->dlg->m_nTpSel, 0);
    const QByteArray thor = Saved(
        Block(HeaderBuilder().Name("Thor").Lo(9750, 10600).Byte(41, 2).Longitude(3592),
              {Record(11035, 27500, 'H'), Record(12597, 27500, 'V'), Record(12000, 28000, 'H')}));
    QCOMPARE(f->Save(), AstraBlock() + CustomBlock() + thor);

    // Text with no transponder in it changes nothing and says so.
    f->prompts.reports.clear();
    QApplication::clipboard()->setText("no table here");
    PressOn(f->Tp(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f->prompts.reports,
             QStringList{"0 transponders came in, 1 line was skipped. The first skipped line: "
                         "\"no table here\""});
    QCOMPARE(f->Save(), AstraBlock() + CustomBlock() + thor);
}

void TestClipboard::satellitesAsTextPasteIntoTheSatelliteGrid()
{
    // The table Talvex puts on the clipboard as plain text, as a text editor or a mail
    // gives it back: the satellites come in with every cell the grid shows.
    const MeterData custom = DecodeMeterData(CustomBlock() + ThorBlock());
    // Only text is set, without the program's own type, so the paste has to read the table itself.
    QApplication::clipboard()->setText(
        QString::fromUtf8(SatJson::SatellitesText(custom.satellites)));
    f->Click(f->Sat(), 0, kSatNo);
    f->RightClick(f->Sat(), 0);
    QVERIFY(f->prompts.menuItems.value("&Paste"));
    PressOn(f->Sat(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f->prompts.messages, QStringList());
    // The table holds less than the JSON does, and the report says which values were filled in as
    // on a new satellite.
    QCOMPARE(f->prompts.reports,
             QStringList{"2 satellites came in from the text, with their transponders. What the "
                         "table does not show is as on a new satellite: header bytes 37 and 44, "
                         "the port kept for the other switch type, and the LO frequencies and "
                         "user band kept for other LNB types."});
    QCOMPARE(f->Sat().GetItemCount(), 5);
    QCOMPARE(f->dlg->m_nSatSel, 0);
    // Rows 0 and 1 are the pasted ones, 3 and 4 where they came from.
    for (int row = 0; row < 2; ++row) {
        for (int column : kShownSatelliteColumns)
            QCOMPARE(f->Sat().GetItemText(row, column), f->Sat().GetItemText(row + 3, column));
    }
    QCOMPARE(f->Tp().GetItemCount(), 3);
    QCOMPARE(f->RowTexts(f->Tp(), 1), (QStringList{"2", "11100", "V", "27500"}));

    // Saved and read back: what the table shows, and the transponders with their
    // polarity bytes; byte 44, which the table does not show, is a new satellite's.
    const MeterData saved = DecodeMeterData(f->Save());
    QCOMPARE(saved.satellites.size(), std::size_t(5));
    for (int i = 0; i < 2; ++i) {
        const SatelliteBlock& pasted = saved.satellites[std::size_t(i)];
        const SatelliteBlock& original = saved.satellites[std::size_t(i + 3)];
        // The transponders come back whole, polarity byte 7 included, because the table writes
        // that byte out beside the letter.
        QVERIFY(std::equal(pasted.transponders.begin(), pasted.transponders.end(),
                           original.transponders.begin(), original.transponders.end()));
        SatelliteCells pastedCells = CellsFromHeader(pasted.header.data());
        SatelliteCells originalCells = CellsFromHeader(original.header.data());
        for (int column : kShownSatelliteColumns)
            QCOMPARE(pastedCells[std::size_t(column)], originalCells[std::size_t(column)]);
    }
    // Custom had 7 here.
    QCOMPARE(CellsFromHeader(saved.satellites[0].header.data())[kSatKeptSetting], QString("0"));

    // Both satellites came in with one paste and leave with one undo.
    PressOn(f->Sat(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f->Save(), ThreeSatellites());
    QVERIFY(!f->dlg->Undo().CanUndo());
}

void TestClipboard::otherTextIntoTheSatelliteGridSaysWhy()
{
    QApplication::clipboard()->setText("11494 H 22000");
    f->Click(f->Sat(), 0, kSatNo);
    f->RightClick(f->Sat(), 0);
    // Paste is offered although this text holds no satellites. Whether it does is found out on
    // pasting, and the message then gives the reason.
    QVERIFY(f->prompts.menuItems.value("&Paste"));
    PressOn(f->Sat(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f->prompts.messages,
             QStringList{"The text on the clipboard holds no satellites: line 1 is not a row of "
                         "the table that talvex-sat dump --format text prints: \"11494 H "
                         "22000\"."});
    QVERIFY(f->prompts.reports.isEmpty());
    QCOMPARE(f->Save(), ThreeSatellites());
    QVERIFY(!f->dlg->Undo().CanUndo());

    // The dump JSON copied from a text editor is rows, though.
    QApplication::clipboard()->setText(
        QString::fromUtf8(SatJson::SatellitesJson(DecodeMeterData(ThorBlock()).satellites)));
    // The document is recognised as plain text too, so Thor comes in with exact bytes and not with
    // the gaps of the text table.
    PressOn(f->Sat(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f->Save(), ThorBlock() + ThreeSatellites());
}

void TestClipboard::pastedCellsTakeTheCheckOfATypedCell()
{
    // The table: LO values past 16 bits would come back as 4464 and 14464.
    QApplication::clipboard()->setText(
        "1   Custom                            192  E   Customised   70000  10600   AUTO 13V   "
        "None        None\n"
        "2   Astra                             192  E   Universal    9750   10600   AUTO 13V   "
        "None        None\n");
    f->Click(f->Sat(), 0, kSatNo);
    PressOn(f->Sat(), Qt::Key_V, Qt::ControlModifier);
    // 70000 - 65536 = 4464 is what 16 bits would keep. The Customised row fails under two names
    // because its LO value goes into both cells. The Astra row is valid but stays out as well: one
    // bad line refuses the whole text.
    QCOMPARE(f->prompts.messages,
             QStringList{"The text on the clipboard holds no satellites: line 1: loLow \"70000\" "
                         "is not a whole number from 0 to 65535, customLoLow \"70000\" is not a "
                         "whole number from 0 to 65535."});
    QCOMPARE(f->Save(), ThreeSatellites());

    // Talvex's JSON from a text editor: "Universal" with LO 9770 would come back as "9770".
    f->prompts.messages.clear();
    std::vector<SatelliteBlock> blocks = DecodeMeterData(ThorBlock()).satellites;
    QString json = QString::fromUtf8(SatJson::SatellitesJson(blocks));
    // replace() does nothing when it finds no match. Without this check, a change in the JSON's
    // spelling would leave the text valid and the refusal below would fail for no clear reason.
    QVERIFY(json.contains("\"loLow\": \"9750\""));
    json.replace("\"loLow\": \"9750\"", "\"loLow\": \"9770\"");
    QApplication::clipboard()->setText(json);
    PressOn(f->Sat(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f->prompts.messages,
             QStringList{"The rows on the clipboard could not be read: satellites[0].lnbType "
                         "\"Universal\" is saved as a value that reads back as \"9770\""});
    QCOMPARE(f->Save(), ThreeSatellites());
    QVERIFY(!f->dlg->Undo().CanUndo());
}

void TestClipboard::unreadableRowsAreRefused()
{
    // setMimeData hands the object to the clipboard, which deletes it, so there is no delete here.
    auto* data = new QMimeData;
    data->setData(CRowClipboard::kMimeType, "{\"satellites\": [{\"name\": 5}]}");
    QApplication::clipboard()->setMimeData(data);
    f->Click(f->Sat(), 0, kSatNo);
    f->Click(f->Tp(), 0, kTpNo);
    // The whole document is checked before anything is used, so a bad satellite name stops the
    // paste even in the grid that would take only transponders.
    PressOn(f->Tp(), Qt::Key_V, Qt::ControlModifier);
    const QStringList refused{"The rows on the clipboard could not be read: satellites[0].name: "
                              "must be a string"};
    QCOMPARE(f->prompts.messages, refused);
    QCOMPARE(f->Save(), ThreeSatellites());

    // On the satellite grid the same, rather than a paste that does nothing.
    f->prompts.messages.clear();
    PressOn(f->Sat(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f->prompts.messages, refused);
    QCOMPARE(f->Save(), ThreeSatellites());
}

void TestClipboard::sortByFrequency()
{
    // A polarity byte of 7 shows as V: it ties with 'V' and keeps its place before it.
    const QByteArray unsorted =
        Saved(Block(HeaderBuilder().Name("Mixed").Lo(9750, 10600).Byte(41, 2),
                    {Record(12000, 27500, 'V'), Record(11000, 30000, 'H'),
                     Record(12000, 22000, 'H'), Record(11000, 27500, 'H'), Record(12000, 22000, 7),
                     Record(11000, 27500, 'H'), Record(12000, 22000, 'V')}));
    f->Open(unsorted);
    f->Click(f->Sat(), 0, kSatNo);
    f->RightClick(f->Tp(), 0, "&Sort by Frequency");
    // The polarity 7 row is at index 4 before and after, and the other six move. At equal
    // frequency the smaller symbol rate goes first, and so does H before V: the 11000 H rows end
    // as 27500, 27500, 30000.
    QCOMPARE(f->prompts.reports,
             QStringList{"Sorted by frequency: 6 of 7 transponders changed places."});
    const QByteArray sorted =
        Saved(Block(HeaderBuilder().Name("Mixed").Lo(9750, 10600).Byte(41, 2),
                    {Record(11000, 27500, 'H'), Record(11000, 27500, 'H'),
                     Record(11000, 30000, 'H'), Record(12000, 22000, 'H'), Record(12000, 22000, 7),
                     Record(12000, 22000, 'V'), Record(12000, 27500, 'V')}));
    QCOMPARE(f->Save(), sorted);
    QCOMPARE(f->Tp().GetItemText(0, kTpFreq), QString("11000"));
    PressOn(f->Tp(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f->Save(), unsorted);
    // Seven rows were rearranged, yet it was a single step.
    QVERIFY(!f->dlg->Undo().CanUndo());
}

void TestClipboard::removeDuplicates()
{
    // The file's own polarity byte counts: a 7 is kept beside a 'V'.
    const QByteArray repeated = Saved(
        Block(HeaderBuilder().Name("Rep").Lo(9750, 10600).Byte(41, 2),
              {Record(11000, 27500, 'H'), Record(12000, 27500, 'V'), Record(11000, 27500, 'H'),
               Record(11000, 27500, 'V'), Record(12000, 27500, 7), Record(12000, 27500, 'V')}));
    f->Open(repeated);
    f->Click(f->Sat(), 0, kSatNo);
    f->Click(f->Tp(), 5, kTpNo);
    f->RightClick(f->Tp(), 5, "Remove D&uplicates");
    // Index 2 repeats index 0 and index 5 repeats index 1. The first of each pair stays in its
    // place, so the order of the rest does not change.
    QCOMPARE(f->prompts.reports, QStringList{"Removed 2 duplicate transponders; 4 remain."});
    // Row 5 was current and has been removed. The current row becomes the last one left, index 3,
    // and not the earlier transponder it repeated.
    QCOMPARE(f->dlg->m_nTpSel, 3);
    const QByteArray unique = Saved(Block(HeaderBuilder().Name("Rep").Lo(9750, 10600).Byte(41, 2),
                                          {Record(11000, 27500, 'H'), Record(12000, 27500, 'V'),
                                           Record(11000, 27500, 'V'), Record(12000, 27500, 7)}));
    QCOMPARE(f->Save(), unique);
    PressOn(f->Tp(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f->Save(), repeated);

    // One removed, one left.
    f->prompts.reports.clear();
    f->Open(Saved(Block(HeaderBuilder().Name("Two").Lo(9750, 10600).Byte(41, 2),
                        {Record(11000, 27500, 'H'), Record(11000, 27500, 'H')})));
    f->Click(f->Sat(), 0, kSatNo);
    f->RightClick(f->Tp(), 0, "Remove D&uplicates");
    // The wording follows each count separately: "transponder" for the one removed and "remains"
    // for the one left.
    QCOMPARE(f->prompts.reports, QStringList{"Removed 1 duplicate transponder; 1 remains."});
}

void TestClipboard::tidyingNothingSaysNothing()
{
    // Astra's transponders are in order and differ, so both commands run without changing
    // anything. They then give no report and leave no step, which would otherwise be an undo with
    // no visible effect.
    f->Click(f->Sat(), 0, kSatNo);
    f->RightClick(f->Tp(), 0, "&Sort by Frequency");
    f->RightClick(f->Tp(), 0, "Remove D&uplicates");
    QVERIFY(f->prompts.reports.isEmpty());
    QVERIFY(!f->dlg->Undo().CanUndo());
}

// Makes the QApplication that the widgets and the clipboard need, then runs the class. The moc
// file is included below because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
