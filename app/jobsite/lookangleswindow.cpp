/*
 * Shows the dish angles for the satellites of a list window, in a table above a sky picture.
 * Signals from the grids' models and the current row start a zero-length timer, whose timeout runs
 * Refresh; SetSite and the constructor call Refresh directly. Refresh reads the rows anew from the
 * list window, computes the angles from the site, fills the table and hands the same results to
 * the picture as dots. Data flows one way, from the list to this window.
 */
#include "lookangleswindow.h"

#include "celleditlistctrl.h"
#include "jobsheet.h"
#include "listwindow.h"
#include "lookangles.h"
#include "orbitalposition.h"
#include "skyview.h"

#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace GridColumns;

namespace
{
constexpr int kInitialWidth = 720;
constexpr int kInitialHeight = 640;
// Row colours: grey for a satellite that is not visible from the site, brown for one that is
// visible but low.
const QColor kHiddenText(128, 128, 128);
const QColor kLowText(170, 95, 0);
} // namespace

CLookAnglesWindow::CLookAnglesWindow(CListWindow& window, std::optional<JobSite> site)
    : QWidget(&window.Window(), Qt::Window), m_window(window), m_site(std::move(site))
{
    // Closing deletes the object, so a pointer kept to this window must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    m_pSite = new QLabel(this);
    m_pTable = new QTableWidget(0, kColumnCount, this);
    m_pTable->setHorizontalHeaderLabels({tr("No"), tr("Name"), tr("Position"), tr("Elevation"),
                                         tr("Azimuth"), tr("Magnetic azimuth"), tr("Skew"),
                                         tr("Note")});
    m_pTable->verticalHeader()->hide();
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Widths come from the texts in Refresh: the header's own fitting to
    // contents asks every cell again on each change.
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pSky = new CSkyView(this);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_pTable);
    splitter->addWidget(m_pSky);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pSite);
    layout->addWidget(splitter, 1);
    resize(kInitialWidth, kInitialHeight);

    // Many changes come at once (a sort swaps rows one pair at a time): one redraw after them.
    m_refresh.setSingleShot(true);
    // Zero means as soon as control is back in the event loop. Each further change before then
    // restarts the same single shot, so a hundred changes made in one go still end in one Refresh.
    m_refresh.setInterval(0);
    connect(&m_refresh, &QTimer::timeout, this, &CLookAnglesWindow::Refresh);
    const auto follow = [this](QAbstractItemModel* model) {
        connect(model, &QAbstractItemModel::dataChanged, this, &CLookAnglesWindow::ScheduleRefresh);
        connect(model, &QAbstractItemModel::rowsInserted, this,
                &CLookAnglesWindow::ScheduleRefresh);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &CLookAnglesWindow::ScheduleRefresh);
        connect(model, &QAbstractItemModel::modelReset, this, &CLookAnglesWindow::ScheduleRefresh);
    };
    follow(window.SatelliteGrid().model());
    // A click on a satellite refills the transponder grid: the current satellite changed.
    follow(window.TransponderGrid().model());
    connect(window.SatelliteGrid().selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CLookAnglesWindow::ScheduleRefresh);
    // Fills the window at once, as none of the signals above fires for rows that are already
    // there.
    Refresh();
}

void CLookAnglesWindow::SetSite(std::optional<JobSite> site)
{
    m_site = std::move(site);
    Refresh();
}

