// The job site on a meter's full list of 64 satellites: from an edit of a
// satellite's position to the Look Angles window's table and sky picture
// redrawn, and the job sheet written as a PDF and a CSV, by the window's
// code and by talvex-sat. Run as
//   QT_QPA_PLATFORM=offscreen build/bench/jobsite_bench

#include "benchfile.h"
#include "benchwindow.h"

#include "gridcolumns.h"
#include "jobsheetcsv.h"
#include "jobsheetpages.h"
#include "lookangleswindow.h"
#include "meterwriter.h"
#include "orbitalposition.h"
#include "skyview.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QTableWidget>

#include <cstdio>

using namespace GridColumns;

namespace
{

constexpr int kRuns = 21;
constexpr int kSheetRuns = 5;

/** Answers the Job Site dialog with a site in London. */
class SitePrompts : public QuietPrompts
{
public:
    std::optional<JobSiteSettings> EditJobSite(QWidget*, const JobSiteSettings&) override
    {
        return JobSiteSettings{
            QStringLiteral("Roof"), QStringLiteral("51.5074, -0.1278"), {}, transponders};
    }
    bool transponders = false;
};

// 64 satellites round the circle, each with the most transponders a person may give it.
QByteArray MeterList(int transponders)
{
    MeterEncoder encoder;
    for (int i = 0; i < kMaxInsertedSatellites; ++i) {
        SatelliteCells cells = NewSatelliteCells(i);
        cells[kSatName] = QStringLiteral("Satellite %1 with a long name").arg(i + 1);
        SetMeterPosition(cells, CanonicalPosition(i * 53));
        CTransponderList list;
        for (int k = 0; k < transponders; ++k)
            list.AddTail({27500, std::uint16_t(10700 + k * 7), k % 2 ? 'V' : 'H'});
        encoder.AddSatellite(cells, list);
    }
    return encoder.Bytes();
}

} // namespace

int main(int argc, char* argv[])
{
    const BenchWindowApp app(argc, argv);
    KeepFreedMemory();
    const QString path = app.FilePath(QStringLiteral("job.SAT"));
    if (!WriteWholeFile(path, MeterList(kMaxInsertedTransponders)))
        return 1;

    SitePrompts prompts;
    CMeterDataDlg dlg;
    dlg.SetUserPrompts(&prompts);
    dlg.show();
    if (!dlg.OpenFile(path))
        return 1;
    dlg.JobSiteCommands().EditSite();
    dlg.JobSiteCommands().ShowLookAngles();
    CLookAnglesWindow* angles = dlg.JobSiteCommands().LookAngles();
    if (!angles || !dlg.JobSiteCommands().Site())
        return 1;
    QApplication::processEvents();

    // A position typed into a satellite's Long cell, committed as the edit box commits
    // it; then the events that follow: the table refilled and the sky painted.
    int edits = 0;
    bool followed = true;
    const double edit = MedianMs(kRuns, [&] {
        const int row = edits % kMaxInsertedSatellites;
        const QString text = QString::number(100 + (edits++ % 50) * 10);
        const GridEditRecord record{row, int(kSatLong), text};
        dlg.OnGridEditEnding(IDC_LIST_SAT);
        dlg.m_satGrid.SetItemText(row, kSatLong, text);
        dlg.OnGridCellEdited(IDC_LIST_SAT, record);
        QApplication::processEvents(); // the refresh its timer runs
        QApplication::processEvents(); // the paint the refresh asked for
        followed = followed && angles->Table().item(row, CLookAnglesWindow::kPosition)->text() ==
                                   QStringLiteral("%1.0E").arg(text.toInt() / 10);
    });
    if (!followed)
        return 1; // the window did not follow the edit
    const double refresh = MedianMs(kRuns, [&] { angles->Refresh(); });
    angles->hide();
    QApplication::processEvents();
    const double alone = MedianMs(kRuns, [&] {
        const int row = edits % kMaxInsertedSatellites;
        const QString text = QString::number(100 + (edits++ % 50) * 10);
        dlg.OnGridEditEnding(IDC_LIST_SAT);
        dlg.m_satGrid.SetItemText(row, kSatLong, text);
        dlg.OnGridCellEdited(IDC_LIST_SAT, {row, int(kSatLong), text});
        QApplication::processEvents();
        QApplication::processEvents();
    });
    angles->show();
    QApplication::processEvents();
    QImage sky(angles->Sky().size(), QImage::Format_ARGB32_Premultiplied);
    const double paint = MedianMs(kRuns, [&] { angles->Sky().render(&sky); });

    // The sheet, as Export writes it, with and without every transponder.
    JobSheetData sheet = dlg.JobSiteCommands().SheetData();
    int pages = 0;
    QByteArray pdf;
    const double pdfTime = MedianMs(kSheetRuns, [&] { pdf = JobSheetPages::PdfBytes(sheet); });
    const QString pdfPath = app.FilePath(QStringLiteral("sheet.pdf"));
    QFile pdfFile(pdfPath);
    if (!pdfFile.open(QIODevice::WriteOnly) || pdfFile.write(pdf) != pdf.size())
        return 1;
    pdfFile.close();
    const double csvTime = MedianMs(kSheetRuns, [&] { JobSheetCsv(sheet); });
    sheet.withTransponders = true;
    QByteArray all;
    const double allTime = MedianMs(kSheetRuns, [&] { all = JobSheetPages::PdfBytes(sheet); });
    {
        QByteArray scratch;
        QBuffer buffer(&scratch);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        pages = JobSheetPages::Paint(writer, sheet);
    }

    // talvex-sat sheet from start to end, the platform and fonts included.
    const auto cli = [&](const QStringList& extra) {
        return MedianMs(kSheetRuns, [&] {
            QProcess::execute(QStringLiteral(TALVEX_SAT_PATH),
                              QStringList{QStringLiteral("sheet"), path, QStringLiteral("-o"),
                                          app.FilePath(QStringLiteral("cli.pdf")),
                                          QStringLiteral("--site"),
                                          QStringLiteral("51.5074,-0.1278")} +
                                  extra);
        });
    };
    const double cliTime = cli({});
    const double cliAllTime = cli({QStringLiteral("--transponders")});

    std::printf("64 satellites of 255 transponders, site in London\n");
    std::printf("edit a position, Look Angles table and sky redrawn: %6.2f ms\n", edit);
    std::printf("  the same edit with Look Angles hidden:           %6.2f ms\n", alone);
    std::printf("  the table and dots refilled alone:               %6.2f ms\n", refresh);
    std::printf("  the sky picture painted alone:                   %6.2f ms\n", paint);
    std::printf("job sheet PDF (%lld bytes):                   %8.2f ms\n",
                static_cast<long long>(pdf.size()), pdfTime);
    std::printf("job sheet CSV:                                     %6.2f ms\n", csvTime);
    std::printf("job sheet PDF with 16,320 transponders (%d pages): %6.2f ms\n", pages, allTime);
    std::printf("talvex-sat sheet -o PDF, whole process:            %6.2f ms\n", cliTime);
    std::printf("talvex-sat sheet --transponders, whole process:    %6.2f ms\n", cliAllTime);
    return 0;
}
