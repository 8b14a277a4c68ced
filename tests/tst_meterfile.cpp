/*
 * Checks the meter's file format in both directions, and how such a file is saved to disk. Most
 * tests build bytes with the helpers, decode them with DecodeMeterData, and then compare the
 * result or feed it back through a MeterEncoder. Throughout, a block is a 58-byte header followed
 * by 12-byte transponder records, with the record count in the header's last two bytes, high byte
 * first. The save tests leave decoding aside and look at what SaveMeterFile reports and what is
 * then in the folder.
 */
#include "filesizelimit.h"
#include "testfiles.h"

#include "headercells.h"
#include "meterreader.h"
#include "meterwriter.h"
#include "optiontables.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace GridColumns;

class TestMeterFile : public QObject
{
    Q_OBJECT

private slots:
    void newSatelliteEncodesAsTheMetersExample();
    void readsBlocks_data();
    void readsBlocks();
    void keepsBlocksBeforeAReadError_data();
    void keepsBlocksBeforeAReadError();
    void recordsKeepLowSixteenBitsAndRawPolarity();
    void everyOptionTextSurvivesARoundTrip();
    void encodingRewritesReservedBytesAndTrailers();
    void countIsAFullSixteenBitNumber();
    void saveReplacesTheFile();
    void saveThatCannotOpenLeavesTheOldFile();
    void saveThatFailsMidwayLeavesTheOldFile();
};

// Lets expected bytes be written as spaced pairs of digits: "01 2C" becomes the two bytes 0x01 and
// 0x2C.
static QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

void TestMeterFile::newSatelliteEncodesAsTheMetersExample()
{
    CTransponderList list;
    // The list entry starts with the symbol rate, while a record in the file starts with the
    // frequency. So 9750 (26 16) comes first in the expected record and 10600 (29 68) second.
    list.AddTail({10600, 9750, 'H'});
    MeterEncoder encoder;
    encoder.AddSatellite(NewSatelliteCells(0), list);

    // The name field is 32 bytes wide, here 6 letters padded with 26 zero bytes. The next 26 bytes
    // complete the 58-byte header.
    QByteArray expected = QByteArray("NewSat") + QByteArray(26, '\0');
    expected +=
        Hex("26 16 29 68 01 00 00 00 00 02 00 00 00 0E 10 00 FF 00 00 00 00 00 00 00 00 01");
    expected += Hex("00 00 26 16 00 00 29 68 48 32 51 34");
    QCOMPARE(encoder.Bytes().size(), 70);
    // Compared as hex text, so that a failure prints readable bytes.
    QCOMPARE(encoder.Bytes().toHex(' '), expected.toHex(' '));
}

void TestMeterFile::readsBlocks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int>>("counts");

    // A file of no bytes is valid and holds no satellites.
    QTest::newRow("empty file") << QByteArray() << QList<int>{};
    QTest::newRow("one block without transponders") << PlainBlock("A", 0) << QList<int>{0};
    // Blocks have no separator, so each start depends on the counts before it. A takes 58 + 2 * 12
    // = 82 bytes, B takes 58, and C therefore starts at offset 140.
    QTest::newRow("blocks back to back")
        << PlainBlock("A", 2) + PlainBlock("B", 0) + PlainBlock("C", 3) << QList<int>{2, 0, 3};
}

void TestMeterFile::readsBlocks()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, counts);

    const MeterData data = DecodeMeterData(file);
    // The description can be evaluated even when the check passes, so the ternary keeps an empty
    // error from being dereferenced.
    QVERIFY2(!data.error, qPrintable(data.error ? DescribeReadError(*data.error) : QString()));
    // Must come before the loop, which indexes the satellites by the expected counts. A mismatch
    // ends the test here.
    QCOMPARE(int(data.satellites.size()), int(counts.size()));
    for (int i = 0; i < counts.size(); ++i)
        QCOMPARE(data.satellites[std::size_t(i)].transponders.GetCount(), counts[i]);
}

