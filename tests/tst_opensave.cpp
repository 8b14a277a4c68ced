// Opening and saving meter data files, and what a click on a row selects.

#include "dialogfixture.h"
#include "testfiles.h"

#include "gridcolumns.h"
#include "meterreader.h"
#include "meterwriter.h"

#include <QFile>
#include <QTest>

using namespace GridColumns;

// Runs the window as a user would, opening files, saving them and clicking rows, then checks the
// cells, the focused rows, the current row numbers, the messages and the bytes written. A new
// window is made before each case and destroyed after it, data rows included, so nothing carries
// over between cases. Answers to the file dialogs are put into the fixture's prompts beforehand,
// and the messages the window would show are collected there. Test files are put together in
// memory from header and record builders.
class TestOpenSave : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openShowsTheHeaderInItsCells_data();
    void openShowsTheHeaderInItsCells();
    void openSelectsTheFirstSatelliteAndShowsItsTransponders();
    void openEmptyFileLeavesBothGridsEmpty();
    void openBlockWithoutTransponders();
    void openSecondFileLeavesNothingOfTheFirst();
    void readErrorKeepsTheBlocksReadBefore_data();
    void readErrorKeepsTheBlocksReadBefore();
    void fileThatCannotBeOpenedChangesNothing();
    void openThenSaveWritesTheMetersLayout();
    void saveOfAnEmptyGridWritesNoBytes();
    void cancelledDialogsDoNothing();
    void saveToAMissingFolderSaysSo();
    void clickSetsTheEditorsOfTheRow_data();
    void clickSetsTheEditorsOfTheRow();
    void clickOnUniversalRowSetsToneToAuto();
    void clickShowsThatSatellitesTransponders();
    void keyboardSelectionChangesNoCurrentRow();

private:
    std::unique_ptr<DialogFixture> f;
};

using Cells = QList<QPair<int, QString>>;
// Lets a data column hold a HeaderBuilder, which QTest stores and fetches by its meta type.
Q_DECLARE_METATYPE(HeaderBuilder)

void TestOpenSave::init()
{
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
}

void TestOpenSave::cleanup()
{
    f.reset();
}

void TestOpenSave::openShowsTheHeaderInItsCells_data()
{
    QTest::addColumn<HeaderBuilder>("header");
    QTest::addColumn<Cells>("expected");
    const HeaderBuilder plain;
    QTest::newRow("192 E") << HeaderBuilder(plain).Longitude(192)
                           << Cells{{kSatLong, "192"}, {kSatDir, "E"}};
    // Values past 1800 are degrees west in tenths, counted back from 3600: 3600 - 3550 = 50. The
    // next case pins the boundary, where 1800 itself is still E.
    QTest::newRow("3550 is 50 W") << HeaderBuilder(plain).Longitude(3550)
                                  << Cells{{kSatLong, "50"}, {kSatDir, "W"}};
    QTest::newRow("1800 E") << HeaderBuilder(plain).Longitude(1800)
                            << Cells{{kSatLong, "1800"}, {kSatDir, "E"}};
    QTest::newRow("code 1 Universal")
        << HeaderBuilder(plain).Lo(9750, 10600) << Cells{{kSatLnbType, "Universal"}};
    QTest::newRow("code 1 9750/10750")
        << HeaderBuilder(plain).Lo(9750, 10750) << Cells{{kSatLnbType, "9750/10750"}};
    // A second frequency of 0 is left out of the text, where the case before shows both values
    // with a slash.
    QTest::newRow("code 1 11300/0")
        << HeaderBuilder(plain).Lo(11300, 0) << Cells{{kSatLnbType, "11300"}};
    QTest::newRow("code 0 5150") << HeaderBuilder(plain).Lnb(0).Lo(5150, 0)
                                 << Cells{{kSatLnbType, "5150"}};
    QTest::newRow("code 2 9750/10600")
        << HeaderBuilder(plain).Lnb(2) << Cells{{kSatLnbType, "9750"}};
    // Byte 48 is shown one higher, 2 as "3", and the word at 49 as it is. The same pair must
    // appear in the LO cells and in the user band cells.
    QTest::newRow("unicable with a user band")
        << HeaderBuilder(plain).Lnb(10).Byte(48, 2).Word(49, 1420).Byte(55, 10)
        << Cells{{kSatLoLow, "3"},
                 {kSatLoHigh, "1420"},
                 {kSatUserBandSlot, "3"},
                 {kSatUserBandFrequency, "1420"},
                 {kSatUnicablePosition, "unicable_A2"}};
    QTest::newRow("unicable without a user band")
        << HeaderBuilder(plain).Lnb(9).Byte(48, 0xFF)
        // The hidden pair Save writes holds what the LO cells show, so Save keeps byte 48.
        << Cells{{kSatLoLow, "0"}, {kSatUserBandSlot, "0"}, {kSatUserBandFrequency, "0"}};
    // Byte 39 names port 2 in both cases, but the switch input shows it only when byte 37 is 1.
    // With 0 the input reads "None" while the DiSEqC 1.0 cell still keeps the port.
    QTest::newRow("port selector 0") << HeaderBuilder(plain).Byte(38, 1).Byte(39, 2)
                                     << Cells{{kSatSwitchType, "DiSEqC1.0"},
                                              {kSatSwitchInput, "None"},
                                              {kSatDiseqc10Port, "Port 2"}};
    QTest::newRow("port selector 1") << HeaderBuilder(plain).Byte(38, 1).Byte(39, 2).Byte(37, 1)
                                     << Cells{{kSatSwitchInput, "Port 2"}, {kSatPortSelector, "1"}};
    QTest::newRow("kept setting") << HeaderBuilder(plain).Byte(44, 77)
                                  << Cells{{kSatKeptSetting, "77"}};
}

