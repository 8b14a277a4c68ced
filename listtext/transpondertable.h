#pragma once

#include "transponderlist.h"

#include <QString>
#include <QStringView>

/** What a table of transponders pasted as text gave. */
struct TransponderTableRead {
    CTransponderList transponders;
    int skippedLines = 0; // lines with text that held no transponder
    QString firstSkipped; // the first of them, trimmed
};

/**
 * Reads transponders from text as tables come from elsewhere: a web site's
 * table copied from a browser, a spreadsheet's tab-separated rows, a
 * satellites.xml snippet, talvex-sat's table. Each line that holds a
 * frequency, a polarisation and a symbol rate, in that order, becomes a
 * transponder; after a tab-separated header that names the three columns,
 * the lines are read by those columns. Frequencies are in MHz (decimals
 * rounded; kHz and GHz where the value or a unit says so), symbol rates in
 * kS/s (MS/s and S/s likewise). Circular left becomes H and right V. Every
 * value then passes the check a typed cell gets.
 */
TransponderTableRead ReadTransponderTable(QStringView text);

/** One sentence for the person: how many came in, how many lines were skipped, the first. */
QString DescribeTableRead(const TransponderTableRead& read);
