#pragma once

#include <QString>

#include <functional>

class QIODevice;

enum class SaveStatus { Saved, OpenFailed, WriteFailed };

/**
 * Writes a file as safely as the file allows. Where it can, the bytes go to
 * a temporary file that replaces the old one only once all of them are
 * written, with the old file's owner and mode, so a failure leaves the old
 * file whole. Where a replace would change what the name is (a device, a
 * pipe, a file with other hard links, an owner the saver cannot give back)
 * or no temporary file can be made in the folder, the bytes are written
 * into the file itself. write returns false to give up.
 */
SaveStatus SaveFileThrough(const QString& path, const std::function<bool(QIODevice&)>& write);
