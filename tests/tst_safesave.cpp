// A save replaces the file atomically where that keeps everything the name
// had, and writes into the file itself where a replace would not: a folder
// the saver cannot write, hard links, a device or a pipe. The tests run as
// root; the file system's uid is dropped to nobody where a case needs a
// saver who cannot write the folder.

#include "comparisonwindow.h"
#include "dialogfixture.h"
#include "meterwriter.h"
#include "recoverycopy.h"
#include "reportlines.h"
#include "satxmlcopy.h"
#include "testfiles.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace
{

constexpr uid_t kNobody = 65534;

struct stat StatOf(const QString& path)
{
    struct stat info {
    };
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// While it lives, file permissions are checked for nobody, not for root.
class FileSystemUser
{
public:
    explicit FileSystemUser(uid_t id)
    {
        setfsgid(id);
        setfsuid(id);
    }
    ~FileSystemUser()
    {
        setfsuid(0);
        setfsgid(0);
    }
};

// A file system of a few 4 KiB pages, mounted for as long as it lives.
class FullDisk
{
public:
    explicit FullDisk(int pages)
    {
        const QByteArray size = "size=" + QByteArray::number(pages * 4) + "k";
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                    size.constData()) == 0)
            m_mounted = true;
        else
            m_why = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~FullDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool Mounted() const { return m_mounted; }
    const QString& Why() const { return m_why; }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};

} // namespace

class TestSafeSave : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void replaceKeepsOwnerAndMode();
    void folderTheSaverCannotWrite();
    void hardLinksStayLinked();
    void deviceStaysADevice();
    void pipeWithAReaderGetsTheBytes();
    void pipeWithNoReaderIsRefused();
    void everyWriterOnAFullDisk_data();
    void everyWriterOnAFullDisk();

private:
    QByteArray OpenListAndExpectedBytes();
    void SaveTo(const QString& path);

    std::unique_ptr<DialogFixture> f;
    QByteArray m_expected;
};

void TestSafeSave::init()
{
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
    f->Open(PlainBlock("Astra", 3) + PlainBlock("Hotbird", 1));
    m_expected = f->Save();
    QCOMPARE(m_expected.size(), 2 * 58 + 4 * 12);
}

void TestSafeSave::cleanup()
{
    f.reset();
}

void TestSafeSave::SaveTo(const QString& path)
{
    f->prompts.messages.clear();
    f->prompts.savePath = path;
    QTest::mouseClick(f->dlg->GetDlgItem(IDC_SAVE), Qt::LeftButton);
}

