/*
 * Turns a heat map's bucket counts and the view size into one geometry, and paints, hit-tests and
 * answers hovering from it. A resize or data update builds a new geometry and stores it through
 * applyLayout(); cellRect() and cellAt() then use the same numbers, so picture and mouse agree.
 * When painting, fittingFont() must run before drawCell(), because it prepares the texts that
 * drawCell() writes. Outlines and mark frames are drawn in whole device pixels, texts and dots in
 * item units. Tool tips wait in a pending text that a single-shot timer shows, unless a click
 * suppressed it.
 */
#include "heatmapobjectui.h"

#include "common/numberformat.h"
#include "heatmapcelldecimals.h"
#include "loadmatrix/loadmatrixjson.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QHash>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

// Item units that do not grow with the scale. Labels keep their room in small views, and the
// item's size is a constant plus a multiple of the scale.
constexpr double kLabelDepth = 50.0;
constexpr double kTitleDepth = 20.0;
constexpr double kMinimumScale = 0.1;
constexpr double kSmallestFontPoints = 6.0;
// A number whose text shows the cells' number format (decimals, locale).
constexpr double kFormatSample = 0.125;
// Bucket labels kept per axis before they are made anew.
constexpr int kMaxKeptLabels = 512;
constexpr int kCondensedStretch = QFont::Condensed;

// Whether black on `fill` reads worse than white (by its perceived brightness).
bool isDarkFill(const QColor &fill)
{
    // Pure green gives 0.587 and keeps dark ink; pure red (0.299) and pure blue (0.114) count as
    // dark.
    return 0.299 * fill.redF() + 0.587 * fill.greenF() + 0.114 * fill.blueF() < 0.45;
}

// Horizontal scale of a painter transform (rotation included).
double horizontalScale(const QTransform &transform)
{
    // The length of the transformed horizontal unit vector. After a quarter turn m11 is 0 and m12
    // carries the scale, so m11 alone would not do. A degenerate transform yields 1, which keeps
    // the result usable as a divisor.
    const double k = std::hypot(transform.m11(), transform.m12());
    return k > 0.0 ? k : 1.0;
}

} // namespace

// --- Geometry --------------------------------------------------------------------------------

HeatMapGeometry HeatMapGeometry::layout(double scale, int torqueCount, int speedCount, double cellWidth,
                                        double cellHeight)
{
    HeatMapGeometry g;
    g.scale = scale;
    g.torqueCount = std::max(torqueCount, 0);
    g.speedCount = std::max(speedCount, 0);
    // The default size of 0 loses against 30 x scale, which is how callers ask for square cells.
    g.cellWidth = std::max(30.0 * scale, cellWidth);
    g.cellHeight = std::max(30.0 * scale, cellHeight);
    // Truncated: a cell height of 30 gives 5 steps, 45 gives 7, and 3 would give 0 but is raised
    // to 1.
    g.legendSteps = std::max(1, int(5.0 * g.cellHeight / 30.0));
    const double labelGap = 4.0 * scale;
    const double legendGap = 10.0 * scale;

    // The 75 units at the left are a margin of 5, the title's 20 and 50 for the labels. The label
    // gap is added here and taken off again in speedLabelBand, so that band is 50 wide at any
    // scale.
    g.grid = QRectF(75.0 + labelGap, 15.0, g.torqueCount * g.cellWidth, g.speedCount * g.cellHeight);
    g.torqueLabelBand = QRectF(g.grid.left(), g.grid.bottom() + labelGap, g.grid.width(), kLabelDepth);
    g.torqueTitleBand = QRectF(g.grid.left(), g.torqueLabelBand.bottom(), g.grid.width(), kTitleDepth);
    g.speedTitleBand = QRectF(5.0, g.grid.top(), kTitleDepth, g.grid.height());
    g.speedLabelBand = QRectF(g.speedTitleBand.right(), g.grid.top(),
                              g.grid.left() - labelGap - g.speedTitleBand.right(), g.grid.height());
    g.legendBar = QRectF(g.grid.right() + legendGap, g.grid.top(), 50.0 * scale, g.grid.height());
    g.legendLabelBand = QRectF(g.legendBar.right() + labelGap, g.grid.top(), kLabelDepth, g.grid.height());
    g.legendTitleBand = QRectF(g.legendLabelBand.right(), g.grid.top(), kTitleDepth, g.grid.height());
    g.bounds = QRectF(0.0, 0.0, g.legendTitleBand.right() + 5.0, g.torqueTitleBand.bottom() + 5.0);
    return g;
}