void CLookAnglesWindow::Refresh()
{
    // A redraw still pending would only repeat this one.
    m_refresh.stop();
    m_pSite->setText(JobSheet::SiteLine(m_site));
    m_pTable->setColumnHidden(kMagneticAzimuth, !m_site || !m_site->declination);
    const CCellEditListCtrl& grid = m_window.SatelliteGrid();
    const int rows = grid.GetItemCount();
    const int current = m_window.CurrentRows().satSel;
    m_pTable->setRowCount(rows);
    std::vector<SkyDot> dots;
    dots.reserve(std::size_t(rows));
    // Items are made once per cell and reused. The alignment is set only on creation, so a column
    // must pass the same value of right every time, while text and colour are written on each
    // call.
    const auto set = [this](int row, int column, const QString& text, const QColor& colour,
                            bool right) {
        QTableWidgetItem* item = m_pTable->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
            m_pTable->setItem(row, column, item);
        }
        item->setText(text);
        item->setForeground(colour);
    };
    for (int row = 0; row < rows; ++row) {
        const SatelliteCells cells = m_window.RowCells(row);
        const int position = MeterPosition(cells);
        const QString positionText = PositionText(position);
        // Starts empty for each row, so without a site the angle and note cells are written blank
        // and lose what an earlier site left there.
        QString texts[kColumnCount];
        texts[kNo] = QString::number(row + 1);
        texts[kName] = cells[kSatName];
        texts[kPosition] = positionText;
        QColor colour = palette().color(QPalette::Text);
        if (m_site) {
            const LookAngles angles =
                ComputeLookAngles(m_site->latitude, m_site->longitude, position);
            texts[kElevation] = AngleText(angles.elevation);
            // Without a defined azimuth both azimuth cells stay blank, as the magnetic one is
            // derived from the true one.
            if (angles.azimuthDefined) {
                texts[kAzimuth] = AzimuthText(angles.azimuth);
                if (m_site->declination)
                    texts[kMagneticAzimuth] =
                        AzimuthText(MagneticAzimuth(angles.azimuth, *m_site->declination));
            }
            texts[kSkew] = AngleText(angles.skew);
            texts[kNote] = JobSheet::VisibilityNote(angles);
            // Visibility is tested first, so a satellite that is not visible stays grey even if it
            // also counts as low.
            if (!angles.Visible())
                colour = kHiddenText;
            else if (angles.Low())
                colour = kLowText;
            // Satellites that are not visible get a dot too. The angles go along, so the picture
            // need not compute them again.
            dots.push_back({positionText, angles, row == current});
        }
        // Every cell is written, blank or not, because FitColumns and the title below use the
        // items without a null check. The number and the columns from elevation to skew, 3 to 6,
        // align right.
        for (int column = 0; column < kColumnCount; ++column)
            set(row, column, texts[column], colour,
                column == kNo || (column >= kElevation && column <= kSkew));
    }
    FitColumns();
    // The current row is -1 when there is none, and the upper bound keeps a row past the end from
    // reaching items that do not exist.
    if (current >= 0 && current < rows) {
        //: %1 is the current satellite's name, %2 its position, as "19.2E".
        setWindowTitle(tr("Look Angles: %1, %2")
                           .arg(grid.GetItemText(current, kSatName),
                                m_pTable->item(current, kPosition)->text()));
        // Nothing here listens to the table's selection, so marking the row does not feed back
        // into the list.
        m_pTable->selectRow(current);
        m_pTable->scrollToItem(m_pTable->item(current, kNo));
    } else {
        setWindowTitle(tr("Look Angles"));
        m_pTable->clearSelection();
    }
    // Without a site the latitude is empty and so are the dots, as the loop adds them only with
    // one.
    m_pSky->SetSky(m_site ? std::optional<double>(m_site->latitude) : std::nullopt,
                   std::move(dots));
}

void CLookAnglesWindow::FitColumns()
{
    const QFontMetrics cells(m_pTable->font());
    const QFontMetrics titles(m_pTable->horizontalHeader()->font());
    // Room for two average characters plus the style's focus margin on both sides. With a
    // character width of 7 and a margin of 3 that is 14 + 6 = 20, so a widest text of 90 makes the
    // column 110 wide.
    const int padding = 2 * cells.averageCharWidth() +
                        2 * m_pTable->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    // The last column is left out, since the header stretches it over the remaining width.
    for (int column = 0; column < kColumnCount - 1; ++column) {
        int width = titles.horizontalAdvance(m_pTable->horizontalHeaderItem(column)->text());
        for (int row = 0; row < m_pTable->rowCount(); ++row)
            width = std::max(width, cells.horizontalAdvance(m_pTable->item(row, column)->text()));
        // A width that already fits is left alone, which spares the header a new layout on most
        // redraws.
        if (m_pTable->columnWidth(column) != width + padding)
            m_pTable->setColumnWidth(column, width + padding);
    }
}