// Blocks are numbered from 0, and the offset is where the failing header or record area starts,
// not where the bytes run out.
void TestMeterFile::keepsBlocksBeforeAReadError_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("keptBlocks");
    QTest::addColumn<int>("failedBlock");
    QTest::addColumn<bool>("inRecords");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("wanted");
    QTest::addColumn<qint64>("available");

    const QByteArray two = PlainBlock("A", 1) + PlainBlock("B", 2); // 70 + 82 bytes
    // The stray byte is taken as the start of a third header, at 70 + 82 = 152, with 1 of 58 bytes
    // present.
    QTest::newRow("one byte too long")
        << two + 'x' << 2 << 2 << false << qint64(152) << qint64(58) << qint64(1);
    // Block 1 has its header at 70 and its records at 128. They need 24 bytes and 23 are left, so
    // the block is kept but its records are not.
    QTest::newRow("one byte too short")
        << two.chopped(1) << 2 << 1 << true << qint64(128) << qint64(24) << qint64(23);
    QTest::newRow("file ends inside a header")
        << two.left(100) << 1 << 1 << false << qint64(70) << qint64(58) << qint64(30);
    // 65535 * 12 = 786420 bytes are wanted, more than sixteen bits can hold. The one record
    // present is not salvaged.
    QTest::newRow("count promises more than the file holds")
        << HeaderBuilder().Count(65535).Bytes() + Record(1, 2, 'H') << 1 << 0 << true << qint64(58)
        << qint64(65535 * 12) << qint64(12);
}

void TestMeterFile::keepsBlocksBeforeAReadError()
{
    QFETCH(QByteArray, file);
    QFETCH(int, keptBlocks);
    QFETCH(int, failedBlock);
    QFETCH(bool, inRecords);
    QFETCH(qint64, offset);
    QFETCH(qint64, wanted);
    QFETCH(qint64, available);

    const MeterData data = DecodeMeterData(file);
    // Checked first because the lines below dereference the error.
    QVERIFY(data.error.has_value());
    QCOMPARE(int(data.satellites.size()), keptBlocks);
    QCOMPARE(data.error->block, failedBlock);
    QCOMPARE(data.error->inRecords, inRecords);
    QCOMPARE(data.error->offset, offset);
    QCOMPARE(data.error->wanted, wanted);
    QCOMPARE(data.error->available, available);
    if (inRecords) // the block whose records failed stays, with no transponders
        QCOMPARE(data.satellites.back().transponders.GetCount(), 0);
}

// Frequency and symbol rate take four bytes each in a record, but just the low two are kept: 70000
// - 65536 = 4464, and 0x12345 becomes 0x2345. The polarity byte is kept as it is, even when it is
// neither 'H' nor 'V'.
void TestMeterFile::recordsKeepLowSixteenBitsAndRawPolarity()
{
    const QByteArray file =
        Block(HeaderBuilder(),
              {Record(70000, 27500, 'H'), Record(11954, 0x12345, 'h'), Record(12000, 30000, '\0')});
    const MeterData data = DecodeMeterData(file);
    QVERIFY(!data.error);
    const CTransponderList& list = data.satellites.at(0).transponders;
    QCOMPARE(list.GetAt(0).frequency, 4464);
    QCOMPARE(list.GetAt(1).symbolRate, 0x2345);
    QCOMPARE(list.GetAt(1).polarity, 'h');
    QCOMPARE(list.GetAt(2).polarity, '\0');

    // The odd polarity bytes go back out unchanged.
    MeterEncoder encoder;
    // This call passes the raw header bytes instead of cells.
    encoder.AddSatellite(data.satellites[0].header.data(), list);
    // Polarity is byte 8 of a record, so the second record's lies at 58 + 12 + 8 = 78 and the
    // third's at 90.
    QCOMPARE(encoder.Bytes()[58 + 12 + 8], 'h');
    QCOMPARE(encoder.Bytes()[58 + 24 + 8], '\0');
}