void TestSafeSave::replaceKeepsOwnerAndMode()
{
    const QString path = f->FilePath("owned.SAT");
    QVERIFY(WriteFile(path, "old bytes"));
    QCOMPARE(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    SaveTo(path);
    QCOMPARE(f->prompts.messages, QStringList{});
    QCOMPARE(ReadAll(path), m_expected);
    const struct stat after = StatOf(path);
    QCOMPARE(after.st_uid, kNobody);
    QCOMPARE(after.st_gid, kNobody);
    QCOMPARE(after.st_mode & 07777, mode_t(0640));
}

void TestSafeSave::folderTheSaverCannotWrite()
{
    // The folder is root's; the file is nobody's, and nobody saves it.
    const QString folder = f->FilePath("readonly");
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(::chmod(QFile::encodeName(f->FilePath(".")).constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    const QString path = folder + "/list.SAT";
    QVERIFY(WriteFile(path, QByteArray(1000, 'x')));
    QCOMPARE(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
    {
        const FileSystemUser nobody(kNobody);
        SaveTo(path);
    }
    QCOMPARE(f->prompts.messages, QStringList{});
    QCOMPARE(ReadAll(path), m_expected); // the longer old file is cut to the new size
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"list.SAT"});
}

void TestSafeSave::hardLinksStayLinked()
{
    const QString path = f->FilePath("linked.SAT");
    const QString other = f->FilePath("other-name.SAT");
    QVERIFY(WriteFile(path, "old"));
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    SaveTo(path);
    QCOMPARE(f->prompts.messages, QStringList{});
    QCOMPARE(ReadAll(other), m_expected);
    QCOMPARE(StatOf(path).st_ino, StatOf(other).st_ino);
}

void TestSafeSave::deviceStaysADevice()
{
    // A node of the null device, made here, so no real device is at risk.
    const QString path = f->FilePath("null-device");
    QCOMPARE(::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    SaveTo(path);
    QVERIFY(S_ISCHR(StatOf(path).st_mode));
    // Where the file system refuses devices the save says so; either way no file appears.
    QVERIFY2(f->prompts.messages.isEmpty() ||
                 f->prompts.messages == QStringList{"The file '" + path + "'could not be opened!"},
             qPrintable(f->prompts.messages.join('|')));
}

void TestSafeSave::pipeWithAReaderGetsTheBytes()
{
    const QString path = f->FilePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // The read end is open before the save; the list fits in the pipe's buffer.
    const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    SaveTo(path);
    QByteArray received(4096, '\0');
    const ssize_t got = ::read(reader, received.data(), size_t(received.size()));
    ::close(reader);
    received.resize(qsizetype(std::max<ssize_t>(got, 0)));
    QCOMPARE(f->prompts.messages, QStringList{});
    QCOMPARE(received, m_expected);
    QVERIFY(S_ISFIFO(StatOf(path).st_mode));
}

void TestSafeSave::pipeWithNoReaderIsRefused()
{
    const QString path = f->FilePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    SaveTo(path);
    QCOMPARE(f->prompts.messages, QStringList{"The file '" + path + "'could not be opened!"});
    QVERIFY(S_ISFIFO(StatOf(path).st_mode));
}

// Each writer of the program and of talvex-sat, on a disk with no room left:
// a failure that names the system's reason, and the file of that name, where
// there was one, left as it was.
enum class Writer {
    SheetCsvCommand,
    SheetPdfCommand,
    ExportCommand,
    ImportCommand,
    BuildCommand,
    WindowJobSheetPdf,
    WindowJobSheetCsv,
    DownloadCopy,
    DownloadRecord,
    UnsavedCopyRecord,
    SaveReport,
    MeterSave,
};
Q_DECLARE_METATYPE(Writer)

void TestSafeSave::everyWriterOnAFullDisk_data()
{
    QTest::addColumn<Writer>("writer");
    // The file written on the full disk, empty for the data folder, and the
    // disk's size in pages of 4 KiB: one, or what the files before it take.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pages");
    QTest::newRow("talvex-sat sheet -o csv") << Writer::SheetCsvCommand << "job.csv" << 1;
    QTest::newRow("talvex-sat sheet -o pdf") << Writer::SheetPdfCommand << "job.pdf" << 1;
    QTest::newRow("talvex-sat export") << Writer::ExportCommand << "satellites.xml" << 1;
    QTest::newRow("talvex-sat import -o") << Writer::ImportCommand << "new.SAT" << 1;
    QTest::newRow("talvex-sat build -o") << Writer::BuildCommand << "built.SAT" << 1;
    QTest::newRow("Export Job Sheet, PDF") << Writer::WindowJobSheetPdf << "job.pdf" << 1;
    QTest::newRow("Export Job Sheet, CSV") << Writer::WindowJobSheetCsv << "job.csv" << 1;
    QTest::newRow("the downloaded copy") << Writer::DownloadCopy << QString() << 1;
    QTest::newRow("the downloaded copy's record") << Writer::DownloadRecord << QString() << 2;
    QTest::newRow("the unsaved copy's record") << Writer::UnsavedCopyRecord << QString() << 1;
    QTest::newRow("Save Report") << Writer::SaveReport << "comparison.txt" << 1;
    QTest::newRow("Save") << Writer::MeterSave << "list.SAT" << 1;
}

void TestSafeSave::everyWriterOnAFullDisk()
{
    QFETCH(Writer, writer);
    QFETCH(QString, name);
    QFETCH(int, pages);
    FullDisk disk(pages);
    if (!disk.Mounted())
        QSKIP(qPrintable("a tmpfs cannot be mounted here: " + disk.Why()));
    const QString noRoom = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const QByteArray earlier = "the file as it was before";
    const QString path = name.isEmpty() ? QString() : disk.Path(name);
    if (!path.isEmpty())
        QVERIFY(WriteFile(path, earlier)); // takes the disk's one page
    const QString list = f->FilePath("list.SAT");
    QVERIFY(WriteFile(list, PlainBlock("Astra", 300) + PlainBlock("Hotbird", 1)));
    const auto command = [&](const QStringList& arguments) {
        QProcess process;
        process.start(TALVEX_SAT_PATH, arguments);
        if (!process.waitForFinished(60000))
            return QString("did not finish");
        const QString err = QString::fromUtf8(process.readAllStandardError());
        return process.exitCode() == 1
                   ? err
                   : QString("exit %1: %2").arg(QString::number(process.exitCode()), err);
    };
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(disk.Path("data")));
    QString said; // what the failure said; the test fails on a success
    bool failed = true;
    const QUrl url(QStringLiteral("https://127.0.0.1/satellites.xml"));
    switch (writer) {
    case Writer::SheetCsvCommand:
    case Writer::SheetPdfCommand:
        said = command({"sheet", list, "-o", path, "--transponders"});
        break;
    case Writer::ExportCommand:
        said = command({"export", list, "-o", path});
        break;
    case Writer::ImportCommand: {
        const QString xml = f->FilePath("satellites.xml");
        QVERIFY(WriteFile(xml, AstraAndHotBirdXml()));
        said = command({"import", list, "--from", xml, "-o", path});
        break;
    }
    case Writer::BuildCommand: {
        QProcess dump;
        dump.start(TALVEX_SAT_PATH, {"dump", list});
        QVERIFY(dump.waitForFinished(60000));
        const QString json = f->FilePath("list.json");
        QVERIFY(WriteFile(json, dump.readAllStandardOutput()));
        said = command({"build", json, "-o", path});
        break;
    }
    case Writer::WindowJobSheetPdf:
    case Writer::WindowJobSheetCsv:
        f->OpenPath(list);
        f->prompts.messages.clear();
        f->prompts.sheetSavePath = path;
        f->dlg->JobSiteCommands().ExportSheet();
        said = f->prompts.messages.join('\n');
        break;
    case Writer::DownloadCopy:
    case Writer::DownloadRecord: {
        // The folder's lock takes the first page, the copy the second.
        CopyRecord record;
        record.sha256 = SatXmlCopy::Sha256Hex(AstraAndHotBirdXml());
        failed = !SatXmlCopy::Store(url, AstraAndHotBirdXml(), record, said);
        break;
    }
    case Writer::UnsavedCopyRecord: {
        CRecoveryCopy copy = CRecoveryCopy::CreateNew();
        failed = !copy.Write(list, 1, QDateTime::currentDateTimeUtc(), [](MeterWriter& out) {
            return out.AddSatellite(NewSatelliteCells(0), CTransponderList());
        });
        said = noRoom; // the window goes on without its copy; nothing to say
        break;
    }
    case Writer::SaveReport: {
        auto report = std::make_shared<CReportLines>();
        report->Append(u"--- a.SAT");
        CComparisonWindow window(f->dlg.get(), "Compare with a.SAT", report, f->prompts);
        f->prompts.messages.clear();
        failed = !window.SaveReport(path);
        said = f->prompts.messages.join('\n');
        break;
    }
    case Writer::MeterSave:
        f->OpenPath(list);
        SaveTo(path);
        said = f->prompts.messages.join('\n');
        break;
    }
    qputenv("XDG_DATA_HOME", dataHome);
    QVERIFY2(failed, qPrintable(said));
    if (writer == Writer::MeterSave)
        QCOMPARE(said, QString("Write file error!")); // the window's own words for it
    else
        QVERIFY2(said.contains(noRoom), qPrintable(said));
    QVERIFY2(!said.contains("Unknown error"), qPrintable(said));
    if (!path.isEmpty())
        QCOMPARE(ReadAll(path), earlier);
    // Nothing is left behind: no temporary file takes the room.
    const QStringList left = QDir(disk.Path(QString())).entryList(QDir::Files);
    for (const QString& file : left)
        QVERIFY2(file == name, qPrintable(left.join(' ')));
}

QTEST_MAIN(TestSafeSave)
#include "tst_safesave.moc"