// Solves for the scale from two sample layouts instead of repeating the band sums, so a changed
// band in layout() is picked up here, provided the extent stays affine in the scale. For 31 x 21
// buckets the width is 150 + 998 x and the height 90 + 634 x. A view of 1152 x 900 leaves 1148 x
// 896, so x = min(1, 1.27) = 1, and the 172 units left in height add about 8.2 to each of the 21
// rows.
HeatMapGeometry HeatMapGeometry::fill(const QSize &viewSize, int torqueCount, int speedCount)
{
    // The item's extent is affine in x: W(x) = W0 + Wk x, H(x) = H0 + Hk x.
    const HeatMapGeometry one = layout(1.0, torqueCount, speedCount);
    const HeatMapGeometry half = layout(0.5, torqueCount, speedCount);
    const double wk = 2.0 * (one.bounds.width() - half.bounds.width());
    const double w0 = one.bounds.width() - wk;
    const double hk = 2.0 * (one.bounds.height() - half.bounds.height());
    const double h0 = one.bounds.height() - hk;
    const double width = viewSize.width() - 4.0;
    const double height = viewSize.height() - 4.0;
    double scale = kMinimumScale;
    if (wk > 0.0 && hk > 0.0)
        scale = std::min((width - w0) / wk, (height - h0) / hk);
    // In a very small view the minimum wins and the item becomes larger than the view. The room
    // left over is then negative and is cut to 0 below, so cells do not shrink under their square
    // size.
    scale = std::max(scale, kMinimumScale);
    const HeatMapGeometry square = layout(scale, torqueCount, speedCount);
    const double cellWidth = square.cellWidth
                             + (torqueCount > 0 ? std::max(width - square.bounds.width(), 0.0) / torqueCount : 0.0);
    const double cellHeight = square.cellHeight
                              + (speedCount > 0 ? std::max(height - square.bounds.height(), 0.0) / speedCount : 0.0);
    // The scale is passed on unchanged, so gaps and the legend bar's width stay as they were and
    // just the cells take up the spare room.
    return layout(scale, torqueCount, speedCount, cellWidth, cellHeight);
}

// Between cell sizes 16 and 30 the lines fade from thin to full strength. At device scale 1 a cell
// of 30 gets width 2.4, drawn as 2 pixels, an inset of 2.1, drawn as 2, and a text margin of 2.1 +
// 2.4 + 1.5 = 6. A cell of 16 gets a 1-pixel line, no inset and a margin of 3.
HeatMapLineMetrics HeatMapLineMetrics::forCell(double cellSize, double deviceScale)
{
    const double blend = std::clamp((cellSize - 16.0) / 14.0, 0.0, 1.0);
    const double size = std::max(cellSize, 30.0);
    const double width = std::clamp(0.08 * size, 1.0, 3.0);
    const double inset = std::clamp(0.07 * size, 0.5, 2.5);
    const double k = deviceScale > 0.0 ? deviceScale : 1.0;
    const double lineDevice = ((width - 1.0) * blend + 1.0) * k;
    const double insetDevice = ((inset - 0.5) * blend + 0.5) * k;
    HeatMapLineMetrics m;
    m.lineWidth = std::max(int(std::floor(lineDevice)), 1);
    m.inset = int(std::floor(insetDevice));
    // Uses the values before rounding and divides by the device scale, because texts are measured
    // in item units.
    m.textMargin = (insetDevice + lineDevice + 1.5) / k;
    return m;
}

// --- Item --------------------------------------------------------------------------------

