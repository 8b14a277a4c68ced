#pragma once

#include <QByteArray>
#include <QString>

/**
 * Where a document that a reader decodes as UTF-8 (no declaration, or one
 * that says UTF-8) holds a byte that is not UTF-8. QXmlStreamReader decodes
 * in blocks and names a place far from the byte; this names the byte itself.
 */
struct EncodingError {
    qint64 line = 0;   // from 1
    qint64 column = 0; // characters before the byte on its line, from 0
    QString problem;
};

/** False when bytes are whole for their declared encoding, else where they break. */
bool FindEncodingError(const QByteArray& bytes, EncodingError& error);
