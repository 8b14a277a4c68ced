/*
 * Keeps one recovery copy of an unsaved list per source path in the app's local data folder, as a
 * pair of files sharing a key made from that path. Write stores the path in the .source file and
 * then the list in the .SAT file. Latest goes the other way: it lists the .SAT files, reads the
 * path beside each and rebuilds the object from it.
 */
#include "recoverycopy.h"

#include "meterwriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace
{

const QString kPrefix = QStringLiteral("unsaved-");
const QString kCopySuffix = QStringLiteral(".SAT");
const QString kSourceSuffix = QStringLiteral(".source");

// Sixteen hex digits of the path's SHA-1 make a file name of fixed length without separators. An
// empty path gives "new", which no hash can equal, as n and w are not hex digits.
QString KeyOf(const QString& originalPath)
{
    if (originalPath.isEmpty())
        return QStringLiteral("new");
    return QString::fromLatin1(
        QCryptographicHash::hash(originalPath.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

} // namespace

CRecoveryCopy::CRecoveryCopy(const QString& originalPath)
    : m_originalPath(originalPath), m_key(KeyOf(originalPath))
{
}

QString CRecoveryCopy::Folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

std::optional<CRecoveryCopy> CRecoveryCopy::Latest()
{
    const QFileInfoList copies = QDir(Folder()).entryInfoList(
        {kPrefix + QLatin1Char('*') + kCopySuffix}, QDir::Files, QDir::Time);
    // Newest first, so the first copy that passes both checks wins; one without a readable .source
    // file is passed over.
    for (const QFileInfo& copy : copies) {
        QFile source(copy.path() + QLatin1Char('/') + copy.completeBaseName() + kSourceSuffix);
        if (!source.open(QIODevice::ReadOnly))
            continue;
        QString original = QString::fromUtf8(source.readAll());
        // Only the newline Write added is cut. A lone newline gives back the empty path, and so
        // the key "new".
        if (original.endsWith(QLatin1Char('\n')))
            original.chop(1);
        const CRecoveryCopy found(original);
        // The path read must hash to the very file it was found beside, or later calls on the
        // result would act on another copy.
        if (found.CopyPath() == copy.filePath())
            return found;
    }
    return std::nullopt;
}

QString CRecoveryCopy::CopyPath() const
{
    return Folder() + QLatin1Char('/') + kPrefix + m_key + kCopySuffix;
}

QString CRecoveryCopy::SourcePath() const
{
    return Folder() + QLatin1Char('/') + kPrefix + m_key + kSourceSuffix;
}

bool CRecoveryCopy::Exists() const
{
    return QFile::exists(CopyPath());
}

bool CRecoveryCopy::Write(const std::function<bool(MeterWriter&)>& writeBlocks) const
{
    if (!QDir().mkpath(Folder()))
        return false;
    // The name first: a copy is never found without the file it came from.
    QSaveFile source(SourcePath());
    const QByteArray name = m_originalPath.toUtf8() + '\n';
    if (!source.open(QIODevice::WriteOnly) || source.write(name) != name.size() || !source.commit())
        return false;
    return SaveMeterFile(CopyPath(), writeBlocks) == SaveStatus::Saved;
}

void CRecoveryCopy::Remove() const
{
    // The copy goes first: a .source file left alone is never found by Latest, which starts from
    // copies.
    QFile::remove(CopyPath());
    QFile::remove(SourcePath());
}
