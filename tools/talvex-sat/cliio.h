#pragma once

// What every talvex-sat command shares: exit codes, printing and parsing
// its own arguments.

#include "jobsite.h"
#include "jobtime.h"
#include "meterfilesave.h"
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
QString BrokenMessage(const QString& path, const MeterReadError& error);
/**
 * Reads every block of a file, a pipe included (git and <(...) hand over
 * such paths); false with a message on standard error for a broken file.
 */
bool ReadList(const QString& path, std::vector<SatelliteBlock>& blocks);
/** The same, handing each block over as soon as it is read. */
bool ReadList(const QString& path, const std::function<void(SatelliteBlock&& block)>& take);
/** True for a save that went through; otherwise says why on standard error. */
bool SavedOrSay(const QString& path, SaveStatus status);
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
