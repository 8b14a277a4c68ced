/*
 * Stores the lines back to back in one buffer and cuts any run of them out again by the offsets
 * where they start.
 */
#include "reportlines.h"

#include <QIODevice>

#include <algorithm>

void CReportLines::Append(QStringView line)
{
    const qsizetype start = m_bytes.size();
    m_starts.push_back(start);
    m_bytes += line.toUtf8();
    m_longest = std::max(m_longest, m_bytes.size() - start);
    m_bytes += '\n';
}

QString CReportLines::Line(qsizetype index) const
{
    return Lines(index, index);
}

QString CReportLines::Lines(qsizetype first, qsizetype last) const
{
    // Needs 0 <= first <= last < Count(). With "ab" and "cde" appended, the starts are 0 and 3 in
    // 7 bytes, so Lines(1, 1) takes bytes 3 to 5.
    const qsizetype start = m_starts[std::size_t(first)];
    // Up to the newline that ends the last line.
    const qsizetype end =
        (last + 1 < Count() ? m_starts[std::size_t(last + 1)] : m_bytes.size()) - 1;
    return QString::fromUtf8(QByteArrayView(m_bytes).sliced(start, end - start));
}

bool CReportLines::WriteTo(QIODevice& device) const
{
    return device.write(m_bytes) == m_bytes.size();
}
