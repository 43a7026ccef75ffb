#pragma once

#include "heatmapobject.h"
#include "richtextstamp.h"

#include <QFont>
#include <QHash>
#include <QGraphicsObject>
#include <QPointer>
#include <QRectF>
#include <QStaticText>
#include <QSize>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>

class LoadMatrixJson;
class QFontMetricsF;
class QResizeEvent;
class QTimer;

// The numbers a heat map prints into its cells, indexed [torque][speed]; cells outside the
// shown buckets stay 0.
using HeatMapValues = std::array<std::array<double, HeatMapObject::kMaxSpeedBuckets>, HeatMapObject::kMaxTorqueBuckets>;

// The layout of a heat map item for one scale x, in item units. Torque runs to the right
// (bucket 0 at the left), speed upwards (bucket 0 at the bottom). Cells are 30 x square, or
// wider or taller where the view leaves room beside or below the square grid; the bands
// around the grid keep their depths.
struct HeatMapGeometry
{
    double scale = 1.0;
    double cellWidth = 30.0;  // 30 x or more
    double cellHeight = 30.0; // 30 x or more
    int torqueCount = 0;      // columns
    int speedCount = 0;       // rows
    int legendSteps = 5;      // legend labels run from -legendSteps to +legendSteps: 5 per 30
                              // units of cell height, at least 1
    QRectF grid;              // the cells
    QRectF torqueLabelBand;   // below the grid
    QRectF torqueTitleBand;   // below the torque labels
    QRectF speedTitleBand;    // at the left edge
    QRectF speedLabelBand;    // between the speed title and the grid
    QRectF legendBar;         // right of the grid
    QRectF legendLabelBand;   // right of the legend bar
    QRectF legendTitleBand;   // right of the legend labels
    QRectF bounds;            // the whole item

    // The smaller side of a cell: what the cell outlines, mark frames and dots are sized by.
    double cellSize() const { return std::min(cellWidth, cellHeight); }

    // Square cells of 30 x, or cells of the given width and height where they are larger.
    static HeatMapGeometry layout(double scale, int torqueCount, int speedCount, double cellWidth = 0.0,
                                  double cellHeight = 0.0);
    // The layout that fills a view of `viewSize`: the scale of the largest square grid that
    // fits (at least 0.1), its cells then widened and heightened into the room left over.
    static HeatMapGeometry fill(const QSize &viewSize, int torqueCount, int speedCount);
};

// Pen metrics of the cell outlines and mark frames for a cell size and the painter's
// horizontal device scale.
struct HeatMapLineMetrics
{
    int lineWidth = 1;        // device pixels
    int inset = 0;            // device pixels
    double textMargin = 0.0;  // item units

    static HeatMapLineMetrics forCell(double cellSize, double deviceScale);
};

// The graphics item of a heat map: lays out grid, labels, titles and legend, maps the mouse
// to cells and shows delayed tool tips. It is the base of the comparison and the system
// range heat maps, which supply what is drawn:
//
// - paint(): abstract here. A subclass draws, in the order it likes, with the helpers below:
//   drawCell() for every cell (its value, fill colour and the font from fittingFont()),
//   drawTorqueLabel() / drawSpeedLabel() per column and row, drawMarks(), drawAxisTitles(),
//   fillLegendBar() with its gradient, its legend labels inside geometry().legendLabelBand
//   (geometry().legendSteps gives the number of steps), drawLegendTitle(). Overlays (ranges,
//   curves) are drawn in item coordinates from cellRect() or bucketPosition().
// - cellToolTip(): the text of one cell, plain or rich, empty for none.
// - toolTipAt(): the text at an item position; by default the cell's text wrapped for rich
//   display. Override it to add overlay texts.
// - mousePressEvent(): call suppressToolTip() first, then cellAt() and emit the subclass's
//   own cellClicked signal.
//
// The bucket counts come from the data object (HeatMapObject::torqueCount/speedCount) and
// are taken whenever the layout is redone: on resize() and on updateGraph(), which the
// subclass connects to its data object's dataUpdated.
class HeatMapObjectUI : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit HeatMapObjectUI(HeatMapObject *data, QGraphicsItem *parent = nullptr);
    ~HeatMapObjectUI() override;

    HeatMapObject *dataObject() const { return m_pData.data(); }

    // 1. The tool tip of one cell; empty for none.
    virtual QString cellToolTip(int torqueIndex, int speedIndex) const = 0;
    // 2. The tool tip at an item position: the cell's text inside
    //    "<p style='white-space:pre'>…</p>", empty off the cells or for an empty text.
    virtual QString toolTipAt(const QPointF &position) const;

    QRectF boundingRect() const override;

    const HeatMapGeometry &geometry() const { return m_geometry; }
    double layoutScale() const { return m_geometry.scale; }
    // Lays the item out for scale x with square cells (resize() keeps x at 0.1 or more).
    void setLayoutScale(double scale);
    // The view size the item needs for `font`: laid out at font height / 30, plus 4 × 4.
    QSize preferredSize(const QFont &font);
    // The size of the item with square cells as wide as a view of `viewWidth` allows (for a
    // picture of a given width, where the height is free).
    QSizeF sizeForWidth(double viewWidth) const;

    // Item rectangle of a cell (top-left and bottom-right corner).
    QRectF cellRect(int torqueIndex, int speedIndex) const;
    // The cell under an item point, or none (right and top edges belong to no cell beyond).
    std::optional<std::pair<int, int>> cellAt(const QPointF &position) const;
    // Item position of fractional bucket coordinates (torque a, speed b in bucket units).
    QPointF bucketPosition(double torquePosition, double speedPosition) const;

    // The text a cell shows for `value`: system locale, fixed, with the decimals the user
    // chose for heat map cells (HeatMapCellDecimals: none by default).
    static QString cellText(double value);
    // The painter's font or the largest smaller one (steps of 0.5 pt, not below 6 pt) in
    // which every non-zero value fits a cell (its width, and its height for the line); then
    // the same sizes condensed; none when even 6 pt condensed is too large. The texts of
    // the cells and the font found are kept for the next paint and worked out again only
    // when a value, the cell size, the painter's font or device, or the number format
    // changed; drawCell() then writes the kept texts.
    std::optional<QFont> fittingFont(QPainter *painter, const HeatMapValues &values) const;
    // How often the cell texts and their font were worked out.
    int cellTextLayoutCount() const { return m_cellTexts.layouts; }
    // How often the axis titles were laid out (each title counts).
    int axisTitleLayoutCount() const { return m_torqueTitle.layoutCount() + m_speedTitle.layoutCount(); }

    // Drawing helpers for paint().
    // Fills the cell, outlines it with the pen colour in one-pixel device lines, then writes
    // the value (or, without a font, a dot) in the pen colour, in white on a dark fill;
    // nothing is written for a value of exactly 0.
    void drawCell(QPainter *painter, int torqueIndex, int speedIndex, double value, const QColor &colour,
                  const std::optional<QFont> &font) const;
    // Black frames inside every marked cell.
    void drawMarks(QPainter *painter) const;
    // Row and column labels from the load matrix's average speed and torque.
    void drawSpeedLabel(QPainter *painter, int speedIndex, const LoadMatrixJson &loadMatrix) const;
    void drawTorqueLabel(QPainter *painter, int torqueIndex, const LoadMatrixJson &loadMatrix) const;
    // The torque title below the labels and the rotated speed title at the left.
    void drawAxisTitles(QPainter *painter) const;
    void fillLegendBar(QPainter *painter, const QBrush &brush) const;
    // Plain text, rotated to read downwards, in the legend title band.
    void drawLegendTitle(QPainter *painter, const QString &title) const;

