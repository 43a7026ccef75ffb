/*
 * Tests the base of the heat maps: layout and hit testing, marks and their JSON, scaling to the
 * view, font fitting, painting and tool tips. The slots that need an item build a HeatMapObject
 * from a small load matrix, put a ProbeHeatMapUI on it and compare geometry, pixels or recorded
 * clicks with fixed numbers. The data object is declared before the item or scene that uses it, so
 * it outlives them. HeatMapCellDecimals is one instance for the whole process, so a slot that
 * switches it has to leave it at whole numbers for the slots that follow.
 */
#include "common/jsoncompare.h"
#include "heatmap/heatmapcelldecimals.h"
#include "heatmap/heatmapobject.h"
#include "heatmap/heatmapobjectui.h"
#include "heatmap/heatmapview.h"
#include "loadmatrix/loadmatrixjson.h"
#include "testfixtures.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QHelpEvent>
#include <QImage>
#include <QJsonArray>
#include <QMenu>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QToolTip>
#include <QtTest>
#include <functional>

using Matrix = QSharedPointer<LoadMatrixJson>;

namespace {

Matrix matrix(int t, int n)
{
    return Matrix::create(TestFixtures::loadMatrix(t, n));
}

// A heat map that writes the given values into white cells and names every cell in its
// tool tip except cell (1, 1).
class ProbeHeatMapUI : public HeatMapObjectUI
{
public:
    using HeatMapObjectUI::HeatMapObjectUI;

    HeatMapValues values{};
    int clicks = 0;
    std::pair<int, int> lastClick{-1, -1};

    QString cellToolTip(int torqueIndex, int speedIndex) const override
    {
        if (torqueIndex == 1 && speedIndex == 1)
            return QString();
        return QStringLiteral("cell %1/%2").arg(torqueIndex).arg(speedIndex);
    }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        // One font is fitted for the whole grid before any cell is drawn, so the numbers share one
        // size; an empty result makes drawCell() paint dots for non-zero values instead.
        const auto font = fittingFont(painter, values);
        for (int n = 0; n < geometry().speedCount; ++n) {
            for (int t = 0; t < geometry().torqueCount; ++t)
                drawCell(painter, t, n, values[size_t(t)][size_t(n)], Qt::white, font);
        }
        // Drawn after the cells, whose white fill would otherwise cover the mark frames.
        drawMarks(painter);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override
    {
        // Comes before the hit test, so a press beside the grid suppresses the tip as well; clicks
        // and lastClick change only when a cell was hit.
        suppressToolTip();
        if (const auto cell = cellAt(event->pos())) {
            ++clicks;
            lastClick = *cell;
        }
    }
};

// Names the family so that text widths do not follow the desktop font, and sizes it in points
// because fittingFont() does not shrink a font sized in pixels.
QFont testFont(double points)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    return font;
}

bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data fills
// the table for the slot of the same name, which then runs once for each row.
class TestHeatMapBase : public QObject
{
    Q_OBJECT
private slots:
    void itemSize_data();
    void itemSize();
    void bands();
    void hitTesting_data();
    void hitTesting();
    void cellCornersAndBucketPositions();
    void lineMetrics_data();
    void lineMetrics();
    void marksStayInsideTheShownCells();
    void markArrayFromJson_data();
    void markArrayFromJson();
    void markArrayToJson();
    void mirrorKeepsMarksOutsideTheUsedArea();
    void scaleFollowsTheView_data();
    void scaleFollowsTheView();
    void preferredSizeFromTheFont();
    void fittingFont();
    void cellDecimalsFromTheMenuAndSettings();
    void cellOutlineFillAndDot();
    void markFrames();
    void legendStepsAreAtLeastOne();
    void axisTitles();
    void delayedToolTips();
    void viewSwallowsToolTipEvents();
};

void TestHeatMapBase::itemSize_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("torqueCount");
    QTest::addColumn<int>("speedCount");
    QTest::newRow("31x21 at 1") << 1.0 << 31 << 21;
    QTest::newRow("3x4 at 2.5") << 2.5 << 3 << 4;
    // No buckets still leave the fixed bands: 150 + 0.1 * 68 = 156.8 wide and 90 + 0.1 * 4 = 90.4
    // high.
    QTest::newRow("empty at 0.1") << 0.1 << 0 << 0;
}

void TestHeatMapBase::itemSize()
{
    QFETCH(double, scale);
    QFETCH(int, torqueCount);
    QFETCH(int, speedCount);
    const HeatMapGeometry g = HeatMapGeometry::layout(scale, torqueCount, speedCount);
    QCOMPARE(g.bounds.topLeft(), QPointF(0, 0));
    // The 150 and 90 are text bands and borders that keep their size; the rest grows with the
    // scale. At 2.5 with 3 x 4 buckets that is 150 + 2.5 * 158 = 545 by 90 + 2.5 * 124 = 400.
    QVERIFY(qFuzzyCompare(g.bounds.width(), 150.0 + scale * (68.0 + 30.0 * torqueCount)));
    QVERIFY(qFuzzyCompare(g.bounds.height(), 90.0 + scale * (4.0 + 30.0 * speedCount)));
}

