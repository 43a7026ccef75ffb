/*
 * Draws a bar chart tile for each figure the fleet has, with one bar per slot, a dashed median
 * line and a red outline around outliers. draw lays out the tiles and drawTile fills them,
 * recording the bars' rectangles in a list. paintEvent keeps that list in m_bars, and event
 * searches it for the bar under the pointer, whose text barToolTip builds. draw and
 * preferredHeight work from their arguments alone, so the chart can go to another painter than the
 * widget's.
 */
#include "fleetchartui.h"

#include "common/numberformat.h"
#include "common/utilities.h"
#include "fleettexts.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

// Width over height that bestColumns aims for. draw stretches the tiles to fill its area, so their
// real proportions may differ.
constexpr double kTileAspect = 1.6;
constexpr double kTileGap = 10.0;
const QColor kMedianColour(64, 64, 64);
const QColor kOutlierColour(176, 0, 32);
const QColor kAxisColour(128, 128, 128);

// A round upper end of the value axis: 1, 2, 2.5 or 5 times a power of ten.
double niceCeiling(double value)
{
    // Written as a negation so that NaN is caught too. The result is never 0, which matters
    // because drawTile divides by it.
    if (!(value > 0.0) || !std::isfinite(value))
        return 1.0;
    // For 37 the power is 10 and the steps 10, 20 and 25 are too low, so the result is 50. The
    // tiny tolerance keeps a value that rounding put just above a step from jumping to the next
    // one.
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (step * power >= value * (1.0 - 1e-12))
            return step * power;
    }
    return 10.0 * power;
}