void TestOpenSave::openShowsTheHeaderInItsCells()
{
    QFETCH(HeaderBuilder, header);
    QFETCH(Cells, expected);
    f->Open(Block(header));
    QCOMPARE(f->Sat().GetItemCount(), 1);
    for (const auto& [column, text] : expected)
        QCOMPARE(f->Sat().GetItemText(0, column), text);
}

void TestOpenSave::openSelectsTheFirstSatelliteAndShowsItsTransponders()
{
    f->Open(Block(HeaderBuilder().Name("First"),
                  {Record(10700, 22000, 'H'), Record(70000, 27500, 'V'), Record(11000, 30000, 'h'),
                   Record(11100, 30000, '\0')}) +
            PlainBlock("Second", 1));
    QCOMPARE(f->Sat().GetItemCount(), 2);
    QCOMPARE(f->Sat().GetItemText(1, kSatNo), QString("2"));
    QCOMPARE(f->RowTexts(f->Tp(), 0), (QStringList{"1", "10700", "H", "22000"}));
    // The frequency keeps 16 bits of what was asked for: 70000 - 65536 = 4464.
    QCOMPARE(f->RowTexts(f->Tp(), 1), (QStringList{"2", "4464", "V", "27500"}));
    QCOMPARE(f->Tp().GetItemText(2, kTpPol), QString("V")); // only the byte 'H' shows "H"
    QCOMPARE(f->Tp().GetItemText(3, kTpPol), QString("V"));
    QCOMPARE(f->Sat().GetFocusedRow(), 0);
    // No transponder row has the focus, yet the current transponder number below is 0. Focused row
    // and current row are separate values and are checked separately.
    QCOMPARE(f->Tp().GetFocusedRow(), -1);
    QCOMPARE(f->dlg->m_nSatSel, 0);
    QCOMPARE(f->dlg->m_nTpSel, 0);
    QVERIFY(f->dlg->m_bSatFocus);
    QVERIFY(f->prompts.messages.isEmpty());
}

void TestOpenSave::openEmptyFileLeavesBothGridsEmpty()
{
    f->Open(PlainBlock("Old", 2));
    f->Open(QByteArray());
    QCOMPARE(f->Sat().GetItemCount(), 0);
    QCOMPARE(f->Tp().GetItemCount(), 0);
    QCOMPARE(f->Sat().GetFocusedRow(), -1);
    QVERIFY(f->prompts.messages.isEmpty());
}

