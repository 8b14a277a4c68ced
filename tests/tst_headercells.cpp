/*
 * Checks the conversion between the 58-byte satellite header and the text cells of a grid row, in
 * both directions. Reading goes through CellsFromHeader; writing goes through BuildSatelliteRecord
 * and then PackSatelliteRecord. Data rows name only the cells or bytes they care about, while two
 * round-trip tests check that a value survives being written and read again. The LNB name lookup
 * and the text-to-number conversion are also tested by themselves. No state is shared between the
 * tests, so they can run in any order.
 */
#include "testfiles.h"

#include "decimalvalue.h"
#include "headercells.h"
#include "optiontables.h"

#include <QTest>

using namespace GridColumns;

class TestHeaderCells : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs a slot with the one of the same name plus _data and runs it once for each row,
    // so the two names must change together.
    void headerShowsAsCells_data();
    void headerShowsAsCells();
    void cellsWriteHeaderBytes_data();
    void cellsWriteHeaderBytes();
    void lnbTypeCodes_data();
    void lnbTypeCodes();
    void everyPresetNameReadsBackAsItself();
    void unicableRowSavesItsUserBandUnchanged_data();
    void unicableRowSavesItsUserBandUnchanged();
    void decimalValueReadsLikeAtoi_data();
    void decimalValueReadsLikeAtoi();
};

using Cells = QList<QPair<int, QString>>;
// Test data columns are carried in QVariant, which needs a metatype for HeaderBuilder. Cells and
// Bytes are built from QList and QPair, which Qt registers by itself.
Q_DECLARE_METATYPE(HeaderBuilder)

void TestHeaderCells::unicableRowSavesItsUserBandUnchanged_data()
{
    // The code is the LNB type at offset 36, and the slot is the raw byte at offset 48. The cell
    // shows that byte as a signed 8-bit number plus one.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no user band") << 9 << 0xFF << "0";
    // 0xD2 is -46 as a signed byte, so the cell reads -45. Odd as it looks, the text has to stay
    // that way: taking one off again and keeping the low 8 bits gives back 0xD2.
    QTest::newRow("top bit with a slot") << 10 << 0xD2 << "-45";
    QTest::newRow("top bit alone") << 11 << 0x80 << "-127";
    QTest::newRow("slot 3") << 12 << 2 << "3";
    QTest::newRow("a slot past the table") << 9 << 8 << "9";
}

// Loads a header and saves it with no edit in between. The slot byte and the frequency must come
// out as they went in, even for slots that no table lists, and a second load must show the same
// text.
void TestHeaderCells::unicableRowSavesItsUserBandUnchanged()
{
    QFETCH(int, code);
    QFETCH(int, slot);
    QFETCH(QString, shown);
    const HeaderBuilder header = HeaderBuilder().Lnb(code).Byte(48, slot).Word(49, 1400);
    const SatelliteCells cells = CellsFromHeader(header.Data());
    QCOMPARE(cells[kSatLoLow], shown);
    std::array<std::uint8_t, 58> saved{};
    PackSatelliteRecord(BuildSatelliteRecord(cells), saved.data());
    QCOMPARE(int(saved[48]), slot);
    // The frequency is stored high byte first: 1400 is 0x0578, so offset 49 holds 0x05 and offset
    // 50 holds 0x78.
    QCOMPARE(int(saved[49]) << 8 | saved[50], 1400);
    QCOMPARE(CellsFromHeader(saved.data())[kSatLoLow], shown);
}

