/*
 * Tests the map that draws one load matrix with the limits of drive, motor and gearbox laid over
 * it as frames. Limits in Nm and min⁻¹ go into the map object, which turns them into ranges about
 * zero, clamps them to the axes and converts them to cell units. The item makes overlays from
 * these ranges, places a label for each where it hides least, and answers tool tips and clicks.
 * The tests paint before they read the overlays and placed labels kept by the item. Later tests
 * bring oversized, ragged, descending or overflowing matrices and ask that marks, ranges and
 * frames stay on the cells shown.
 */
#include "heatmap/heatmaplimit.h"
#include "heatmap/heatmaplimitui.h"
#include "heatmap/heatmapview.h"
#include "heatmap/limitlabelplacement.h"
#include "loadmatrix/loadmatrixjson.h"
#include "testfixtures.h"

#include <QGraphicsScene>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <functional>

using Matrix = QSharedPointer<LoadMatrixJson>;

// The slots share no state: each builds its own matrix, map and item, so one can be run alone or
// moved without touching the others.
class TestHeatMapLimit : public QObject
{
    Q_OBJECT
private slots:
    void indexConversion_data();
    void indexConversion();
    void limitsAreMagnitudesClampedToTheAxes();
    void degenerateAxisShowsNoRange();
    void rangesFollowTheEnableFlags();
    void overlayToolTips();
    void cellToolTipDropsFractionsOfASecond();
    void allZeroMatrixDrawsWhite();
    void labelsArePlacedWhereTheyHideLeast();
    void labelGoesAlongASideWhereTheCornersHideTime();
    void labelWithoutRoomIsLeftOut();
    void labelCostCountsBordersAndCells();
    void toolTipAtCollectsCellLabelAndBorder();
    void clickOnACellIsReported();
    void matricesBeyondTheMarkArrayStayInTheGrid_data();
    void matricesBeyondTheMarkArrayStayInTheGrid();
    void rangesCoverTheBucketsOfTheirLimits_data();
    void rangesCoverTheBucketsOfTheirLimits();
    void oddAxesGiveNormalisedRangesInTheGrid_data();
    void oddAxesGiveNormalisedRangesInTheGrid();
};

using TestFixtures::raggedLoadMatrix;
using TestFixtures::withCounts;

