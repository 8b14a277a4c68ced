#pragma once

#include <QString>

#include <functional>

class MeterWriter;

/**
 * The copy of a list with unsaved changes, kept in the user's data folder in
 * the meter's own format, beside a small file naming the file it came from,
 * so that a closed window or a killed process costs no work.
 */
class CRecoveryCopy
{
public:
    /** The folder, from QStandardPaths::AppLocalDataLocation. */
    static QString Folder();
    static QString CopyPath();
    static QString SourcePath();

    static bool Exists();
    /** The file the copy came from; empty for a list that was never saved. */
    static QString OriginalPath();
    /** Replaces the copy atomically; false when it could not be written. */
    static bool Write(const std::function<bool(MeterWriter&)>& writeBlocks,
                      const QString& originalPath);
    static void Remove();
};
