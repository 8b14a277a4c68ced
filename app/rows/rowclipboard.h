#pragma once

#include "meterreader.h"
#include "satjson.h"

#include <QString>

#include <vector>

/**
 * Rows on the system clipboard. Talvex puts them there in its own JSON, the
 * document talvex-sat dump prints, under a MIME type of its own, so another
 * Talvex takes them whole; and as the table dump --format text prints, for
 * spreadsheets and text editors.
 */
class CRowClipboard
{
public:
    static const char* const kMimeType;

    /** What the clipboard holds for a paste. */
    struct Content {
        enum Kind { Nothing, Rows, Text, Unreadable };
        Kind kind = Nothing;
        SatJson::ParsedRows rows; // Rows
        QString text;             // Text; for Unreadable, why
    };

    static void PutSatellites(const std::vector<SatelliteBlock>& satellites);
    static void PutTransponders(const CTransponderList& transponders);
    /** Reads the clipboard; text that is Talvex's own JSON counts as rows. */
    static Content Read();
};
