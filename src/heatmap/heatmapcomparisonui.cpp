/*
 * Draws the comparison as a grid of coloured cells with axis labels, marks and a two-colour
 * legend, and answers tooltips and clicks. Painting brings the data up to date, collects the
 * differences and their largest magnitude, then scales both cell colours and legend to it. A full
 * colour therefore means the largest difference of this pair, not a fixed percentage. When the
 * data object emits dataUpdated, the base class's updateGraph runs.
 */
#include "heatmapcomparisonui.h"

#include "common/numberformat.h"
#include "common/unitformat.h"
#include "common/utilities.h"
#include "heatmapcomparison.h"
#include "loadmatrix/loadmatrixjson.h"

#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QtDebug>
#include <algorithm>
#include <cmath>

HeatMapComparisonUI::HeatMapComparisonUI(HeatMapComparison *data, QGraphicsItem *parent)
    : HeatMapObjectUI(data, parent)
    , m_pHMCData(data)
{
    if (data)
        connect(data, &HeatMapObject::dataUpdated, this, &HeatMapObjectUI::updateGraph);
}

void HeatMapComparisonUI::setTitles(const QString &title1, const QString &title2)
{
    m_title1 = title1;
    m_title2 = title2;
}

// Blends from white towards the colour of the sign by |d| / g: with g = 0.04, d = 0.01 gives a
// factor of 0.25 towards positive and d = -0.04 the full factor towards negative. The white return
// also covers g = 0, where no cell differs and the division would have no meaning.
QColor HeatMapComparisonUI::cellColor(double d, double g, const QColor &positive, const QColor &negative)
{
    if (d == 0.0 || !(g > 0.0))
        return Qt::white;
    const double f = std::clamp(std::fabs(d) / g, 0.0, 1.0);
    return blendColor(f, Qt::white, d > 0.0 ? positive : negative);
}

void HeatMapComparisonUI::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!painter) {
        qDebug() << "paint, pPainter Nullptr";
        return;
    }
    if (!m_pHMCData) {
        qDebug() << "paint, m_pHMCData Nullptr";
        return;
    }
    if (!m_pHMCData->getRescaler()) {
        qDebug() << "paint, m_pHMCData->getRescaler() Nullptr";
        return;
    }
    if (!m_pHMCData->getLmJson() || !m_pHMCData->getLmJson2()) {
        qDebug() << "paint, m_pHMCData->getLmJson() or m_pHMCData->getLmJson2 Nullptr";
        return;
    }
    m_pHMCData->update();

    const HeatMapGeometry &g = geometry();
    // The smaller of both counts keeps the loops inside the cells the geometry lays out and inside
    // those the data holds.
    const int torqueCount = std::min(g.torqueCount, m_pHMCData->torqueCount());
    const int speedCount = std::min(g.speedCount, m_pHMCData->speedCount());
    HeatMapValues differences{};
    HeatMapValues values{};
    double largest = 0.0;
    // This pass draws nothing: the colour of even the first cell depends on the largest
    // difference, and the font is chosen from all values together.
    for (int n = 0; n < speedCount; ++n) {
        for (int t = 0; t < torqueCount; ++t) {
            const double d = m_pHMCData->difference(t, n);
            differences[size_t(t)][size_t(n)] = d;
            values[size_t(t)][size_t(n)] = d * 100.0;
            largest = std::max(largest, std::fabs(d));
        }
    }
    const std::optional<QFont> font = fittingFont(painter, values);

    const QSharedPointer<Rescaler> rescaler = m_pHMCData->getRescaler();
    const QSharedPointer<LoadMatrixJson> torqueReference = rescaler->getTorqueReference();
    const QSharedPointer<LoadMatrixJson> speedReference = rescaler->getSpeedReference();
    const QColor positive = m_pHMCData->mainColor();
    const QColor negative = m_pHMCData->secondColor();
    for (int n = 0; n < speedCount; ++n) {
        for (int t = 0; t < torqueCount; ++t) {
            const double d = differences[size_t(t)][size_t(n)];
            drawCell(painter, t, n, values[size_t(t)][size_t(n)], cellColor(d, largest, positive, negative), font);
            if (n == 0 && torqueReference)
                drawTorqueLabel(painter, t, *torqueReference);
        }
        if (speedReference)
            drawSpeedLabel(painter, n, *speedReference);
    }
    drawMarks(painter);
    drawAxisTitles(painter);

    const QRectF bar = g.legendBar;
    QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
    gradient.setColorAt(0.0, positive);
    gradient.setColorAt(0.5, Qt::white);
    gradient.setColorAt(1.0, negative);
    fillLegendBar(painter, gradient);

    // The 2m + 1 labels are spread over the grid height in 2m equal steps; the offset of 10, half
    // the rectangle's height, centres each label on its position.
    const int m = g.legendSteps;
    const QRectF band = g.legendLabelBand;
    const double step = g.speedCount * g.cellHeight / (2.0 * m);
    const QStringList labels = legendLabels(largest, m);
    for (int k = -m; k <= m; ++k) {
        const QRectF rect(band.left(), band.top() - 10.0 + step * (m + k), band.width(), 20.0);
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, labels.at(k + m));
    }
    drawLegendTitle(painter, HeatMapComparison::legendTitle());
}

