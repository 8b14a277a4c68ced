#pragma once

#include <QString>

class QFile;

/**
 * Opens path for reading only if it is a regular file: a pipe, a device or a
 * folder is refused at once, never waited on. why, when given, says what was
 * wrong. The window opens what a person picks this way.
 */
bool OpenRegularFile(QFile& file, const QString& path, QString* why = nullptr);

/**
 * Opens whatever path names for reading, as a command-line tool does: a
 * regular file, or a pipe, a FIFO, /dev/stdin or a device, which the file
 * then reads as a stream (QIODevice::isSequential) up to its end. A FIFO
 * waits for its writer. Only a folder is refused. why, when given, says what
 * was wrong.
 */
bool OpenForReading(QFile& file, const QString& path, QString* why = nullptr);
