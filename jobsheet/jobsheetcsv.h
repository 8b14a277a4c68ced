#pragma once

#include "jobsheet.h"

#include <QByteArray>

/**
 * The job sheet as CSV (RFC 4180, UTF-8): a header row of English column
 * names, then one row per satellite with the printed sheet's columns, the
 * LNB's type and oscillators and the switch's type and port apart.
 */
QByteArray JobSheetCsv(const JobSheetData& sheet);