void TestMeterFile::everyOptionTextSurvivesARoundTrip()
{
    using namespace OptionTables;
    // One row per LNB preset, cycling through every other option as it goes.
    std::vector<SatelliteCells> rows;
    // The moduli differ, so the options are combined in changing ways from row to row. The DiSEqC
    // 1.0 port uses the first 5 entries of the table that the DiSEqC 1.1 port uses 17 of.
    for (std::size_t i = 0; i < kLnbPresets.size(); ++i) {
        SatelliteCells cells = NewSatelliteCells(int(i));
        cells[kSatName] = QStringLiteral("Sat %1").arg(i);
        cells[kSatLnbType] = QLatin1StringView(kLnbPresets[i].name);
        cells[kSatLoLow] = QLatin1StringView(kLnbPresets[i].loLow);
        cells[kSatLoHigh] = QLatin1StringView(kLnbPresets[i].loHigh);
        cells[kSatTone] = QLatin1StringView(kToneOptions[i % kToneOptions.size()]);
        cells[kSatPower] = QLatin1StringView(kPowerOptions[i % kPowerOptions.size()]);
        cells[kSatSwitchType] = QLatin1StringView(kSwitchTypeOptions[i % 3]);
        cells[kSatDiseqc10Port] = QLatin1StringView(kSwitchPortOptions[i % 5]);
        cells[kSatDiseqc11Port] = QLatin1StringView(kSwitchPortOptions[i % 17]);
        cells[kSatUserBandSlot] = QLatin1StringView(kUserBandSlotOptions[i % 8]);
        cells[kSatUserBandFrequency] = QLatin1StringView(kUserBandFrequencyOptions[i % 12]);
        cells[kSatLong] = QString::number(i * 90);
        cells[kSatDir] = QLatin1StringView(kDirectionOptions[i % 2]);
        rows.push_back(cells);
    }
    // The ports that no preset row reaches above.
    for (int port = 0; port < 17; ++port) {
        SatelliteCells cells = NewSatelliteCells(int(rows.size()));
        cells[kSatDiseqc11Port] = QLatin1StringView(kSwitchPortOptions[std::size_t(port)]);
        rows.push_back(cells);
    }

    MeterEncoder encoder;
    for (const SatelliteCells& cells : rows)
        encoder.AddSatellite(cells, CTransponderList());
    const MeterData data = DecodeMeterData(encoder.Bytes());
    QVERIFY(!data.error);
    QCOMPARE(data.satellites.size(), rows.size());

    // The oscillator and user band columns are left out, since what they should read depends on
    // the LNB type. They are checked in the branch below.
    const int compared[] = {kSatName,  kSatLong,       kSatDir,          kSatLnbType,     kSatTone,
                            kSatPower, kSatSwitchType, kSatDiseqc10Port, kSatDiseqc11Port};
    MeterEncoder again;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const SatelliteCells read = CellsFromHeader(data.satellites[r].header.data());
        for (int column : compared)
            QCOMPARE(read[column], rows[r][column]);
        // A Unicable row does not get its preset oscillators back. Its two oscillator cells show
        // the user band slot and frequency instead, and the position cell repeats the type name.
        if (IsUnicableLnb(rows[r][kSatLnbType])) {
            QCOMPARE(read[kSatLoLow], rows[r][kSatUserBandSlot]);
            QCOMPARE(read[kSatLoHigh], rows[r][kSatUserBandFrequency]);
            QCOMPARE(read[kSatUnicablePosition], rows[r][kSatLnbType]);
        } else {
            QCOMPARE(read[kSatLoLow], rows[r][kSatLoLow]);
            QCOMPARE(read[kSatLoHigh], rows[r][kSatLoHigh]);
        }
        again.AddSatellite(read, data.satellites[r].transponders);
    }
    // Open then Save of what was just saved gives the same bytes.
    QCOMPARE(again.Bytes(), encoder.Bytes());
}

