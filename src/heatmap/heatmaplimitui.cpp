/*
 * Draws the load matrix as cells shaded by time, lays the limit ranges over them as labelled
 * frames, and answers tool tip requests and clicks. The data object's dataUpdated signal leads to
 * updateGraph. paint() rebuilds the list of overlays from the data, and drawLabels() then records
 * the label boxes that found a place. toolTipAt() tests the pointer against these two lists, so
 * its frames and labels are those of the last paint.
 */
#include "heatmaplimitui.h"

#include "widgets/singlevalueselectionview.h"
#include "common/numberformat.h"
#include "common/unitformat.h"
#include "common/utilities.h"
#include "heatmaplimit.h"
#include "loadmatrix/loadmatrixjson.h"
#include "loadmatrix/timebase.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

const char kTorqueUnit[] = "Nm";
const char kSpeedUnit[] = "min\u207B\u00B9";
constexpr double kPenWidth = 3.0;
// Distance from a frame line, inwards and outwards, within which the pointer still counts as on
// the frame.
constexpr double kBorderReach = 6.0;
// Out of 255, so a label box covers about 86 percent and the cell below stays faintly visible.
constexpr int kLabelBackgroundAlpha = 220;
// Longest type designation a tool tip shows.
constexpr int kMaxTypeTextLength = 60;

QString unit(const char *text)
{
    return QString::fromUtf8(text);
}

QString sym(const char *letter, const char *index)
{
    return symbolWithIndexHtml(QString::fromUtf8(letter), QString::fromUtf8(index));
}

// The tool tips are rich text, so plain numbers and units are escaped here, while sym() already
// returns HTML and must not be escaped again.
QString valueHtml(const QString &number, const QString &unitText)
{
    return valueWithUnit(number, unitText).toHtmlEscaped();
}

QString oneDecimal(double value, const char *unitText)
{
    return fixedWithUnit(value, 1, unit(unitText)).toHtmlEscaped();
}

