// No input crashes the window, and no failure of the disk damages a list
// that was already there.

#include "dialogfixture.h"
#include "filesizelimit.h"
#include "testfiles.h"

#include "gridcolumns.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace GridColumns;

// Drives the real dialog through bad saves and bad or huge files, then checks what it told the
// user, what is on disk and that it still works. Each run gets its own DialogFixture, whose
// prompts supply the save path and collect the messages and menu entries. The save tests open a
// list, set savePath and click the save button; the file test opens bytes from its table and goes
// on to edit and save them.
class TestReliability : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void failedSaveLeavesTheOldFile_data();
    void failedSaveLeavesTheOldFile();
    void saveToAFolderOrAMissingFolder_data();
    void saveToAFolderOrAMissingFolder();
    void hostileFilesOpenOrSaySo_data();
    void hostileFilesOpenOrSaySo();

private:
    std::unique_ptr<DialogFixture> f;
};

// Qt Test calls this before every data row as well, so prompts.messages holds one run's messages
// and can be compared as a whole list. When a check fails here the test itself is skipped.
void TestReliability::init()
{
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
}

void TestReliability::cleanup()
{
    f.reset();
}

void TestReliability::failedSaveLeavesTheOldFile_data()
{
    // Where the file system refuses the write.
    QTest::addColumn<int>("limit");
    // The list being saved takes 2 * 58 header bytes and 1010 records of 12, 12236 in all, and
    // each limit lies below that.
    QTest::newRow("at the first byte") << 0;
    // That is 99 bytes: the first header, three whole records and 5 bytes of the fourth.
    QTest::newRow("in the middle of a block") << 58 + 12 * 3 + 5;
    QTest::newRow("at the very end") << 2 * 58 + 12 * 1010 - 1;
    QTest::newRow("past the first buffer") << 8 * 1024 + 7;
}

void TestReliability::failedSaveLeavesTheOldFile()
{
    QFETCH(int, limit);
    const QString path = f->FilePath("list.SAT");
    const QByteArray original = PlainBlock("Old", 4);
    QVERIFY(WriteFile(path, original));
    const QByteArray saved = PlainBlock("New", 10) + PlainBlock("More", 1000);
    f->Open(saved);
    {
        // The braces end the limit's life before the checks below. It must start after the old
        // file is written, or that write would be cut short too.
        const FileSizeLimit sizeLimit{rlim_t(limit)};
        QVERIFY(sizeLimit.IsActive());
        f->prompts.savePath = path;
        QTest::mouseClick(f->dlg->GetDlgItem(IDC_SAVE), Qt::LeftButton);
    }
    QCOMPARE(f->prompts.messages, QStringList{"Write file error!"});
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), original);
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files).filter("list"),
             QStringList{"list.SAT"}); // no temporary file left behind

    // The same list saves once the disk has room again.
    QCOMPARE(f->Save(), saved);
}

void TestReliability::saveToAFolderOrAMissingFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder that does not exist") << "missing/list.SAT";
    QTest::newRow("a path that is a folder") << "folder";
}

void TestReliability::saveToAFolderOrAMissingFolder()
{
    QFETCH(QString, name);
    // Made for both rows, since the check at the end looks for this folder whichever name was
    // saved to.
    QDir().mkpath(f->FilePath("folder"));
    f->Open(PlainBlock("A", 1));
    const QString path = f->FilePath(name);
    f->prompts.savePath = path;
    QTest::mouseClick(f->dlg->GetDlgItem(IDC_SAVE), Qt::LeftButton);
    QCOMPARE(f->prompts.messages.size(), 1);
    const QString message = f->prompts.messages.first();
    QVERIFY2(message == "The file '" + path + "'could not be opened!" ||
                 message == "Write file error!",
             qPrintable(message));
    QVERIFY(QFileInfo(f->FilePath("folder")).isDir());
    // A failed save must not create the parent folder on its way.
    QVERIFY(!QFile::exists(f->FilePath("missing")));
}

void TestReliability::hostileFilesOpenOrSaySo_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("readError");

    // The header promises 65535 * 12 = 786420 bytes and only 12 follow. The satellite still gets
    // its row, next to the error.
    QTest::newRow("a header that claims 65535 transponders, then ends")
        << HeaderBuilder().Count(65535).Bytes() + Record(1, 2, 'H') << 1 << true;

    QByteArray random(10 * 1024 * 1024, '\0');
    // A fixed seed gives the same bytes on each run, so the expected row count holds and a failure
    // can be repeated.
    QRandomGenerator generator(20261215);
    generator.fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    const int randomRows = [&] {
        // How many blocks the random bytes hold before they break.
        qsizetype offset = 0;
        int blocks = 0;
        // Walks the bytes by the counts they claim. Count bytes 01 02 mean 258 records, so the
        // next header is 58 + 3096 bytes on. A block whose records run past the end still counts,
        // a tail shorter than a header does not.
        while (offset + 58 <= random.size()) {
            const int count =
                (std::uint8_t(random[offset + 56]) << 8) | std::uint8_t(random[offset + 57]);
            ++blocks;
            offset += 58 + qsizetype(count) * 12;
        }
        return blocks;
    }();
    QTest::newRow("10 MB of random bytes") << random << randomRows << true;

    QByteArray many;
    for (int i = 0; i < 300; ++i)
        many += PlainBlock("Sat " + QByteArray::number(i), i % 3);
    QTest::newRow("300 satellites") << many << 300 << false;

    // 200 MB of valid blocks: 256 satellites of 65,535 transponders.
    const QByteArray largest = PlainBlock("Big", 65535);
    QByteArray huge;
    // Reserving 256 * 786478 bytes up front spares the loop from copying a growing array.
    huge.reserve(largest.size() * 256);
    for (int i = 0; i < 256; ++i)
        huge += largest;
    QTest::newRow("200 MB of valid blocks") << huge << 256 << false;
}

void TestReliability::hostileFilesOpenOrSaySo()
{
    QFETCH(QByteArray, file);
    QFETCH(int, rows);
    QFETCH(bool, readError);
    f->Open(file);
    file = QByteArray();
    QCOMPARE(f->Sat().GetItemCount(), rows);
    QCOMPARE(f->prompts.messages, readError ? QStringList{"Read file error!"} : QStringList{});

    // The window goes on working: a click, an edit, the menu and a save.
    f->Click(f->Sat(), rows - 1, kSatLnbType);
    f->TypeIntoCell(f->Sat(), rows - 1, kSatName, "Still here");
    QCOMPARE(f->Sat().GetItemText(rows - 1, kSatName), QString("Still here"));
    f->RightClick(f->Sat(), 0);
    // Insert is offered below 64 rows only, though a file may bring more.
    QCOMPARE(f->prompts.menuItems.value("&Insert"), rows < 64);
    // A lower bound: each row saves at least its 58-byte header, whatever transponders follow.
    QVERIFY(f->Save().size() >= rows * 58);
}

QTEST_MAIN(TestReliability)
#include "tst_reliability.moc"
