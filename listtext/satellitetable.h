#pragma once

#include "satjson.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

/** What the satellites of a table pasted as text gave. */
struct SatelliteTableRead {
    std::vector<SatJson::ParsedSatellite> satellites;
    QString error; // why the text holds no satellites; empty when it holds some
};

/**
 * Reads satellites back from the table talvex-sat dump --format text prints
 * (and Talvex puts on the clipboard as plain text), as it comes from a text
 * editor or a mail: a satellite row with every cell the grid shows, its
 * transponder lines below it. The cells the table does not show take what
 * the shown ones imply (a Customised LNB's LO frequencies, a Unicable LNB's
 * user band, the port of the switch type), and otherwise a new satellite's
 * values. Any line that is not part of such a table, or a row whose cells
 * Save would not write as they show (the check of CheckSatelliteCells), makes
 * the whole text unreadable, so nothing is half taken; error then names
 * every refused row.
 */
SatelliteTableRead ReadSatelliteTable(QStringView text);

/**
 * Whether a line is a satellite row of that table: never a transponder,
 * whatever its name holds.
 */
bool IsSatelliteTableRow(QStringView line);

/**
 * The transponders of a text that is all that table's lines, or only its
 * transponder lines (what Talvex puts on the clipboard as text for copied
 * transponders), exactly as printed; nullopt for any other text.
 */
std::optional<CTransponderList> ReadDumpTransponders(QStringView text);

/** The sentence for the person after a paste: how many came in, and what the table lacks. */
QString DescribeSatelliteTableRead(const SatelliteTableRead& read);
