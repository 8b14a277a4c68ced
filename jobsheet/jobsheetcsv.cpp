/*
 * Turns a job sheet into CSV bytes in memory. JobSheetCsv writes the header line, then builds each
 * satellite's row from its raw cells, the texts JobSheet::RowTexts gives, and the look angles and
 * findings put into words here. Values enter the row unescaped and go through Field together just
 * before they are joined.
 */
#include "jobsheetcsv.h"

#include "gridcolumns.h"
#include "switchport.h"

using namespace GridColumns;

namespace
{

// A text is quoted only if it holds a comma, a quote or a line break. Inner quotes are doubled
// first, so 5" dish, old becomes "5"" dish, old".
QString Field(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The names stay English in every language, for the scripts that read them.
QString VisibilityWord(const LookAngles& angles)
{
    // Low is asked only of a satellite above the horizon, so one under it is not called low.
    if (!angles.Visible())
        return QStringLiteral("below the horizon");
    return angles.Low() ? QStringLiteral("low") : QStringLiteral("visible");
}

// Two findings of rule A and one of rule B give A:2;B:1, and none give an empty field. The
// semicolon needs no quoting in a comma-separated row.
QString FindingsField(const std::vector<SheetFinding>& findings)
{
    QStringList parts;
    for (const SheetFinding& finding : findings)
        parts.append(QStringLiteral("%1:%2").arg(finding.rule, QString::number(finding.count)));
    return parts.join(QLatin1Char(';'));
}

} // namespace

QByteArray JobSheetCsv(const JobSheetData& sheet)
{
    // The order must match that of fields below: only position ties a value to its name, so a new
    // column needs a place in both.
    QStringList header{QStringLiteral("No"),           QStringLiteral("Name"),
                       QStringLiteral("Position"),     QStringLiteral("LNB type"),
                       QStringLiteral("LO low"),       QStringLiteral("LO high"),
                       QStringLiteral("22K"),          QStringLiteral("Power"),
                       QStringLiteral("Switch type"),  QStringLiteral("Switch input"),
                       QStringLiteral("Transponders"), QStringLiteral("Elevation"),
                       QStringLiteral("Azimuth"),      QStringLiteral("Magnetic azimuth"),
                       QStringLiteral("Skew"),         QStringLiteral("Visibility"),
                       QStringLiteral("Findings")};
    if (sheet.withTransponders)
        header.append(QStringLiteral("Transponder list"));
    QString text = header.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (int i = 0; i < int(sheet.satellites.size()); ++i) {
        const SheetSatellite& satellite = sheet.satellites[std::size_t(i)];
        const SatelliteCells& cells = satellite.cells;
        const QStringList row = JobSheet::RowTexts(sheet, i);
        QStringList fields{QString::number(i + 1),
                           cells[kSatName],
                           row[JobSheet::kPosition],
                           cells[kSatLnbType],
                           cells[kSatLoLow],
                           cells[kSatLoHigh],
                           cells[kSatTone],
                           cells[kSatPower],
                           cells[kSatSwitchType],
                           SavedSwitchPortText(cells),
                           row[JobSheet::kTransponders],
                           row[JobSheet::kElevation],
                           row[JobSheet::kAzimuth],
                           row[JobSheet::kMagneticAzimuth],
                           row[JobSheet::kSkew]};
        // Without angles the field stays empty, which keeps Findings in its column.
        const std::optional<LookAngles> angles = JobSheet::Angles(sheet, i);
        fields.append(angles ? VisibilityWord(*angles) : QString());
        fields.append(FindingsField(satellite.findings));
        if (sheet.withTransponders)
            fields.append(
                JobSheet::TransponderTexts(satellite.transponders).join(QLatin1Char(';')));
        // Runs after the last append, so the joined findings and transponders are escaped too.
        for (QString& field : fields)
            field = Field(field);
        text += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}