QPen rangePen(const QColor &colour)
{
    // The miter join keeps the corners of frames and label boxes square at this pen width.
    QPen pen(colour, kPenWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

} // namespace

HeatMapLimitUI::HeatMapLimitUI(HeatMapLimit *data, QGraphicsItem *parent)
    : HeatMapObjectUI(data, parent)
    , m_pLimit(data)
{
    connect(data, &HeatMapObject::dataUpdated, this, &HeatMapObjectUI::updateGraph, Qt::UniqueConnection);
}

// --- Overlays ----------------------------------------------------------------------------

QRectF HeatMapLimitUI::indexRect(const std::pair<double, double> &torque, const std::pair<double, double> &speed) const
{
    // The frame runs along cell borders around the cells that count as inside (those the
    // range covers at least in part, as marking counts them), so it never crosses the number
    // of a boundary cell. A range that reaches past the cells shown is drawn to their edge.
    const auto border = [](double index, int count, bool upper) {
        // Lower ends round down and upper ends round up: 1.6 to 6.4 becomes a frame from border 1
        // to border 7, and an end exactly on a border stays there. Clamping to the shown count
        // holds the frame on the drawn cells, and an index that is not finite falls back to 0.
        const double cell = upper ? std::ceil(index) : std::floor(index);
        return std::isfinite(cell) ? std::clamp(cell, 0.0, double(count)) : 0.0;
    };
    const auto lower = [](const std::pair<double, double> &range) { return std::min(range.first, range.second); };
    const auto upper = [](const std::pair<double, double> &range) { return std::max(range.first, range.second); };
    const HeatMapGeometry &g = geometry();
    // The corners come from the lower and the upper index pair. Which of them is top left depends
    // on the direction of the axes on screen, so the rectangle is normalized to get a positive
    // width and height.
    return QRectF(bucketPosition(border(lower(torque), g.torqueCount, false), border(lower(speed), g.speedCount, false)),
                  bucketPosition(border(upper(torque), g.torqueCount, true), border(upper(speed), g.speedCount, true)))
        .normalized();
}

QString HeatMapLimitUI::driveToolTip() const
{
    // Dereferenced without a test, as in the other two range tool tips: buildOverlays() calls them
    // only after it has checked m_pLimit.
    const HeatMapLimit &d = *m_pLimit;
    const QString current = valueHtml(generalNumber(d.driveCurrent(), 6), QStringLiteral("A"));
    // A torque constant that is not positive is shown as a dash instead of a number.
    const QString km = d.torqueConstant() > 0.0 ? valueHtml(fixedNumber(d.torqueConstant(), 4), QStringLiteral("Nm/A"))
                                                : QStringLiteral("\u2013");
    const QString ratio = generalNumber(d.gearRatio(), 6).toHtmlEscaped();
    // Limits are stored as passed in and may be negative, while the range is the same for either
    // sign, so the magnitude is shown.
    const QString torque = oneDecimal(std::fabs(d.driveTorqueLimit()), kTorqueUnit);
    if (d.driveManual()) {
        return tr("Antriebsregler (manuelle Einstellung, %1 = %2, %3 = %4, %5 = %6): %7 = %8", "Tooltip")
            .arg(sym("I", "2PU"), current, sym("K", "M"), km, sym("i", ""), ratio, sym("M", "2"), torque);
    }
    // One arg() call with all texts replaces the markers in a single pass. Chained calls would
    // take a percent sign and digit inside the type designation for a marker. The designation is
    // shortened before escaping, so the cut cannot split an HTML entity.
    return tr("Antriebsregler %1 (%2, %3 = %4, %5 = %6, %7 = %8): %9 = %10", "Tooltip")
        .arg(truncateText(d.driveControllerType(), kMaxTypeTextLength).toHtmlEscaped(),
             valueHtml(QString::number(d.clockFrequency()), QStringLiteral("kHz")), sym("I", "2N,PU"), current,
             sym("K", "M"), km, sym("i", ""), ratio, sym("M", "2"), torque);
}

QString HeatMapLimitUI::motorToolTip() const
{
    const HeatMapLimit &d = *m_pLimit;
    const QString torque = oneDecimal(std::fabs(d.motorTorqueLimit()), kTorqueUnit);
    const QString speed = oneDecimal(std::fabs(d.motorSpeedLimit()), kSpeedUnit);
    if (d.motorManual()) {
        return tr("Motor (manuelle Einstellung): %1 = %2, %3 = %4", "Tooltip")
            .arg(sym("M", "2"), torque, sym("n", "2"), speed);
    }
    return tr("Motor %1: %2 = %3, %4 = %5", "Tooltip")
        .arg(truncateText(d.motorType(), kMaxTypeTextLength).toHtmlEscaped(), sym("M", "2,0"), torque,
             sym("n", "2N"), speed);
}

QString HeatMapLimitUI::gearBoxToolTip() const
{
    const HeatMapLimit &d = *m_pLimit;
    return tr("Getriebe: %1 = %2, %3 = %4", "Tooltip")
        .arg(sym("M", "2"), oneDecimal(std::fabs(d.gearBoxTorqueLimit()), kTorqueUnit), sym("n", "2"),
             oneDecimal(std::fabs(d.gearBoxSpeedLimit()), kSpeedUnit));
}

QList<LimitOverlayItem> HeatMapLimitUI::buildOverlays() const
{
    // The order drive, motor, gearbox is also the drawing order, and drawLabels() matches sizes
    // and boxes to the overlays by this index.
    QList<LimitOverlayItem> items;
    if (!m_pLimit)
        return items;
    if (m_pLimit->driveRangeShown()) {
        items.append({tr("Antriebsregler", "Diagram label"), driveToolTip(),
                      indexRect(m_pLimit->driveTorqueIndexRange(), m_pLimit->driveSpeedIndexRange()), Qt::SolidLine});
    }
    if (m_pLimit->motorRangeShown()) {
        items.append({tr("Motor", "Diagram label"), motorToolTip(),
                      indexRect(m_pLimit->motorTorqueIndexRange(), m_pLimit->motorSpeedIndexRange()), Qt::SolidLine});
    }
    if (m_pLimit->gearBoxRangeShown()) {
        items.append({tr("Getriebe", "Diagram label"), gearBoxToolTip(),
                      indexRect(m_pLimit->gearBoxTorqueIndexRange(), m_pLimit->gearBoxSpeedIndexRange()),
                      Qt::SolidLine});
    }
    return items;
}

// --- Painting ----------------------------------------------------------------------------

void HeatMapLimitUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    const auto lm = m_pLimit ? m_pLimit->getLmJson() : QSharedPointer<LoadMatrixJson>();
    // Cleared before the early return, so that without a load matrix no tool tips remain for
    // frames that are no longer drawn.
    m_overlays.clear();
    m_placedLabels.clear();
    if (!lm)
        return;
    const HeatMapGeometry &g = geometry();
    // The longest cell time is the reference for the unit of the cell numbers, for the shading and
    // for the legend, which keeps the three comparable.
    const double longest = lm->maxCellSeconds();
    const QColor colour = m_pLimit->mainColor();

    // All values are collected before the first cell is drawn, because the font is chosen from the
    // whole set and then used for every cell.
    HeatMapValues values{};
    for (int t = 0; t < g.torqueCount; ++t) {
        for (int n = 0; n < g.speedCount; ++n)
            values[size_t(t)][size_t(n)] = autoTimeUnit(lm->cellSeconds(t, n), longest).value;
    }
    const auto font = fittingFont(painter, values);
    for (int t = 0; t < g.torqueCount; ++t) {
        for (int n = 0; n < g.speedCount; ++n) {
            // An all-zero matrix stays white.
            const double share = longest > 0.0 ? lm->cellSeconds(t, n) / longest : 0.0;
            // The share runs from 0 for white to 1 for the full colour: 900 s in a cell with a
            // longest time of 3600 s gives 0.25.
            drawCell(painter, t, n, values[size_t(t)][size_t(n)], blendColor(share, Qt::white, colour), font);
        }
    }
    for (int t = 0; t < g.torqueCount; ++t)
        drawTorqueLabel(painter, t, *lm);
    for (int n = 0; n < g.speedCount; ++n)
        drawSpeedLabel(painter, n, *lm);

    // Built after the cells are painted, so that the frames lie on top, and kept in the member
    // because drawLabels() and toolTipAt() need the same list.
    m_overlays = buildOverlays();
    // Without save and restore the wide coloured pen would carry over to the marks, axis titles
    // and legend, and drawLabels() would take it as its text pen.
    painter->save();
    painter->setPen(rangePen(colour));
    painter->setBrush(Qt::NoBrush);
    for (const LimitOverlayItem &item : std::as_const(m_overlays))
        painter->drawRect(item.rect);
    painter->restore();

    drawMarks(painter);
    drawLabels(painter);
    drawAxisTitles(painter);
    drawLegend(painter, longest);
}