void TestOpenSave::openBlockWithoutTransponders()
{
    f->Open(PlainBlock("Lonely", 0));
    QCOMPARE(f->Sat().GetItemCount(), 1);
    QCOMPARE(f->Tp().GetItemCount(), 0);
    // The number is 0 even with no transponders at all, so it does not prove that a row exists.
    QCOMPARE(f->dlg->m_nTpSel, 0);
}

void TestOpenSave::openSecondFileLeavesNothingOfTheFirst()
{
    f->Open(PlainBlock("A", 3) + PlainBlock("B", 2) + PlainBlock("C", 1));
    // Makes the last of three rows current, a row the next file does not have, so a leftover
    // selection would point past its end.
    f->Click(f->Sat(), 2, kSatNo);
    f->Open(PlainBlock("D", 1));
    QCOMPARE(f->Sat().GetItemCount(), 1);
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("D"));
    QCOMPARE(f->Tp().GetItemCount(), 1);
    QCOMPARE(f->dlg->SatelliteList(0)->GetCount(), 1);
    QVERIFY(!f->dlg->SatelliteList(1));
}

void TestOpenSave::readErrorKeepsTheBlocksReadBefore_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("lastRowTransponders");
    const QByteArray two = PlainBlock("A", 2) + PlainBlock("B", 3);
    QTest::newRow("truncated header") << two + QByteArray(57, 'x') << 2 << 3;
    // Five bytes short cuts into the last record of B. Its row stays, but with no transponders,
    // not with the two whole ones before the cut; A keeps both of its own.
    QTest::newRow("truncated records") << two.chopped(5) << 2 << 0;
    QTest::newRow("one stray byte") << two + 'x' << 2 << 3;
}

void TestOpenSave::readErrorKeepsTheBlocksReadBefore()
{
    QFETCH(QByteArray, file);
    QFETCH(int, rows);
    QFETCH(int, lastRowTransponders);
    f->Open(PlainBlock("Old", 1));
    f->Click(f->Tp(), 0, kTpNo); // the transponder grid is the one commands act on
    f->Open(file);

    QCOMPARE(f->prompts.messages, QStringList{"Read file error!"});
    QCOMPARE(f->Sat().GetItemCount(), rows);
    QCOMPARE(f->Sat().GetItemText(1, kSatName), QString("B"));
    QCOMPARE(f->dlg->SatelliteList(rows - 1)->GetCount(), lastRowTransponders);
    QCOMPARE(f->dlg->SatelliteList(0)->GetCount(), 2);
    QCOMPARE(f->Tp().GetItemCount(), 0);
    QCOMPARE(f->Sat().GetFocusedRow(), -1);
    QCOMPARE(f->dlg->m_nSatSel, 0);
    QCOMPARE(f->dlg->m_nTpSel, 0);
    // The click on the transponder grid cleared this flag, and a read that ends in an error leaves
    // it so.
    QVERIFY(!f->dlg->m_bSatFocus);
}

void TestOpenSave::fileThatCannotBeOpenedChangesNothing()
{
    f->Open(PlainBlock("Kept", 2));
    f->Click(f->Tp(), 1, kTpNo);
    const QString path = f->FilePath("no such file.SAT");
    f->prompts.openPath = path;
    QTest::mouseClick(f->dlg->GetDlgItem(IDC_OPEN), Qt::LeftButton);
    QCOMPARE(f->prompts.messages, QStringList{"The file '" + path + "'could not be opened!"});
    QCOMPARE(f->Sat().GetItemText(0, kSatName), QString("Kept"));
    QCOMPARE(f->Tp().GetItemCount(), 2);
    // The click above had made the transponder grid the active one; after the failed opening the
    // satellite grid is active again, with the shown file unchanged.
    QVERIFY(f->dlg->m_bSatFocus);
    QCOMPARE(f->Sat().GetFocusedRow(), 0);

    f->prompts.openPath = f->FilePath(QString()); // a folder
    QTest::mouseClick(f->dlg->GetDlgItem(IDC_OPEN), Qt::LeftButton);
    // The messages are not cleared between the two attempts, so the second failure brings the
    // count to 2.
    QCOMPARE(f->prompts.messages.size(), 2);
    QCOMPARE(f->Sat().GetItemCount(), 1);
}

