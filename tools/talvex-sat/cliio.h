#pragma once

// What every talvex-sat command shares: exit codes, printing and parsing
// its own arguments.

#include "filesaving.h"
#include "jobsite.h"
#include "jobtime.h"
#include "meterreader.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

class QCommandLineOption;
class QCommandLineParser;

enum ExitCode { kOk = 0, kBroken = 1, kUsage = 2 };

void Print(FILE* stream, const QString& text);
/** Prints a usage error and returns kUsage. */
int UsageError(const QString& text);
/** "1 satellite", "2 satellites": a count with the word for it. */
QString Counted(qint64 count, const char* one, const char* many);

/** How a command reads its list and where it says that the list broke. */
struct ListReading {
    bool skipRecords = false;     // the headers alone: the transponders stay undecoded
    bool takeBrokenBlock = false; // the block whose records broke off too, with none
    FILE* brokenTo = stderr;      // check says it on standard output, as its report
};

/** What a read of a list came to. */
struct ListRead {
    enum Outcome { WholeList, BrokenList, NotRead } outcome = NotRead;
    int satellites = 0;
    qint64 bytes = 0;
    bool Whole() const { return outcome == WholeList; }
};

/**
 * The one way every command reads a list: opens path, whatever it is (a
 * file, or a pipe, a FIFO or /dev/stdin, as git and <(...) hand over, read
 * to its end within the bounds the window's Open sets for a file), hands
 * each block over as soon as it is read, and says on standard error what
 * kept it from being read, or where it broke, in the same words for every
 * command.
 */
ListRead ReadList(const QString& path, const std::function<void(SatelliteBlock&& block)>& take,
                  const ListReading& how = {});
/** The same, keeping every block; false when the list is not whole. */
bool ReadList(const QString& path, std::vector<SatelliteBlock>& blocks);
/** True for a save that went through; otherwise says why on standard error. */
bool SavedOrSay(const QString& path, SaveStatus status, const QString& reason = {});
/** Parses a command's own arguments; returns -1 to go on, or the exit code. */
int ParseCommand(QCommandLineParser& parser, const QStringList& arguments,
                 const QString& description, const QString& positional);
/**
 * Reads a job site option (--site LAT,LON) into site when it is given;
 * returns -1 to go on, or kUsage after saying what is wrong with it.
 */
int ReadSiteOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                   std::optional<JobSite>& site);
/**
 * Reads the job's day and zone (--date YYYY-MM-DD, --zone NAME): the zone
 * the computer's and the day today in the zone unless given; returns -1 to
 * go on, or kUsage after saying what is wrong.
 */
int ReadJobTimeOptions(const QCommandLineParser& parser, const QCommandLineOption& date,
                       const QCommandLineOption& zone, JobTime& time);
