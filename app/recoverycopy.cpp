#include "recoverycopy.h"

#include "meterwriter.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

QString CRecoveryCopy::Folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString CRecoveryCopy::CopyPath()
{
    return Folder() + QStringLiteral("/unsaved.SAT");
}

QString CRecoveryCopy::SourcePath()
{
    return Folder() + QStringLiteral("/unsaved-source.txt");
}

bool CRecoveryCopy::Exists()
{
    return QFile::exists(CopyPath());
}

QString CRecoveryCopy::OriginalPath()
{
    QFile source(SourcePath());
    if (!source.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(source.readAll()).trimmed();
}

bool CRecoveryCopy::Write(const std::function<bool(MeterWriter&)>& writeBlocks,
                          const QString& originalPath)
{
    if (!QDir().mkpath(Folder()))
        return false;
    // The name first: a copy is never left beside the name of another file.
    QSaveFile source(SourcePath());
    const QByteArray name = originalPath.toUtf8() + '\n';
    if (!source.open(QIODevice::WriteOnly) || source.write(name) != name.size() || !source.commit())
        return false;
    return SaveMeterFile(CopyPath(), writeBlocks) == SaveStatus::Saved;
}

void CRecoveryCopy::Remove()
{
    QFile::remove(CopyPath());
    QFile::remove(SourcePath());
}