void TestHeatMapBase::bands()
{
    const HeatMapGeometry g = HeatMapGeometry::layout(2.0, 5, 4);
    QCOMPARE(g.cellWidth, 60.0);
    QCOMPARE(g.cellHeight, 60.0);
    // Across, the bands add up to the item width: 5 border, 20 title, 50 labels, a gap of 4 * 2,
    // the 300 wide grid, a gap of 10 * 2, the legend bar of 50 * 2, another 4 * 2, then 50 labels,
    // 20 title and 5 border, 586 in all.
    QCOMPARE(g.grid, QRectF(83, 15, 300, 240));
    QCOMPARE(g.torqueLabelBand, QRectF(83, 263, 300, 50));
    QCOMPARE(g.torqueTitleBand, QRectF(83, 313, 300, 20));
    QCOMPARE(g.speedTitleBand, QRectF(5, 15, 20, 240));
    QCOMPARE(g.speedLabelBand, QRectF(25, 15, 50, 240));
    QCOMPARE(g.legendBar, QRectF(403, 15, 100, 240));
    QCOMPARE(g.legendLabelBand, QRectF(511, 15, 50, 240));
    QCOMPARE(g.legendTitleBand, QRectF(561, 15, 20, 240));
    QCOMPARE(g.legendSteps, 10);
}

void TestHeatMapBase::hitTesting_data()
{
    // Scale 1, 5 torque by 4 speed buckets: the grid spans x 79..229, y 15..135.
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("torqueIndex");  // -1: no cell
    QTest::addColumn<int>("speedIndex");
    // Left and top edges belong to a cell, right and bottom edges do not: x 79 hits column 0 while
    // x 229 hits nothing. The speed index counts upwards from the bottom, which makes the top row
    // index 3.
    QTest::newRow("left edge, top row") << QPointF(79, 15) << 0 << 3;
    QTest::newRow("right edge") << QPointF(229, 20) << -1 << -1;
    QTest::newRow("just inside the right edge") << QPointF(228.9, 20) << 4 << 3;
    QTest::newRow("left of the grid") << QPointF(78.9, 20) << -1 << -1;
    QTest::newRow("above the grid") << QPointF(100, 14.9) << -1 << -1;
    QTest::newRow("bottom edge") << QPointF(100, 135) << -1 << -1;
    QTest::newRow("bottom row") << QPointF(100, 134.9) << 0 << 0;
    QTest::newRow("inner cell") << QPointF(79 + 65, 15 + 35) << 2 << 2;
}

void TestHeatMapBase::hitTesting()
{
    QFETCH(QPointF, point);
    QFETCH(int, torqueIndex);
    QFETCH(int, speedIndex);
    HeatMapObject data(matrix(5, 4), Qt::blue);
    ProbeHeatMapUI item(&data);
    const auto cell = item.cellAt(point);
    if (torqueIndex < 0) {
        QVERIFY(!cell);
        return;
    }
    QVERIFY(cell);
    QCOMPARE(cell->first, torqueIndex);
    QCOMPARE(cell->second, speedIndex);
}

void TestHeatMapBase::cellCornersAndBucketPositions()
{
    HeatMapObject data(matrix(5, 4), Qt::blue);
    ProbeHeatMapUI item(&data);
    QCOMPARE(item.cellRect(0, 3), QRectF(79, 15, 30, 30));
    QCOMPARE(item.cellRect(4, 0), QRectF(199, 105, 30, 30));
    // Bucket positions run from the bottom left corner of the grid and may be fractions: 2.5
    // buckets along are 79 + 2.5 * 30 = 154, and 4 up from y 135 reach the top at 15.
    QCOMPARE(item.bucketPosition(0, 0), QPointF(79, 135));
    QCOMPARE(item.bucketPosition(2.5, 4), QPointF(154, 15));
}

void TestHeatMapBase::lineMetrics_data()
{
    QTest::addColumn<double>("cellSize");
    QTest::addColumn<double>("deviceScale");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<int>("inset");
    QTest::addColumn<double>("textMargin");
    QTest::newRow("8 units") << 8.0 << 1.0 << 1 << 0 << 3.0;
    QTest::newRow("16 units") << 16.0 << 1.0 << 1 << 0 << 3.0;
    // At device scale 1 the rows have a text margin of inset + line width + 2, here 2 + 2 + 2, so
    // that a number clears the mark frame.
    QTest::newRow("30 units") << 30.0 << 1.0 << 2 << 2 << 6.0;
    QTest::newRow("60 units") << 60.0 << 1.0 << 3 << 2 << 7.0;
    // Line width and inset grow with the device scale, here from 3 to 6 and from 2 to 5, while the
    // text margin stays in item units and changes little.
    QTest::newRow("60 units at device scale 2") << 60.0 << 2.0 << 6 << 5 << 6.25;
}

