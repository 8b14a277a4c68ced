/*
 * Lays the job sheet out on a paged device and paints it, or builds it as a PDF in memory. Paint
 * collects the row texts, has Measure choose a font size and the column widths, then runs the same
 * walk twice: first without a painter, to count the pages, then with one, so that the footer can
 * name the total. In each run a PageWalker keeps the position on the page and breaks pages.
 * PdfBytes sets up a PDF writer and hands it to Paint; WritePdf saves those bytes.
 */
#include "jobsheetpages.h"

#include "filesaving.h"
#include "skypicture.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <functional>

namespace
{

constexpr double kFontPoints = 7.5;
constexpr double kNoLigatureSpacing = 0.05; // pixels; less rounds to none
// Measure stops shrinking here, even if the table is still wider than the page.
constexpr double kSmallestFontPoints = 5.0;
constexpr double kTitleScale = 1.4;
constexpr double kRowSpacing = 1.3;
constexpr double kCellPadding = 0.6; // of the font's height, between columns
constexpr double kMarginMillimetres = 12.0;
constexpr double kSkyHeightShare = 0.5; // of the page's width
constexpr double kSkyMinimumShare = 0.3;
constexpr int kPdfResolution = 600;

struct Metrics {
    QFont font;
    QFont bold;
    double rowHeight = 0;
    double padding = 0;
    std::vector<double> widths; // 0 for a column the sheet leaves out
};

double Width(const QFont& font, QPaintDevice& device, const QString& text)
{
    return QFontMetricsF(font, &device).horizontalAdvance(text);
}

// Measures the shown columns at the normal size and, if their total is too wide, tries again with
// a smaller font until they fit or the smallest size is reached. Titles are measured in bold, as
// they are drawn, and the row texts in the plain font.
Metrics Measure(QPaintDevice& device, const JobSheetData& sheet,
                const std::vector<QStringList>& rows, const QStringList& titles, double pageWidth)
{
    Metrics metrics;
    double points = kFontPoints;
    for (;;) {
        metrics.font = QFont();
        metrics.font.setPointSizeF(points);
        // Any spacing at all turns ligatures off, so "Office" reads back from
        // the PDF as typed, for a search or a copy.
        metrics.font.setLetterSpacing(QFont::AbsoluteSpacing, kNoLigatureSpacing);
        metrics.bold = metrics.font;
        metrics.bold.setBold(true);
        const QFontMetricsF fm(metrics.font, &device);
        metrics.padding = fm.height() * kCellPadding;
        metrics.rowHeight = fm.height() * kRowSpacing;
        // Cleared on each try; a column that is not shown keeps 0, which tells drawRow to skip it.
        metrics.widths.assign(JobSheet::kColumnCount, 0.0);
        double total = 0;
        for (int column = 0; column < JobSheet::kColumnCount; ++column) {
            if (!JobSheet::ShowsColumn(sheet, column))
                continue;
            double width = Width(metrics.bold, device, titles[column]);
            for (const QStringList& row : rows)
                width = std::max(width, fm.horizontalAdvance(row[column]));
            metrics.widths[std::size_t(column)] = width + metrics.padding;
            total += width + metrics.padding;
        }
        // Nothing is cut: a wide list gets a smaller font instead.
        if (total <= pageWidth || points <= kSmallestFontPoints) {
            if (total < pageWidth) {
                // What is left goes to the name, the column most likely to wrap a reader's eye.
                metrics.widths[JobSheet::kName] += pageWidth - total;
            }
            return metrics;
        }
        // Scales by the overshoot: 1200 pixels on a page of 1000 turn 7.5 points into 6.25. Widths
        // need not shrink in exact proportion, as the letter spacing is fixed, so the result is
        // measured again.
        points = std::max(kSmallestFontPoints, points * pageWidth / total);
    }
}

/** Walks the sheet's content down the pages, painting when a painter is given. */
class PageWalker
{
public:
    PageWalker(QPagedPaintDevice& device, QPainter* painter, const QRectF& page, int pageCount)
        : m_device(device), m_painter(painter), m_page(page), m_pageCount(pageCount)
    {
    }

    /** The top of room of the given height, on a new page when this one lacks it. */
    double Take(double height, const std::function<void()>& onNewPage = {})
    {
        // The second test lets a block taller than the page stay at the top of a fresh one, where
        // another page would not help. onNewPage may call Take itself, as the table header does,
        // so top is read only after it has run.
        if (m_y + height > m_bodyBottom && m_y > m_page.top()) {
            NewPage();
            if (onNewPage)
                onNewPage();
        }
        const double top = m_y;
        m_y += height;
        return top;
    }
    double Remaining() const { return m_bodyBottom - m_y; }
    // Has to be set before the first Take: with the body's bottom still at 0, each Take after the
    // first on a page would break to a new one.
    void SetFooterHeight(double height) { m_bodyBottom = m_page.bottom() - height; }
    int Pages() const { return m_pageNumber; }

