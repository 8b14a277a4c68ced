#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <QUrl>

#include <functional>

/** What is known about the copy of one source, kept beside it. */
struct CopyRecord {
    QString address;         // as it may be shown: no user, password or query
    QByteArray etag;         // the server's, for If-None-Match
    QByteArray lastModified; // the server's, for If-Modified-Since
    QByteArray sha256;       // of the copy, in hex: a copy that does not match is no copy
    QDateTime fetched;       // when the copy was downloaded (UTC)
    QDateTime checked;       // when the server last confirmed it unchanged (UTC)
    QString createdOn;       // the file's own "created on" line, where it has one
    int satellites = 0;
    int transponders = 0;
    QDateTime retryAfter; // no request to the source before this (UTC)
};

/** A source's copy as found on disk. */
struct CopyState {
    CopyRecord record;
    bool present = false; // the copy is there and matches its record
};

/**
 * The last good satellites.xml of each source, in the user's data folder:
 * one file per source, named after the SHA-256 of its address, and its record
 * beside it. Several processes may fetch at once, so every read and write of
 * the folder happens under one lock, and every write is atomic.
 */
namespace SatXmlCopy
{

/** The longest wait a source may ask for, from the time it is asked. */
constexpr qint64 kMaxWaitSeconds = 24 * 60 * 60;

/**
 * A kept wait as it holds at now: none when it is over, and at most
 * kMaxWaitSeconds ahead, as no wait longer was ever written (a clock that was
 * wrong when it was, a data folder copied from another machine).
 */
QDateTime BoundedWait(const QDateTime& kept, const QDateTime& now);

/** A record as it is kept beside its copy: a JSON object. */
QByteArray RecordJson(const CopyRecord& record);
/**
 * The record a kept text holds, its wait bounded at now (BoundedWait); what
 * cannot be read in it is left empty.
 */
CopyRecord RecordFromJson(const QByteArray& json, const QDateTime& now);

/** The folder, under the XDG data folder (talvex/satellites-xml). */
QString Folder();
QString CopyPath(const QUrl& url);
QString RecordPath(const QUrl& url);

/** The folder's lock, held while it lives. */
class FolderLock
{
public:
    FolderLock();
    /** Waits a little for another process; false with error when it could not be taken. */
    bool Take(QString& error);

private:
    QLockFile m_lock;
};

/**
 * The copy and its record; with bytes, also the copy's bytes when it is
 * present. A kept wait comes bounded (BoundedWait), and one past its bound is
 * kept bounded, so that it ends.
 */
CopyState Read(const QUrl& url, QByteArray* bytes = nullptr);
/** Replaces the copy and its record; false with error, the old ones kept, on failure. */
bool Store(const QUrl& url, const QByteArray& bytes, const CopyRecord& record, QString& error);
/** Changes the record alone (a wait asked for, a confirmation); the copy stays. */
bool UpdateRecord(const QUrl& url, const std::function<void(CopyRecord&)>& change, QString& error);

/** Writes bytes to path whole or not at all (the old file stays on failure). */
bool WriteAtomically(const QString& path, const QByteArray& bytes, QString& error);

QByteArray Sha256Hex(const QByteArray& bytes);
/** A date as HTTP gives it ("Tue, 15 Dec 2026 10:00:00 GMT", or an older form HTTP allows), read by
 * Qt; invalid for anything else. */
QDateTime HttpDate(const QByteArray& text);
/** The file's own "created on" line, as plain text; empty when it has none. */
QString CreatedOnLine(const QByteArray& bytes);
/**
 * The date of the data: the file's "created on" line, else the server's
 * Last-Modified. Invalid when neither gives one, or it lies after today.
 */
QDate DataDate(const CopyRecord& record, const QDate& today = QDate::currentDate());

} // namespace SatXmlCopy
