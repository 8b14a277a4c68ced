#pragma once

#include <QString>

#include <functional>

class QByteArray;
class QIODevice;

enum class SaveStatus { Saved, OpenFailed, WriteFailed };

/**
 * Writes a file as safely as the file allows. Where it can, the bytes go to
 * a temporary file that replaces the old one only once all of them are
 * written, flushed and synced, with the old file's owner and mode, so a
 * failure (a full disk among them) leaves the old file as it was. Where a
 * replace would change what the name is (a device, a pipe, a file with other
 * hard links, an owner the saver cannot give back) or the folder may not be
 * written, the bytes are written into the file itself. write returns false
 * to give up. reason, when given, receives the system's reason for a failure
 * ("No space left on device"); it stays empty where write gave up without
 * the device failing, so a writer with a reason of its own can give that.
 */
SaveStatus SaveFileThrough(const QString& path, const std::function<bool(QIODevice&)>& write,
                           QString* reason = nullptr);

/** Writes bytes to path through SaveFileThrough; false with the system's reason. */
bool SaveBytes(const QString& path, const QByteArray& bytes, QString& reason);
