/*
 * Turns look angles into points on a flat chart and draws the grid, the arc and the satellites'
 * dots there. A SkyFrame maps degrees to the plot rectangle; PlotArea finds that rectangle and
 * ArcHalfSpan how many degrees it spans. PaintBackground and PaintDots each work these out anew
 * from the area, the latitude and the painter's font, so both calls need the same three or the
 * dots miss the arc. The background has to come first, as its fills would cover the dots.
 */
#include "skypicture.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace
{

constexpr double kFullCircle = 360.0;
constexpr double kHalfCircle = 180.0;
constexpr double kTopElevation = 90.0;
// Satellites further below the horizon sit on the picture's floor.
constexpr double kFloorElevation = -30.0;
constexpr double kAzimuthTick = 15.0;
constexpr double kAzimuthLabelEvery = 45.0;
constexpr double kNarrowestHalfSpan = 60.0;
constexpr double kElevationTick = 30.0;
// In tenths of a degree, like kHalfCircleTenths: a step of half a degree, so 721 samples for the
// whole circle.
constexpr int kArcStepTenths = 5;
constexpr int kHalfCircleTenths = 1800;

const QColor kSkyColour(235, 243, 252);
const QColor kGroundColour(232, 232, 232);
const QColor kLowBandColour(252, 240, 215);
const QColor kGridColour(200, 200, 200);
const QColor kArcColour(40, 90, 170);
const QColor kDotColour(30, 110, 200);
const QColor kHiddenColour(150, 150, 150);
const QColor kCurrentColour(200, 30, 30);
const QColor kLeaderColour(160, 160, 160);
// How many rows above or below its dot a label may go to find room.
constexpr int kLabelRowsOut = 8;

/**
 * Maps angles into the plot area: the arc's side of the sky in the middle
 * (south for a site north of the equator), as wide as the arc reaches above
 * the picture's floor.
 */
class SkyFrame
{
public:
    SkyFrame(const QRectF& plot, bool southernSite, double halfSpan)
        : m_plot(plot), m_southern(southernSite), m_halfSpan(halfSpan)
    {
    }

    /** Degrees from the middle of the picture, -180 to 180. */
    double Across(double azimuth) const
    {
        // fmod keeps the sign of its first argument, so the result can lie on either side of 0 and
        // is folded once more into the half circle. Azimuth 190 gives 10 for a northern site, and
        // 350 gives -10 for a southern one. Exactly -180 comes out as 180.
        double across = std::fmod(azimuth - (m_southern ? 0.0 : kHalfCircle), kFullCircle);
        if (across <= -kHalfCircle)
            across += kFullCircle;
        else if (across > kHalfCircle)
            across -= kFullCircle;
        return across;
    }
    double X(double azimuth) const { return XAcross(Across(azimuth)); }
    double XAcross(double across) const
    {
        // Not clamped: an angle beyond the half span falls outside the plot. In a plot 600 wide
        // with a half span of 120, 30 degrees lands 75 to the right of the middle.
        return m_plot.center().x() + across / m_halfSpan * m_plot.width() / 2;
    }
    double HalfSpan() const { return m_halfSpan; }
    double Middle() const { return m_southern ? 0.0 : kHalfCircle; }
    double Y(double elevation) const
    {
        // The plot covers 120 degrees, from 90 down to -30, so the horizon lies three quarters of
        // the way down: 300 below the top of a plot 400 high.
        const double clamped = std::clamp(elevation, kFloorElevation, kTopElevation);
        return m_plot.top() +
               (kTopElevation - clamped) / (kTopElevation - kFloorElevation) * m_plot.height();
    }
    // For the arc: the azimuth stays unclamped, so the line leaves the plot and is clipped there
    // instead of running down its side.
    QPointF At(const LookAngles& angles) const { return {X(angles.azimuth), Y(angles.elevation)}; }
    /** A satellite past either side sits on that side's edge, as one far below sits on the floor.
     */
    QPointF DotAt(const LookAngles& angles) const
    {
        return {std::clamp(X(angles.azimuth), m_plot.left(), m_plot.right()), Y(angles.elevation)};
    }

private:
    QRectF m_plot;
    bool m_southern;
    double m_halfSpan;
};

/** How far from the middle the arc reaches above the floor, in whole ticks. */
double ArcHalfSpan(double latitude)
{
    // Walks the arc as seen from longitude 0, since its shape depends on the latitude alone, and
    // keeps the largest distance from the middle among the points not below the floor.
    double widest = 0;
    for (int tenths = -kHalfCircleTenths; tenths <= kHalfCircleTenths; tenths += kArcStepTenths) {
        const LookAngles angles = ComputeLookAngles(latitude, 0, tenths);
        if (angles.elevation < kFloorElevation)
            continue;
        const SkyFrame frame({}, latitude < 0, kHalfCircle);
        widest = std::max(widest, std::abs(frame.Across(angles.azimuth)));
    }
    // The added 1 leaves at least a tick free beside the arc, unless the limit of 180 cuts in: a
    // widest of 100 gives 6.67 + 1, rounded up to 8 ticks, or 120 degrees. Both limits are whole
    // ticks too, so a grid begun at the edge has a line in the middle.
    const double ticks = std::ceil(widest / kAzimuthTick + 1) * kAzimuthTick;
    return std::clamp(ticks, kNarrowestHalfSpan, kHalfCircle);
}

/** Where the plot goes in the area, room left for the degrees and captions. */
QRectF PlotArea(const QRectF& area, const QFontMetricsF& metrics)
{
    // Leaves room on the left for the turned caption and the elevation labels, and below for a row
    // of degrees and a caption. All of it follows the font, so the painter's font must be set
    // before painting.
    const double margin = metrics.height() * 0.5;
    const double labelWidth = metrics.horizontalAdvance(QStringLiteral("-30°")) + margin;
    return area.adjusted(labelWidth + metrics.height(), margin, -margin, -(metrics.height() * 2.5));
}

QString DegreesLabel(double degrees)
{
    return QString::number(degrees, 'f', 0) + QChar(0x00B0);
}

} // namespace

