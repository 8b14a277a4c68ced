/*
 * Loads comma-separated test data, ending the whole run through qFatal when a table cannot be
 * opened or its header differs.
 */
#include "referencetable.h"

#include <QFile>

QList<QList<QByteArray>> ReadReferenceTable(const char* name, const QByteArray& header)
{
    QFile file(QStringLiteral(TALVEX_TEST_DATA "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    // Trimmed first, so a final newline does not become an extra row of one empty field.
    QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    if (lines.takeFirst().trimmed() != header)
        qFatal("%s: not the header the test reads", name);
    QList<QList<QByteArray>> rows;
    for (const QByteArray& line : lines)
        rows.append(line.trimmed().split(','));
    return rows;
}

QDateTime ReadReferenceTime(const QByteArray& text)
{
    // Text that does not parse gives an invalid QDateTime, with no message.
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}
