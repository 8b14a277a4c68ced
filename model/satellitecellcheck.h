#pragma once

#include "satellitecells.h"

#include <QString>

#include <optional>
#include <vector>

/**
 * Whether the cell texts of a satellite row that come from elsewhere (a
 * pasted table, a JSON text) are what Save writes and Open shows again. A
 * cell that would be saved as another value than it shows is found here,
 * with the text it reads back as; the texts Open itself shows for values no
 * option names ("Code 7", a DiSEqC 1.0 port past 4) are found too, as kept.
 */
struct CellFinding {
    enum Kind {
        Refused, // saved as another value than it shows
        Unsaved, // a text Save writes as the editor does, which reads back as another
        Kept,    // the same, for a text that an opened file shows too ("Code 7")
    };
    enum Reason {
        NotANumber, // not a whole number from 0 to max
        TooLong,    // a name past the bytes the file holds
        ReadsBack,  // saved, it reads back as savedAs
        NoOption,   // matches no option; Save writes code savedAs
        Dropped,    // a DiSEqC 1.0 port past 4: Save writes code 0
        OffCircle,  // a longitude above 1800 that reads back as itself
    };
    Kind kind = Refused;
    Reason reason = NotANumber;
    int column = -1; // satellite column; -1 for a transponder's polarity
    QString value;
    QString savedAs;
    int max = 0;
};

/** Every finding of a row, in column order; none for a row Save writes as it shows. */
std::vector<CellFinding> CheckSatelliteCells(const SatelliteCells& cells);

/** A Pol text that matches no option (Save writes it as V). */
std::optional<CellFinding> CheckPolarityText(const QString& text);

/** The finding in a sentence; key names the cell (a JSON key, a column). */
QString DescribeCellFinding(const CellFinding& finding, const QString& key);