void TestHeatMapBase::lineMetrics()
{
    QFETCH(double, cellSize);
    QFETCH(double, deviceScale);
    QFETCH(int, lineWidth);
    QFETCH(int, inset);
    QFETCH(double, textMargin);
    const HeatMapLineMetrics m = HeatMapLineMetrics::forCell(cellSize, deviceScale);
    QCOMPARE(m.lineWidth, lineWidth);
    QCOMPARE(m.inset, inset);
    QVERIFY2(qAbs(m.textMargin - textMargin) < 1e-9, qPrintable(QString::number(m.textMargin)));
}

void TestHeatMapBase::marksStayInsideTheShownCells()
{
    HeatMapObject small(matrix(3, 4), Qt::blue);
    QSignalSpy updated(&small, &HeatMapObject::dataUpdated);
    small.setChecked(2, 3, true);
    QVERIFY(small.isChecked(2, 3));
    QCOMPARE(updated.count(), 1);
    // The signal count stays at 1 through these four refused calls, so a mark outside the 3 x 4
    // cells neither changes the data nor sends a signal.
    small.setChecked(3, 0, true);
    small.setChecked(0, 4, true);
    small.setChecked(0, 21, true);
    small.setChecked(-1, 0, true);
    QCOMPARE(updated.count(), 1);
    QVERIFY(!small.isChecked(3, 0));
    QVERIFY(!small.isChecked(0, 4));
    QVERIFY(!small.isChecked(31, 0));
    QVERIFY(!small.isChecked(0, -1));
    QVERIFY(small.hasMarks());

    // More buckets than the mark array: the heat map shows and marks 31 x 21 of them.
    HeatMapObject large(matrix(40, 30), Qt::blue);
    QCOMPARE(large.torqueCount(), 31);
    QCOMPARE(large.speedCount(), 21);
    large.setChecked(30, 20, true);
    large.setChecked(31, 0, true);
    large.setChecked(0, 21, true);
    QVERIFY(large.isChecked(30, 20));
    QVERIFY(!large.isChecked(31, 0));
    // Mirroring turns both axes within the clamped size: (30, 20) becomes (30 - 30, 20 - 20) = (0,
    // 0).
    large.mirrorChecked();
    QVERIFY(large.isChecked(0, 0));
    QVERIFY(!large.isChecked(30, 20));
    ProbeHeatMapUI item(&large);
    QCOMPARE(item.geometry().torqueCount, 31);
    QVERIFY(!item.cellAt(item.cellRect(30, 0).topRight() + QPointF(1, 1)));

    // Without a matrix the full 31 x 21 array counts as shown, so its last cell can be marked.
    HeatMapObject none(Matrix(), Qt::blue);
    QCOMPARE(none.torqueCount(), 31);
    QCOMPARE(none.speedCount(), 21);
    none.setChecked(30, 20, true);
    QVERIFY(none.isChecked(30, 20));
    none.clearChecked();
    QVERIFY(!none.hasMarks());
}

namespace {

// Builds the section that fromJson() reads, with the same value in every cell; it is a QJsonValue
// so that a test can also pass something that is not a bool.
QJsonObject markRows(int rows, int columns, const QJsonValue &value)
{
    QJsonArray outer;
    for (int t = 0; t < rows; ++t) {
        QJsonArray inner;
        for (int n = 0; n < columns; ++n)
            inner.append(value);
        outer.append(inner);
    }
    return QJsonObject{{QStringLiteral("m_checkedArray"), outer}};
}

} // namespace

void TestHeatMapBase::markArrayFromJson_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<int>("readRows");     // the prefix of the mark array that is read
    QTest::addColumn<int>("readColumns");
    QTest::addColumn<bool>("value");       // what the read cells become
    QTest::newRow("40 rows of 30") << markRows(40, 30, true) << 31 << 21 << true;
    // (0, 0) lies in the 10 x 5 prefix and is rewritten; (12, 7) and (30, 20) lie outside and keep
    // their marks.
    QTest::newRow("10 rows of 5") << markRows(10, 5, true) << 10 << 5 << true;
    QTest::newRow("numbers are no marks") << markRows(31, 21, 1) << 31 << 21 << false;
    QTest::newRow("no array") << QJsonObject{{QStringLiteral("m_checkedArray"), 3}} << 0 << 0 << false;
}