namespace {

// cellStep scales the cell times, in microseconds; 0 gives a matrix with proper axes and no time
// in it.
Matrix matrix(int t, int n, double cellStep = 1e6)
{
    return Matrix::create(TestFixtures::loadMatrix(t, n, cellStep));
}

// The torque axis of the fixture ends at 2.5 × 264.4 Nm, the speed axis at 750 min⁻¹.
const double kTorqueEnd = 2.5 * 264.4;
const double kSpeedEnd = 750.0;

// The tolerance is absolute. QCOMPARE on doubles is relative, so an expected bound of 0 would have
// to be met exactly.
bool near(const HeatMapLimit::Range &a, const HeatMapLimit::Range &b)
{
    return std::fabs(a.first - b.first) < 1e-9 && std::fabs(a.second - b.second) < 1e-9;
}

// A macro and not a function, so that a failure names the line of the caller and leaves the test
// slot. The argument actual appears three times in the expansion, so it must be an expression
// without side effects.
#define COMPARE_RANGE(actual, expected)                                                                    \
    QVERIFY2(near(actual, expected),                                                                      \
             qPrintable(QStringLiteral("(%1, %2)").arg((actual).first).arg((actual).second)))

// A grid of 10 × 10 cells of 30 units; `hasTime` tells which cells hold time.
LabelArea gridOfTen(std::function<bool(int, int)> hasTime)
{
    // Torque runs to the right and speed upwards: cell (t, n) starts at x = 30 t and y = 270 - 30
    // n, so speed 9 is the top row and speed 0 the bottom one.
    LabelArea area;
    area.cells = QRectF(0, 0, 300, 300);
    area.cellWidth = 30;
    area.cellHeight = 30;
    area.torqueCount = 10;
    area.speedCount = 10;
    area.hasTime = std::move(hasTime);
    return area;
}

// A new map shows no range until its flag is set. Each of these calls sends dataUpdated, which
// rangesFollowTheEnableFlags counts.
void enableAll(HeatMapLimit &map)
{
    map.setDriveEnabled(true);
    map.setMotorEnabled(true);
    map.setGearBoxEnabled(true);
}

QImage render(HeatMapLimitUI &item)
{
    // One pixel is added to each dimension for lines on the right and bottom edges. The ground is
    // gray so that a white cell is known to have been painted by the item.
    QImage image(item.boundingRect().size().toSize() + QSize(1, 1), QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    item.paint(&painter, nullptr, nullptr);
    return image;
}

// Matrices as a project may bring them, unvalidated.
// Rows of a t × n matrix cut to `length(i)` cells each.
QJsonObject withRowLengths(QJsonObject o, const std::function<int(int)> &length)
{
    // Rows already shorter than length(i) stay as they are. length(i) must be 0 or more, since the
    // inner loop ends only when the row is that short. The declared counts and the axes are left
    // alone, so they may promise more cells than the rows hold.
    const QJsonArray rows = o.value(QStringLiteral("load-matrix")).toArray();
    QJsonArray cut;
    for (int i = 0; i < rows.size(); ++i) {
        QJsonArray row = rows.at(i).toArray();
        while (row.size() > length(i))
            row.removeLast();
        cut.append(row);
    }
    o.insert(QStringLiteral("load-matrix"), cut);
    return o;
}

// Works on a copy, so the data rows can derive several variants from one plain matrix.
QJsonObject withArray(QJsonObject o, const char *key, const QJsonArray &values)
{
    o.insert(QLatin1String(key), values);
    return o;
}

// A rectangle of positive or zero size that lies on the item's cells.
bool onTheGrid(const HeatMapLimitUI &item, const QRectF &rect)
{
    // The margin of 1e-6 absorbs rounding in the layout. The two corners are tested instead of the
    // whole rectangle because QRectF::contains is false for a rectangle without width and height,
    // which is a valid frame here.
    const QRectF grid = item.geometry().grid.adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    return rect.width() >= 0.0 && rect.height() >= 0.0 && grid.contains(rect.topLeft())
        && grid.contains(rect.bottomRight());
}

QString describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2) – (%3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

// A NaN or infinite bound fails the test, as does a range whose ends are swapped. A range of no
// width passes, as first may equal second.
bool normalisedWithin(const HeatMapLimit::Range &r, double low, double high)
{
    return std::isfinite(r.first) && std::isfinite(r.second) && low <= r.first && r.first <= r.second
        && r.second <= high;
}

} // namespace

void TestHeatMapLimit::indexConversion_data()
{
    // The index runs linearly from 0 at -U to count at +U, that is count × (1 + share) / 2. For 4
    // buckets and half the axis end this is 4 × 1.5 / 2 = 3, the edge between the last two cells;
    // for an odd count, zero falls in the middle of a cell.
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("share");  // of the axis end
    QTest::addColumn<double>("index");
    QTest::newRow("31: -U") << 31 << -1.0 << 0.0;
    QTest::newRow("31: +U") << 31 << 1.0 << 31.0;
    QTest::newRow("31: 0") << 31 << 0.0 << 15.5;
    QTest::newRow("30: 0") << 30 << 0.0 << 15.0;
    QTest::newRow("4: +U/2") << 4 << 0.5 << 3.0;
}

void TestHeatMapLimit::indexConversion()
{
    QFETCH(int, count);
    QFETCH(double, share);
    QFETCH(double, index);
    HeatMapLimit map(matrix(count, 21), Qt::blue);
    QCOMPARE(map.torqueIndex(share * kTorqueEnd), index);
}

void TestHeatMapLimit::limitsAreMagnitudesClampedToTheAxes()
{
    HeatMapLimit map(matrix(31, 21), Qt::blue);
    enableAll(map);
    // A limit of 0: a range of no width at the centre.
    map.setMotorLimit(0.0, 0.0);
    COMPARE_RANGE(map.motorTorqueIndexRange(), HeatMapLimit::Range(15.5, 15.5));
    COMPARE_RANGE(map.motorSpeedIndexRange(), HeatMapLimit::Range(10.5, 10.5));
    // Beyond the axes: drawn on the edge, stored as passed in.
    map.setMotorLimit(10 * kTorqueEnd, 5 * kSpeedEnd);
    COMPARE_RANGE(map.motorTorqueIndexRange(), HeatMapLimit::Range(0.0, 31.0));
    COMPARE_RANGE(map.motorSpeedIndexRange(), HeatMapLimit::Range(0.0, 21.0));
    // The setter keeps the value as passed; only the ranges derived from it are clamped. Reading
    // the limit back therefore gives ten times the axis end.
    QCOMPARE(map.motorTorqueLimit(), 10 * kTorqueEnd);
    COMPARE_RANGE(map.motorTorqueRange(), HeatMapLimit::Range(-kTorqueEnd, kTorqueEnd));
    // A negative limit describes the same range.
    map.setDriveLimit(-kTorqueEnd / 2, 5, 8, 1.2, -4);
    COMPARE_RANGE(map.driveTorqueIndexRange(), HeatMapLimit::Range(7.75, 23.25));
    COMPARE_RANGE(map.driveSpeedIndexRange(), HeatMapLimit::Range(0.0, 21.0));
    map.setGearBoxLimit(kTorqueEnd / 2, -kSpeedEnd / 2);
    COMPARE_RANGE(map.gearBoxSpeedIndexRange(), HeatMapLimit::Range(5.25, 15.75));
}

void TestHeatMapLimit::degenerateAxisShowsNoRange()
{
    // With all bounds at 0 the torque axis has no width, and dividing by it would give no usable
    // index. All three ranges need the torque axis, so none is shown although the flags are set;
    // the ranges themselves must still be finite numbers.
    QJsonObject o = TestFixtures::loadMatrix(4, 3);
    o.insert(QStringLiteral("t-limits"), QJsonArray{0.0, 0.0, 0.0, 0.0});
    HeatMapLimit map(Matrix::create(o), Qt::blue);
    enableAll(map);
    map.setMotorLimit(10, 10);
    map.setDriveLimit(10, 1, 4, 1, 1);
    map.setGearBoxLimit(10, 10);
    QVERIFY(!map.driveRangeShown() && !map.motorRangeShown() && !map.gearBoxRangeShown());
    COMPARE_RANGE(map.motorTorqueIndexRange(), HeatMapLimit::Range(0.0, 0.0));
    HeatMapLimitUI item(&map);
    item.setLayoutScale(1.0);
    render(item);
    QVERIFY(item.overlays().isEmpty());
    for (const auto &range : {map.motorSpeedRange(), map.motorTorqueRange()})
        QVERIFY(std::isfinite(range.first) && std::isfinite(range.second));
}

void TestHeatMapLimit::rangesFollowTheEnableFlags()
{
    HeatMapLimit map(matrix(31, 21), Qt::blue);
    map.setMotorLimit(100, 300);
    map.setDriveLimit(200, 1, 4, 1, 1);
    map.setGearBoxLimit(150, 400);
    HeatMapLimitUI item(&map);
    item.setLayoutScale(1.0);
    render(item);
    QVERIFY(item.overlays().isEmpty());
    QVERIFY(item.placedLabels().isEmpty());
    // Cell (15, 10) is the middle of the map. With no range enabled its tool tip is the cell text
    // alone, wrapped for display.
    const QPointF cell = item.cellRect(15, 10).center();
    QCOMPARE(item.toolTipAt(cell), QStringLiteral("<p style='white-space:pre'>%1</p>").arg(item.cellToolTip(15, 10)));

    QSignalSpy updated(&map, &HeatMapObject::dataUpdated);
    enableAll(map);
    QCOMPARE(updated.count(), 3);
    render(item);
    QCOMPARE(item.overlays().size(), 3);
    // The order is fixed: drive, motor, gearbox. The other tests that pick an overlay by its index
    // depend on it.
    QCOMPARE(item.overlays().at(0).label, QStringLiteral("Antriebsregler"));
    QCOMPARE(item.overlays().at(1).label, QStringLiteral("Motor"));
    QCOMPARE(item.overlays().at(2).label, QStringLiteral("Getriebe"));
    // The drive range covers the whole speed axis.
    QCOMPARE(item.overlays().at(0).rect.top(), item.geometry().grid.top());
    QCOMPARE(item.overlays().at(0).rect.bottom(), item.geometry().grid.bottom());
    QCOMPARE(item.placedLabels().size(), 3);
}

void TestHeatMapLimit::overlayToolTips()
{
    auto lm = matrix(31, 21);
    QJsonObject o = lm->json();
    o.insert(QStringLiteral("drive-controller-type"), QStringLiteral("VD4A08"));
    o.insert(QStringLiteral("motor-type"), QStringLiteral("KS071L"));
    lm->setJson(o);
    HeatMapLimit map(lm, Qt::blue);
    enableAll(map);
    // After the torque come the current (8 A), the switching frequency (8 kHz), the torque
    // constant and the gear ratio, in the order the tool tip expects them. The torque loses its
    // sign, and 124.25 is shown as 124.3.
    map.setDriveLimit(-124.25, 8, 8, 1.2936, 12);
    map.setMotorLimit(73, 250);
    map.setGearBoxLimit(102, 333.333);
    HeatMapLimitUI item(&map);
    // buildOverlays gives the texts straight from the map's present state, so this test needs no
    // painting.
    QList<LimitOverlayItem> items = item.buildOverlays();
    QCOMPARE(items.at(0).toolTip,
             QStringLiteral("Antriebsregler VD4A08 (8\u00A0kHz, I<sub>2N,PU</sub> = 8\u00A0A, K<sub>M</sub> = "
                            "1.2936\u00A0Nm/A, i<sub></sub> = 12): M<sub>2</sub> = 124.3\u00A0Nm"));
    QCOMPARE(items.at(1).toolTip, QStringLiteral("Motor KS071L: M<sub>2,0</sub> = 73.0\u00A0Nm, n<sub>2N</sub> = "
                                                 "250.0\u00A0min\u207B\u00B9"));
    QCOMPARE(items.at(2).toolTip, QStringLiteral("Getriebe: M<sub>2</sub> = 102.0\u00A0Nm, n<sub>2</sub> = "
                                                 "333.3\u00A0min\u207B\u00B9"));

    // With manual settings the type names and the frequency leave the text, though the matrix
    // still names both types. A torque constant of 0 is shown as a dash, while a torque of 0 is a
    // value and reads 0.0.
    map.setDriveManual(true);
    map.setMotorManual(true);
    map.setDriveLimit(0, 5.5, 0, 0, 12);
    items = item.buildOverlays();
    QCOMPARE(items.at(0).toolTip,
             QStringLiteral("Antriebsregler (manuelle Einstellung, I<sub>2PU</sub> = 5.5\u00A0A, K<sub>M</sub> = "
                            "\u2013, i<sub></sub> = 12): M<sub>2</sub> = 0.0\u00A0Nm"));
    QVERIFY(items.at(1).toolTip.startsWith(QStringLiteral("Motor (manuelle Einstellung): M<sub>2</sub> = 73.0")));
}

void TestHeatMapLimit::cellToolTipDropsFractionsOfASecond()
{
    QJsonObject o = TestFixtures::loadMatrix(2, 2);
    // 3725.9 s is 1 h, 2 min and 5.9 s. The fraction is cut, not rounded, so the text ends in 05
    // and not 06.
    o.insert(QStringLiteral("load-matrix"), QJsonArray{QJsonArray{3725.9e6, 0}, QJsonArray{0, 59e6}});
    HeatMapLimit map(Matrix::create(o), Qt::blue);
    HeatMapLimitUI item(&map);
    QVERIFY(item.cellToolTip(0, 0).endsWith(QStringLiteral("Zeit [h:mm:ss] = 1:02:05")));
    QVERIFY(item.cellToolTip(1, 1).endsWith(QStringLiteral("= 0:00:59")));
    QVERIFY(item.cellToolTip(0, 0).startsWith(QStringLiteral("Drehmoment M<sub>2</sub> = -330.5\u00A0Nm<br>")));
    QCOMPARE(item.cellToolTip(2, 0), QString());
    QCOMPARE(item.cellToolTip(0, -1), QString());

    // A mean torque that overflows (valid: only cells are bounded) is a damaged value.
    o.insert(QStringLiteral("t-average"), QJsonArray{1e308, 0.5});
    HeatMapLimit damaged(Matrix::create(o), Qt::blue);
    HeatMapLimitUI damagedItem(&damaged);
    QVERIFY(damagedItem.cellToolTip(0, 0).startsWith(QStringLiteral("Drehmoment M<sub>2</sub> = \u2013<br>")));
    QVERIFY(damagedItem.cellToolTip(1, 0).startsWith(QStringLiteral("Drehmoment M<sub>2</sub> = 132.2\u00A0Nm<br>")));
}

void TestHeatMapLimit::allZeroMatrixDrawsWhite()
{
    // With no time anywhere the largest cell is 0 and cannot serve as the scale for colours; the
    // cells must come out white, here against the gray ground.
    HeatMapLimit map(matrix(4, 3, 0.0), Qt::blue);
    HeatMapLimitUI item(&map);
    item.setLayoutScale(2.0);
    const QImage image = render(item);
    const QPoint centre = item.cellRect(1, 1).center().toPoint();
    QCOMPARE(QColor(image.pixel(centre)), QColor(Qt::white));
}

void TestHeatMapLimit::labelsArePlacedWhereTheyHideLeast()
{
    // A grid of 10 × 10 cells of 30; only the cells of the top row hold time.
    LabelArea area = gridOfTen([](int, int speed) { return speed == 9; });
    // The big range touches the top of the grid, the small one lies inside it, clear of the row
    // with time. The big one's bottom edge is at y = 300, so a box 20 high starts at 280.
    const LimitOverlayItem big{QStringLiteral("big"), QString(), QRectF(30, 0, 240, 300)};
    const LimitOverlayItem small{QStringLiteral("small"), QString(), QRectF(90, 90, 120, 120)};
    const QSizeF box(50, 20);
    // The boxes come back in the order of the items passed in, not in the order of placement, so
    // boxes[0] is the big range's. An entry is empty where no place was found.
    const auto boxes = placeLimitLabels({big, small}, {box, box}, area);
    QVERIFY(boxes[0] && boxes[1]);
    // The big range's top corners lie over the cells with time: its label goes to the
    // bottom-left corner instead.
    QCOMPARE(*boxes[0], QRectF(QPointF(30, 280), box));
    // The small range is placed first, in its top-left corner.
    QCOMPARE(*boxes[1], QRectF(QPointF(90, 90), box));
}

void TestHeatMapLimit::labelGoesAlongASideWhereTheCornersHideTime()
{
    // 10 × 10 cells of 30; every cell holds time but columns 5 and 6 of the range's top row.
    LabelArea area = gridOfTen([](int torque, int speed) { return !(speed == 7 && (torque == 5 || torque == 6)); });
    // The range spans 60 to 240 both ways, and its top row, y 60 to 90, is speed 7. The free
    // columns 5 and 6 cover x 150 to 210, so a box 50 wide fits at 150 without covering time,
    // which no corner offers.
    const LimitOverlayItem range{QStringLiteral("range"), QString(), QRectF(60, 60, 180, 180)};
    const QSizeF box(50, 20);
    const auto boxes = placeLimitLabels({range}, {box}, area);
    QVERIFY(boxes[0]);
    QCOMPARE(*boxes[0], QRectF(QPointF(150, 60), box));
    // Where a corner is free, the corner wins.
    area.hasTime = [](int, int speed) { return speed != 2; };  // the range's bottom row is free
    // Speed 2 is the row from y 210 to 240. The box, 20 high, sits on the range's bottom edge: 240
    // - 20 = 220.
    QCOMPARE(*placeLimitLabels({range}, {box}, area)[0], QRectF(QPointF(60, 220), box));
}

void TestHeatMapLimit::labelWithoutRoomIsLeftOut()
{
    HeatMapLimit map(matrix(2, 2), Qt::blue);
    map.setMotorEnabled(true);
    map.setMotorLimit(100, 100);
    HeatMapLimitUI item(&map);
    item.setLayoutScale(0.1);  // cells of 3 units: no label fits
    render(item);
    // The overlay exists without its label: leaving out the label must not drop the range.
    QCOMPARE(item.overlays().size(), 1);
    QVERIFY(item.placedLabels().isEmpty());
    // The border still tells what the range is.
    const QRectF rect = item.overlays().first().rect;
    // A limit of 100 reaches into both buckets of each axis, so the frame encloses the whole grid.
    // The point 3 units to its left is therefore off the cells, and the border answers by itself.
    QVERIFY(item.toolTipAt(QPointF(rect.left() - 3, rect.center().y())).contains(QStringLiteral("Motor")));
}

void TestHeatMapLimit::labelCostCountsBordersAndCells()
{
    LabelArea area = gridOfTen([](int, int) { return true; });
    // A covered cell with time costs 10 and a crossed border 1000, so a label would rather hide
    // many cells than cross a frame: two cells and one border make 1020. A cost of 1e9 marks a
    // place that may not be used.
    const QList<LimitOverlayItem> items{{QStringLiteral("a"), QString(), QRectF(60, 60, 120, 120)}};
    // Flush inside the top-left corner: no border crossed; one cell covered.
    QCOMPARE(labelCost(QRectF(60, 60, 30, 30), items, {}, area), 10.0);
    // Across the left border: a border and two cells.
    QCOMPARE(labelCost(QRectF(45, 60, 30, 30), items, {}, area), 1020.0);
    // Outside the cells, or over a placed box.
    QCOMPARE(labelCost(QRectF(290, 0, 30, 30), items, {}, area), 1e9);
    QCOMPARE(labelCost(QRectF(60, 60, 30, 30), items, {QRectF(80, 80, 10, 10)}, area), 1e9);
    // Touching a placed box edge to edge is allowed.
    QCOMPARE(labelCost(QRectF(60, 60, 30, 30), items, {QRectF(90, 60, 10, 10)}, area), 10.0);
}

void TestHeatMapLimit::toolTipAtCollectsCellLabelAndBorder()
{
    HeatMapLimit map(matrix(31, 21), Qt::blue);
    map.setMotorEnabled(true);
    // Half of each axis end leaves room inside the frame: its centre is far from the border and
    // from the label, which sits at the frame's edge.
    map.setMotorLimit(kTorqueEnd / 2, kSpeedEnd / 2);
    HeatMapLimitUI item(&map);
    item.setLayoutScale(1.0);
    render(item);
    QCOMPARE(item.placedLabels().size(), 1);
    const QString motor = item.overlays().first().toolTip;
    const QPointF onLabel = item.placedLabels().first().rect.center();
    const QString text = item.toolTipAt(onLabel);
    QVERIFY(text.startsWith(QStringLiteral("<p style='white-space:pre'>Drehmoment")));
    QCOMPARE(text.count(motor), 1);  // label and border name the range once
    // Well inside the range only the cell speaks.
    const QPointF inside = item.overlays().first().rect.center();
    QVERIFY(!item.toolTipAt(inside).contains(motor));
    // Off the grid, beside the border.
    QCOMPARE(item.toolTipAt(QPointF(-50, -50)), QString());
}

void TestHeatMapLimit::clickOnACellIsReported()
{
    HeatMapLimit map(matrix(4, 3), Qt::blue);
    // The view does not own its scene. The map is the scene's parent and is declared first, so the
    // scene and its item are still there when the view is destroyed.
    HeatMapView view(new QGraphicsScene(&map));
    auto *item = new HeatMapLimitUI(&map);
    view.scene()->addItem(item);
    view.resize(600, 400);
    // The item is not connected to the view's resize signal here, so the size is passed to it by
    // hand; without that, the cells would not be laid out for this view.
    QResizeEvent resize(view.size(), view.size());
    item->resize(&resize);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicked(item, &HeatMapLimitUI::cellClicked);
    // The position goes from item to scene to viewport, because mouseClick expects viewport
    // coordinates. The later click at (2, 2) lies beside the cells and must not send the signal.
    const QPoint at = view.mapFromScene(item->mapToScene(item->cellRect(2, 0).center()));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).value<size_t>(), size_t(2));
    QCOMPARE(clicked.first().at(1).value<size_t>(), size_t(0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(clicked.count(), 1);
}

void TestHeatMapLimit::matricesBeyondTheMarkArrayStayInTheGrid_data()
{
    // The marks are held in 31 × 21 places, so that is the largest grid shown. Counts in the
    // document may claim more than the arrays hold: with 2e9 claimed, a matrix of 3 × 4 still
    // gives 3 × 4 cells.
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<int>("torqueCells");
    QTest::addColumn<int>("speedCells");
    QTest::addColumn<int>("ranges");  // drawn
    QTest::newRow("40 x 30") << TestFixtures::loadMatrix(40, 30) << 31 << 21 << 3;
    QTest::newRow("64 x 48, counts 2e9") << withCounts(TestFixtures::loadMatrix(64, 48), 2e9, 2e9) << 31 << 21 << 3;
    QTest::newRow("ragged rows, counts 2e9") << withCounts(raggedLoadMatrix(), 2e9, 2e9) << 31 << 21 << 3;
    QTest::newRow("3 x 4, counts 2e9") << withCounts(TestFixtures::loadMatrix(3, 4), 2e9, 2e9) << 3 << 4 << 3;
    // Counts that cut an axis short of its positive half leave it without a scale.
    QTest::newRow("40 x 30, counts 5 and 2") << withCounts(TestFixtures::loadMatrix(40, 30), 5, 2) << 5 << 2 << 0;
    // With 30 equal buckets over ±750 min⁻¹ the first 12 end at -150. The speed axis then has no
    // positive end to scale by, which takes away motor and gearbox, while the drive range needs
    // the torque axis only.
    QTest::newRow("40 x 30, rows of 12: only the drive range")
        << withRowLengths(TestFixtures::loadMatrix(40, 30), [](int) { return 12; }) << 31 << 12 << 1;
}

void TestHeatMapLimit::matricesBeyondTheMarkArrayStayInTheGrid()
{
    QFETCH(QJsonObject, document);
    QFETCH(int, torqueCells);
    QFETCH(int, speedCells);
    QFETCH(int, ranges);
    HeatMapLimit map(Matrix::create(document), Qt::blue);
    QCOMPARE(map.torqueCount(), torqueCells);
    QCOMPARE(map.speedCount(), speedCells);

    // Marks land on the cells shown only, however far the index points.
    const QList<int> torques{-1, 0, torqueCells - 1, torqueCells, 31, 40, 2000000000};
    const QList<int> speeds{-1, 0, speedCells - 1, speedCells, 21, 30, 2000000000};
    for (int t : torques) {
        for (int n : speeds)
            map.setChecked(t, n, true);
    }
    // Returns a bool instead of checking by itself, because QVERIFY would leave only the lambda
    // and not the test slot.
    const auto marksOnlyOnTheGrid = [&] {
        for (int t : torques) {
            for (int n : speeds) {
                const bool shown = t >= 0 && t < torqueCells && n >= 0 && n < speedCells;
                if (map.isChecked(t, n) != shown)
                    return false;
            }
        }
        return true;
    };
    QVERIFY(marksOnlyOnTheGrid());
    // Mirroring must use the counts of the cells shown and not the size of the mark array. On a
    // grid of 3 × 4 the mark at (0, 0) has to land on (2, 3); measured by the array it would go to
    // (30, 20), out of sight.
    map.mirrorChecked();  // the corners of the grid change places
    QVERIFY(marksOnlyOnTheGrid());
    const QJsonArray stored = map.toJson().value(QStringLiteral("m_checkedArray")).toArray();
    // The stored array keeps its full size of 31 × 21 however few cells are shown.
    QCOMPARE(stored.size(), 31);
    QCOMPARE(stored.last().toArray().size(), 21);

    // Ranges wider than the axes, and within them.
    enableAll(map);
    map.setMotorLimit(10 * kTorqueEnd, 10 * kSpeedEnd);
    map.setDriveLimit(0.6 * kTorqueEnd, 1, 4, 1, 1);
    map.setGearBoxLimit(0.37 * kTorqueEnd, 0.41 * kSpeedEnd);
    HeatMapLimitUI item(&map);
    item.setLayoutScale(1.0);
    QCOMPARE(item.geometry().torqueCount, torqueCells);
    QCOMPARE(item.geometry().speedCount, speedCells);
    const QImage image = render(item);
    QVERIFY(!image.isNull());
    QCOMPARE(item.overlays().size(), ranges);
    for (const LimitOverlayItem &overlay : item.overlays())
        QVERIFY2(onTheGrid(item, overlay.rect), qPrintable(overlay.label + QLatin1Char(' ') + describe(overlay.rect)));
    for (const PlacedLabel &label : item.placedLabels())
        QVERIFY2(onTheGrid(item, label.rect), qPrintable(describe(label.rect)));

    // Hit testing reaches the far cells and nothing beyond them.
    const auto far = item.cellAt(item.cellRect(torqueCells - 1, speedCells - 1).center());
    QVERIFY(far);
    QCOMPARE(*far, std::make_pair(torqueCells - 1, speedCells - 1));
    QVERIFY(!item.cellAt(item.cellRect(torqueCells, 0).center()));
    QVERIFY(!item.cellAt(item.cellRect(0, speedCells).center()));
    QVERIFY(!item.cellToolTip(torqueCells - 1, speedCells - 1).isEmpty());
    QCOMPARE(item.cellToolTip(torqueCells, 0), QString());
    QCOMPARE(item.cellToolTip(0, speedCells), QString());
}

void TestHeatMapLimit::rangesCoverTheBucketsOfTheirLimits_data()
{
    // A bound on a bucket edge would leave it to rounding whether the next cell is framed.
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<double>("share");  // of the axis ends
    // Shares chosen so that no range ends on a bucket edge.
    QTest::newRow("31 x 21, 0.33") << TestFixtures::loadMatrix(31, 21) << 0.33;
    QTest::newRow("4 x 3, 0.71") << TestFixtures::loadMatrix(4, 3) << 0.71;
    QTest::newRow("40 x 30, 0.33") << TestFixtures::loadMatrix(40, 30) << 0.33;
    QTest::newRow("40 x 30, 0.71") << TestFixtures::loadMatrix(40, 30) << 0.71;
    QTest::newRow("40 x 30, 0.93: past the cells shown") << TestFixtures::loadMatrix(40, 30) << 0.93;
    QTest::newRow("64 x 48, counts 2e9, 0.33") << withCounts(TestFixtures::loadMatrix(64, 48), 2e9, 2e9) << 0.33;
}

void TestHeatMapLimit::rangesCoverTheBucketsOfTheirLimits()
{
    QFETCH(QJsonObject, document);
    QFETCH(double, share);
    const auto lm = Matrix::create(document);
    // With 31 equal buckets a share of 0.33 is 0.33 × 15.5 = 5.115 cells on either side of 15.5,
    // that is 10.385 to 20.615. The frame widens to whole cells and covers 10 to 20, its edges
    // lying at 10 and 21.
    const double torque = share * kTorqueEnd;
    const double speed = share * kSpeedEnd;
    HeatMapLimit map(lm, Qt::blue);
    map.setMotorEnabled(true);
    map.setMotorLimit(torque, speed);
    HeatMapLimitUI item(&map);
    item.setLayoutScale(1.0);
    render(item);
    QCOMPARE(item.overlays().size(), 1);
    const QRectF rect = item.overlays().first().rect;
    QVERIFY2(onTheGrid(item, rect), qPrintable(describe(rect)));
    // The frame lies over exactly the cells whose buckets reach into the range, and runs
    // along their borders: no cell is cut by it.
    for (int t = 0; t < map.torqueCount(); ++t) {
        const QRectF cell = item.cellRect(t, 0);
        // Strict comparisons on both sides: a cell that only touches the frame, or a bucket that
        // only touches the limit, does not count as reached.
        const bool framed = rect.left() < cell.right() && rect.right() > cell.left();
        const bool reached = lm->torqueLower(t) < torque && lm->torqueUpper(t) > -torque;
        QVERIFY2(framed == reached, qPrintable(QStringLiteral("torque cell %1: framed %2").arg(t).arg(framed)));
        QVERIFY2(!framed || (rect.left() <= cell.left() + 1e-9 && rect.right() >= cell.right() - 1e-9),
                 qPrintable(QStringLiteral("torque cell %1 cut: %2").arg(t).arg(describe(rect))));
    }
    for (int n = 0; n < map.speedCount(); ++n) {
        const QRectF cell = item.cellRect(0, n);
        // Vertical positions grow downwards while speed grows upwards, so top and bottom take the
        // parts that left and right have for torque.
        const bool framed = rect.top() < cell.bottom() && rect.bottom() > cell.top();
        const bool reached = lm->speedLower(n) < speed && lm->speedUpper(n) > -speed;
        QVERIFY2(framed == reached, qPrintable(QStringLiteral("speed cell %1: framed %2").arg(n).arg(framed)));
        QVERIFY2(!framed || (rect.top() <= cell.top() + 1e-9 && rect.bottom() >= cell.bottom() - 1e-9),
                 qPrintable(QStringLiteral("speed cell %1 cut: %2").arg(n).arg(describe(rect))));
    }
}

void TestHeatMapLimit::oddAxesGiveNormalisedRangesInTheGrid_data()
{
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<double>("torque");
    QTest::addColumn<double>("speed");
    // The expected flags follow the last bound of an axis. Descending limits that end at 0.25
    // still give a scale, those that end at -1.25 give none. For a negative reference its
    // magnitude counts.
    QTest::addColumn<bool>("torqueScale");  // drive range shown
    QTest::addColumn<bool>("speedScale");   // motor and gearbox ranges shown too
    const QJsonObject plain = TestFixtures::loadMatrix(4, 3);
    QJsonObject negative = plain;
    negative.insert(QStringLiteral("t-reference"), -264.4);
    QTest::newRow("negative torque reference") << negative << 0.4 * kTorqueEnd << 0.4 * kSpeedEnd << true << true;
    QTest::newRow("zero-width ranges") << plain << 0.0 << 0.0 << true << true;
    QTest::newRow("torque limits descending above 0")
        << withArray(plain, "t-limits", {2.5, 1.25, 0.5, 0.25}) << 264.4 << 0.4 * kSpeedEnd << true << true;
    QTest::newRow("torque limits descending through 0")
        << withArray(plain, "t-limits", {2.5, 1.25, 0.0, -1.25}) << 264.4 << 0.4 * kSpeedEnd << false << true;
    QTest::newRow("first torque bucket far below the axis")
        << withArray(plain, "t-limits", {-10.0, 0.0, 1.25, 2.5}) << 3 * kTorqueEnd << 0.4 * kSpeedEnd << true << true;
    QTest::newRow("speed limits descending above 0")
        << withArray(plain, "n-limits", {750.0, 500.0, 100.0}) << 0.4 * kTorqueEnd << 400.0 << true << true;
    QTest::newRow("speed limits descending through 0")
        << withArray(plain, "n-limits", {750.0, 250.0, -250.0}) << 0.4 * kTorqueEnd << 400.0 << true << false;
    QJsonObject tiny = withArray(plain, "t-limits", {-1.25, 0.0, 1.25, 5e-324});
    tiny.insert(QStringLiteral("t-reference"), 1.0);
    // Buckets of no width in floating point give the axis no scale.
    QTest::newRow("last torque bound the smallest double") << tiny << 1.0 << 0.4 * kSpeedEnd << false << true;
    QTest::newRow("last torque bound the smallest double, limit 0") << tiny << 0.0 << 0.0 << false << true;
    // Multiplied by the reference these bounds overflow to infinity, so the torque axis has no
    // scale, whereas the speed axis keeps its own.
    QTest::newRow("torque limits of 1e308")
        << withArray(plain, "t-limits", {-1e308, 0.0, 1e308, 1.7e308}) << 1e300 << 0.4 * kSpeedEnd << false << true;
}

void TestHeatMapLimit::oddAxesGiveNormalisedRangesInTheGrid()
{
    QFETCH(QJsonObject, document);
    QFETCH(double, torque);
    QFETCH(double, speed);
    QFETCH(bool, torqueScale);
    QFETCH(bool, speedScale);
    // Applied to the map and, for a negative reference, to its twin, so that both get the same
    // limits. The gearbox takes half the values, which gives a second pair of ranges on the same
    // axes.
    const auto setUp = [&](HeatMapLimit &map) {
        enableAll(map);
        map.setDriveLimit(torque, 1, 4, 1, 1);
        map.setMotorLimit(torque, speed);
        map.setGearBoxLimit(torque / 2, speed / 2);
    };
    const auto lm = Matrix::create(document);
    HeatMapLimit map(lm, Qt::blue);
    setUp(map);
    QCOMPARE(map.driveRangeShown(), torqueScale);
    QCOMPARE(map.motorRangeShown(), torqueScale && speedScale);
    QCOMPARE(map.gearBoxRangeShown(), torqueScale && speedScale);

    // The ranges in Nm and min⁻¹ run upwards and stay on the axes, however they are ordered.
    const int t = map.torqueCount();
    const int n = map.speedCount();
    // On a descending axis the first bucket starts above the end of the last one, so the ends are
    // sorted before they serve as bounds.
    const double torqueLow = std::min(lm->torqueLower(0), lm->torqueUpper(t - 1));
    const double torqueHigh = std::max(lm->torqueLower(0), lm->torqueUpper(t - 1));
    const double speedLow = std::min(lm->speedLower(0), lm->speedUpper(n - 1));
    const double speedHigh = std::max(lm->speedLower(0), lm->speedUpper(n - 1));
    // With overflowing limits the axis has no finite ends to compare with, so the ranges in Nm are
    // passed over; those in cell units are still checked below.
    if (std::isfinite(torqueLow) && std::isfinite(torqueHigh)) {
        for (const auto &range : {map.driveTorqueRange(), map.motorTorqueRange(), map.gearBoxTorqueRange()})
            QVERIFY2(normalisedWithin(range, torqueLow, torqueHigh),
                     qPrintable(QStringLiteral("(%1, %2)").arg(range.first).arg(range.second)));
    }
    for (const auto &range : {map.motorSpeedRange(), map.gearBoxSpeedRange()})
        QVERIFY2(normalisedWithin(range, speedLow, speedHigh),
                 qPrintable(QStringLiteral("(%1, %2)").arg(range.first).arg(range.second)));
    // In cell units they run upwards within the cells.
    for (const auto &range : {map.driveTorqueIndexRange(), map.motorTorqueIndexRange(), map.gearBoxTorqueIndexRange()})
        QVERIFY2(normalisedWithin(range, 0.0, t),
                 qPrintable(QStringLiteral("torque (%1, %2)").arg(range.first).arg(range.second)));
    for (const auto &range : {map.driveSpeedIndexRange(), map.motorSpeedIndexRange(), map.gearBoxSpeedIndexRange()})
        QVERIFY2(normalisedWithin(range, 0.0, n),
                 qPrintable(QStringLiteral("speed (%1, %2)").arg(range.first).arg(range.second)));

    HeatMapLimitUI item(&map);
    item.setLayoutScale(1.0);
    render(item);
    // The drive range depends on the torque scale alone, motor and gearbox on both. A speed axis
    // without scale therefore leaves 1 overlay, a torque axis without scale none.
    QCOMPARE(item.overlays().size(), (torqueScale ? 1 : 0) + (torqueScale && speedScale ? 2 : 0));
    for (const LimitOverlayItem &overlay : item.overlays())
        QVERIFY2(onTheGrid(item, overlay.rect), qPrintable(overlay.label + QLatin1Char(' ') + describe(overlay.rect)));

    // The sign of the torque reference is no direction: the ranges are those of its magnitude.
    if (document.value(QStringLiteral("t-reference")).toDouble() < 0) {
        QJsonObject positive = document;
        positive.insert(QStringLiteral("t-reference"), -document.value(QStringLiteral("t-reference")).toDouble());
        HeatMapLimit twin(Matrix::create(positive), Qt::blue);
        setUp(twin);
        COMPARE_RANGE(map.motorTorqueIndexRange(), twin.motorTorqueIndexRange());
        COMPARE_RANGE(map.driveTorqueIndexRange(), twin.driveTorqueIndexRange());
        COMPARE_RANGE(map.motorTorqueRange(), twin.motorTorqueRange());
        // Two empty ranges would also agree with each other; this makes sure that the negative
        // reference gives a range with some width.
        QVERIFY(map.motorTorqueIndexRange().second > map.motorTorqueIndexRange().first);
    }
}

// Runs the slots under an application object, which the view, the fonts and the painting need.
QTEST_MAIN(TestHeatMapLimit)
#include "tst_heatmaplimit.moc"