void TestOpenSave::openThenSaveWritesTheMetersLayout()
{
    // A file as the meter writes it comes back byte for byte.
    const QByteArray clean =
        Block(HeaderBuilder().Name("Astra").Lnb(3).Lo(9000, 10100).Byte(44, 9),
              {Record(10700, 22000, 'H'), Record(11000, 27500, 'V')}) +
        Block(HeaderBuilder().Lnb(11).Lo(9750, 10600).Byte(48, 4).Word(49, 1680).Byte(55, 11)) +
        Block(HeaderBuilder().Byte(38, 2).Byte(40, 12).Byte(37, 2).Longitude(3550));
    f->Open(clean);
    QCOMPARE(f->Save(), clean);

    // Other bytes come back as the codec encodes them: reserved bytes zero,
    // the record trailer rewritten, an odd polarity byte kept.
    QByteArray odd =
        Block(HeaderBuilder().Byte(43, 5).Byte(47, 6).Byte(53, 7), {Record(12000, 30000, 'x')});
    // The header takes 58 bytes. In the record after it, byte 8 is the polarity and bytes 9 to 11
    // are the trailer, whose first byte is spoiled here to see whether Save restores it.
    odd[58 + 9] = 0;
    f->Open(odd);
    // The expected bytes come from decoding and encoding the same file without the window, so any
    // difference is made on the way through the grids.
    const MeterData decoded = DecodeMeterData(odd);
    MeterEncoder expected;
    expected.AddSatellite(CellsFromHeader(decoded.satellites[0].header.data()),
                          decoded.satellites[0].transponders);
    const QByteArray saved = f->Save();
    QCOMPARE(saved, expected.Bytes());
    // The grid shows "V" for any byte but 'H', so Save must take the polarity from the list and
    // not from the cell, or the 'x' would be lost.
    QCOMPARE(saved[58 + 8], 'x');
    QCOMPARE(saved.mid(58 + 9, 3), QByteArray("\x32\x51\x34"));
    QVERIFY(f->prompts.messages.isEmpty());
}

void TestOpenSave::saveOfAnEmptyGridWritesNoBytes()
{
    QCOMPARE(f->Save(), QByteArray());
    QVERIFY(f->prompts.messages.isEmpty());
}

void TestOpenSave::cancelledDialogsDoNothing()
{
    f->Open(PlainBlock("A", 1));
    // A cleared path plays the part of a dialog that was cancelled.
    f->prompts.openPath.clear();
    QTest::mouseClick(f->dlg->GetDlgItem(IDC_OPEN), Qt::LeftButton);
    f->prompts.savePath.clear();
    QTest::mouseClick(f->dlg->GetDlgItem(IDC_SAVE), Qt::LeftButton);
    QCOMPARE(f->Sat().GetItemCount(), 1);
    QVERIFY(f->prompts.messages.isEmpty());
}

void TestOpenSave::saveToAMissingFolderSaysSo()
{
    // The folder is never created, so the file cannot be opened for writing.
    const QString path = f->FilePath("missing/list.SAT");
    f->prompts.savePath = path;
    QTest::mouseClick(f->dlg->GetDlgItem(IDC_SAVE), Qt::LeftButton);
    QCOMPARE(f->prompts.messages, QStringList{"The file '" + path + "'could not be opened!"});
}

void TestOpenSave::clickSetsTheEditorsOfTheRow_data()
{
    // The three text columns hold the words EditorAt returns: "edit", "drop-down" or "none".
    QTest::addColumn<HeaderBuilder>("header");
    QTest::addColumn<QString>("loCells");
    QTest::addColumn<QString>("tone");
    QTest::addColumn<QString>("switchInput");
    const HeaderBuilder plain;
    QTest::newRow("Customised") << HeaderBuilder(plain).Lnb(3) << "edit"
                                << "drop-down"
                                << "none";
    QTest::newRow("unicable_B1") << HeaderBuilder(plain).Lnb(11).Byte(48, 0) << "drop-down"
                                 << "drop-down"
                                 << "none";
    QTest::newRow("MDU3 with DiSEqC1.1") << HeaderBuilder(plain).Lnb(6).Byte(38, 2) << "none"
                                         << "drop-down"
                                         << "drop-down";
    QTest::newRow("Universal with DiSEqC1.0") << HeaderBuilder(plain).Byte(38, 1) << "none"
                                              << "none"
                                              << "drop-down";
}