HeatMapObjectUI::HeatMapObjectUI(HeatMapObject *data, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_pData(data)
{
    m_pToolTipTimer = new QTimer(this);
    m_pToolTipTimer->setSingleShot(true);
    connect(m_pToolTipTimer, &QTimer::timeout, this, &HeatMapObjectUI::showPendingToolTip);
    // A repaint is enough: fittingFont() notices the new decimals by the changed text of its
    // sample number.
    connect(&HeatMapCellDecimals::instance(), &HeatMapCellDecimals::changed, this, [this] { update(); });
    setAcceptHoverEvents(true);
    // Square cells at scale 1 until the first resize. m_viewSize is still invalid, so
    // updateGraph() keeps this scale.
    m_geometry = HeatMapGeometry::layout(1.0, shownTorqueCount(), shownSpeedCount());
}

// The tool tip window is shared by the application and would otherwise outlive the item.
HeatMapObjectUI::~HeatMapObjectUI()
{
    hideOwnToolTip();
}

// The data object is not owned and may be destroyed first; the guarded pointer is then null and
// the full bucket count is used.
int HeatMapObjectUI::shownTorqueCount() const
{
    return m_pData ? m_pData->torqueCount() : HeatMapObject::kMaxTorqueBuckets;
}

int HeatMapObjectUI::shownSpeedCount() const
{
    return m_pData ? m_pData->speedCount() : HeatMapObject::kMaxSpeedBuckets;
}

QRectF HeatMapObjectUI::boundingRect() const
{
    return m_geometry.bounds;
}

void HeatMapObjectUI::applyLayout(const HeatMapGeometry &geometry)
{
    // Has to come before m_geometry changes, since boundingRect() reads it and the scene must
    // still see the old bounds to update its index.
    prepareGeometryChange();
    m_geometry = geometry;
    update();
    if (scene())
        scene()->setSceneRect(boundingRect());
}

void HeatMapObjectUI::setLayoutScale(double scale)
{
    // An invalid view size records that the scale was chosen directly; updateGraph() then keeps it
    // instead of filling a view.
    m_viewSize = QSize();
    applyLayout(HeatMapGeometry::layout(scale, shownTorqueCount(), shownSpeedCount()));
}

// Makes a square cell as high as one line of the font. The 4 units match those fill() holds back.
// With a line height of 15 and 31 x 21 buckets the scale is 0.5, the item 649 x 407 and the result
// 653 x 411.
QSize HeatMapObjectUI::preferredSize(const QFont &font)
{
    const double scale = QFontMetricsF(font).height() / 30.0;
    const HeatMapGeometry g = HeatMapGeometry::layout(scale, m_geometry.torqueCount, m_geometry.speedCount);
    return QSize(int(std::ceil(g.bounds.width() + 4.0)), int(std::ceil(g.bounds.height() + 4.0)));
}

QSizeF HeatMapObjectUI::sizeForWidth(double viewWidth) const
{
    // The huge height makes the width decide the scale. fill() also stretches the cells into that
    // height, so the layout is made again from the scale alone.
    const HeatMapGeometry tall = HeatMapGeometry::fill(QSize(int(viewWidth), 1 << 20), shownTorqueCount(), shownSpeedCount());
    return HeatMapGeometry::layout(tall.scale, tall.torqueCount, tall.speedCount).bounds.size();
}

void HeatMapObjectUI::resize(QResizeEvent *event)
{
    if (!event)
        return;
    m_viewSize = event->size();
    applyLayout(HeatMapGeometry::fill(m_viewSize, shownTorqueCount(), shownSpeedCount()));
}

void HeatMapObjectUI::updateGraph()
{
    if (m_viewSize.isValid())
        applyLayout(HeatMapGeometry::fill(m_viewSize, shownTorqueCount(), shownSpeedCount()));
    else
        applyLayout(HeatMapGeometry::layout(m_geometry.scale, shownTorqueCount(), shownSpeedCount()));
}

// Both corners are computed from the grid's origin, not from the corner plus a size, so neighbours
// get the identical edge value. The row is flipped: of 21 speed buckets, bucket 0 lies in row 20,
// at the bottom. Indices are not checked.
QRectF HeatMapObjectUI::cellRect(int torqueIndex, int speedIndex) const
{
    const double w = m_geometry.cellWidth;
    const double h = m_geometry.cellHeight;
    const QRectF &grid = m_geometry.grid;
    const QPointF topLeft(grid.left() + torqueIndex * w, grid.top() + (m_geometry.speedCount - 1 - speedIndex) * h);
    const QPointF bottomRight(grid.left() + (torqueIndex + 1) * w, grid.top() + (m_geometry.speedCount - speedIndex) * h);
    return QRectF(topLeft, bottomRight);
}

std::optional<std::pair<int, int>> HeatMapObjectUI::cellAt(const QPointF &position) const
{
    const double w = m_geometry.cellWidth;
    const double h = m_geometry.cellHeight;
    if (!(w > 0.0 && h > 0.0))
        return std::nullopt;
    // Rounding down matters left of and above the grid: -0.5 becomes -1 and is rejected, where
    // truncation would give cell 0. The range is tested before converting to int, so far-off
    // positions cannot overflow.
    const double c = std::floor((position.x() - m_geometry.grid.left()) / w);
    const double r = std::floor((position.y() - m_geometry.grid.top()) / h);
    if (!(c >= 0.0 && c < m_geometry.torqueCount && r >= 0.0 && r < m_geometry.speedCount))
        return std::nullopt;
    return std::make_pair(int(c), m_geometry.speedCount - 1 - int(r));
}

// Whole numbers are cell edges; the centre of cell (t, n) is at (t + 0.5, n + 0.5).
QPointF HeatMapObjectUI::bucketPosition(double torquePosition, double speedPosition) const
{
    return QPointF(m_geometry.grid.left() + torquePosition * m_geometry.cellWidth,
                   m_geometry.grid.top() + (m_geometry.speedCount - speedPosition) * m_geometry.cellHeight);
}

// --- Drawing --------------------------------------------------------------------------------

QString HeatMapObjectUI::cellText(double value)
{
    return fixedNumber(value, HeatMapCellDecimals::instance().decimals());
}

// Returns the kept result as long as everything it depends on is equal, including the painter's
// own font. Call it with that base font set, before any drawCell(). An empty result is kept too,
// so a grid too small for numbers is not measured again at each paint.
std::optional<QFont> HeatMapObjectUI::fittingFont(QPainter *painter, const HeatMapValues &values) const
{
    const double w = m_geometry.cellWidth;
    const double h = m_geometry.cellHeight;
    const double deviceScale = horizontalScale(painter->worldTransform());
    QPaintDevice *device = painter->device();
    const int dpiX = device ? device->logicalDpiX() : 0;
    const int dpiY = device ? device->logicalDpiY() : 0;
    const int torqueCount = std::min(m_geometry.torqueCount, int(HeatMapObject::kMaxTorqueBuckets));
    const int speedCount = std::min(m_geometry.speedCount, int(HeatMapObject::kMaxSpeedBuckets));
    const QString format = cellText(kFormatSample);
    CellTexts &kept = m_cellTexts;
    if (kept.valid && kept.cellWidth == w && kept.cellHeight == h && kept.deviceScale == deviceScale
        && kept.dpiX == dpiX && kept.dpiY == dpiY && kept.torqueCount == torqueCount
        && kept.speedCount == speedCount && kept.format == format && kept.font == painter->font()
        && kept.values == values)
        return kept.fitting;

    kept.valid = false;
    // Rounding makes many values look alike (without decimals 3.1 and 3.4 are both 3), so
    // measuring distinct texts saves much of the work.
    QSet<QString> distinct;
    std::array<std::array<QString, HeatMapObject::kMaxSpeedBuckets>, HeatMapObject::kMaxTorqueBuckets> texts;
    for (int t = 0; t < torqueCount; ++t) {
        for (int n = 0; n < speedCount; ++n) {
            const double value = values[size_t(t)][size_t(n)];
            QString &text = texts[size_t(t)][size_t(n)];
            // Zeros get no text and do not restrict the font, in line with drawCell(), which
            // writes nothing for them.
            if (value != 0.0) {
                text = cellText(value);
                distinct.insert(text);
            }
        }
    }
    const HeatMapLineMetrics metrics = HeatMapLineMetrics::forCell(m_geometry.cellSize(), deviceScale);
    // Both sides, with one spare unit each. In a cell of 30 at device scale 1 this is 14, so a
    // text may be up to 16 wide.
    const double margin = (metrics.textMargin + 1.0) * 2.0;
    auto fits = [&](const QFont &font) {
        const QFontMetricsF fm = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
        if (fm.height() > h)
            return false;
        // With the line centred in the cell, the baseline lies this far below the centre. Digits
        // therefore reach capHeight - half above it and half below, and the larger reach must
        // clear the frame. For ascent 12, descent 3 and cap height 9 both are 4.5, needing (4.5 +
        // 6 + 1) x 2 = 23.
        const double half = (fm.ascent() - fm.descent()) / 2.0;
        if ((std::max(fm.capHeight() - half, half) + metrics.textMargin + 1.0) * 2.0 > h)
            return false;
        for (const QString &text : std::as_const(distinct)) {
            if (fm.horizontalAdvance(text) + margin > w)
                return false;
        }
        return true;
    };
    const auto fitting = [&]() -> std::optional<QFont> {
        QFont font = painter->font();
        if (fits(font))
            return font;
        // Negative for a font set in pixels; such a font is taken as it is or not at all.
        const double points = font.pointSizeF();
        if (!(points > 0.0))
            return std::nullopt;
        // The first fit is the largest, as sizes only go down. From 8 pt the tries are 7.5, 7, 6.5
        // and 6, then condensed again from 8.
        for (double size = points - 0.5; size >= kSmallestFontPoints; size -= 0.5) {
            font.setPointSizeF(size);
            if (fits(font))
                return font;
        }
        // Where even the smallest size is too wide, the same sizes condensed: narrow cells keep
        // their numbers a little longer before they turn into dots.
        font.setStretch(kCondensedStretch);
        for (double size = points; size >= kSmallestFontPoints; size -= 0.5) {
            font.setPointSizeF(size);
            if (fits(font))
                return font;
        }
        return std::nullopt;
    }();
    if (fitting) {
        // Each distinct number laid out once; the cells share it.
        const QFontMetricsF fm = device ? QFontMetricsF(*fitting, device) : QFontMetricsF(*fitting);
        QHash<QString, CellText> laidOut;
        for (const QString &text : std::as_const(distinct))
            laidOut.insert(text, staticText(text, fm));
        // Zero cells look up an empty text, which is not in the table, and get a default entry
        // that clears what an earlier layout left there.
        for (int t = 0; t < torqueCount; ++t) {
            for (int n = 0; n < speedCount; ++n)
                kept.texts[size_t(t)][size_t(n)] = laidOut.value(texts[size_t(t)][size_t(n)]);
        }
        kept.lineHeight = fm.height();
    }
    kept.values = values;
    kept.cellWidth = w;
    kept.cellHeight = h;
    kept.deviceScale = deviceScale;
    // The font the painter came with, not the fitting one: the next paint starts from it again and
    // is compared with it.
    kept.font = painter->font();
    kept.dpiX = dpiX;
    kept.dpiY = dpiY;
    kept.format = format;
    kept.torqueCount = torqueCount;
    kept.speedCount = speedCount;
    kept.fitting = fitting;
    kept.valid = true;
    ++kept.layouts;
    return fitting;
}

// The metrics must belong to the font and device drawn with later, because the width is measured
// here once and then used for alignment.
HeatMapObjectUI::CellText HeatMapObjectUI::staticText(const QString &text, const QFontMetricsF &metrics)
{
    CellText laidOut{QStaticText(text), metrics.horizontalAdvance(text)};
    laidOut.text.setTextFormat(Qt::PlainText);
    laidOut.text.setPerformanceHint(QStaticText::AggressiveCaching);
    return laidOut;
}

void HeatMapObjectUI::drawCellText(QPainter *painter, int torqueIndex, int speedIndex, double value,
                                   const QRectF &cell) const
{
    const CellTexts &kept = m_cellTexts;
    // The kept text is used just when it belongs to this value and font. A caller that passes a
    // value other than the one given to fittingFont() still gets the right number, through the
    // slower path below.
    if (kept.valid && kept.fitting && torqueIndex >= 0 && speedIndex >= 0 && torqueIndex < kept.torqueCount
        && speedIndex < kept.speedCount && kept.values[size_t(torqueIndex)][size_t(speedIndex)] == value
        && painter->font() == *kept.fitting) {
        const CellText &text = kept.texts[size_t(torqueIndex)][size_t(speedIndex)];
        const QPointF centre = cell.center();
        // A static text is placed by its top-left corner, not its baseline, so half the width and
        // half the line height are taken off the centre.
        painter->drawStaticText(QPointF(centre.x() - text.width / 2.0, centre.y() - kept.lineHeight / 2.0), text.text);
        return;
    }
    painter->drawText(cell, Qt::AlignCenter, cellText(value));
}

QRect HeatMapObjectUI::deviceCellRect(const QTransform &transform, int torqueIndex, int speedIndex) const
{
    const QRectF cell = cellRect(torqueIndex, speedIndex);
    const QPointF a = transform.map(cell.topLeft());
    const QPointF b = transform.map(cell.bottomRight());
    const int left = int(std::lround(std::min(a.x(), b.x())));
    const int right = int(std::lround(std::max(a.x(), b.x())));
    const int top = int(std::lround(std::min(a.y(), b.y())));
    const int bottom = int(std::lround(std::max(a.y(), b.y())));
    return QRect(left, top, right - left, bottom - top);
}

void HeatMapObjectUI::drawCell(QPainter *painter, int torqueIndex, int speedIndex, double value, const QColor &colour,
                               const std::optional<QFont> &font) const
{
    const QTransform transform = painter->worldTransform();
    const QRect device = deviceCellRect(transform, torqueIndex, speedIndex);
    const QColor line = painter->pen().color();
    const int left = device.x();
    const int top = device.y();
    const int right = left + device.width();
    const int bottom = top + device.height();

    // Whole device pixels; the painter's state is switched by hand, as this runs for every cell.
    painter->setWorldTransform(QTransform());
    painter->fillRect(device, colour);
    // The right and bottom lines lie just outside the fill, on the pixels where the next cell has
    // its left and top lines. The grid lines therefore stay one pixel thick, and the extra pixel
    // in length closes the corners.
    painter->fillRect(QRect(left, top, device.width() + 1, 1), line);
    painter->fillRect(QRect(left, bottom, device.width() + 1, 1), line);
    painter->fillRect(QRect(left, top, 1, device.height() + 1), line);
    painter->fillRect(QRect(right, top, 1, device.height() + 1), line);
    // Restored before writing, since the text and the dot are placed in item coordinates.
    painter->setWorldTransform(transform);

    if (value == 0.0)
        return;
    const QRectF cell = cellRect(torqueIndex, speedIndex);
    // On a dark fill (the full colour of a dark slot) the number or dot is white.
    const QColor ink = isDarkFill(colour) ? QColor(Qt::white) : line;
    if (font) {
        const QFont previous = painter->font();
        const QPen pen = painter->pen();
        // drawCellText() compares the painter's font with the fitting one, so it has to be set
        // before that call.
        painter->setFont(*font);
        if (ink != line)
            painter->setPen(ink);
        drawCellText(painter, torqueIndex, speedIndex, value, cell);
        painter->setFont(previous);
        if (ink != line)
            painter->setPen(pen);
    } else {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(Qt::NoPen);
        painter->setBrush(ink);
        const double radius = 0.1 * m_geometry.cellSize();
        painter->drawEllipse(cell.center(), radius, radius);
        painter->restore();
    }
}

void HeatMapObjectUI::drawMarks(QPainter *painter) const
{
    if (!m_pData)
        return;
    const QTransform transform = painter->worldTransform();
    const HeatMapLineMetrics metrics = HeatMapLineMetrics::forCell(m_geometry.cellSize(), horizontalScale(transform));
    const int lw = metrics.lineWidth;
    const int inset = metrics.inset;
    painter->save();
    // The frames are given in device pixels; the transform was copied above because
    // deviceCellRect() still needs it.
    painter->resetTransform();
    const int torqueCount = std::min(m_geometry.torqueCount, HeatMapObject::kMaxTorqueBuckets);
    const int speedCount = std::min(m_geometry.speedCount, HeatMapObject::kMaxSpeedBuckets);
    for (int n = 0; n < speedCount; ++n) {
        for (int t = 0; t < torqueCount; ++t) {
            if (!m_pData->isChecked(t, n))
                continue;
            const QRect device = deviceCellRect(transform, t, n);
            const int right = device.x() + device.width();
            const int bottom = device.y() + device.height();
            // The cell's outline takes the pixel at device.x() and the one at right, so the left
            // side skips one pixel more to leave equal gaps. A cell from 79 to 109 with inset 2
            // has its frame on pixels 82 to 106, two clear of each outline.
            const int l = device.x() + 1 + inset;
            const int top = device.y() + 1 + inset;
            const int width = right - inset - l;
            const int b = bottom - inset;
            // Opposite sides would overlap in so small a cell, so its frame is left out.
            if (2 * lw > width || 2 * lw > b - top)
                continue;
            painter->fillRect(QRect(l, top, width, lw), Qt::black);
            painter->fillRect(QRect(l, b - lw, width, lw), Qt::black);
            painter->fillRect(QRect(l, top + lw, lw, b - top - 2 * lw), Qt::black);
            painter->fillRect(QRect(right - inset - lw, top + lw, lw, b - top - 2 * lw), Qt::black);
        }
    }
    painter->restore();
}

void HeatMapObjectUI::drawSpeedLabel(QPainter *painter, int speedIndex, const LoadMatrixJson &loadMatrix) const
{
    const QRectF cell = cellRect(0, speedIndex);
    const QRectF rect(m_geometry.speedLabelBand.left(), cell.top(), m_geometry.speedLabelBand.width(),
                      m_geometry.cellHeight);
    drawLabel(painter, rect, fixedNumber(loadMatrix.speedAverage(speedIndex), 1), m_speedLabels);
}

void HeatMapObjectUI::drawTorqueLabel(QPainter *painter, int torqueIndex, const LoadMatrixJson &loadMatrix) const
{
    const QRectF cell = cellRect(torqueIndex, 0);
    painter->save();
    // After the turn, local x runs upwards from the band's bottom and local y to the right across
    // the column. Right alignment in drawLabel() therefore puts the end of each number at the top,
    // next to the grid.
    painter->translate(cell.left(), m_geometry.torqueLabelBand.bottom());
    painter->rotate(-90.0);
    drawLabel(painter, QRectF(0.0, 0.0, kLabelDepth, m_geometry.cellWidth),
              fixedNumber(loadMatrix.torqueAverage(torqueIndex), 1), m_torqueLabels);
    painter->restore();
}

void HeatMapObjectUI::drawLabel(QPainter *painter, const QRectF &rect, const QString &text, LabelTexts &kept)
{
    const QFont font = painter->font();
    QPaintDevice *device = painter->device();
    const int dpi = device ? device->logicalDpiY() : 0;
    // Other data bring other labels: the texts of a few grids are kept.
    if (font != kept.font || dpi != kept.dpi || kept.texts.size() > kMaxKeptLabels) {
        // Widths hold for one font and resolution, so a change of either empties the store, as
        // does growing past the limit. This happens before the lookup, so the entry drawn below is
        // not lost.
        kept.texts.clear();
        kept.font = font;
        kept.dpi = dpi;
        kept.lineHeight = (device ? QFontMetricsF(font, device) : QFontMetricsF(font)).height();
    }
    auto found = kept.texts.find(text);
    if (found == kept.texts.end())
        found = kept.texts.insert(text, staticText(text, device ? QFontMetricsF(font, device) : QFontMetricsF(font)));
    painter->drawStaticText(QPointF(rect.right() - found->width, rect.center().y() - kept.lineHeight / 2.0),
                            found->text);
}

void HeatMapObjectUI::drawAxisTitles(QPainter *painter) const
{
    m_torqueTitle.draw(painter, m_geometry.torqueTitleBand, HeatMapObject::torqueAxisTitle(), Qt::AlignCenter);
    const QRectF band = m_geometry.speedTitleBand;
    painter->save();
    // From the bottom-left corner, turned to read upwards; the band's height becomes the text's
    // width.
    painter->translate(band.bottomLeft());
    painter->rotate(-90.0);
    m_speedTitle.draw(painter, QRectF(0.0, 0.0, band.height(), band.width()), HeatMapObject::speedAxisTitle(),
                      Qt::AlignCenter);
    painter->restore();
}

void HeatMapObjectUI::fillLegendBar(QPainter *painter, const QBrush &brush) const
{
    painter->fillRect(m_geometry.legendBar, brush);
}

void HeatMapObjectUI::drawLegendTitle(QPainter *painter, const QString &title) const
{
    const QRectF band = m_geometry.legendTitleBand;
    painter->save();
    // From the top-right corner local x runs down and local y to the left, which keeps the text
    // inside the band.
    painter->translate(band.topRight());
    painter->rotate(90.0);
    painter->drawText(QRectF(0.0, 0.0, band.height(), kTitleDepth), Qt::AlignCenter, title);
    painter->restore();
}

// --- Tool tips ------------------------------------------------------------------------------

QString HeatMapObjectUI::toolTipAt(const QPointF &position) const
{
    const auto cell = cellAt(position);
    if (!cell)
        return QString();
    const QString text = cellToolTip(cell->first, cell->second);
    if (text.isEmpty())
        return QString();
    // The preformatted style keeps line breaks and runs of spaces. The text is inserted unescaped,
    // so markup from cellToolTip() takes effect.
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text);
}