void HeatMapLimitUI::drawLabels(QPainter *painter)
{
    const HeatMapGeometry &g = geometry();
    const QFontMetricsF metrics(painter->font());
    QList<QSizeF> sizes;
    // The box is the text size plus a margin, 11 in width and 7 in height in total. There is one
    // size per overlay, in the same order.
    for (const LimitOverlayItem &item : std::as_const(m_overlays))
        sizes.append(QSizeF(metrics.horizontalAdvance(item.label) + 11.0, metrics.height() + 7.0));
    const auto lm = m_pLimit->getLmJson();
    LabelArea area;
    area.cells = g.grid;
    area.cellWidth = g.cellWidth;
    area.cellHeight = g.cellHeight;
    area.torqueCount = g.torqueCount;
    area.speedCount = g.speedCount;
    // The lambda holds its own shared pointer, so the load matrix stays alive for as long as the
    // area is in use.
    area.hasTime = [lm](int t, int n) { return lm->cellSeconds(t, n) != 0.0; };
    const auto boxes = placeLimitLabels(m_overlays, sizes, area);

    // Taken before the loop sets the range pen, so that the label text keeps the painter's normal
    // colour.
    const QPen textPen = painter->pen();
    for (int k = 0; k < m_overlays.size(); ++k) {
        // An overlay without a box gets no label. Its frame is already drawn and still shows the
        // tool tip.
        if (!boxes[size_t(k)])
            continue;
        const QRectF box = *boxes[size_t(k)];
        m_placedLabels.append({box, m_overlays.at(k).toolTip});
        painter->save();
        painter->setPen(rangePen(m_pLimit->mainColor()));
        painter->setBrush(QColor(255, 255, 255, kLabelBackgroundAlpha));
        painter->drawRect(box);
        painter->setPen(textPen);
        painter->drawText(box, Qt::AlignCenter, m_overlays.at(k).label);
        painter->restore();
    }
}

