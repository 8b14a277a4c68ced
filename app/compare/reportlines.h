#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

class QIODevice;

/**
 * The lines of a report, kept compactly enough for millions of them: their
 * UTF-8 bytes, each line ended by a newline, and where each line starts.
 * That is about a fifth of what a QStringList of the same lines takes, and
 * a view shows it a screenful at a time.
 */
class CReportLines
{
public:
    void Append(QStringView line);
    qsizetype Count() const { return qsizetype(m_starts.size()); }
    /** The bytes of the longest line, at least as many as its characters. */
    qsizetype LongestLine() const { return m_longest; }
    QString Line(qsizetype index) const;
    /** The lines from first to last, joined by newlines. */
    QString Lines(qsizetype first, qsizetype last) const;
    /** The whole report, its lines joined by newlines. */
    QString Text() const { return Count() > 0 ? Lines(0, Count() - 1) : QString(); }
    /** Writes every line, each ended by a newline; false when the device fails. */
    bool WriteTo(QIODevice& device) const;

private:
    QByteArray m_bytes;
    std::vector<qsizetype> m_starts;
    qsizetype m_longest = 0;
};
