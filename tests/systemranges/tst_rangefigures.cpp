#include "catalogtestsupport.h"
#include "heatmap/heatmaplimit.h"
#include "loadmatrix/loadmatrixjson.h"
#include "projectview/loadmatrixsettings.h"
#include "systemranges/lmlimitsettings.h"
#include "systemranges/loadmatrixlimits.h"
#include "systemranges/loadmatrixlimitsui.h"
#include "systemranges/rangefigures.h"
#include "systemranges/rangefiguresui.h"
#include "testfixtures.h"
#include "widgets/figurerowsui.h"

#include <QtTest>
#include <cmath>

using Matrix = QSharedPointer<LoadMatrixJson>;

namespace {

struct Fixture
{
    Fixture()
    {
        // 31 × 21 cells that all hold a different time; i = 4 from the file.
        matrix = Matrix::create(TestFixtures::loadMatrix(31, 21));
        model.setLoadMatrix(0, matrix);
        map = model.heatMap(0);
    }

    // Manual limits for every range, as fractions of the axes' ends; then only the ranges
    // named are switched on.
    void ranges(bool drive, bool motor, bool gearBox)
    {
        LmLimitSettings *s = model.selectedSettings();
        const double torque = matrix->torqueUpper(matrix->tCount() - 1);
        const double speed = matrix->speedUpper(matrix->nCount() - 1);
        const double i = 4.0;
        s->setDriveLimitId(LmLimitSettings::kManualId);
        s->setMotorLimitId(LmLimitSettings::kManualId);
        s->setCustomMotorCurrent(1.0);
        s->setCustomMotorTorque1(0.45 * torque / i);   // K_M and the motor torque limit
        s->setCustomDriveCurrent(0.7 / 0.45);          // drive: 0.7 of the torque axis
        s->setCustomMotorSpeed1(0.52 * speed * i);
        s->setCustomGearBoxTorque2(0.61 * torque);
        s->setCustomGearBoxSpeed1(0.33 * speed * i);
        s->setDriveLimitEnable(drive);
        s->setMotorLimitEnable(motor);
        s->setGearBoxLimitEnable(gearBox);
        model.updateLimits(0);
    }

    // The share of the run time in the cells "mark cells outside the ranges" marks.
    double markedShare()
    {
        model.resetMarked();
        model.markOutOfBounds();
        double marked = 0.0;
        for (int t = 0; t < matrix->tCount(); ++t) {
            for (int n = 0; n < matrix->nCount(); ++n)
                marked += map->isChecked(t, n) ? matrix->cellSeconds(t, n) : 0.0;
        }
        return marked / matrix->totalSeconds();
    }

    LoadMatrixSettings lmSettings{4};
    LoadMatrixLimits model{4, &lmSettings};
    Matrix matrix;
    HeatMapLimit *map = nullptr;
};

} // namespace

class TestRangeFigures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(CatalogTest::installCatalogs(CatalogTest::testCatalogDir())); }
    void cleanupTestCase() { CatalogTest::removeInstalledCatalogs(); }
    void sharesFollowTheMarking_data();
    void sharesFollowTheMarking();
    void onlyShownRanges();
    void panelFollowsTheTab();
    void panelsBelowTheFigures();
};

void TestRangeFigures::sharesFollowTheMarking_data()
{
    QTest::addColumn<int>("range");
    QTest::newRow("drive controller") << int(FigureRows::DriveRange);
    QTest::newRow("motor") << int(FigureRows::MotorRange);
    QTest::newRow("gearbox") << int(FigureRows::GearBoxRange);
}

