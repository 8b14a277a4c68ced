/*
 * Turns the data of a job sheet into the texts that its printed and exported forms share. RowTexts
 * builds one satellite's row, indexed by the Column enum, from the satellite's cells, the look
 * angles worked out from the site, and the stored findings. AddFindings has to run before
 * RowTexts, or the Check column stays as the findings were left. Without a site there are no
 * angles, and the columns that depend on them stay blank.
 */
#include "jobsheet.h"

#include "cellsapply.h"
#include "decimalvalue.h"
#include "gridcolumns.h"
#include "listcheck.h"
#include "optiontables.h"
#include "orbitalposition.h"
#include "polarity.h"
#include "switchport.h"

using namespace GridColumns;

QStringList JobSheet::ColumnTitles()
{
    // The titles stand in the order of the Column enum, one for each of its 14 columns, so a new
    // column needs its title at the same place here and in RowTexts.
    return {tr("No"),        tr("Name"),   tr("Position"),   tr("LNB"),   tr("22K"),
            tr("Power"),     tr("Switch"), tr("TPs"),        tr("Elev."), tr("Azim."),
            tr("Magn. az."), tr("Skew"),   tr("Visibility"), tr("Check")};
}

bool JobSheet::ShowsColumn(const JobSheetData& sheet, int column)
{
    // The site is tested first because reading the declination of an empty optional is undefined.
    // A hidden column still keeps its slot in RowTexts, so the indexes of later columns do not
    // shift.
    if (column == kMagneticAzimuth)
        return sheet.site && sheet.site->declination.has_value();
    return true;
}

QString JobSheet::PositionOf(const SatelliteCells& cells)
{
    return PositionText(MeterPosition(cells));
}

std::optional<LookAngles> JobSheet::Angles(const JobSheetData& sheet, int index)
{
    if (!sheet.site)
        return std::nullopt;
    // The index is not checked, so it must name a satellite of the sheet. The angles are worked
    // out anew on each call.
    return ComputeLookAngles(sheet.site->latitude, sheet.site->longitude,
                             MeterPosition(sheet.satellites[std::size_t(index)].cells));
}

QString JobSheet::VisibilityNote(const LookAngles& angles)
{
    // The first match wins, so a satellite that is not visible does not read as low.
    if (!angles.Visible())
        return tr("below the horizon");
    if (angles.Low())
        return tr("low");
    return {};
}

void JobSheet::AddFindings(JobSheetData& sheet)
{
    CheckContext context;
    context.site = sheet.site;
    context.satellites.reserve(sheet.satellites.size());
    // The context points at the sheet's own transponder lists, so the satellites must not be added
    // to or removed until the check has run.
    for (const SheetSatellite& satellite : sheet.satellites)
        context.satellites.push_back({satellite.cells, &satellite.transponders});
    const std::vector<CheckRule>& rules = CheckRules();
    // Counts by satellite, then by rule: the table's order, not the findings'.
    std::vector<std::vector<int>> counts(sheet.satellites.size(),
                                         std::vector<int>(rules.size(), 0));
    const std::vector<Finding> found = *CheckList(context);
    for (const Finding& finding : found) {
        // The sheet's Check column is by satellite: a sheet of no satellites has none.
        if (finding.satellite != kListFinding)
            ++counts[std::size_t(finding.satellite)][std::size_t(finding.rule)];
    }
    for (std::size_t s = 0; s < sheet.satellites.size(); ++s) {
        std::vector<SheetFinding>& findings = sheet.satellites[s].findings;
        // Clearing first lets the check run again without doubling the findings.
        findings.clear();
        // Walking the rules, not the findings, gives the table's order and one entry per broken
        // rule. Findings of rule 2, rule 0 and rule 2 again become rule 0 with count 1, then rule
        // 2 with count 2.
        for (std::size_t rule = 0; rule < rules.size(); ++rule) {
            if (counts[s][rule] > 0)
                findings.push_back({QLatin1StringView(rules[rule].name), counts[s][rule]});
        }
    }
}

QString JobSheet::FindingsText(const std::vector<SheetFinding>& findings)
{
    QStringList parts;
    // A rule broken once shows its name alone. Passing both values in one arg call keeps a percent
    // sign in the name from being taken for a placeholder.
    for (const SheetFinding& finding : findings)
        parts.append(finding.count == 1 ? finding.rule
                                        : QStringLiteral("%1 ×%2").arg(
                                              finding.rule, QString::number(finding.count)));
    return parts.join(QStringLiteral(", "));
}

