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

using Matrix = QSharedPointer<LoadMatrixJson>;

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
    void labelWithoutRoomIsLeftOut();
    void labelCostCountsBordersAndCells();
    void toolTipAtCollectsCellLabelAndBorder();
    void clickOnACellIsReported();
};

namespace {

Matrix matrix(int t, int n, double cellStep = 1e6)
{
    return Matrix::create(TestFixtures::loadMatrix(t, n, cellStep));
}

// The torque axis of the fixture ends at 2.5 × 264.4 Nm, the speed axis at 750 min⁻¹.
const double kTorqueEnd = 2.5 * 264.4;
const double kSpeedEnd = 750.0;

bool near(const HeatMapLimit::Range &a, const HeatMapLimit::Range &b)
{
    return std::fabs(a.first - b.first) < 1e-9 && std::fabs(a.second - b.second) < 1e-9;
}

#define COMPARE_RANGE(actual, expected)                                                                    \
    QVERIFY2(near(actual, expected),                                                                      \
             qPrintable(QStringLiteral("(%1, %2)").arg((actual).first).arg((actual).second)))

void enableAll(HeatMapLimit &map)
{
    map.setDriveEnabled(true);
    map.setMotorEnabled(true);
    map.setGearBoxEnabled(true);
}

QImage render(HeatMapLimitUI &item)
{
    QImage image(item.boundingRect().size().toSize() + QSize(1, 1), QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    item.paint(&painter, nullptr, nullptr);
    return image;
}

} // namespace

void TestHeatMapLimit::indexConversion_data()
{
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
    const QPointF cell = item.cellRect(15, 10).center();
    QCOMPARE(item.toolTipAt(cell), QStringLiteral("<p style='white-space:pre'>%1</p>").arg(item.cellToolTip(15, 10)));

    QSignalSpy updated(&map, &HeatMapObject::dataUpdated);
    enableAll(map);
    QCOMPARE(updated.count(), 3);
    render(item);
    QCOMPARE(item.overlays().size(), 3);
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
    map.setDriveLimit(-124.25, 8, 8, 1.2936, 12);
    map.setMotorLimit(73, 250);
    map.setGearBoxLimit(102, 333.333);
    HeatMapLimitUI item(&map);
    QList<LimitOverlayItem> items = item.buildOverlays();
    QCOMPARE(items.at(0).toolTip,
             QStringLiteral("Antriebsregler VD4A08 (8\u00A0kHz, I<sub>2N,PU</sub> = 8\u00A0A, K<sub>M</sub> = "
                            "1.2936\u00A0Nm/A, i<sub></sub> = 12): M<sub>2</sub> = 124.3\u00A0Nm"));
    QCOMPARE(items.at(1).toolTip, QStringLiteral("Motor KS071L: M<sub>2,0</sub> = 73.0\u00A0Nm, n<sub>2N</sub> = "
                                                 "250.0\u00A0min\u207B\u00B9"));
    QCOMPARE(items.at(2).toolTip, QStringLiteral("Getriebe: M<sub>2</sub> = 102.0\u00A0Nm, n<sub>2</sub> = "
                                                 "333.3\u00A0min\u207B\u00B9"));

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
    o.insert(QStringLiteral("load-matrix"), QJsonArray{QJsonArray{3725.9e6, 0}, QJsonArray{0, 59e6}});
    HeatMapLimit map(Matrix::create(o), Qt::blue);
    HeatMapLimitUI item(&map);
    QVERIFY(item.cellToolTip(0, 0).endsWith(QStringLiteral("Zeit [h:mm:ss] = 1:02:05")));
    QVERIFY(item.cellToolTip(1, 1).endsWith(QStringLiteral("= 0:00:59")));
    QVERIFY(item.cellToolTip(0, 0).startsWith(QStringLiteral("Drehmoment M<sub>2</sub> = -330.5\u00A0Nm<br>")));
    QCOMPARE(item.cellToolTip(2, 0), QString());
    QCOMPARE(item.cellToolTip(0, -1), QString());
}

void TestHeatMapLimit::allZeroMatrixDrawsWhite()
{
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
    LabelArea area;
    area.cells = QRectF(0, 0, 300, 300);
    area.cellSize = 30;
    area.torqueCount = 10;
    area.speedCount = 10;
    area.hasTime = [](int, int speed) { return speed == 9; };
    const LimitOverlayItem big{QStringLiteral("big"), QString(), QRectF(30, 0, 240, 300)};
    const LimitOverlayItem small{QStringLiteral("small"), QString(), QRectF(90, 90, 120, 120)};
    const QSizeF box(50, 20);
    const auto boxes = placeLimitLabels({big, small}, {box, box}, area);
    QVERIFY(boxes[0] && boxes[1]);
    // The big range's top corners lie over the cells with time: its label goes to the
    // bottom-left corner instead.
    QCOMPARE(*boxes[0], QRectF(QPointF(30, 280), box));
    // The small range is placed first, in its top-left corner.
    QCOMPARE(*boxes[1], QRectF(QPointF(90, 90), box));
}

void TestHeatMapLimit::labelWithoutRoomIsLeftOut()
{
    HeatMapLimit map(matrix(2, 2), Qt::blue);
    map.setMotorEnabled(true);
    map.setMotorLimit(100, 100);
    HeatMapLimitUI item(&map);
    item.setLayoutScale(0.1);  // cells of 3 units: no label fits
    render(item);
    QCOMPARE(item.overlays().size(), 1);
    QVERIFY(item.placedLabels().isEmpty());
    // The border still tells what the range is.
    const QRectF rect = item.overlays().first().rect;
    QVERIFY(item.toolTipAt(QPointF(rect.left() - 3, rect.center().y())).contains(QStringLiteral("Motor")));
}

void TestHeatMapLimit::labelCostCountsBordersAndCells()
{
    LabelArea area;
    area.cells = QRectF(0, 0, 300, 300);
    area.cellSize = 30;
    area.torqueCount = 10;
    area.speedCount = 10;
    area.hasTime = [](int, int) { return true; };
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
    HeatMapView view(new QGraphicsScene(&map));
    auto *item = new HeatMapLimitUI(&map);
    view.scene()->addItem(item);
    view.resize(600, 400);
    QResizeEvent resize(view.size(), view.size());
    item->resize(&resize);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicked(item, &HeatMapLimitUI::cellClicked);
    const QPoint at = view.mapFromScene(item->mapToScene(item->cellRect(2, 0).center()));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).value<size_t>(), size_t(2));
    QCOMPARE(clicked.first().at(1).value<size_t>(), size_t(0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestHeatMapLimit)
#include "tst_heatmaplimit.moc"