void SkyPicture::Paint(QPainter& painter, const QRectF& area, double latitude,
                       const std::vector<SkyDot>& dots)
{
    PaintBackground(painter, area, latitude);
    PaintDots(painter, area, latitude, dots);
}

void SkyPicture::PaintBackground(QPainter& painter, const QRectF& area, double latitude)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double margin = metrics.height() * 0.5;
    const QRectF plot = PlotArea(area, metrics);
    const SkyFrame frame(plot, latitude < 0, ArcHalfSpan(latitude));

    // The order matters: the sky reaches down to the horizon, and the low band is painted over its
    // lowest part.
    painter.fillRect(QRectF(plot.topLeft(), QPointF(plot.right(), frame.Y(0))), kSkyColour);
    painter.fillRect(QRectF(QPointF(plot.left(), frame.Y(kLowElevationDegrees)),
                            QPointF(plot.right(), frame.Y(0))),
                     kLowBandColour);
    painter.fillRect(QRectF(QPointF(plot.left(), frame.Y(0)), plot.bottomRight()), kGroundColour);

    // The grid with its degrees: azimuth below, elevation on the left.
    painter.setPen(QPen(kGridColour, 0));
    // The steps are whole degrees, which a double holds exactly, so the loop reaches the right
    // edge and the comparisons with 0 below can be exact.
    for (double across = -frame.HalfSpan(); across <= frame.HalfSpan(); across += kAzimuthTick) {
        const double x = frame.XAcross(across);
        painter.setPen(QPen(kGridColour, 0));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        // Back to a bearing from 0 to just under 360: for a southern site, 45 left of the middle
        // is 0 - 45 + 360 = 315.
        double shown = std::fmod(frame.Middle() + across + kFullCircle, kFullCircle);
        if (std::fmod(shown, kAzimuthLabelEvery) != 0)
            continue;
        const QString label = DegreesLabel(shown);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2,
                                 plot.bottom() + metrics.ascent() + margin / 2),
                         label);
    }
    for (double elevation = kFloorElevation; elevation <= kTopElevation;
         elevation += kElevationTick) {
        const double y = frame.Y(elevation);
        painter.setPen(QPen(elevation == 0 ? Qt::black : kGridColour, 0));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        const QString label = DegreesLabel(elevation);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(plot.left() - margin / 2 - metrics.horizontalAdvance(label),
                                 y + metrics.ascent() / 2 - metrics.descent() / 2),
                         label);
    }
    painter.drawRect(plot);
    const QString azimuthCaption = tr("Azimuth");
    painter.drawText(QPointF(plot.center().x() - metrics.horizontalAdvance(azimuthCaption) / 2,
                             plot.bottom() + metrics.height() * 2 + margin / 2),
                     azimuthCaption);
    // An inner save, so that the turned axes do not carry over to the arc. After the turn x runs
    // up the page, and starting half the text's width below the origin centres the caption.
    painter.save();
    const QString elevationCaption = tr("Elevation");
    painter.translate(area.left() + metrics.ascent(), plot.center().y());
    painter.rotate(-90);
    painter.drawText(QPointF(-metrics.horizontalAdvance(elevationCaption) / 2, 0),
                     elevationCaption);
    painter.restore();

    // The arc, solid above the horizon and dashed below it; a jump across
    // the picture's edge starts a new piece.
    painter.setClipRect(plot);
    QPainterPath above;
    QPainterPath below;
    bool first = true;
    QPointF last;
    bool lastUp = false;
    for (int tenths = -kHalfCircleTenths; tenths <= kHalfCircleTenths; tenths += kArcStepTenths) {
        const LookAngles angles =
            ComputeLookAngles(latitude, 0, tenths); // the arc relative to the site's meridian
        const QPointF point = frame.At(angles);
        // An elevation of exactly 0 counts as below, and a piece is solid only when both its ends
        // are above.
        const bool up = angles.elevation > 0;
        // Neighbouring samples half the plot or more apart are taken as a jump and not joined.
        // With a half span of 180 and a width of 720, going from -179 to 179 is a step of 716
        // against a limit of 360.
        if (!first && std::abs(point.x() - last.x()) < plot.width() / 2) {
            // One line while it runs on: a dash pattern goes on across the pieces.
            QPainterPath& path = up && lastUp ? above : below;
            if (path.elementCount() == 0 || path.currentPosition() != last)
                path.moveTo(last);
            path.lineTo(point);
        }
        first = false;
        last = point;
        lastUp = up;
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kArcColour, metrics.height() * 0.12));
    painter.drawPath(above);
    painter.setPen(QPen(kHiddenColour, metrics.height() * 0.08, Qt::DashLine));
    painter.drawPath(below);
    painter.restore();
}