QStringList JobSheet::TransponderTexts(const CTransponderList& transponders)
{
    QStringList texts;
    texts.reserve(transponders.GetCount());
    // One text per transponder, in list order, so text i belongs to entry i.
    for (int i = 0; i < transponders.GetCount(); ++i) {
        const TransponderEntry& entry = transponders.GetAt(i);
        texts.append(QStringLiteral("%1 %2 %3")
                         .arg(entry.frequency)
                         .arg(QLatin1Char(PolarityLetter(entry.polarity)))
                         .arg(entry.symbolRate));
    }
    return texts;
}

QString JobSheet::LnbText(const SatelliteCells& cells)
{
    const QString& type = cells[kSatLnbType];
    // A Unicable LNB's LO cells hold its user band's slot and frequency.
    if (OptionTables::IsUnicableLnb(type) || DecimalValue(cells[kSatLoHigh]) != 0)
        return QStringLiteral("%1 %2/%3").arg(type, cells[kSatLoLow], cells[kSatLoHigh]);
    // A single oscillator: a type named after its frequency is that frequency alone.
    return type == cells[kSatLoLow] ? type : QStringLiteral("%1 %2").arg(type, cells[kSatLoLow]);
}

QStringList JobSheet::RowTexts(const JobSheetData& sheet, int index)
{
    const SheetSatellite& satellite = sheet.satellites[std::size_t(index)];
    const SatelliteCells& cells = satellite.cells;
    // All columns start empty, so one that is not filled below prints blank and the list keeps its
    // full length.
    QStringList texts(kColumnCount);
    // Satellites count from 0 in the sheet but from 1 on paper.
    texts[kNo] = QString::number(index + 1);
    texts[kName] = cells[kSatName];
    texts[kPosition] = PositionOf(cells);
    texts[kLnb] = LnbText(cells);
    texts[kTone] = cells[kSatTone];
    texts[kPower] = cells[kSatPower];
    // The port the meter switches to, which the Switch Input cell of a list
    // read from its file need not show.
    texts[kSwitch] =
        SwitchInputApplies(cells[kSatSwitchType])
            ? QStringLiteral("%1 %2").arg(cells[kSatSwitchType], SavedSwitchPortText(cells))
            : cells[kSatSwitchType];
    texts[kTransponders] = QString::number(satellite.transponders.GetCount());
    if (const std::optional<LookAngles> angles = Angles(sheet, index)) {
        texts[kElevation] = AngleText(angles->elevation);
        // An undefined azimuth leaves both azimuth columns blank, while elevation, skew and the
        // note are still filled. A satellite below the horizon keeps its angles as well, with the
        // note saying so.
        if (angles->azimuthDefined) {
            texts[kAzimuth] = AzimuthText(angles->azimuth);
            // Angles gave a value, so the site is present and can be read without another test.
            if (sheet.site->declination)
                texts[kMagneticAzimuth] =
                    AzimuthText(MagneticAzimuth(angles->azimuth, *sheet.site->declination));
        }
        texts[kSkew] = AngleText(angles->skew);
        texts[kNote] = VisibilityNote(*angles);
    }
    texts[kFindings] = FindingsText(satellite.findings);
    return texts;
}

QString JobSheet::SiteLine(const std::optional<JobSite>& site)
{
    if (!site)
        return tr("No job site: no look angles.");
    const QString name = site->name.isEmpty() ? tr("Site") : site->name;
    //: %1 is the site's name, %2 its latitude and longitude.
    QString line = tr("%1: %2").arg(name, site->CoordinatesText());
    const std::optional<ModelDeclination>& model = site->model;
    // The order of the tests matters. Near a magnetic pole no declination is printed; an outdated
    // model is named together with the job's date; any other model gives its value and year. A
    // typed declination is mentioned where there is no model, and with neither the line ends after
    // the coordinates.
    if (model && model->status == DeclinationStatus::NearMagneticPole)
        //: Follows the site's name and coordinates.
        line += tr(", near a magnetic pole: no compass azimuths");
    else if (model && model->status == DeclinationStatus::ModelOutOfDate)
        //: Follows the site's name and coordinates; %1 is degrees, east positive, %2 the
        //: model's year, %3 the job's date.
        line += tr(", magnetic declination %1° from the World Magnetic Model %2, which is out "
                   "of date for %3")
                    .arg(AngleText(model->declination), QString::number(model->modelYear),
                         model->date.toString(Qt::ISODate));
    else if (model)
        //: Follows the site's name and coordinates; %1 is degrees, east positive, %2 the
        //: model's year.
        line += tr(", magnetic declination %1° from the World Magnetic Model %2")
                    .arg(AngleText(model->declination), QString::number(model->modelYear));
    else if (site->declination)
        //: Follows the site's name and coordinates; %1 is degrees, east positive.
        line += tr(", magnetic declination %1°, typed").arg(AngleText(*site->declination));
    return line;
}
