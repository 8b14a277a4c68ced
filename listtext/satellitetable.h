#pragma once

#include "satjson.h"

#include <QString>
#include <QStringView>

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
 * values. Any line that is not part of such a table makes the whole text
 * unreadable, so nothing is half taken.
 */
SatelliteTableRead ReadSatelliteTable(QStringView text);

/** The sentence for the person after a paste: how many came in, and what the table lacks. */
QString DescribeSatelliteTableRead(const SatelliteTableRead& read);