void HeatMapObjectUI::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    // Also called off the cells, where the empty text cancels a waiting tip and hides a shown one.
    scheduleToolTip(toolTipAt(event->pos()), event->screenPos(), event->widget());
    if (cellAt(event->pos()))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void HeatMapObjectUI::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    scheduleToolTip(QString(), event->screenPos(), event->widget());
    unsetCursor();
}

void HeatMapObjectUI::scheduleToolTip(const QString &text, const QPoint &screenPosition, QWidget *widget)
{
    // Stored even when the text is unchanged, so a waiting tip appears at the latest mouse
    // position. The return below lets the delay run on while the mouse moves within a cell, and
    // keeps a click's suppression until the text changes.
    m_toolTipPosition = screenPosition;
    m_toolTipWidget = widget;
    if (text == m_pendingToolTip)
        return;
    // Must precede the new text, because hideOwnToolTip() recognises the shown tip by the old one.
    hideOwnToolTip();
    m_pendingToolTip = text;
    m_toolTipSuppressed = false;
    m_pToolTipTimer->stop();
    if (!text.isEmpty())
        m_pToolTipTimer->start(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
}

// The pending text is kept on purpose of comparison: further moves with the same text change
// nothing, while a different text, or leaving the item, lifts the suppression.
void HeatMapObjectUI::suppressToolTip()
{
    m_toolTipSuppressed = true;
    m_pToolTipTimer->stop();
    hideOwnToolTip();
}

void HeatMapObjectUI::showPendingToolTip()
{
    // The widget is held by a guarded pointer and may be gone by the time the delay ends.
    if (m_toolTipSuppressed || m_pendingToolTip.isEmpty() || !m_toolTipWidget)
        return;
    QToolTip::showText(m_toolTipPosition, m_pendingToolTip, m_toolTipWidget);
}

void HeatMapObjectUI::hideOwnToolTip()
{
    // The text is compared so that a tip another part of the application is showing stays open.
    if (!m_pendingToolTip.isEmpty() && QToolTip::isVisible() && QToolTip::text() == m_pendingToolTip)
        QToolTip::hideText();
}