    void NewPage()
    {
        // The footer goes first, while the painter is still on the page being left and
        // m_pageNumber still names it. Without a painter the page is only counted and the device
        // is left alone.
        PaintFooter();
        ++m_pageNumber;
        if (m_painter)
            m_device.newPage();
        m_y = m_page.top();
    }
    void Start() { m_y = m_page.top(); }
    // NewPage paints footers only for the pages it leaves, so the last page gets its own here.
    void Finish() { PaintFooter(); }
    void SetFooter(std::function<void(int, int)> footer) { m_footer = std::move(footer); }

private:
    void PaintFooter()
    {
        if (m_painter && m_footer)
            m_footer(m_pageNumber, m_pageCount);
    }

    QPagedPaintDevice& m_device;
    QPainter* m_painter;
    QRectF m_page;
    int m_pageCount;
    int m_pageNumber = 1;
    double m_y = 0;
    double m_bodyBottom = 0;
    std::function<void(int, int)> m_footer;
};

} // namespace

QPageSize::PageSizeId JobSheetPages::PageSizeFor(const QLocale& locale)
{
    // Qt has a separate value for the British imperial system, so a UK locale gets A4.
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                   : QPageSize::A4;
}

int JobSheetPages::Paint(QPagedPaintDevice& device, const JobSheetData& sheet)
{
    // The painter's origin is the corner inside the margins, so only the size is taken from the
    // layout and the page starts at 0,0.
    const QRect paintRect = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const QRectF page(0, 0, paintRect.width(), paintRect.height());
    const QStringList titles = JobSheet::ColumnTitles();
    std::vector<QStringList> rows;
    rows.reserve(sheet.satellites.size());
    for (int i = 0; i < int(sheet.satellites.size()); ++i)
        rows.push_back(JobSheet::RowTexts(sheet, i));
    const Metrics metrics = Measure(device, sheet, rows, titles, page.width());
    const QFontMetricsF fm(metrics.font, &device);
    QFont titleFont = metrics.bold;
    titleFont.setPointSizeF(metrics.font.pointSizeF() * kTitleScale);
    const double titleHeight = QFontMetricsF(titleFont, &device).height() * kRowSpacing;

    const QString fileName = sheet.fileName.isEmpty() ? tr("(no file)") : sheet.fileName;
    //: %1 is the list's file name.
    const QString title = tr("Job sheet: %1").arg(fileName);
    const QString date = sheet.date.toString(Qt::ISODate);
    const QString siteLine = JobSheet::SiteLine(sheet.site);

    // The transponders under a satellite fill lines from the name column on.
    const double transponderLeft = metrics.widths[JobSheet::kNo];
    const double transponderCell =
        fm.horizontalAdvance(QStringLiteral("00000 H 00000")) + metrics.padding * 2;
    // With 4000 pixels to fill and cells of 600, six go on a line. The minimum of one matters
    // because the loop over the transponders steps by this number and would not advance at 0.
    const int perLine = std::max(1, int((page.width() - transponderLeft) / transponderCell));

    // Both runs must make the same Take calls with the same heights; only drawing may depend on
    // painter. Otherwise the total in the footer would not match the pages painted.
    const auto walk = [&](QPainter* painter, int pageCount) {
        PageWalker walker(device, painter, page, pageCount);
        walker.SetFooterHeight(metrics.rowHeight);
        walker.Start();
        walker.SetFooter([&](int number, int count) {
            painter->setFont(metrics.font);
            painter->setPen(Qt::black);
            //: %1 is this page's number, %2 how many pages the sheet has.
            const QString footer = tr("Page %1 of %2").arg(number).arg(count);
            painter->drawText(QRectF(page.left(), page.bottom() - metrics.rowHeight, page.width(),
                                     metrics.rowHeight),
                              Qt::AlignRight | Qt::AlignBottom, footer);
        });
        // Draws with whatever pen is set, so callers choose the colour first. The padding is left
        // out of the text's rectangle, which keeps a gap between a right-aligned number and the
        // next column.
        const auto drawRow = [&](double top, const QStringList& texts, bool header) {
            if (!painter)
                return;
            painter->setFont(header ? metrics.bold : metrics.font);
            double x = page.left();
            for (int column = 0; column < JobSheet::kColumnCount; ++column) {
                const double width = metrics.widths[std::size_t(column)];
                if (width <= 0)
                    continue;
                // Elevation to skew is tested as a range, which relies on the order of the columns
                // in JobSheet.
                const bool numeric = column == JobSheet::kNo || column == JobSheet::kTransponders ||
                                     (column >= JobSheet::kElevation && column <= JobSheet::kSkew);
                painter->drawText(QRectF(x, top, width - metrics.padding, metrics.rowHeight),
                                  Qt::AlignVCenter | (numeric ? Qt::AlignRight : Qt::AlignLeft),
                                  texts[column]);
                x += width;
            }
        };
        const auto drawTableHeader = [&] {
            const double top = walker.Take(metrics.rowHeight);
            drawRow(top, titles, true);
            if (painter) {
                painter->setPen(QPen(Qt::black, 0));
                painter->drawLine(QPointF(page.left(), top + metrics.rowHeight),
                                  QPointF(page.right(), top + metrics.rowHeight));
            }
        };

        const double titleTop = walker.Take(titleHeight);
        const double siteTop = walker.Take(metrics.rowHeight * 1.5);
        if (painter) {
            painter->setPen(Qt::black);
            painter->setFont(titleFont);
            painter->drawText(QRectF(page.left(), titleTop, page.width(), titleHeight),
                              Qt::AlignLeft | Qt::AlignVCenter, title);
            painter->drawText(QRectF(page.left(), titleTop, page.width(), titleHeight),
                              Qt::AlignRight | Qt::AlignVCenter, date);
            painter->setFont(metrics.font);
            painter->drawText(QRectF(page.left(), siteTop, page.width(), metrics.rowHeight),
                              Qt::AlignLeft | Qt::AlignVCenter, siteLine);
        }
        drawTableHeader();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // When this row opens a new page, drawTableHeader runs first and the row lands under
            // the repeated titles.
            const double top = walker.Take(metrics.rowHeight, drawTableHeader);
            if (painter) {
                painter->setPen(Qt::black);
                drawRow(top, rows[i], false);
            }
            if (!sheet.withTransponders)
                continue;
            const QStringList transponders =
                JobSheet::TransponderTexts(sheet.satellites[i].transponders);
            // Sixteen transponders at six to a line take three lines of 6, 6 and 4. Each line is
            // taken separately, so a long list can run on over a page break.
            for (int first = 0; first < transponders.size(); first += perLine) {
                const double lineTop = walker.Take(metrics.rowHeight, drawTableHeader);
                if (!painter)
                    continue;
                // Set for each line, as Take may just have drawn the table header and left the
                // bold font.
                painter->setFont(metrics.font);
                painter->setPen(Qt::darkGray);
                for (int k = first; k < std::min<int>(first + perLine, transponders.size()); ++k)
                    painter->drawText(
                        QRectF(page.left() + transponderLeft + (k - first) * transponderCell,
                               lineTop, transponderCell, metrics.rowHeight),
                        Qt::AlignLeft | Qt::AlignVCenter, transponders[k]);
            }
        }
        if (sheet.site) {
            // The picture takes half the page's width in height, less where that
            // keeps it on this page; a new page when even less is left.
            const double full = page.width() * kSkyHeightShare;
            // On a page 1000 wide, full is 500 and the least 300. With 400 left after the spacing
            // row the picture is 400 high; with 200 left it asks for 500, which does not fit, so
            // Take moves it to a new page.
            const double wanted =
                walker.Remaining() - metrics.rowHeight >= page.width() * kSkyMinimumShare
                    ? std::min(full, walker.Remaining() - metrics.rowHeight)
                    : full;
            walker.Take(metrics.rowHeight);
            const double top = walker.Take(wanted);
            if (painter) {
                std::vector<SkyDot> dots;
                for (int i = 0; i < int(sheet.satellites.size()); ++i)
                    dots.push_back({JobSheet::PositionOf(sheet.satellites[std::size_t(i)].cells),
                                    *JobSheet::Angles(sheet, i), i == sheet.currentSatellite});
                painter->setFont(metrics.font);
                SkyPicture::Paint(*painter, QRectF(page.left(), top, page.width(), wanted),
                                  sheet.site->latitude, dots);
            }
        }
        walker.Finish();
        return walker.Pages();
    };

    const int pages = walk(nullptr, 0);
    QPainter painter(&device);
    walk(&painter, pages);
    painter.end();
    return pages;
}

QByteArray JobSheetPages::PdfBytes(const JobSheetData& sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // Resolution and layout are set before Paint, which takes its page size and font metrics
        // from the writer. The inner block ends the writer before the bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setCreator(QStringLiteral("Talvex"));
        writer.setTitle(tr("Job sheet: %1").arg(sheet.fileName));
        writer.setPageLayout(QPageLayout(QPageSize(PageSizeFor(QLocale())), QPageLayout::Portrait,
                                         QMarginsF(kMarginMillimetres, kMarginMillimetres,
                                                   kMarginMillimetres, kMarginMillimetres),
                                         QPageLayout::Millimeter));
        Paint(writer, sheet);
    }
    return bytes;
}

bool JobSheetPages::WritePdf(const QString& path, const JobSheetData& sheet, QString& error)
{
    // The whole document is built in memory before SaveBytes is given the path.
    return SaveBytes(path, PdfBytes(sheet), error);
}
