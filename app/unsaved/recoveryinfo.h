#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

/**
 * The small file beside an unsaved copy: the file the list came from, how
 * many satellites it holds and when it last changed. Read from the user's
 * data folder, so any of it may be missing or damaged: what cannot be read
 * is unknown (an empty path, a count of -1, an invalid time), never a guess.
 */
struct RecoveryInfo {
    QString originalPath;
    int satellites = -1;
    QDateTime lastChange;
    bool counted = false; // false for the copies before the count was kept: the copy is counted

    /** As it is written; a time or count not known is left out. */
    QByteArray Text() const;
    /** The info a file holds: the JSON object written, or an earlier copy's path on a line. */
    static RecoveryInfo FromText(const QByteArray& bytes);
};
