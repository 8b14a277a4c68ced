#pragma once

#include "meterreader.h"
#include "satellitecells.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QIODevice;

/**
 * The text form of a meter data file: every cell text the editor shows for a
 * satellite, hidden ones included, under a stable English key, and its
 * transponders. Built from and turned back into bytes with the editor's own
 * conversions.
 */
namespace SatJson
{

/** The key of each cell text, by satellite column; column 0 has none. */
extern const std::array<const char*, GridColumns::kSatelliteColumnCount> kCellKeys;

/** Streams satellites as JSON: Begin, one Satellite per block, End. */
class JsonWriter
{
public:
    explicit JsonWriter(QIODevice& out);
    void Begin();
    void Satellite(const SatelliteBlock& block);
    void End();

private:
    QIODevice& m_out;
    QByteArray m_buffer;
    int m_count = 0;
};

/**
 * A name as the table prints it: a control character as \xHH, a backslash
 * as \\, and a blank at its end as \x20, so that no name breaks a line or
 * loses blanks to the column's padding.
 */
QString TableName(const QString& name);
/** The name that TableName printed; a backslash that starts no escape stays. */
QString NameFromTable(const QString& text);

/** Streams satellites as an aligned table for people. */
class TextWriter
{
public:
    explicit TextWriter(QIODevice& out);
    void Satellite(const SatelliteBlock& block);

private:
    QIODevice& m_out;
    int m_count = 0;
};

/** What build makes of a JSON text: satellites with their transponders. */
struct ParsedSatellite {
    SatelliteCells cells;
    CTransponderList transponders;
};

/**
 * Parses the whole text; on failure error names the line, column or key. A
 * cell that Save would write as another value is refused, with its key and
 * text; a cell Save writes as it stands but that reads back as another text,
 * or a text that matches no option, goes into notes, one sentence each.
 */
bool Parse(const QByteArray& json, std::vector<ParsedSatellite>& satellites, QString& error,
           QStringList* notes = nullptr);

/**
 * Rows on their way from one list to another: whole satellites, as dump
 * prints them, or transponders alone, as {"transponders": [...]} with the
 * same objects.
 */
struct ParsedRows {
    std::vector<ParsedSatellite> satellites;
    CTransponderList transponders;
    bool transpondersOnly = false;
};

/**
 * Parses either kind of document; on failure error names the line, column or
 * key. As a paste takes them: a cell that reads back as another text is
 * refused too, and only texts that match no option are taken as they stand.
 */
bool ParseRows(const QByteArray& json, ParsedRows& rows, QString& error);

/** The whole document dump prints for these blocks, as JSON and as the table. */
QByteArray SatellitesJson(const std::vector<SatelliteBlock>& blocks);
QByteArray SatellitesText(const std::vector<SatelliteBlock>& blocks);
/** Transponders alone: the JSON document, and the table's transponder lines. */
QByteArray TranspondersJson(const CTransponderList& transponders);
QByteArray TranspondersText(const CTransponderList& transponders);

} // namespace SatJson