void TestHeatMapBase::markArrayFromJson()
{
    QFETCH(QJsonObject, json);
    QFETCH(int, readRows);
    QFETCH(int, readColumns);
    QFETCH(bool, value);
    HeatMapObject data(Matrix(), Qt::blue);
    data.setChecked(30, 20, true);
    data.setChecked(0, 0, true);
    data.setChecked(12, 7, true);
    QSignalSpy updated(&data, &HeatMapObject::dataUpdated);
    data.fromJson(json);
    // One signal for the whole load, also when the section is no array and nothing changes.
    QCOMPARE(updated.count(), 1);
    for (int t = 0; t < 31; ++t) {
        for (int n = 0; n < 21; ++n) {
            const bool before = (t == 30 && n == 20) || (t == 0 && n == 0) || (t == 12 && n == 7);
            const bool expected = (t < readRows && n < readColumns) ? value : before;
            QVERIFY2(data.isChecked(t, n) == expected, qPrintable(QStringLiteral("cell %1/%2").arg(t).arg(n)));
        }
    }
}

void TestHeatMapBase::markArrayToJson()
{
    HeatMapObject data(matrix(3, 4), Qt::blue);
    data.setChecked(2, 1, true);
    const QJsonArray outer = data.toJson().value(QStringLiteral("m_checkedArray")).toArray();
    // The whole array is written although the matrix has 3 x 4 buckets; the outer index is the
    // torque, the inner one the speed, which the two cells below tell apart.
    QCOMPARE(outer.size(), 31);
    for (const QJsonValue &row : outer)
        QCOMPARE(row.toArray().size(), 21);
    QCOMPARE(outer.at(2).toArray().at(1), QJsonValue(true));
    QCOMPARE(outer.at(1).toArray().at(2), QJsonValue(false));

    HeatMapObject copy(matrix(3, 4), Qt::blue);
    copy.fromJson(data.toJson());
    QCOMPARE(copy.toJson(), data.toJson());

    // The section is kept between calls: unchanged marks give the same data, and every way
    // of changing them is seen by the next call.
    auto expected = [&data] {
        // Rebuilds the section cell by cell from isChecked(), so toJson() returning an outdated
        // copy shows up as a difference.
        QJsonArray rows;
        for (int t = 0; t < 31; ++t) {
            QJsonArray row;
            for (int n = 0; n < 21; ++n)
                row.append(data.isChecked(t, n));
            rows.append(row);
        }
        return QJsonObject{{QStringLiteral("m_checkedArray"), rows}};
    };
    const QJsonObject kept = data.toJson();
    // The cell is already marked, so this call must not drop the kept section.
    data.setChecked(2, 1, true);
    QVERIFY(jsonSharesData(data.toJson(), kept));
    const QList<std::function<void()>> changes = {
        [&] { data.setChecked(0, 3, true); },
        [&] { data.mirrorChecked(); },
        [&] { data.setChecked(2, 0, false); },
        [&] { data.fromJson(markRows(5, 5, true)); },
        [&] { data.fromJson(QJsonObject{{QStringLiteral("m_checkedArray"), QJsonArray{QJsonArray{false, true}}}}); },
        [&] { data.clearChecked(); },
        [&] { data.setChecked(1, 1, true); },
    };
    // The changes build on each other. Mirroring moves (2, 1) to (0, 2) and (0, 3) to (2, 0),
    // which the next entry clears; the 5 x 5 load leaves (0, 0) set, which the shorter load then
    // unsets. Reordering them could turn an entry into a no-op and fail the last check of the
    // loop.
    for (qsizetype c = 0; c < changes.size(); ++c) {
        const QJsonObject before = data.toJson();
        changes.at(c)();
        QVERIFY2(data.toJson() == expected(), qPrintable(QStringLiteral("change %1").arg(c)));
        QVERIFY(data.toJson() != before);
    }
}

void TestHeatMapBase::mirrorKeepsMarksOutsideTheUsedArea()
{
    HeatMapObject data(matrix(3, 4), Qt::blue);
    QJsonObject json = markRows(0, 0, true);
    QJsonArray outer;
    // Eleven by eleven cells reach past the 3 x 4 shown ones: loading fills the mark array without
    // regard to the matrix size, where setChecked() would refuse (10, 10).
    for (int t = 0; t < 11; ++t) {
        QJsonArray inner;
        for (int n = 0; n < 11; ++n)
            inner.append((t == 0 && n == 0) || (t == 1 && n == 3) || (t == 10 && n == 10));
        outer.append(inner);
    }
    data.fromJson(QJsonObject{{QStringLiteral("m_checkedArray"), outer}});
    QSignalSpy updated(&data, &HeatMapObject::dataUpdated);
    data.mirrorChecked();
    QCOMPARE(updated.count(), 1);
    // A mark at (t, n) goes to (2 - t, 3 - n): (0, 0) to (2, 3) and (1, 3) to (1, 0). (10, 10) is
    // outside that area and stays.
    QVERIFY(data.isChecked(2, 3));
    QVERIFY(data.isChecked(1, 0));
    QVERIFY(!data.isChecked(0, 0));
    QVERIFY(!data.isChecked(1, 3));
    QVERIFY(data.isChecked(10, 10));
}