void TestRangeFigures::sharesFollowTheMarking()
{
    // The share outside one range is the time of the cells marked outside it alone.
    QFETCH(int, range);
    Fixture f;
    QVERIFY(f.map);
    f.ranges(range == FigureRows::DriveRange, range == FigureRows::MotorRange, range == FigureRows::GearBoxRange);
    const QList<RangeFigures::Share> shares = RangeFigures::outsideShares(*f.map);
    QCOMPARE(shares.size(), 1);
    QCOMPARE(int(shares.first().range), range);
    const double marked = f.markedShare();
    QVERIFY(marked > 0.05 && marked < 0.95);  // the range cuts through the grid
    QVERIFY2(std::abs(shares.first().share - marked) < 1e-12,
             qPrintable(QString("%1 vs %2").arg(shares.first().share).arg(marked)));

}

void TestRangeFigures::onlyShownRanges()
{
    Fixture f;
    f.ranges(false, false, false);
    QVERIFY(RangeFigures::outsideShares(*f.map).isEmpty());
    f.ranges(true, false, true);
    const QList<RangeFigures::Share> shares = RangeFigures::outsideShares(*f.map);
    QCOMPARE(shares.size(), 2);
    QCOMPARE(int(shares.at(0).range), int(FigureRows::DriveRange));
    QCOMPARE(int(shares.at(1).range), int(FigureRows::GearBoxRange));
}

void TestRangeFigures::panelFollowsTheTab()
{
    Fixture f;
    LoadMatrixLimitsUI view(&f.model);
    view.resize(1200, 800);
    view.show();
    f.ranges(true, true, true);
    RangeFiguresUI *area = view.figures(0);
    QVERIFY(area);
    FigureRowsUI *panel = area->panel();
    QCOMPARE(panel->titleText(), QString("Kennwerte"));
    auto labels = [panel] {
        QStringList l;
        for (int r = 0; r < panel->rowCount(); ++r)
            l.append(panel->labelText(r));
        return l;
    };
    // Output side, motor side with i = 4 from the ranges, one share per range.
    QCOMPARE(panel->rowCount(), 7 + 3 + 3);
    QCOMPARE(labels().at(7), QString("Getriebeübersetzung i<sub></sub>"));
    QCOMPARE(panel->valueText(7), QString("4"));
    QCOMPARE(labels().mid(10), QStringList({"Außerhalb Antriebsregler", "Außerhalb Motor", "Außerhalb Getriebe"}));

    // Switching a range off in the tab drops its row.
    f.model.setMotorLimitEnable(false);
    QCOMPARE(panel->rowCount(), 7 + 3 + 2);
    QVERIFY(!labels().contains("Außerhalb Motor"));

    // A new load matrix for the slot: the panel follows the new heat map.
    f.model.setLoadMatrix(0, Matrix::create(TestFixtures::loadMatrix(3, 4)));
    QTRY_VERIFY(panel->rowCount() > 0);
    QCOMPARE(panel->valueText(0), QString("<\u00A00.1\u00A0h"));  // cells 1 ... 12 s
}

// A panel added below the figures (as the tab's further panels are) scrolls with them: the
// column's height counts it, and the area shows while it does, with or without figures.
void TestRangeFigures::panelsBelowTheFigures()
{
    Fixture f;
    RangeFiguresUI area;
    area.resize(300, 600);
    area.setHeatMap(f.map);
    area.show();
    const int figuresOnly = area.contentHeight();
    QSignalSpy changed(&area, &RangeFiguresUI::contentHeightChanged);
    auto *extra = new QWidget;
    extra->setFixedHeight(120);
    area.addPanel(extra);
    QVERIFY2(area.contentHeight() >= figuresOnly + 120, qPrintable(QString("%1 %2").arg(figuresOnly).arg(area.contentHeight())));
    QVERIFY(!changed.isEmpty());
    QVERIFY(extra->mapTo(area.widget(), QPoint(0, 0)).y() >= area.panel()->height());  // below the figures

    area.setHeatMap(nullptr);  // no figures: the panel alone keeps the area shown
    QVERIFY(area.panel()->isHidden());
    QVERIFY(!area.isHidden());
    extra->hide();
    QVERIFY(area.isHidden());
}

QTEST_MAIN(TestRangeFigures)
#include "tst_rangefigures.moc"