void TestHeaderCells::headerShowsAsCells_data()
{
    QTest::addColumn<HeaderBuilder>("header");
    QTest::addColumn<Cells>("expected");

    // Stored longitude runs eastward up to 3600. Up to 1800 it is shown as it stands with E; above
    // that the cell shows 3600 minus the value with W, so 1801 becomes 1799 W. The rows sit on
    // both sides of that boundary.
    const HeaderBuilder plain;
    QTest::newRow("longitude 192 is east")
        << HeaderBuilder(plain).Longitude(192) << Cells{{kSatLong, "192"}, {kSatDir, "E"}};
    QTest::newRow("longitude 1800 is east")
        << HeaderBuilder(plain).Longitude(1800) << Cells{{kSatLong, "1800"}, {kSatDir, "E"}};
    QTest::newRow("longitude 1801 is 1799 west")
        << HeaderBuilder(plain).Longitude(1801) << Cells{{kSatLong, "1799"}, {kSatDir, "W"}};
    QTest::newRow("longitude 3550 is 50 west")
        << HeaderBuilder(plain).Longitude(3550) << Cells{{kSatLong, "50"}, {kSatDir, "W"}};
    QTest::newRow("longitude 3600 is 0 west")
        << HeaderBuilder(plain).Longitude(3600) << Cells{{kSatLong, "0"}, {kSatDir, "W"}};

    // Code 1 does not name a type by itself. The LO pair decides the text: 9750/10600 is
    // Universal, another pair shows both numbers, and a zero high LO shows the low one alone.
    QTest::newRow("code 1 9750/10600")
        << HeaderBuilder(plain).Lnb(1).Lo(9750, 10600) << Cells{{kSatLnbType, "Universal"}};
    QTest::newRow("code 1 9750/10750")
        << HeaderBuilder(plain).Lnb(1).Lo(9750, 10750) << Cells{{kSatLnbType, "9750/10750"}};
    QTest::newRow("code 1 11300/0") << HeaderBuilder(plain).Lnb(1).Lo(11300, 0)
                                    << Cells{{kSatLnbType, "11300"}, {kSatLoHigh, "0"}};
    QTest::newRow("code 1 9750/0")
        << HeaderBuilder(plain).Lnb(1).Lo(9750, 0) << Cells{{kSatLnbType, "9750"}};
    QTest::newRow("code 0 5150/0") << HeaderBuilder(plain).Lnb(0).Lo(5150, 0)
                                   << Cells{{kSatLnbType, "5150"}, {kSatLoLow, "5150"}};
    // Same LO pair as Universal, but the code is 2, so only LO LOW is shown. The code has to be
    // looked at before the pair.
    QTest::newRow("code 2 is never Universal")
        << HeaderBuilder(plain).Lnb(2).Lo(9750, 10600) << Cells{{kSatLnbType, "9750"}};
    QTest::newRow("code 200 shows LO LOW")
        << HeaderBuilder(plain).Lnb(200).Lo(10000, 5) << Cells{{kSatLnbType, "10000"}};
    QTest::newRow("MDU codes") << HeaderBuilder(plain).Lnb(6).Lo(9830, 12930)
                               << Cells{{kSatLnbType, "MDU3"}, {kSatLoLow, "9830"}};
    QTest::newRow("customised keeps its LO in hidden cells")
        << HeaderBuilder(plain).Lnb(3).Lo(9000, 10000)
        << Cells{{kSatLnbType, "Customised"},
                 {kSatLoLow, "9000"},
                 {kSatLoHigh, "10000"},
                 {kSatCustomLoLow, "9000"},
                 {kSatCustomLoHigh, "10000"}};
    // The LO in the header is 9000/10000, yet the hidden custom cells get 9750/10600, because only
    // the Customised type takes them from the header.
    QTest::newRow("other types remember the default custom LO")
        << HeaderBuilder(plain).Lnb(1).Lo(9000, 10000)
        << Cells{{kSatCustomLoLow, "9750"}, {kSatCustomLoHigh, "10600"}};

    // For a Unicable type the two LO cells show the user band instead of the stored LO: slot byte
    // 2 appears as 3 and 1420 replaces the 0 of the high LO. The 10200 in the header is not shown.
    QTest::newRow("unicable_A2 slot 2 at 1420")
        << HeaderBuilder(plain).Lnb(10).Lo(10200, 0).Byte(48, 2).Word(49, 1420).Byte(55, 11)
        << Cells{{kSatLnbType, "unicable_A2"},
                 {kSatLoLow, "3"},
                 {kSatLoHigh, "1420"},
                 {kSatUserBandSlot, "3"},
                 {kSatUserBandFrequency, "1420"},
                 {kSatUnicablePosition, "unicable_B1"}};
    QTest::newRow("unicable without a user band")
        << HeaderBuilder(plain).Lnb(9).Byte(48, 0xFF).Word(49, 1400).Byte(55, 12)
        << Cells{{kSatLoLow, "0"},
                 {kSatLoHigh, "1400"},
                 // The hidden pair Save writes holds what the LO cells show.
                 {kSatUserBandSlot, "0"},
                 {kSatUserBandFrequency, "1400"},
                 {kSatUnicablePosition, "unicable_A1"}};
    // With a type that is not Unicable, 0x80 in byte 48 means there is no user band, so the hidden
    // cells fall back to slot 1, 1210 and unicable_A1. A Unicable header with the same byte shows
    // -127 instead.
    QTest::newRow("non-unicable without a user band ignores 49-50 and 55")
        << HeaderBuilder(plain).Byte(48, 0x80).Word(49, 2040).Byte(55, 10)
        << Cells{{kSatUserBandSlot, "1"},
                 {kSatUserBandFrequency, "1210"},
                 {kSatUnicablePosition, "unicable_A1"}};
    QTest::newRow("unknown position code is B2") << HeaderBuilder(plain).Byte(48, 0).Byte(55, 0)
                                                 << Cells{{kSatUnicablePosition, "unicable_B2"}};

    // Byte 37 selects which port Switch Input shows: 0 none, 1 the DiSEqC 1.0 port in byte 39, 2
    // the DiSEqC 1.1 port in byte 40. The switch type in byte 38 has no say in it.
    QTest::newRow("port selector 0 shows no port")
        << HeaderBuilder(plain).Byte(38, 1).Byte(39, 2).Byte(37, 0)
        << Cells{{kSatSwitchType, "DiSEqC1.0"},
                 {kSatSwitchInput, "None"},
                 {kSatDiseqc10Port, "Port 2"},
                 {kSatPortSelector, "0"}};
    QTest::newRow("port selector 1 shows the DiSEqC 1.0 port")
        << HeaderBuilder(plain).Byte(38, 1).Byte(39, 2).Byte(40, 9).Byte(37, 1)
        << Cells{{kSatSwitchInput, "Port 2"}, {kSatDiseqc11Port, "Port 9"}};
    QTest::newRow("port selector 2 shows the DiSEqC 1.1 port, whatever the type")
        << HeaderBuilder(plain).Byte(38, 0).Byte(39, 2).Byte(40, 16).Byte(37, 2)
        << Cells{{kSatSwitchType, "None"}, {kSatSwitchInput, "Port 16"}};
    QTest::newRow("switch type code 7 is None")
        << HeaderBuilder(plain).Byte(38, 7) << Cells{{kSatSwitchType, "None"}};

    // A code without a table entry is shown as its number, so an unknown setting stays visible
    // instead of passing for a known one.
    QTest::newRow("codes past their tables show the code")
        << HeaderBuilder(plain).Byte(41, 3).Byte(42, 9).Byte(39, 17).Byte(40, 255).Byte(37, 2)
        << Cells{{kSatTone, "Code 3"},
                 {kSatPower, "Code 9"},
                 {kSatDiseqc10Port, "Code 17"},
                 {kSatDiseqc11Port, "Code 255"},
                 {kSatSwitchInput, "Code 255"}};
    QTest::newRow("a slot past the table shows its number")
        << HeaderBuilder(plain).Byte(48, 8) << Cells{{kSatUserBandSlot, "9"}};
    QTest::newRow("tone, power and kept setting")
        << HeaderBuilder(plain).Byte(41, 1).Byte(42, 3).Byte(44, 200)
        << Cells{{kSatTone, "ON"}, {kSatPower, "18V"}, {kSatKeptSetting, "200"}};

    // The name field is 32 bytes and may be completely full, so reading has to stop at its end as
    // well as at a zero.
    QTest::newRow("name of 32 characters has no terminator")
        << HeaderBuilder(plain).Name("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345")
        << Cells{{kSatName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"}};
    QTest::newRow("bytes after the first zero are dropped")
        << HeaderBuilder(plain).Name(QByteArray("Astra\0junk", 10)) << Cells{{kSatName, "Astra"}};
    QTest::newRow("name bytes are Latin-1")
        << HeaderBuilder(plain).Name("T\xe9l\xe9sat") << Cells{{kSatName, "T\u00e9l\u00e9sat"}};
}

// Compares just the columns a row lists; the others may hold anything.
void TestHeaderCells::headerShowsAsCells()
{
    QFETCH(HeaderBuilder, header);
    QFETCH(Cells, expected);
    const SatelliteCells cells = CellsFromHeader(header.Data());
    for (const auto& [column, text] : expected)
        QVERIFY2(cells[column] == text, qPrintable(QStringLiteral("column %1: '%2', expected '%3'")
                                                       .arg(column)
                                                       .arg(cells[column], text)));
}

using Bytes = QList<QPair<int, int>>; // offset, byte

// Each row gives the cells that differ from a new satellite and the header bytes that must result,
// as offset and value. Words are stored high byte first.
void TestHeaderCells::cellsWriteHeaderBytes_data()
{
    QTest::addColumn<Cells>("changes");
    QTest::addColumn<Bytes>("expected");

    // Zero west is written as 3600 (0x0E10), not 0, so that it reads back as W. In the same way 50
    // W becomes 3600 - 50 = 3550, or 0x0DDE.
    QTest::newRow("0 W is 3600") << Cells{{kSatLong, "0"}, {kSatDir, "W"}}
                                 << Bytes{{45, 0x0E}, {46, 0x10}};
    QTest::newRow("50 W is 3550") << Cells{{kSatLong, "50"}, {kSatDir, "W"}}
                                  << Bytes{{45, 0x0D}, {46, 0xDE}};
    QTest::newRow("192 E") << Cells{{kSatLong, "192"}, {kSatDir, "E"}}
                           << Bytes{{45, 0x00}, {46, 0xC0}};
    // 99999 is 0x1869F, so 0x869F is stored. Text without digits counts as 0, and the 0xFF in byte
    // 48 marks a type that has no user band.
    QTest::newRow("LO 99999 keeps its low 16 bits")
        << Cells{{kSatLnbType, "Customised"}, {kSatLoLow, "99999"}, {kSatLoHigh, "abc"}}
        << Bytes{{32, 0x86}, {33, 0x9F}, {34, 0}, {35, 0}, {36, 3}, {48, 0xFF}};
    // The user band is saved from the hidden pair, not from the LO cells, whose 7 and 2096 must
    // leave no trace. Slot 3 is stored as 2, 1420 as 0x058C, and the LO bytes hold 10200 (0x27D8)
    // for this type.
    QTest::newRow("unicable_A2 slot 3 at 1420")
        << Cells{{kSatLnbType, "unicable_A2"},
                 {kSatUserBandSlot, "3"},
                 {kSatUserBandFrequency, "1420"},
                 {kSatLoLow, "7"},
                 {kSatLoHigh, "2096"}}
        << Bytes{{32, 0x27}, {33, 0xD8}, {34, 0},    {35, 0}, {36, 10},
                 {48, 2},    {49, 0x05}, {50, 0x8C}, {55, 10}};
    QTest::newRow("unicable_B1 stores 9750/10600")
        << Cells{{kSatLnbType, "unicable_B1"}, {kSatUserBandSlot, "1"}}
        << Bytes{{32, 0x26}, {33, 0x16}, {34, 0x29}, {35, 0x68}, {36, 11}, {48, 0}, {55, 11}};
    QTest::newRow("DiSEqC 1.0 port 5 has no code")
        << Cells{{kSatDiseqc10Port, "Port 5"}, {kSatDiseqc11Port, "Port 16"}}
        << Bytes{{39, 0}, {40, 16}};
    QTest::newRow("DiSEqC 1.0 port 4") << Cells{{kSatDiseqc10Port, "Port 4"}} << Bytes{{39, 4}};
    // Switch Input is derived from other cells when a header is read, so writing ignores it. Port
    // 3 there leaves both port bytes at 0.
    QTest::newRow("Switch Input is not read")
        << Cells{{kSatSwitchType, "DiSEqC1.1"}, {kSatSwitchInput, "Port 3"}}
        << Bytes{{38, 2}, {39, 0}, {40, 0}};
    QTest::newRow("comparisons are exact")
        << Cells{{kSatTone, "auto"}, {kSatPower, "18V "}, {kSatSwitchType, "diseqc1.0"}}
        << Bytes{{41, 0}, {42, 0}, {38, 0}};
    // 258 is 0x102, so only 2 reaches the byte.
    QTest::newRow("port selector and kept setting keep their low 8 bits")
        << Cells{{kSatPortSelector, "258"}, {kSatKeptSetting, "255"}} << Bytes{{37, 2}, {44, 255}};
    QTest::newRow("name of 31 characters ends in a zero")
        << Cells{{kSatName, QString(31, 'x')}} << Bytes{{30, 'x'}, {31, 0}};
    // Byte 32 is the first byte after the name, the high byte of LO LOW. Finding 0x26 there, as in
    // 9750 = 0x2616, shows that the long name did not run over into it.
    QTest::newRow("name of 40 characters is cut to 32")
        << Cells{{kSatName, QString(32, 'y') + "ZZZZZZZZ"}} << Bytes{{31, 'y'}, {32, 0x26}};
    QTest::newRow("Latin-1 name") << Cells{{kSatName, "\u00e9"}} << Bytes{{0, 0xE9}};
}

void TestHeaderCells::cellsWriteHeaderBytes()
{
    QFETCH(Cells, changes);
    QFETCH(Bytes, expected);
    SatelliteCells cells = NewSatelliteCells(0);
    for (const auto& [column, text] : changes)
        cells[column] = text;
    std::uint8_t header[58];
    // The filler makes a byte that packing skips stand out: it would still read 0xEE, whereas a
    // buffer of zeros would hide it from the reserved-byte check at the end.
    std::memset(header, 0xEE, sizeof header);
    PackSatelliteRecord(BuildSatelliteRecord(cells), header);
    for (const auto& [offset, byte] : expected)
        QVERIFY2(header[offset] == byte, qPrintable(QStringLiteral("byte %1 is %2, expected %3")
                                                        .arg(offset)
                                                        .arg(header[offset])
                                                        .arg(byte)));
    // These offsets belong to no cell, and packing must set them to zero whatever the row changes.
    for (int reserved : {43, 47, 51, 52, 53, 54})
        QCOMPARE(int(header[reserved]), 0);
}

void TestHeaderCells::lnbTypeCodes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    // One code for each entry of kLnbPresets, in the same order. The loop runs to the size of that
    // table, so adding, removing or moving a preset there needs the same change here.
    const int codes[] = {1, 1, 0, 0, 1, 1, 1, 1, 1, 4, 5, 6, 7, 8, 3, 9, 10, 11, 12};
    for (std::size_t i = 0; i < OptionTables::kLnbPresets.size(); ++i)
        QTest::newRow(OptionTables::kLnbPresets[i].name)
            << QString(OptionTables::kLnbPresets[i].name) << codes[i];
    // A name that matches no preset exactly, including case and blanks, gets code 1.
    QTest::newRow("unknown text") << "12345" << 1;
    QTest::newRow("case differs") << "mdu1" << 1;
    QTest::newRow("trailing blank") << "Customised " << 1;
    QTest::newRow("empty") << "" << 1;
}

void TestHeaderCells::lnbTypeCodes()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QCOMPARE(LnbTypeCodeFromName(name), code);
}