void TestHeatMapBase::scaleFollowsTheView_data()
{
    // 5 x 4 buckets: the item measures 150 + 218 x by 90 + 124 x with square cells.
    QTest::addColumn<QSize>("viewSize");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSizeF>("cell");  // empty: square cells of 30 x
    // Both directions allow a scale after 4 units of margin, and the smaller one wins: 630 / 124 =
    // 5.08 against 1246 / 218 = 5.72. The width left over then goes to the five columns, whose
    // cells become about 180 wide and 152 high.
    QTest::newRow("height decides, cells widen") << QSize(1400, 724) << (724.0 - 94.0) / 124.0
                                                  << QSizeF((1400.0 - 4.0 - 150.0 - 68.0 * (630.0 / 124.0)) / 5.0,
                                                            30.0 * 630.0 / 124.0);
    QTest::newRow("width decides, cells grow taller") << QSize(600, 724) << (600.0 - 154.0) / 218.0
                                                       << QSizeF(30.0 * 446.0 / 218.0,
                                                                 (724.0 - 4.0 - 90.0 - 4.0 * (446.0 / 218.0)) / 4.0);
    // 10 - 154 is negative, so the scale stops at its lower limit of 0.1; the item is larger than
    // the view and the cells stay 3 units square.
    QTest::newRow("tiny view") << QSize(10, 10) << 0.1 << QSizeF();
}

void TestHeatMapBase::scaleFollowsTheView()
{
    QFETCH(QSize, viewSize);
    QFETCH(double, scale);
    QFETCH(QSizeF, cell);
    HeatMapObject data(matrix(5, 4), Qt::blue);
    QGraphicsScene scene;
    // The scene takes ownership in addItem(); it is declared after data and so deletes the item
    // first.
    auto *item = new ProbeHeatMapUI(&data);
    scene.addItem(item);
    QResizeEvent event(viewSize, QSize());
    item->resize(&event);
    QVERIFY2(qAbs(item->layoutScale() - scale) < 1e-9, qPrintable(QString::number(item->layoutScale())));
    QCOMPARE(scene.sceneRect(), item->boundingRect());
    const HeatMapGeometry &g = item->geometry();
    if (cell.isEmpty()) {
        QCOMPARE(g.cellWidth, 30.0 * scale);
        QCOMPARE(g.cellHeight, 30.0 * scale);
        return;
    }
    // The cells take the whole view; labels, legend and titles keep their bands.
    QVERIFY2(qAbs(g.cellWidth - cell.width()) < 1e-9 && qAbs(g.cellHeight - cell.height()) < 1e-9,
             qPrintable(QString("%1 x %2").arg(g.cellWidth).arg(g.cellHeight)));
    QVERIFY(qAbs(g.bounds.width() - (viewSize.width() - 4)) < 1e-9);
    QVERIFY(qAbs(g.bounds.height() - (viewSize.height() - 4)) < 1e-9);
    // The legend bar follows the scale, not the stretched cells, and the label band keeps its
    // fixed 50. The number of legend steps does follow the cell height, for example int(5 * 155.45
    // / 30) = 25 in the second row.
    QCOMPARE(g.legendBar.width(), 50.0 * scale);
    QCOMPARE(g.torqueLabelBand.height(), 50.0);
    QCOMPARE(g.legendSteps, int(5.0 * g.cellHeight / 30.0));
    // Hit testing, cell corners and bucket positions follow the stretched cells.
    QCOMPARE(item->cellRect(1, 0).size(), QSizeF(g.cellWidth, g.cellHeight));
    const QPointF inside = item->cellRect(4, 3).center();
    QCOMPARE(item->cellAt(inside), std::make_optional(std::make_pair(4, 3)));
    QCOMPARE(item->bucketPosition(5, 0), g.grid.bottomRight());

    // New data keeps filling the view it was given.
    item->updateGraph();
    QCOMPARE(item->geometry().bounds, g.bounds);
}

void TestHeatMapBase::preferredSizeFromTheFont()
{
    HeatMapObject data(matrix(5, 4), Qt::blue);
    ProbeHeatMapUI item(&data);
    item.setLayoutScale(3.0);
    const QFont font = testFont(9);
    // The scale at which a 30-unit cell is as high as one line of text. A line of 15 gives 0.5 and
    // a size of 263 x 156.
    const double x = QFontMetricsF(font).height() / 30.0;
    const QSize size = item.preferredSize(font);
    QCOMPARE(size.width(), int(std::ceil(150.0 + 218.0 * x + 4.0)));
    QCOMPARE(size.height(), int(std::ceil(90.0 + 124.0 * x + 4.0)));
    QCOMPARE(item.layoutScale(), 3.0);

    // For a picture of a given width: square cells as wide as it allows, whatever the height.
    const QSizeF picture = item.sizeForWidth(600);
    QVERIFY(qAbs(picture.width() - 596.0) < 1e-9);
    QVERIFY(qAbs(picture.height() - (90.0 + 124.0 * 446.0 / 218.0)) < 1e-9);
}

