#pragma once

// The reference tables under data/, written by tools of their own: read as
// comma-separated fields, their header checked.

#include <QByteArray>
#include <QDateTime>
#include <QList>

/** The rows of data/name after its header, which must be header. */
QList<QList<QByteArray>> ReadReferenceTable(const char* name, const QByteArray& header);

/** An ISO 8601 time with its offset, as the tables give it. */
QDateTime ReadReferenceTime(const QByteArray& text);