void TestMeterFile::encodingRewritesReservedBytesAndTrailers()
{
    HeaderBuilder header;
    // Bytes that the cells do not carry, each given a nonzero value so that a plain copy of the
    // header would show up.
    header.Byte(43, 0xAA).Byte(47, 0xBB).Byte(51, 1).Byte(52, 2).Byte(53, 3).Byte(54, 4);
    QByteArray file = Block(header, {Record(11000, 22000, 'V')});
    // Bytes 9 to 11 of a record are its trailer.
    file[58 + 9] = 'x';
    file[58 + 10] = 'y';
    file[58 + 11] = 'z';

    const MeterData data = DecodeMeterData(file);
    MeterEncoder encoder;
    const SatelliteBlock& block = data.satellites.at(0);
    // Going through CellsFromHeader is the point here: the header is rebuilt from cells, not
    // passed on as raw bytes.
    encoder.AddSatellite(CellsFromHeader(block.header.data()), block.transponders);
    const QByteArray out = encoder.Bytes();
    for (int offset : {43, 47, 51, 52, 53, 54})
        QCOMPARE(int(out[offset]), 0);
    QCOMPARE(out.mid(58 + 9, 3), Hex("32 51 34"));
}

// 300 is 0x012C, so both count bytes are in use. A count cut to one byte would come out as 44.
void TestMeterFile::countIsAFullSixteenBitNumber()
{
    CTransponderList list;
    // Symbol rate first, then frequency: the last entry has symbol rate 299 and frequency 10299,
    // which the final check reads back.
    for (int i = 0; i < 300; ++i)
        list.AddTail({std::uint16_t(i), std::uint16_t(10000 + i), 'V'});
    MeterEncoder encoder;
    encoder.AddSatellite(NewSatelliteCells(0), list);
    const QByteArray bytes = encoder.Bytes();
    QCOMPARE(bytes.size(), 58 + 300 * 12);
    QCOMPARE(bytes.mid(56, 2), Hex("01 2C"));
    const MeterData data = DecodeMeterData(bytes);
    QCOMPARE(data.satellites.at(0).transponders.GetCount(), 300);
    QCOMPARE(data.satellites.at(0).transponders.GetAt(299).frequency, 10299);
}

void TestMeterFile::saveReplacesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.SAT");
    // The old content is longer than the 70 bytes saved over it, so a save that did not shorten
    // the file would leave a tail of 'o'.
    QVERIFY(WriteFile(path, QByteArray(1000, 'o')));

    QCOMPARE(SaveMeterFile(path, PlainBlock("A", 1)), SaveStatus::Saved);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), PlainBlock("A", 1));

    // Saving no bytes still succeeds and leaves an empty file.
    QCOMPARE(SaveMeterFile(path, QByteArray()), SaveStatus::Saved);
    QCOMPARE(QFileInfo(path).size(), 0);
}

// The folder "missing" does not exist, so the target cannot be opened. The save must report that
// and leave nothing at the path.
void TestMeterFile::saveThatCannotOpenLeavesTheOldFile()
{
    QTemporaryDir dir;
    QCOMPARE(SaveMeterFile(dir.filePath("missing/list.SAT"), PlainBlock("A", 1)),
             SaveStatus::OpenFailed);
    QVERIFY(!QFile::exists(dir.filePath("missing/list.SAT")));
}

void TestMeterFile::saveThatFailsMidwayLeavesTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.SAT");
    const QByteArray original = PlainBlock("Old", 3);
    QVERIFY(WriteFile(path, original));
    SaveStatus status;
    {
        // The new block needs 58 + 2000 * 12 = 24058 bytes, far above the limit, so opening works
        // and writing fails. The braces confine the limit to the save.
        const FileSizeLimit limit(4096);
        // Without a working limit the save would simply succeed, and the test would say nothing
        // about failures.
        QVERIFY(limit.IsActive());
        status = SaveMeterFile(path, PlainBlock("New", 2000));
    }
    QCOMPARE(status, SaveStatus::WriteFailed);
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), original);
    // No partly written second file may stay beside the original.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"list.SAT"});
}

QTEST_GUILESS_MAIN(TestMeterFile)
#include "tst_meterfile.moc"