namespace {

// A 5 × 4 heat map item and a painter with a 9 pt font, for the font fitting.
struct FontFixture
{
    // The order of the members matters: item needs data, painter needs image, and destruction in
    // reverse ends the painter before its image goes.
    HeatMapObject data{matrix(5, 4), Qt::blue};
    ProbeHeatMapUI item{&data};
    QImage image{400, 300, QImage::Format_ARGB32};
    QPainter painter{&image};

    FontFixture() { painter.setFont(testFont(9)); }
};

} // namespace

void TestHeatMapBase::fittingFont()
{
    FontFixture f;
    ProbeHeatMapUI &item = f.item;
    QPainter &painter = f.painter;
    const QImage &image = f.image;

    HeatMapValues values{};
    values[0][0] = 3;
    values[1][2] = -7;
    auto font = item.fittingFont(&painter, values);
    QVERIFY(font);
    QCOMPARE(font->pointSizeF(), 9.0);

    // Three digits do not fit a 30-unit cell at 9 pt, but at a smaller size.
    values[1][2] = 100;
    font = item.fittingFont(&painter, values);
    QVERIFY(font);
    QVERIFY(font->pointSizeF() < 9.0 && font->pointSizeF() >= 6.0);

    // Too wide even at 6 pt: dots.
    values[1][2] = 1234567;
    QVERIFY(!item.fittingFont(&painter, values));
    // A value outside the shown cells does not count.
    values[1][2] = 0;
    values[20][20] = 1234567;
    QVERIFY(item.fittingFont(&painter, values));

    // A font sized in pixels is not shrunk.
    values[1][2] = 1234567;
    QFont pixels = painter.font();
    pixels.setPixelSize(12);
    painter.setFont(pixels);
    QVERIFY(!item.fittingFont(&painter, values));

    // Cells the view widens take numbers that a square cell of their height cannot; the
    // line height is still measured against the cell height.
    painter.setFont(testFont(9));
    QResizeEvent wide(QSize(522, 218), QSize());
    item.resize(&wide);
    // Scale 1 comes from the height, (218 - 94) / 124; the width left is 522 - 4 - 150 - 68 = 300,
    // or 60 for each of five cells.
    QCOMPARE(item.geometry().cellWidth, 60.0);
    QCOMPARE(item.geometry().cellHeight, 30.0);
    font = item.fittingFont(&painter, values);
    QVERIFY(font);
    QVERIFY(QFontMetricsF(*font, &image).height() <= 30.0);

    // Too wide at 6 pt but not condensed: the condensed font rather than dots. The cell is
    // made just wide enough (from 37.5 units on, the margins are 8 on each side).
    values = HeatMapValues{};
    values[2][1] = -12345;
    QFont small = testFont(6);
    const double normalWidth = QFontMetricsF(small, &image).horizontalAdvance(HeatMapObjectUI::cellText(-12345));
    small.setStretch(QFont::Condensed);
    const double condensedWidth = QFontMetricsF(small, &image).horizontalAdvance(HeatMapObjectUI::cellText(-12345));
    QVERIFY(condensedWidth + 1.0 < normalWidth);
    const double cell = std::max(condensedWidth + 16.5, 38.0);
    QVERIFY(normalWidth + 16.0 > cell);
    // 222 is 4 + 150 + 68 at scale 1. Rounding up adds less than 1 to the view, so less than 0.2
    // to each of the five cells, within the 0.5 allowed below.
    QResizeEvent condensed(QSize(int(std::ceil(222.0 + 5.0 * cell)), 218), QSize());
    item.resize(&condensed);
    QVERIFY(item.geometry().cellWidth >= cell && item.geometry().cellWidth < cell + 0.5);
    font = item.fittingFont(&painter, values);
    QVERIFY(font);
    QCOMPARE(font->stretch(), int(QFont::Condensed));
}