public slots:
    // Fits the item into the view that was resized.
    void resize(QResizeEvent *event);
    // Takes the data object's counts again (filling the view of the last resize) and repaints.
    void updateGraph();

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

    // For mousePressEvent of subclasses: no pending or shown tool tip of ours after a click.
    void suppressToolTip();
    // Shows `text` after the style's tool tip delay at `screenPosition` for `widget`.
    void scheduleToolTip(const QString &text, const QPoint &screenPosition, QWidget *widget);
public:
    // The tool tip text shown or waiting for the delay.
    QString pendingToolTip() const { return m_pendingToolTip; }
    bool isToolTipSuppressed() const { return m_toolTipSuppressed; }

private:
    void showPendingToolTip();
    void hideOwnToolTip();
    // The device rectangle of a cell, corners rounded to whole pixels.
    QRect deviceCellRect(const QTransform &transform, int torqueIndex, int speedIndex) const;
    void applyLayout(const HeatMapGeometry &geometry);
    int shownTorqueCount() const;
    int shownSpeedCount() const;
    // Writes the number of a cell centred in `cell` in the painter's font: the kept text
    // when it was made for `value` and that font, else a text made now.
    void drawCellText(QPainter *painter, int torqueIndex, int speedIndex, double value, const QRectF &cell) const;

    // One cell's number, laid out once (a static text keeps its glyphs and their places).
    struct CellText
    {
        QStaticText text;
        double width = 0.0;
    };
    // `text` laid out as plain text for the font of `metrics`, with its width.
    static CellText staticText(const QString &text, const QFontMetricsF &metrics);

    // The texts the cells show and the font they fit in, with what they were made for.
    struct CellTexts
    {
        bool valid = false;
        HeatMapValues values{};
        double cellWidth = 0.0;
        double cellHeight = 0.0;
        double deviceScale = 0.0;
        QFont font;
        int dpiX = 0;
        int dpiY = 0;
        QString format;  // a sample number's text: the decimals and the locale
        int torqueCount = 0;
        int speedCount = 0;
        std::array<std::array<CellText, HeatMapObject::kMaxSpeedBuckets>, HeatMapObject::kMaxTorqueBuckets> texts;
        std::optional<QFont> fitting;
        double lineHeight = 0.0;  // of the fitting font
        int layouts = 0;
    };

    QPointer<HeatMapObject> m_pData;
    HeatMapGeometry m_geometry;
    QSize m_viewSize;  // of the last resize; empty while the scale was set directly
    QTimer *m_pToolTipTimer = nullptr;
    QString m_pendingToolTip;
    QPoint m_toolTipPosition;
    QPointer<QWidget> m_toolTipWidget;
    bool m_toolTipSuppressed = false;
    mutable CellTexts m_cellTexts;
    // The bucket labels of each axis, laid out once per text and font.
    struct LabelTexts
    {
        QFont font;
        int dpi = 0;
        double lineHeight = 0.0;
        QHash<QString, CellText> texts;
    };
    // Writes `text` right-aligned and vertically centred in `rect`.
    static void drawLabel(QPainter *painter, const QRectF &rect, const QString &text, LabelTexts &kept);
    mutable LabelTexts m_speedLabels;
    mutable LabelTexts m_torqueLabels;  // drawn turned, so apart from the others
    mutable RichTextStamp m_torqueTitle;
    mutable RichTextStamp m_speedTitle;
};