// Changes the painter's pen, brush and font without putting them back; draw saves and restores the
// painter around each call.
void drawTile(QPainter &painter, const QRectF &tile, const FleetFigures &fleet, FleetFigures::Figure figure,
              QList<FleetChartUI::Bar> &bars)
{
    // Measured for the device painted on, so that line heights and label widths fit its
    // resolution.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double line = metrics.height();
    painter.setPen(QPen(kAxisColour, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(tile.adjusted(0.5, 0.5, -0.5, -0.5));

    // Title and the median above the plot.
    const QRectF titleRect(tile.left() + 6, tile.top() + 3, tile.width() - 12, line);
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    // Elided with the bold font's metrics, since bold text runs wider than `metrics` would say.
    const QString title = QFontMetricsF(bold, painter.device())
                              .elidedText(FleetTexts::figureHeader(figure), Qt::ElideRight, titleRect.width());
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, title);
    bold.setBold(false);
    painter.setFont(bold);
    const double median = fleet.median(figure);
    const QString medianText = FleetTexts::tr("Median %1", "Diagram label").arg(FleetTexts::valueText(figure, median));
    const QRectF medianRect(titleRect.left(), titleRect.bottom(), titleRect.width(), line);
    painter.setPen(kMedianColour);
    painter.drawText(medianRect, Qt::AlignLeft | Qt::AlignVCenter, medianText);

    // The value axis from 0 to a round number above the largest value, in the unit shown.
    const double scale = FleetTexts::shownValue(figure, 1.0);
    double largest = std::isfinite(median) ? median * scale : 0.0;
    for (const FleetFigures::Slot &slot : fleet.slotList()) {
        const double v = slot.values[figure] * scale;
        if (std::isfinite(v))
            largest = std::max(largest, v);
    }
    // Five percent of headroom before rounding: 95 becomes 99.75 and the axis ends at 100, while
    // 100 becomes 105 and the axis ends at 200.
    const double top = niceCeiling(largest * 1.05);
    const QString topText = FleetTexts::valueText(figure, top / scale);
    const double labelWidth = std::max(metrics.horizontalAdvance(topText), metrics.horizontalAdvance(QStringLiteral("0"))) + 4;
    // Leaves 0.8 of a line above the plot, and 1.2 lines plus 4 below it for the slot numbers.
    const QRectF plot(tile.left() + 6 + labelWidth, medianRect.bottom() + line * 0.8,
                      tile.width() - 12 - labelWidth, tile.bottom() - medianRect.bottom() - line * 2.0 - 4);
    // Too small for bars: the tile keeps its title and median, and adds nothing to `bars`.
    if (plot.width() <= 4 || plot.height() <= 4)
        return;
    painter.setPen(kAxisColour);
    painter.drawText(QRectF(tile.left() + 4, plot.top() - line / 2, labelWidth - 2, line), Qt::AlignRight | Qt::AlignVCenter,
                     topText);
    painter.drawText(QRectF(tile.left() + 4, plot.bottom() - line / 2, labelWidth - 2, line),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
    painter.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));

    // Clamped to the plot: a value below 0 lies on the base line.
    const auto yOf = [&plot, top](double shown) { return plot.bottom() - plot.height() * std::clamp(shown / top, 0.0, 1.0); };
    const int count = int(fleet.slotList().size());
    const double pitch = plot.width() / std::max(count, 1);
    const double width = std::max(pitch * 0.64, 1.0);
    for (int row = 0; row < count; ++row) {
        const FleetFigures::Slot &slot = fleet.slotList().at(row);
        const double x = plot.left() + pitch * (row + 0.5);
        const double shown = FleetTexts::shownValue(figure, slot.values[figure]);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x - pitch / 2, plot.bottom() + 1, pitch, line), Qt::AlignCenter,
                         QString::number(slot.index + 1));
        // `row` is the position in slotList, which deviation and barToolTip need; the number drawn
        // under the bar comes from the slot's own index.
        FleetChartUI::Bar bar;
        bar.row = row;
        bar.figure = figure;
        if (!std::isfinite(shown)) {
            // A missing value gets a dash and a box one line high, so that it still has an area
            // for a tooltip.
            bar.rect = QRectF(x - width / 2, plot.bottom() - line, width, line);
            painter.setPen(kAxisColour);
            painter.drawText(bar.rect, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("\u2013"));
            bars.append(bar);
            continue;
        }
        bar.rect = QRectF(QPointF(x - width / 2, yOf(shown)), QPointF(x + width / 2, plot.bottom()));
        const FleetFigures::Deviation deviation = fleet.deviation(row, figure);
        painter.setBrush(slotColor(slot.index));
        if (deviation == FleetFigures::Deviation::None) {
            painter.setPen(Qt::NoPen);
            painter.drawRect(bar.rect);
        } else {
            painter.setPen(QPen(kOutlierColour, 2.0));
            painter.drawRect(bar.rect);
            painter.setPen(kOutlierColour);
            const QRectF mark(x - pitch / 2, bar.rect.top() - line, pitch, line);
            painter.drawText(mark, Qt::AlignHCenter | Qt::AlignBottom, FleetTexts::deviationMark(deviation));
        }
        painter.setBrush(Qt::NoBrush);
        bars.append(bar);
    }
    // Drawn after the bars so that the line stays visible across them.
    if (std::isfinite(median)) {
        const double y = yOf(FleetTexts::shownValue(figure, median));
        QPen dashed(kMedianColour, 1.5, Qt::DashLine);
        painter.setPen(dashed);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
}

// As many columns as make the tiles largest, for tiles about kTileAspect times as wide as
// high.
int bestColumns(int count, const QSizeF &area)
{
    int columns = 1;
    double best = 0.0;
    // Compares tile sizes as widths, the height converted by the aspect. Six tiles in 900 by 330:
    // three columns allow a width of 293 but a height of 160, hence 256; two columns give 165 and
    // four 217.5, so three win. On a tie the smaller number of columns stays.
    for (int c = 1; c <= count; ++c) {
        const int r = (count + c - 1) / c;
        const double w = (area.width() - kTileGap * (c - 1)) / c;
        const double h = (area.height() - kTileGap * (r - 1)) / r;
        const double size = std::min(w, h * kTileAspect);
        if (size > best + 1e-9) {
            best = size;
            columns = c;
        }
    }
    return columns;
}

} // namespace

double FleetChartUI::preferredHeight(double width, const FleetFigures &fleet)
{
    const int count = int(shownFigures(fleet).size());
    if (count == 0)
        return 0.0;
    // The columns a page-wide area of square proportions would take, and the rows they need.
    const int columns = bestColumns(count, QSizeF(width, width));
    const int rows = (count + columns - 1) / columns;
    const double tileWidth = (width - kTileGap * (columns - 1)) / columns;
    return rows * tileWidth / kTileAspect + kTileGap * (rows - 1);
}