// Whole numbers by default; one decimal once chosen in a heat map's menu, kept in the settings
// store for every heat map and the next start.
void TestHeatMapBase::cellDecimalsFromTheMenuAndSettings()
{
    HeatMapCellDecimals &decimals = HeatMapCellDecimals::instance();
    QCOMPARE(decimals.decimals(), 0);
    QCOMPARE(HeatMapObjectUI::cellText(-0.74), QString("-1"));
    QSignalSpy changed(&decimals, &HeatMapCellDecimals::changed);

    QMenu menu;
    HeatMapCellDecimals::addMenuAction(&menu);
    QAction *entry = menu.actions().last();
    QCOMPARE(entry->text(), QString("Zahlen mit einer Nachkommastelle"));
    QVERIFY(entry->isCheckable() && !entry->isChecked());
    entry->trigger();
    QCOMPARE(decimals.decimals(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(HeatMapObjectUI::cellText(-0.74), QString("-0.7"));
    // A value that rounds to zero loses its minus sign.
    QCOMPARE(HeatMapObjectUI::cellText(-0.04), QString("0.0"));
    QCOMPARE(QSettings("Norvik", "Kelvane").value(HeatMapCellDecimals::kSettingsKey).toInt(), 1);
    QMenu later;
    HeatMapCellDecimals::addMenuAction(&later);
    QVERIFY(later.actions().last()->isChecked());

    // The decimal makes the text wider: "4.4" needs a smaller font than "4".
    FontFixture f;
    HeatMapValues values{};
    values[0][0] = 4.4;
    const auto oneDecimal = f.item.fittingFont(&f.painter, values);
    decimals.setDecimals(0);
    const auto whole = f.item.fittingFont(&f.painter, values);
    QVERIFY(whole && (!oneDecimal || oneDecimal->pointSizeF() < whole->pointSizeF()));

    // A stored value that is neither 0 nor 1 reads as whole numbers.
    decimals.setDecimals(1);
    // Written past the instance, which still holds 1 until reload(); starting from 1 shows that
    // the fall back to 0 comes from the stored 7.
    QSettings("Norvik", "Kelvane").setValue(HeatMapCellDecimals::kSettingsKey, 7);
    // Has to be registered before reload() logs the warning; Qt Test fails the slot if the message
    // does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("invalid registry value.*heatMapCellDecimals.*7.*"));
    decimals.reload();
    QCOMPARE(decimals.decimals(), 0);
}

void TestHeatMapBase::cellOutlineFillAndDot()
{
    HeatMapObject data(matrix(5, 4), Qt::blue);
    ProbeHeatMapUI item(&data);
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // An empty font asks for a dot, but a value of 0 draws none: the centre (94, 30) is still red
    // below.
    item.drawCell(&painter, 0, 3, 0.0, Qt::red, std::nullopt);        // 79..109 x 15..45
    item.drawCell(&painter, 1, 3, 5.0, Qt::green, std::nullopt);      // 109..139: a dot
    item.drawCell(&painter, 2, 3, 5.0, QColor(139, 0, 0), std::nullopt);  // 139..169: dark red
    item.drawCell(&painter, 3, 3, 8.0, QColor(139, 0, 0), testFont(9));    // 169..199: a number
    painter.end();
    // On a dark fill the dot and the number are white, the outline stays.
    QCOMPARE(image.pixel(154, 30), qRgb(255, 255, 255));
    QVERIFY(isBlack(image.pixel(139, 30)));
    int white = 0;
    int black = 0;
    // Scans from three pixels inside the cell, clear of the outline. The dark red fill has a
    // lightness of about 69, between the two limits, so it counts as neither white nor black.
    for (int x = 172; x < 197; ++x) {
        for (int y = 18; y < 43; ++y) {
            const QColor c(image.pixel(x, y));
            white += c.lightness() > 200 ? 1 : 0;
            black += c.lightness() < 40 ? 1 : 0;
        }
    }
    QVERIFY2(white > 5 && black == 0, qPrintable(QString("%1 white, %2 black").arg(white).arg(black)));
    QCOMPARE(image.pixel(94, 30), qRgb(255, 0, 0));
    QVERIFY(isBlack(image.pixel(79, 15)));
    QVERIFY(isBlack(image.pixel(109, 45)));
    QVERIFY(isBlack(image.pixel(94, 45)));
    QCOMPARE(image.pixel(110, 20), qRgb(0, 255, 0));
    QVERIFY(isBlack(image.pixel(124, 30)));  // the dot at the centre
    QCOMPARE(image.pixel(94, 46), qRgb(255, 255, 255));
}

void TestHeatMapBase::markFrames()
{
    HeatMapObject data(matrix(5, 4), Qt::blue);
    data.setChecked(0, 3, true);
    ProbeHeatMapUI item(&data);
    item.setLayoutScale(2.0);  // cells of 60: line width 3, inset 2; cell (0, 3) at 83..143 x 15..75
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    item.drawMarks(&painter);
    painter.end();
    // The frame starts 1 + inset inside the cell: x 86..88 on the left, y 18..20 at the top.
    QVERIFY(isBlack(image.pixel(86, 40)));
    QVERIFY(isBlack(image.pixel(88, 40)));
    QVERIFY(!isBlack(image.pixel(89, 40)));
    QVERIFY(!isBlack(image.pixel(85, 40)));
    QVERIFY(isBlack(image.pixel(100, 18)));
    QVERIFY(isBlack(image.pixel(100, 72)));
    QVERIFY(isBlack(image.pixel(140, 40)));
    QVERIFY(!isBlack(image.pixel(141, 40)));
    QVERIFY(!isBlack(image.pixel(120, 40)));
    // Cells without a mark stay untouched.
    QVERIFY(!isBlack(image.pixel(150, 40)));
}

void TestHeatMapBase::legendStepsAreAtLeastOne()
{
    // int(5 * 0.1) would be 0, so the count is raised to 1; a scale of 0.5 gives int(2.5) = 2.
    QCOMPARE(HeatMapGeometry::layout(0.1, 31, 21).legendSteps, 1);
    QCOMPARE(HeatMapGeometry::layout(0.5, 31, 21).legendSteps, 2);
    QCOMPARE(HeatMapGeometry::layout(1.0, 31, 21).legendSteps, 5);
}

void TestHeatMapBase::axisTitles()
{
    QCOMPARE(HeatMapObject::torqueAxisTitle(), QStringLiteral("Drehmoment am Getriebeabtrieb M<sub>2</sub> [Nm]"));
    QCOMPARE(HeatMapObject::speedAxisTitle(), QStringLiteral("Drehzahl am Getriebeabtrieb n<sub>2</sub> [min⁻¹]"));
    QCOMPARE(HeatMapObject::timeAxisTitle(QStringLiteral("h")), QStringLiteral("Zeit [h]"));
}

void TestHeatMapBase::delayedToolTips()
{
    HeatMapObject data(matrix(5, 4), Qt::blue);
    QGraphicsScene scene;
    auto *item = new ProbeHeatMapUI(&data);
    scene.addItem(item);
    HeatMapView view(&scene);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Connected before the resize and show() so that the item is laid out from the first size the
    // view gets.
    QObject::connect(&view, &HeatMapView::wasResized, item, &HeatMapObjectUI::resize);
    view.resize(700, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Evaluated at each call, so it uses the cells as last laid out. Item coordinates serve as
    // scene coordinates, which holds while the item stays at (0, 0).
    auto viewportPoint = [&](int t, int n) { return view.mapFromScene(item->cellRect(t, n).center()); };

    QTest::mouseMove(view.viewport(), viewportPoint(2, 1));
    // The text is pending as soon as the mouse moves, while the tip itself appears after a delay;
    // hence the plain check here and the retrying one below.
    QCOMPARE(item->pendingToolTip(), QStringLiteral("<p style='white-space:pre'>cell 2/1</p>"));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), item->pendingToolTip());
    QCOMPARE(view.viewport()->cursor().shape(), Qt::PointingHandCursor);

    // A cell without text, then the space beside the grid: our tip goes away.
    QTest::mouseMove(view.viewport(), viewportPoint(1, 1));
    QVERIFY(item->pendingToolTip().isEmpty());
    QTRY_VERIFY(!QToolTip::isVisible());
    QTest::mouseMove(view.viewport(), view.mapFromScene(QPointF(2, 2)));
    QVERIFY(item->pendingToolTip().isEmpty());
    QCOMPARE(view.viewport()->cursor().shape(), Qt::ArrowCursor);

    // A click suppresses the tip of the cell until the text changes.
    QTest::mouseMove(view.viewport(), viewportPoint(3, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, viewportPoint(3, 0));
    QCOMPARE(item->clicks, 1);
    QCOMPARE(item->lastClick, std::make_pair(3, 0));
    QVERIFY(item->isToolTipSuppressed());
    QTRY_VERIFY(!QToolTip::isVisible());
    // Waits past the wake-up delay, since retrying cannot show that a tip stays away: QTRY_VERIFY
    // would pass at once.
    QTest::qWait(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay) + 100);
    QVERIFY(!QToolTip::isVisible());
    QTest::mouseMove(view.viewport(), viewportPoint(4, 0));
    QVERIFY(!item->isToolTipSuppressed());
    QTRY_VERIFY(QToolTip::isVisible());

    // Deleting the item takes its tip along.
    delete item;
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestHeatMapBase::viewSwallowsToolTipEvents()
{
    QGraphicsScene scene;
    HeatMapView view(&scene);
    QCOMPARE(view.sizeHint(), QSize(1400, 724));
    QCOMPARE(view.focusPolicy(), Qt::NoFocus);
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Without the view's own handling, QWidget would show this text for the event sent below.
    view.viewport()->setToolTip(QStringLiteral("not shown"));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), view.viewport()->mapToGlobal(QPoint(5, 5)));
    QVERIFY(QCoreApplication::sendEvent(view.viewport(), &help));
    QVERIFY(!QToolTip::isVisible());

    // QSignalSpy can record the argument only if its type is known to the meta-type system. It
    // keeps the pointer, not the event, so the count is what can be checked afterwards.
    qRegisterMetaType<QResizeEvent *>();
    QSignalSpy resized(&view, &HeatMapView::wasResized);
    view.resize(333, 222);
    QTRY_COMPARE(resized.count(), 1);
}

// Creates the QApplication that fonts, widgets and tool tips need and runs the slots.
QTEST_MAIN(TestHeatMapBase)
#include "tst_heatmapbase.moc"