// Several presets share code 0 or 1, so writing the code alone would lose which one was chosen.
// This proves that code and LO pair together still lead back to the same name.
void TestHeaderCells::everyPresetNameReadsBackAsItself()
{
    for (const auto& preset : OptionTables::kLnbPresets) {
        SatelliteCells cells = NewSatelliteCells(0);
        cells[kSatLnbType] = preset.name;
        // The LO has to go in along with the name, since it is what tells presets with the same
        // code apart when the header is read.
        cells[kSatLoLow] = preset.loLow;
        cells[kSatLoHigh] = preset.loHigh;
        std::uint8_t header[58] = {};
        PackSatelliteRecord(BuildSatelliteRecord(cells), header);
        QCOMPARE(CellsFromHeader(header)[kSatLnbType], QString(preset.name));
    }
}

void TestHeaderCells::decimalValueReadsLikeAtoi_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("no digits") << "AUTO" << 0;
    QTest::newRow("leading blanks and trailing text") << "  12x3" << 12;
    QTest::newRow("sign") << "-5" << -5;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("leading zeros") << "007" << 7;
    // 4294967297 is 2^32 + 1, and its low 32 bits are 1.
    QTest::newRow("beyond 32 bits keeps the low bits") << "4294967297" << 1;
    // The value stops at the largest signed 64-bit number, whose low 32 bits are all ones, which
    // is -1 as an int.
    QTest::newRow("beyond 64 bits saturates") << "99999999999999999999999" << -1;
}

void TestHeaderCells::decimalValueReadsLikeAtoi()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(DecimalValue(text), value);
}

// Cells are plain strings, so no widgets are needed and the test runs without a display. A test
// that creates a widget would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestHeaderCells)
#include "tst_headercells.moc"
