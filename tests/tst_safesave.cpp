// A save replaces the file atomically where that keeps everything the name
// had, and writes into the file itself where a replace would not: a folder
// the saver cannot write, hard links, a device or a pipe. The tests run as
// root; the file system's uid is dropped to nobody where a case needs a
// saver who cannot write the folder.

#include "dialogfixture.h"
#include "testfiles.h"

#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/fsuid.h>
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

QTEST_MAIN(TestSafeSave)
#include "tst_safesave.moc"