FleetChartUI::FleetChartUI(QWidget *parent)
    : QWidget(parent)
{
    // draw paints no background of its own, so the widget has Qt fill it before each paintEvent.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMouseTracking(true);
}

void FleetChartUI::setFigures(const FleetFigures &fleet)
{
    m_fleet = fleet;
    update();
}

// The order of the Figure enumeration is the order of the tiles.
QList<FleetFigures::Figure> FleetChartUI::shownFigures(const FleetFigures &fleet)
{
    QList<FleetFigures::Figure> figures;
    for (int f = 0; f < FleetFigures::FigureCount; ++f) {
        if (fleet.hasFigure(FleetFigures::Figure(f)))
            figures.append(FleetFigures::Figure(f));
    }
    return figures;
}

QList<FleetChartUI::Bar> FleetChartUI::draw(QPainter &painter, const QRectF &area, const FleetFigures &fleet)
{
    QList<Bar> bars;
    const QList<FleetFigures::Figure> figures = shownFigures(fleet);
    if (figures.isEmpty() || area.width() < 20 || area.height() < 20)
        return bars;
    const int count = int(figures.size());
    const int columns = bestColumns(count, area.size());
    // Rounded up, so that a last row that is not full still gets its space: seven tiles in three
    // columns need three rows.
    const int rows = (count + columns - 1) / columns;
    const double width = (area.width() - kTileGap * (columns - 1)) / columns;
    const double height = (area.height() - kTileGap * (rows - 1)) / rows;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int k = 0; k < count; ++k) {
        // Fills row by row: with three columns, tile 4 (counted from 0) lands in the second column
        // of the second row.
        const QRectF tile(area.left() + (k % columns) * (width + kTileGap), area.top() + (k / columns) * (height + kTileGap),
                          width, height);
        painter.save();
        drawTile(painter, tile, fleet, figures.at(k), bars);
        painter.restore();
    }
    painter.restore();
    return bars;
}

QString FleetChartUI::barToolTip(const FleetFigures &fleet, const Bar &bar)
{
    // Between setFigures and the repaint it schedules, m_bars still describes the previous
    // figures, so a row may lie beyond the current slots.
    if (bar.row < 0 || bar.row >= fleet.slotList().size())
        return QString();
    const FleetFigures::Slot &slot = fleet.slotList().at(bar.row);
    const QString name = slot.title.trimmed().isEmpty() ? QString::number(slot.index + 1)
                                                        : tr("%1 (%2)", "Tooltip").arg(slot.title, QString::number(slot.index + 1));
    QString text = tr("%1: %2", "Tooltip").arg(name, FleetTexts::valueWithUnitText(bar.figure, slot.values[bar.figure]));
    const QString outlier = FleetTexts::outlierToolTip(fleet, bar.row, bar.figure);
    if (!outlier.isEmpty())
        text += QLatin1Char('\n') + outlier;
    return text;
}

QSize FleetChartUI::sizeHint() const
{
    return QSize(900, 330);
}

QSize FleetChartUI::minimumSizeHint() const
{
    return QSize(240, 140);
}

void FleetChartUI::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The rectangles are in widget coordinates, the same as the help event's position, so event
    // can compare them directly.
    m_bars = draw(painter, QRectF(rect()).adjusted(4, 4, -4, -4), m_fleet);
}

bool FleetChartUI::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        for (const Bar &bar : m_bars) {
            // A thin or short bar is easier to point at over its whole column.
            const QRectF reach = bar.rect.adjusted(-2, -6, 2, 2);
            // Even a bar of value 0, which has no height, can be hit this way: its reach is 8
            // high.
            if (reach.contains(help->pos())) {
                QToolTip::showText(help->globalPos(), barToolTip(m_fleet, bar), this);
                return true;
            }
        }
        // No bar under the pointer: without hiding it, the text of the bar pointed at before could
        // stay on screen.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}
