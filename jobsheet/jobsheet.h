#pragma once

#include "jobsite.h"
#include "lookangles.h"
#include "satellitecells.h"
#include "transponderlist.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/** What a rule of the list check found in one satellite, and how often. */
struct SheetFinding {
    QString rule;
    int count = 0;
};

/** One satellite of the sheet: its cells as its file holds them, its transponders, its findings. */
struct SheetSatellite {
    SatelliteCells cells;
    CTransponderList transponders;
    std::vector<SheetFinding> findings;
};

/** Everything a job sheet shows; the PDF, the printout and the CSV are made from it. */
struct JobSheetData {
    QString fileName; // the list's file name, without its folder
    std::optional<JobSite> site;
    QDate date;
    std::vector<SheetSatellite> satellites;
    bool withTransponders = false;
    int currentSatellite = -1; // marked in the sky picture
};

/** The sheet's columns, one satellite's row of texts, shared by every form of the sheet. */
class JobSheet
{
    Q_DECLARE_TR_FUNCTIONS(JobSheet)

public:
    enum Column {
        kNo,
        kName,
        kPosition,
        kLnb,
        kTone,
        kPower,
        kSwitch,
        kTransponders,
        kElevation,
        kAzimuth,
        kMagneticAzimuth,
        kSkew,
        kNote,
        kFindings,
        kColumnCount
    };

    /** The column titles as the printed sheet shows them, in the window's language. */
    static QStringList ColumnTitles();
    /** Whether the printed sheet shows a column: the magnetic azimuth needs a declination. */
    static bool ShowsColumn(const JobSheetData& sheet, int column);
    /** One satellite's texts, by column. */
    static QStringList RowTexts(const JobSheetData& sheet, int index);
    /** The angles from the sheet's site; none without a site. */
    static std::optional<LookAngles> Angles(const JobSheetData& sheet, int index);
    /** "below the horizon", "low" or nothing, in the window's language. */
    static QString VisibilityNote(const LookAngles& angles);
    /**
     * Fills each satellite's findings from the list check, with the sheet's
     * site: the rules it breaks, in the rules' order, with how often.
     */
    static void AddFindings(JobSheetData& sheet);
    /** The findings as "rule ×2, rule". */
    static QString FindingsText(const std::vector<SheetFinding>& findings);
    /** A satellite's transponders as "10714 H 22000" each. */
    static QStringList TransponderTexts(const CTransponderList& transponders);
    /** The site as the sheet's header and the Look Angles window show it. */
    static QString SiteLine(const std::optional<JobSite>& site);
    /**
     * The LNB type with its oscillators, as "Universal 9750/10600"; a single
     * oscillator as itself, "5150" or "Customised 9750".
     */
    static QString LnbText(const SatelliteCells& cells);
    /** The position as "19.2E". */
    static QString PositionOf(const SatelliteCells& cells);
};