void HeatMapLimitUI::drawLegend(QPainter *painter, double longest)
{
    const HeatMapGeometry &g = geometry();
    // The full colour for the longest time is at the top and white for 0 at the bottom, matching
    // the shading of the cells.
    QLinearGradient gradient(g.legendBar.topLeft(), g.legendBar.bottomLeft());
    gradient.setColorAt(0.0, m_pLimit->mainColor());
    gradient.setColorAt(1.0, Qt::white);
    fillLegendBar(painter, gradient);

    // At least two ticks are needed to label both ends, which also keeps the divisor u at 1 or
    // more.
    const int ticks = std::max(g.legendSteps, 2);
    const int u = std::max(ticks - 1, 1);
    const QString unitText = autoTimeUnit(longest, longest).unit;
    const QRectF band = g.legendLabelBand;
    const double lineHeight = QFontMetricsF(painter->font()).height();
    for (int t = 0; t < ticks; ++t) {
        // With 5 ticks and a longest time of 3600 s, u is 4 and tick 1 stands for 3 * 3600 / 4 =
        // 2700 s, a quarter of the way down the band.
        const double seconds = double(u - t) * longest / u;
        const double y = band.top() + band.height() * t / u;
        // The text is centred on its tick, so the first and last labels reach half a line beyond
        // the band.
        const QRectF rect(band.left(), y - lineHeight / 2.0, band.width(), lineHeight);
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, fixedNumber(autoTimeUnit(seconds, longest).value, 1));
    }
    drawLegendTitle(painter, HeatMapObject::timeAxisTitle(unitText));
}

// --- Tool tips and clicks ----------------------------------------------------------------

QString HeatMapLimitUI::cellToolTip(int torqueIndex, int speedIndex) const
{
    const auto lm = m_pLimit ? m_pLimit->getLmJson() : QSharedPointer<LoadMatrixJson>();
    const HeatMapGeometry &g = geometry();
    // The limits are the cells shown, which can be fewer than the load matrix has. Any other index
    // gives an empty text.
    if (!lm || torqueIndex < 0 || speedIndex < 0 || torqueIndex >= g.torqueCount || speedIndex >= g.speedCount)
        return QString();
    return tr("Drehmoment %1 = %2<br>Drehzahl %3 = %4<br>Zeit [h:mm:ss] = %5", "Tooltip")
        .arg(sym("M", "2"), oneDecimal(lm->torqueAverage(torqueIndex), kTorqueUnit), sym("n", "2"),
             oneDecimal(lm->speedAverage(speedIndex), kSpeedUnit),
             SingleValueSelectionView::durationText(lm->cellSeconds(torqueIndex, speedIndex), 0));
}

QString HeatMapLimitUI::toolTipAt(const QPointF &position) const
{
    QStringList parts;
    // A label and its frame carry the same text, so a pointer that is on both would show it twice
    // without the duplicate test.
    const auto add = [&parts](const QString &text) {
        if (!text.isEmpty() && !parts.contains(text))
            parts.append(text);
    };
    if (const auto cell = cellAt(position))
        add(cellToolTip(cell->first, cell->second));
    for (const PlacedLabel &label : m_placedLabels) {
        if (label.rect.contains(position))
            add(label.toolTip);
    }
    for (const LimitOverlayItem &item : m_overlays) {
        // The pointer is on the frame when it is inside the enlarged rectangle but not inside the
        // reduced one. A frame 10 wide has a reduced width of -2, which is invalid, so its whole
        // area counts as frame.
        const QRectF outer = item.rect.adjusted(-kBorderReach, -kBorderReach, kBorderReach, kBorderReach);
        const QRectF inner = item.rect.adjusted(kBorderReach, kBorderReach, -kBorderReach, -kBorderReach);
        if (outer.contains(position) && !(inner.isValid() && inner.contains(position)))
            add(item.toolTip);
    }
    if (parts.isEmpty())
        return QString();
    // Preserved white space stops the tool tip from wrapping, so lines break only between the
    // parts and where a part has its own break.
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(parts.join(QStringLiteral("<br>")));
}

void HeatMapLimitUI::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    suppressToolTip();
    // The right button opens the view's context menu; only the left one marks.
    if (event->button() != Qt::LeftButton) {
        // An ignored press is passed on by Qt instead of ending at this item.
        event->ignore();
        return;
    }
    // A press beside the cells yields no cell and emits nothing.
    if (const auto cell = cellAt(event->pos()))
        emit cellClicked(size_t(cell->first), size_t(cell->second));
}
