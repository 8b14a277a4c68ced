#pragma once

#include "lnboscillators.h"
#include "satellitecells.h"
#include "satellitesxml.h"
#include "transponderlist.h"

#include <QString>
#include <QStringList>

/**
 * Where the satellite really is: its name's leading position, else the
 * attribute (1801 to 3599 counting on westward from 180.0E); canonical.
 */
int RealPosition(const SatXmlSatellite& satellite);

/**
 * A receiver's satellite name made fit for the meter: without the leading
 * position (the grid shows it in its own columns), with what Latin-1 can
 * hold, no blanks at either end, at most 32 bytes. A name left with no
 * letter becomes the position's text. changed says whether anything but the
 * position had to go.
 */
QString MeterName(const QString& xmlName, int position, bool* changed = nullptr);

/** "1 transponder", "2 transponders", in the language of the installed translators. */
QString TransponderCountText(qsizetype count);
/** "1 satellite", "2 satellites", in the language of the installed translators. */
QString SatelliteCountText(qsizetype count);

/** What a position offers an LNB, reduced to what the meter keeps. */
struct ReceivedTransponders {
    CTransponderList list; // sorted by frequency, each (MHz, polarity, kS/s) once
    int entries = 0;       // <sat> entries at the position
    int offered = 0;       // their transponders
    int outsideLnb = 0;    // that no oscillator brings into the tuner's range
    int duplicates = 0;    // the same as another once reduced
    int overLimit = 0;     // past the 255 a satellite may hold
};

ReceivedTransponders ReceivableAt(const SatXmlFile& file, int position, const LnbOscillators& lnb);

enum class UpdateOutcome { Updated, PositionMissing, NothingReceivable };

/** What updating one meter satellite from a file gives. */
struct SatelliteUpdate {
    QString name;
    int position = 0;
    QString lnbType;
    UpdateOutcome outcome = UpdateOutcome::PositionMissing;
    ReceivedTransponders received;
};

SatelliteUpdate PlanUpdate(const SatXmlFile& file, const SatelliteCells& cells);
/** One line for the report. */
QString DescribeUpdate(const SatelliteUpdate& update);

/** A satellite made from <sat> entries of a file. */
struct NewSatellite {
    SatelliteCells cells; // name, position and LNB cells set; the rest as Insert makes them
    QString xmlName;      // the entry the name comes from
    bool nameChanged = false;
    QStringList mergedNames; // every entry it was made from, when more than one
    ReceivedTransponders received;
    QString refusal;       // why the entry makes no satellite; empty when it makes one
    int entryReceived = 0; // of the named entry's own transponders, what the LNB receives
};

/**
 * The satellite an entry stands for: a Universal LNB, for a C-band entry the
 * C-band type that receives most of its transponders; when that receives
 * none of them, the fixed preset that receives most, else a Customised LNB
 * with an LO that receives most. An entry with nothing to receive is refused.
 * received is what that LNB receives at the entry's position.
 */
NewSatellite PlanNewSatellite(const SatXmlFile& file, int entry, int rowIndex);

struct NewSatellitesPlan {
    std::vector<NewSatellite> added;
    std::vector<NewSatellite> refused;
};
/**
 * The satellites that picked entries stand for, for rows from firstRow on.
 * Entries that make the same satellite (a position's Ku and Ka entries both
 * on a Universal LNB) make it once, named after the entry that brings the
 * most transponders.
 */
NewSatellitesPlan PlanNewSatellites(const SatXmlFile& file, const std::vector<int>& entries,
                                    int firstRow);
/** The entries whose real position is position (on the circle), in file order. */
std::vector<int> EntriesAt(const SatXmlFile& file, int position);
/** One line for the report: what was added, or why not. */
QString DescribeNewSatellite(const NewSatellite& satellite);