// The labels run from top to bottom, so the sign of k is turned: largest = 0.04 with 2 steps gives
// 4.0 and 2.0, then zero, then -2.0 and -4.0. At least one step is used, which rules out a
// division by zero.
QStringList HeatMapComparisonUI::legendLabels(double largest, int steps)
{
    const int m = std::max(steps, 1);
    QStringList labels;
    for (int k = -m; k <= m; ++k)
        labels << fixedNumber(-(double(k) / m) * largest * 100.0, 1);
    return labels;
}

QString HeatMapComparisonUI::cellToolTip(int torqueIndex, int speedIndex) const
{
    if (!m_pHMCData || !m_pHMCData->getLmJson() || !m_pHMCData->getLmJson2() || !m_pHMCData->getRescaler())
        return QString();
    if (torqueIndex < 0 || speedIndex < 0 || torqueIndex >= m_pHMCData->torqueCount()
        || speedIndex >= m_pHMCData->speedCount())
        return QString();
    const double s1 = m_pHMCData->share1(torqueIndex, speedIndex) * 100.0;
    const double s2 = m_pHMCData->share2(torqueIndex, speedIndex) * 100.0;
    auto percent = [](double v) { return percentText(fixedNumber(v, 3)).toHtmlEscaped(); };
    // The text is HTML, so titles and formatted numbers are escaped, while the symbols are already
    // markup. All strings go into one arg call, so a "%1" inside a title is not taken for a
    // placeholder.
    return tr("Drehmoment %1 = %2<br>Drehzahl %3 = %4<br>%5 = %6<br>%7 = %8<br>Differenz = %9", "Tooltip")
        .arg(symbolWithIndexHtml(torqueSymbol(), outputIndex()),
             fixedWithUnit(m_pHMCData->torqueAt(torqueIndex), 1, QStringLiteral("Nm")).toHtmlEscaped(),
             symbolWithIndexHtml(speedSymbol(), outputIndex()),
             fixedWithUnit(m_pHMCData->speedAt(speedIndex), 1, QStringLiteral("min⁻¹")).toHtmlEscaped(),
             m_title1.toHtmlEscaped(), percent(s1), m_title2.toHtmlEscaped(), percent(s2), percent(s1 - s2));
}

void HeatMapComparisonUI::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    suppressToolTip();
    // Ignoring the other buttons lets the scene offer the press to items beneath this one.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (const auto cell = cellAt(event->pos()))
        emit cellClicked(size_t(cell->first), size_t(cell->second), m_pHMCData.data());
}