// Clicks a cell and tells which editor opened. The second click goes to the number column to close
// it, so that the next call does not find the old editor still open.
static QString EditorAt(DialogFixture& f, int row, int column)
{
    f.Click(f.Sat(), row, column);
    QString kind = f.OpenEdit() ? "edit" : f.OpenDropDown() ? "drop-down" : "none";
    f.Click(f.Sat(), row, kSatNo); // ends the edit
    return kind;
}

void TestOpenSave::clickSetsTheEditorsOfTheRow()
{
    QFETCH(HeaderBuilder, header);
    QFETCH(QString, loCells);
    QFETCH(QString, tone);
    QFETCH(QString, switchInput);
    // Row 0 sets the editors one way; a click on row 1 must set them for row 1.
    f->Open(Block(HeaderBuilder().Lnb(3).Byte(38, 1)) + Block(header));
    // Row 0 would give "edit" for the LO cells and "drop-down" for the switch input. Each data row
    // differs from that in at least one of the two, so editors left over from row 0 are noticed.
    QCOMPARE(EditorAt(*f, 1, kSatLoLow), loCells);
    QCOMPARE(EditorAt(*f, 1, kSatLoHigh), loCells);
    QCOMPARE(EditorAt(*f, 1, kSatTone), tone);
    QCOMPARE(EditorAt(*f, 1, kSatSwitchInput), switchInput);
}

void TestOpenSave::clickOnUniversalRowSetsToneToAuto()
{
    f->Open(Block(HeaderBuilder().Byte(41, 1)));
    QCOMPARE(f->Sat().GetItemText(0, kSatTone), QString("ON"));
    // Opening the file already selects this row but leaves the tone at "ON"; it is the click that
    // rewrites the cell.
    f->Click(f->Sat(), 0, kSatName);
    QCOMPARE(f->Sat().GetItemText(0, kSatTone), QString("AUTO"));
}

void TestOpenSave::clickShowsThatSatellitesTransponders()
{
    f->Open(PlainBlock("A", 3) + PlainBlock("B", 0) + PlainBlock("C", 5));
    f->Click(f->Tp(), 2, kTpNo);
    QCOMPARE(f->dlg->m_nTpSel, 2);
    QVERIFY(!f->dlg->m_bSatFocus);

    f->Click(f->Sat(), 2, kSatNo);
    QCOMPARE(f->dlg->m_nSatSel, 2);
    QVERIFY(f->dlg->m_bSatFocus);
    QCOMPARE(f->Tp().GetItemCount(), 5);
    QCOMPARE(f->dlg->m_nTpSel, 2); // left as it was
    // A second click on the same satellite must not add its transponders again.
    f->Click(f->Sat(), 2, kSatNo);
    QCOMPARE(f->Tp().GetItemCount(), 5);
    // The plain block counts its frequencies up from 10700, so row 4 has 10704.
    QCOMPARE(f->Tp().GetItemText(4, kTpFreq), QString("10704"));

    f->Click(f->Sat(), 1, kSatNo);
    QCOMPARE(f->Tp().GetItemCount(), 0);
}

void TestOpenSave::keyboardSelectionChangesNoCurrentRow()
{
    f->Open(PlainBlock("A", 3) + PlainBlock("B", 1));
    f->Click(f->Sat(), 0, kSatNo);
    QTest::keyClick(&f->Sat(), Qt::Key_Down);
    // The arrow key moves the focus to B, but the current satellite is still A and the other grid
    // keeps A's three transponders. Code that needs the current satellite must not read the
    // focused row for it.
    QCOMPARE(f->Sat().GetFocusedRow(), 1);
    QCOMPARE(f->dlg->m_nSatSel, 0);
    QCOMPARE(f->Tp().GetItemCount(), 3);
}

QTEST_MAIN(TestOpenSave)
#include "tst_opensave.moc"