void SkyPicture::PaintDots(QPainter& painter, const QRectF& area, double latitude,
                           const std::vector<SkyDot>& dots)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QRectF plot = PlotArea(area, metrics);
    const SkyFrame frame(plot, latitude < 0, ArcHalfSpan(latitude));
    painter.setClipRect(plot);

    // The dots: hidden ones first, the current one last, on top.
    const double radius = metrics.height() * 0.25;
    // Pointers into dots, good for this call only. The current satellite goes last even when it is
    // hidden.
    std::vector<const SkyDot*> order;
    for (const SkyDot& dot : dots)
        if (!dot.angles.Visible() && !dot.current)
            order.push_back(&dot);
    for (const SkyDot& dot : dots)
        if (dot.angles.Visible() && !dot.current)
            order.push_back(&dot);
    for (const SkyDot& dot : dots)
        if (dot.current)
            order.push_back(&dot);
    for (const SkyDot* dot : order) {
        const QPointF centre = frame.DotAt(dot->angles);
        const QColor colour = dot->current            ? kCurrentColour
                              : dot->angles.Visible() ? kDotColour
                                                      : kHiddenColour;
        painter.setPen(QPen(colour, 0));
        painter.setBrush(colour);
        painter.drawEllipse(centre, radius, radius);
        if (dot->current) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(kCurrentColour, radius * 0.4));
            painter.drawEllipse(centre, radius * 2.2, radius * 2.2);
        }
    }

    // Labels go on after every dot, the current one's first: each takes the
    // nearest place beside its dot, going out row by row, where it covers no
    // other label; one label serves the dots of one position.
    std::vector<QRectF> placed;
    std::vector<std::pair<QPointF, QString>> labelled;
    const double rowHeight = metrics.height();
    const double gap = radius * 1.6;
    // Backwards through the paint order, so after the current satellite the visible ones choose
    // their places before the hidden ones.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const SkyDot* dot = *it;
        const QPointF centre = frame.DotAt(dot->angles);
        const bool repeated = std::any_of(labelled.begin(), labelled.end(), [&](const auto& seen) {
            return seen.second == dot->label && QLineF(seen.first, centre).length() < radius;
        });
        if (repeated)
            continue;
        labelled.emplace_back(centre, dot->label);
        // The painter's font may be the bold one from the round before, so bold is set or cleared
        // each time.
        QFont font = painter.font();
        font.setBold(dot->current);
        const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(dot->label);
        QRectF label;
        bool found = false;
        // Tries four places a row, right before left and above before below, for up to nine rows.
        // With a row height of 20 the gap is 8: for a dot at y 100 the first places start at 72
        // and 108, the next at 52 and 128.
        for (int step = 0; step <= kLabelRowsOut && !found; ++step) {
            const double up = centre.y() - gap - rowHeight - step * rowHeight;
            const double down = centre.y() + gap + step * rowHeight;
            const double right = centre.x() + gap;
            const double left = centre.x() - gap - width;
            for (const QRectF& place :
                 {QRectF(right, up, width, rowHeight), QRectF(right, down, width, rowHeight),
                  QRectF(left, up, width, rowHeight), QRectF(left, down, width, rowHeight)}) {
                if (!plot.contains(place) ||
                    std::any_of(placed.begin(), placed.end(),
                                [&place](const QRectF& other) { return other.intersects(place); }))
                    continue;
                label = place;
                found = true;
                break;
            }
        }
        // With no free place the label takes the first one after all, even over another label, and
        // counts as placed for those that follow.
        if (!found)
            label = QRectF(centre.x() + gap, centre.y() - gap - rowHeight, width, rowHeight);
        placed.push_back(label);
        const QColor ink = dot->current            ? kCurrentColour
                           : dot->angles.Visible() ? QColor(Qt::black)
                                                   : kHiddenColour;
        // A label moved away from its dot points back to it.
        if (!label.adjusted(-gap * 1.5, -gap * 1.5, gap * 1.5, gap * 1.5).contains(centre)) {
            // Reached from the second row on: the label's frame is widened by 0.6 of a row, while
            // a label there is already 1.4 rows from the dot. The line ends at the label's side
            // nearer the dot.
            painter.setPen(QPen(kLeaderColour, 0));
            const QPointF end(label.left() > centre.x() ? label.left() : label.right(),
                              label.center().y());
            painter.drawLine(centre, end);
        }
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, dot->label);
    }
    painter.restore();
}
