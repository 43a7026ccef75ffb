/*
 * Checks the model that marks load matrix cells outside the drive, motor and gearbox ranges, and
 * the view on top of it. A load matrix given to a slot creates its heat map and resets its
 * settings; updateLimits() then carries changed settings into the heat map, and markOutOfBounds()
 * works from there. Marks are announced as table rows by signals, which the tests record with
 * QSignalSpy and compare with the marks. The last tests hold the marks against the bucket edges,
 * the painted frame and the share of run time outside.
 */
#include "catalogtestsupport.h"
#include "common/utilities.h"
#include "widgets/singlevalueselectionview.h"
#include "heatmap/heatmaplimit.h"
#include "heatmap/heatmaplimitui.h"
#include "heatmap/heatmapview.h"
#include "loadmatrix/loadmatrixjson.h"
#include "logcapture.h"
#include "projectview/loadmatrixsettings.h"
#include "scriptedprompt.h"
#include "systemranges/lmlimitsettings.h"
#include "systemranges/loadmatrixlimits.h"
#include "systemranges/loadmatrixlimitsui.h"
#include "systemranges/rangefigures.h"
#include "testfixtures.h"
#include "widgets/elidedcombobox.h"
#include "widgets/limitedtextedit.h"

#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QtTest>
#include <cmath>
#include <limits>

using CatalogTest::Axis;
using Matrix = QSharedPointer<LoadMatrixJson>;

class TestLoadMatrixLimits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void newLoadMatrixResetsSettingsAndMarks();
    void slotsBeyondTheCountAreIgnored();
    void limitsReachTheHeatMap();
    void enableSwitchesNeedAHeatMap();
    void markOutOfBounds_data();
    void markOutOfBounds();
    void markingKeepsMarksAndSkipsEmptyCells();
    void degenerateAxisMarksNothing();
    void clicksToggleMarksAndRows();
    void invalidSelectorIsLogged();
    void resetClearsMarksAndRows();
    void mirroringMirrorsMarks();
    void sectionRoundTrip();
    void readingBadSections_data();
    void readingBadSections();
    void longDescriptionIsCut();
    void oversizedAndRaggedMatricesMarkOnlyTheirGrid_data();
    void oversizedAndRaggedMatricesMarkOnlyTheirGrid();
    void markingFollowsTheBucketsOfTheLimit_data();
    void markingFollowsTheBucketsOfTheLimit();
    void markingAndShareOutsideAgreeWithTheFrame_data();
    void markingAndShareOutsideAgreeWithTheFrame();

    void viewFollowsTheModel();
    void viewCheckBoxes();
    void viewTablesAndDescriptions();
    void viewOpensTheRangeDialog();
    void viewSplittersMoveTogether();
};

using TestFixtures::raggedLoadMatrix;
using TestFixtures::withCounts;

namespace {

// A 31 × 21 matrix of the fixture's symmetric axes; every cell holds time.
Matrix fullMatrix()
{
    // 31 × 21 is also the size of the mark array, so no cell of this matrix is cut off.
    return Matrix::create(TestFixtures::loadMatrix(31, 21));
}

// Torque in Nm whose cell index on the 31 buckets of fullMatrix() is `index`.
double torqueAtIndex(double index)
{
    // The axis runs from -661 to 661 Nm, 15.5 buckets on either side of zero. Index 15.5 is 0 Nm,
    // 31 is the upper end, and 20.1 gives 4.6 × 661 / 15.5 ≈ 196.2 Nm.
    const double upper = 2.5 * 264.4;
    return (index - 15.5) * upper / 15.5;
}

// Four slots, numbered 0 to 3. The settings are declared first because the model is constructed
// with their address and has to be destroyed before them.
struct Fixture
{
    LoadMatrixSettings lmSettings{4};
    LoadMatrixLimits model{4, &lmSettings};
};

// Arguments 1 and 2 are the torque and speed index, in the signals for added and for removed rows
// alike.
QList<std::pair<size_t, size_t>> rows(const QSignalSpy &spy)
{
    QList<std::pair<size_t, size_t>> cells;
    for (const QList<QVariant> &args : spy)
        cells.append({args.at(1).value<size_t>(), args.at(2).value<size_t>()});
    return cells;
}

// Counts over the whole mark array and not just the slot's grid, so a mark set beyond the grid
// makes a comparison with the row count fail.
int markCount(const HeatMapLimit &map)
{
    int count = 0;
    for (int t = 0; t < HeatMapLimit::kMaxTorqueBuckets; ++t) {
        for (int n = 0; n < HeatMapLimit::kMaxSpeedBuckets; ++n)
            count += map.isChecked(t, n) ? 1 : 0;
    }
    return count;
}

// Switches the selected slot's ranges through its settings: only the drive range, with
// manual values giving a torque limit of `torque`.
void onlyManualDrive(LoadMatrixLimits &model, double torque)
{
    LmLimitSettings *s = model.selectedSettings();
    s->setDriveLimitEnable(true);
    s->setMotorLimitEnable(false);
    s->setGearBoxLimitEnable(false);
    s->setDriveLimitId(LmLimitSettings::kManualId);
    // The motor is set to manual although its range is off, because the drive torque is worked out
    // with the motor's K_M.
    s->setMotorLimitId(LmLimitSettings::kManualId);
    // K_M = torque1 / current = 1 Nm/A; drive torque = K_M × current × i (i = 4).
    s->setCustomMotorTorque1(1.0);
    s->setCustomMotorCurrent(1.0);
    // For 100 Nm this is 25 A, and 1 Nm/A × 25 A × 4 gives the 100 Nm back.
    s->setCustomDriveCurrent(torque / 4.0);
    // The heat map gets the new values here; marking before this call would use the earlier
    // limits.
    model.updateLimits(model.selectorIndex());
}

// All three ranges of the selected slot switched on with manual values, in Nm and min⁻¹ on
// the output side (i = 4 from the fixture).
void manualRanges(LoadMatrixLimits &model, double driveTorque, double motorTorque, double motorSpeed,
                  double gearBoxTorque, double gearBoxSpeed, bool drive = true, bool motor = true,
                  bool gearBox = true)
{
    // Sets the drive current and the manual ids; the motor values it writes are replaced below.
    onlyManualDrive(model, driveTorque);
    LmLimitSettings *s = model.selectedSettings();
    // A motor torque of 0 also makes the current 0, and K_M then falls back to the rated value.
    // The rows that pass 0 therefore keep the drive range off.
    s->setCustomMotorTorque1(motorTorque / 4.0);
    s->setCustomMotorCurrent(motorTorque / 4.0);  // K_M stays 1 Nm/A
    s->setCustomMotorSpeed1(motorSpeed * 4.0);
    s->setCustomGearBoxTorque2(gearBoxTorque);
    s->setCustomGearBoxSpeed1(gearBoxSpeed * 4.0);
    // Set after onlyManualDrive(), which has switched the motor and gearbox ranges off.
    s->setDriveLimitEnable(drive);
    s->setMotorLimitEnable(motor);
    s->setGearBoxLimitEnable(gearBox);
    model.updateLimits(model.selectorIndex());
}

// The fixture's axes end at 2.5 × 264.4 Nm and 750 min⁻¹.
const double kTorqueEnd = 2.5 * 264.4;
const double kSpeedEnd = 750.0;

// Takes the object by value, so several data rows can be derived from one document without
// changing it.
QJsonObject withArray(QJsonObject o, const char *key, const QJsonArray &values)
{
    o.insert(QLatin1String(key), values);
    return o;
}

// Every mark of the mark array set.
QJsonObject allMarks()
{
    // Filled to the full 31 × 21 whatever the slot's matrix, to see that a smaller grid takes only
    // its own part.
    QJsonArray grid;
    for (int t = 0; t < HeatMapLimit::kMaxTorqueBuckets; ++t) {
        QJsonArray row;
        for (int n = 0; n < HeatMapLimit::kMaxSpeedBuckets; ++n)
            row.append(true);
        grid.append(row);
    }
    return QJsonObject{{"m_checkedArray", grid}};
}

// Every row names a cell of the t × n grid, with that cell's figures.
bool rowsOnTheGrid(const QSignalSpy &spy, const LoadMatrixJson &lm, int t, int n)
{
    for (const QList<QVariant> &args : spy) {
        const size_t torque = args.at(1).value<size_t>();
        const size_t speed = args.at(2).value<size_t>();
        // Checked first, so that the figures below are only asked for cells that exist.
        if (torque >= size_t(t) || speed >= size_t(n))
            return false;
        // Signals with no more than three arguments carry no figures, so only their indices are
        // checked. The comparison is exact because the figures are passed on unrounded.
        if (args.size() > 3
            && (args.at(3).toDouble() != lm.torqueAverage(int(torque))
                || args.at(4).toDouble() != lm.speedAverage(int(speed))
                || args.at(5).toDouble() != lm.cellSeconds(int(torque), int(speed))))
            return false;
    }
    return true;
}

// Marks only on the t × n grid.
bool marksOnTheGrid(const HeatMapLimit &map, int t, int n)
{
    for (int i = 0; i < HeatMapLimit::kMaxTorqueBuckets; ++i) {
        for (int j = 0; j < HeatMapLimit::kMaxSpeedBuckets; ++j) {
            if (map.isChecked(i, j) && (i >= t || j >= n))
                return false;
        }
    }
    return true;
}

// The share of the run time in the marked cells.
double markedShare(const HeatMapLimit &map, const LoadMatrixJson &lm)
{
    // Runs over the shown cells only, so it equals the share outside just for matrices that fit
    // the mark array. The matrix must hold some time, since the total is the divisor.
    double marked = 0.0;
    for (int t = 0; t < map.torqueCount(); ++t) {
        for (int n = 0; n < map.speedCount(); ++n)
            marked += map.isChecked(t, n) ? lm.cellSeconds(t, n) : 0.0;
    }
    return marked / lm.totalSeconds();
}

} // namespace

void TestLoadMatrixLimits::initTestCase()
{
    QVERIFY(CatalogTest::installCatalogs(CatalogTest::testCatalogDir()));
}

void TestLoadMatrixLimits::cleanupTestCase()
{
    CatalogTest::removeInstalledCatalogs();
}

// A second matrix in the same slot starts afresh: the mark and the gearbox switch set in between
// are gone. The slot is still announced only once, while graphAdded comes for each matrix.
void TestLoadMatrixLimits::newLoadMatrixResetsSettingsAndMarks()
{
    Fixture f;
    QSignalSpy announced(&f.model, &LoadMatrixLimits::addLm);
    QSignalSpy added(&f.model, &LoadMatrixLimits::graphAdded);
    f.model.setLoadMatrix(0, CatalogTest::matrix(Axis()));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(added.count(), 1);
    HeatMapLimit *first = f.model.heatMap(0);
    QVERIFY(first);
    QCOMPARE(first->mainColor(), slotColor(0));
    QVERIFY(f.model.settings(0)->driveLimitEnable());
    first->setChecked(1, 1, true);
    f.model.settings(0)->setGearBoxLimitEnable(true);

    f.model.setLoadMatrix(0, CatalogTest::matrix(Axis()));
    QCOMPARE(announced.count(), 1);  // a slot is announced once
    QCOMPARE(added.count(), 2);
    QVERIFY(!f.model.heatMap(0)->isChecked(1, 1));
    QVERIFY(!f.model.settings(0)->gearBoxLimitEnable());
    QVERIFY(!f.model.heatMap(1));
}

// Index 4 is the first one past the four slots, and slot 0 gets a null matrix. Neither announces a
// slot, and asking for slot 4 gives null pointers instead of reading past the end.
void TestLoadMatrixLimits::slotsBeyondTheCountAreIgnored()
{
    Fixture f;
    QSignalSpy announced(&f.model, &LoadMatrixLimits::addLm);
    f.model.setLoadMatrix(4, fullMatrix());
    f.model.setLoadMatrix(0, Matrix());
    QCOMPARE(announced.count(), 0);
    QVERIFY(!f.model.heatMap(4));
    QVERIFY(!f.model.settings(4));
}

void TestLoadMatrixLimits::limitsReachTheHeatMap()
{
    Fixture f;
    f.model.setLoadMatrix(0, CatalogTest::matrix(Axis()));
    const HeatMapLimit *map = f.model.heatMap(0);
    // Rated values of the test catalogs: VD4A08 at 4 kHz, KS071L.
    QCOMPARE(map->clockFrequency(), 4);
    QCOMPARE(map->driveCurrent(), 8.0);
    QCOMPARE(map->gearRatio(), 12.0);
    // About 124.26 Nm. Compared with a tolerance, since the model may multiply and divide in
    // another order than this expression.
    QVERIFY(std::fabs(map->driveTorqueLimit() - 73.0 * 8 / 4.7) < 1e-9);
    QCOMPARE(map->motorTorqueLimit(), 73.0);
    // First speed average 375 / 1.5.
    QCOMPARE(map->motorSpeedLimit(), 250.0);
    QVERIFY(map->driveEnabled() && map->motorEnabled() && !map->gearBoxEnabled());
    QVERIFY(!map->driveManual() && !map->motorManual());
}

void TestLoadMatrixLimits::enableSwitchesNeedAHeatMap()
{
    Fixture f;
    QSignalSpy changed(&f.model, &LoadMatrixLimits::limitEnableChanged);
    // No slot has a matrix yet, so the switch is ignored and the settings stay as they were.
    f.model.setGearBoxLimitEnable(true);
    QVERIFY(!f.model.settings(0)->gearBoxLimitEnable());
    f.model.setLoadMatrix(0, fullMatrix());
    // Drops what setLoadMatrix() may have emitted, so that only the switch below is counted.
    changed.clear();
    f.model.setGearBoxLimitEnable(true);
    QVERIFY(f.model.settings(0)->gearBoxLimitEnable());
    QVERIFY(f.model.heatMap(0)->gearBoxEnabled());
    QCOMPARE(changed.count(), 1);
}

void TestLoadMatrixLimits::markOutOfBounds_data()
{
    QTest::addColumn<double>("upperIndex");
    QTest::addColumn<int>("firstInside");
    QTest::addColumn<int>("lastInside");
    // A range that covers a tenth of a bucket takes the whole bucket in.
    QTest::newRow("a tenth of bucket 20") << 20.1 << 10 << 20;
    // Mirrored at the middle, the range runs from index 31 - 20 = 11 to 20. Bucket 20 is only
    // touched at its edge and counts as outside, as does bucket 10.
    QTest::newRow("ends on a bucket edge") << 20.0 << 11 << 19;
    // The range covers the axis exactly, so nothing is marked and no row is added.
    QTest::newRow("whole axis") << 31.0 << 0 << 30;
}

// Only the drive range is on, and it limits the torque alone. A torque row is therefore marked
// over all 21 speeds or not at all.
void TestLoadMatrixLimits::markOutOfBounds()
{
    QFETCH(double, upperIndex);
    QFETCH(int, firstInside);
    QFETCH(int, lastInside);
    Fixture f;
    f.model.setLoadMatrix(0, fullMatrix());
    onlyManualDrive(f.model, torqueAtIndex(upperIndex));
    QSignalSpy added(&f.model, &LoadMatrixLimits::addCheckedViewRow);
    f.model.markOutOfBounds();
    const HeatMapLimit &map = *f.model.heatMap(0);
    for (int t = 0; t < 31; ++t) {
        const bool outside = t < firstInside || t > lastInside;
        for (int n = 0; n < 21; ++n)
            QVERIFY2(map.isChecked(t, n) == outside, qPrintable(QStringLiteral("cell %1/%2").arg(t).arg(n)));
    }
    QCOMPARE(added.count(), markCount(map));
    // The row that covers the whole axis adds nothing, and first() must not be called on an empty
    // list.
    if (!added.isEmpty()) {
        const QList<QVariant> row = added.first();
        QCOMPARE(row.at(6).toString(), QStringLiteral("s"));
        QCOMPARE(row.at(5).toDouble(), fullMatrix()->cellSeconds(0, 0));
    }
}

void TestLoadMatrixLimits::markingKeepsMarksAndSkipsEmptyCells()
{
    QJsonObject o = TestFixtures::loadMatrix(31, 21);
    QJsonArray cells = o.value("load-matrix").toArray();
    QJsonArray row = cells.at(0).toArray();
    // Nested JSON arrays are copies: the changed row goes back into the cells and those back into
    // the document.
    row[0] = 0;
    cells[0] = row;
    o.insert("load-matrix", cells);
    Fixture f;
    f.model.setLoadMatrix(0, Matrix::create(o));
    HeatMapLimit &map = *f.model.heatMap(0);
    // Set by hand before marking. Torque row 15 lies within the range of 11 to 19 used below, so
    // the mark can only survive if marking leaves existing marks alone.
    map.setChecked(15, 10, true);  // inside every range
    onlyManualDrive(f.model, torqueAtIndex(20.0));
    f.model.markOutOfBounds();
    QVERIFY(!map.isChecked(0, 0));  // no time, far outside
    QVERIFY(map.isChecked(0, 1));
    QVERIFY(map.isChecked(15, 10));

    // With every range off nothing is marked.
    f.model.resetMarked();
    // onlyManualDrive() left the drive as the only range, so this switches the last one off.
    f.model.selectedSettings()->setDriveLimitEnable(false);
    f.model.updateLimits(0);
    f.model.markOutOfBounds();
    QCOMPARE(markCount(map), 0);
}

// With all speed limits at 0 the speed axis has no width, and no position can be worked out on it.
// Nothing is marked then, although the gearbox limit of 10 Nm alone would leave out most of the
// torque axis.
void TestLoadMatrixLimits::degenerateAxisMarksNothing()
{
    QJsonObject o = TestFixtures::loadMatrix(31, 21);
    QJsonArray zeros;
    for (int k = 0; k < 21; ++k)
        zeros.append(0.0);
    o.insert("n-limits", zeros);
    Fixture f;
    f.model.setLoadMatrix(0, Matrix::create(o));
    LmLimitSettings *s = f.model.selectedSettings();
    s->setMotorLimitEnable(true);
    s->setGearBoxLimitEnable(true);
    s->setCustomGearBoxSpeed1(100);
    s->setCustomGearBoxTorque2(10);
    f.model.updateLimits(0);
    f.model.markOutOfBounds();
    QCOMPARE(markCount(*f.model.heatMap(0)), 0);
}

// The first click on a cell marks it and adds a row with its average torque, average speed and
// time; the second unmarks it and takes the row away. Indices are torque first, then speed.
void TestLoadMatrixLimits::clicksToggleMarksAndRows()
{
    Fixture f;
    f.model.setLoadMatrix(0, Matrix::create(TestFixtures::loadMatrix(3, 4)));
    QSignalSpy added(&f.model, &LoadMatrixLimits::addCheckedViewRow);
    QSignalSpy removed(&f.model, &LoadMatrixLimits::removeCheckedViewRow);
    f.model.handleCellClick(2, 1);
    QVERIFY(f.model.heatMap(0)->isChecked(2, 1));
    QCOMPARE(added.count(), 1);
    const QList<QVariant> row = added.first();
    const auto lm = f.model.heatMap(0)->getLmJson();
    QCOMPARE(row.at(3).toDouble(), lm->torqueAverage(2));
    QCOMPARE(row.at(4).toDouble(), lm->speedAverage(1));
    QCOMPARE(row.at(5).toDouble(), lm->cellSeconds(2, 1));
    f.model.handleCellClick(2, 1);
    QVERIFY(!f.model.heatMap(0)->isChecked(2, 1));
    QCOMPARE(removed.count(), 1);
    // Outside the slot's grid a click does nothing.
    f.model.handleCellClick(3, 0);
    f.model.handleCellClick(0, 4);
    // One row added and one removed by the two clicks above; the clicks outside the grid sent
    // nothing.
    QCOMPARE(added.count() + removed.count(), 2);
}

void TestLoadMatrixLimits::invalidSelectorIsLogged()
{
    Fixture f;
    f.model.setLoadMatrix(0, fullMatrix());
    // The index is kept as given, so the methods that use it have to check it themselves.
    f.model.setLmSelectorIndex(7);
    LogCapture log;
    f.model.handleCellClick(1, 1);
    QVERIFY(log.contains(QStringLiteral("Invalid m_selectorIndex: 7")));
    QCOMPARE(markCount(*f.model.heatMap(0)), 0);
    // No check follows these two calls: they pass if they return without using the missing slot.
    f.model.markOutOfBounds();
    f.model.resetMarked();
}

void TestLoadMatrixLimits::resetClearsMarksAndRows()
{
    Fixture f;
    f.model.setLoadMatrix(0, Matrix::create(TestFixtures::loadMatrix(3, 4)));
    f.model.handleCellClick(0, 0);
    f.model.handleCellClick(2, 3);
    QSignalSpy removed(&f.model, &LoadMatrixLimits::removeCheckedViewRow);
    f.model.resetMarked();
    QCOMPARE(markCount(*f.model.heatMap(0)), 0);
    // Sent for all 3 × 4 cells, though only two were marked, so a receiver must accept the removal
    // of a row it does not have.
    QCOMPARE(removed.count(), 12);  // every cell of the grid
}

void TestLoadMatrixLimits::mirroringMirrorsMarks()
{
    Fixture f;
    const auto lm = Matrix::create(TestFixtures::loadMatrix(3, 4));
    f.model.setLoadMatrix(0, lm);
    f.model.handleCellClick(0, 1);
    // The spies start after the click, so they see only the rows moved by the mirroring.
    QSignalSpy added(&f.model, &LoadMatrixLimits::addCheckedViewRow);
    QSignalSpy removed(&f.model, &LoadMatrixLimits::removeCheckedViewRow);
    // The matrix is mirrored first, then the model moves the marks. Both indices are counted from
    // the other end: (0, 1) on 3 × 4 becomes (3 - 1 - 0, 4 - 1 - 1) = (2, 2).
    lm->setMirrored(true);
    f.model.refreshMirrored(0);
    QVERIFY(f.model.heatMap(0)->isChecked(2, 2));
    QVERIFY(!f.model.heatMap(0)->isChecked(0, 1));
    QCOMPARE(rows(removed), (QList<std::pair<size_t, size_t>>{{0, 1}}));
    QCOMPARE(rows(added), (QList<std::pair<size_t, size_t>>{{2, 2}}));
    // The new row carries the time read from the matrix after mirroring.
    QCOMPARE(added.first().at(5).toDouble(), lm->cellSeconds(2, 2));
}

void TestLoadMatrixLimits::sectionRoundTrip()
{
    Fixture f;
    f.model.setLoadMatrix(0, fullMatrix());
    f.model.setLoadMatrix(1, CatalogTest::matrix(Axis()));
    f.model.setDescription(1, QStringLiteral("Achse 2"));
    // Chosen before the click and the gearbox switch, because both act on the selected slot.
    f.model.setLmSelectorIndex(1);
    f.model.handleCellClick(2, 3);
    f.model.selectedSettings()->setGearBoxLimitEnable(true);
    const QJsonObject section = f.model.toJson();
    // Descriptions and settings are written for all four slots, heat maps only for the two that
    // have a matrix.
    QCOMPARE(section.value("m_pCustomDescription").toArray().size(), 4);
    QCOMPARE(section.value("m_pLimitSettingsData").toArray().size(), 4);
    QCOMPARE(section.value("m_pLmLimitHeatMap").toArray().size(), 2);
    QCOMPARE(section.value("m_pLmSelector").toInt(), 1);
    QCOMPARE(section.value("m_pLmLimitHeatMap").toArray().at(0).toObject().value("m_checkedArray").toArray().size(),
             31);

    // The second model gets its matrices before it reads the section, because a slot without a
    // heat map takes no marks.
    Fixture g;
    g.model.setLoadMatrix(0, fullMatrix());
    g.model.setLoadMatrix(1, CatalogTest::matrix(Axis()));
    QSignalSpy described(&g.model, &LoadMatrixLimits::descriptionChanged);
    QSignalSpy added(&g.model, &LoadMatrixLimits::addCheckedViewRow);
    QSignalSpy selector(&g.model, &LoadMatrixLimits::updateLMSelector);
    g.model.fromJson(section);
    QCOMPARE(g.model.toJson(), section);
    // Sent for each slot, also for those whose description is empty.
    QCOMPARE(described.count(), 4);
    QCOMPARE(rows(added), (QList<std::pair<size_t, size_t>>{{2, 3}}));
    QCOMPARE(selector.count(), 1);
    // The switch was read into the settings and also carried on to the heat map.
    QVERIFY(g.model.heatMap(1)->gearBoxEnabled());
}

void TestLoadMatrixLimits::readingBadSections_data()
{
    QTest::addColumn<QJsonValue>("selector");
    QTest::addColumn<int>("expected");
    // The slots end at 3, so the count itself is already out of range.
    QTest::newRow("slot count") << QJsonValue(4) << 0;
    QTest::newRow("beyond") << QJsonValue(99) << 0;
    QTest::newRow("negative") << QJsonValue(-1) << 0;
    QTest::newRow("fraction") << QJsonValue(1.5) << 0;
    QTest::newRow("text") << QJsonValue("2") << 0;
    // A valid index, but slot 3 has no matrix to show, so the selection falls back to 0 as well.
    QTest::newRow("empty slot") << QJsonValue(3) << 0;
}

void TestLoadMatrixLimits::readingBadSections()
{
    QFETCH(QJsonValue, selector);
    QFETCH(int, expected);
    Fixture f;
    f.model.setLoadMatrix(0, Matrix::create(TestFixtures::loadMatrix(3, 4)));
    QJsonArray marks;
    // Six entries for four slots: the last two have no slot and must be passed over.
    for (int k = 0; k < 6; ++k) {
        QJsonArray grid;
        for (int t = 0; t < 3; ++t)
            grid.append(QJsonArray{true, true, true, true});
        marks.append(QJsonObject{{"m_checkedArray", grid}});
    }
    // The number in place 1 reads as an empty text and does not shift the others: "d" still
    // arrives in slot 3.
    QJsonArray descriptions{"a", 5, "c", "d", "e", "f"};
    QSignalSpy added(&f.model, &LoadMatrixLimits::addCheckedViewRow);
    f.model.fromJson(QJsonObject{{"m_pLmSelector", selector},
                                 {"m_pLmLimitHeatMap", marks},
                                 {"m_pCustomDescription", descriptions},
                                 {"m_pLimitSettingsData", QJsonArray{1, QJsonObject{}}}});
    QCOMPARE(int(f.model.selectorIndex()), expected);
    // Slot 0 takes its 12 marks; the slots without a matrix skip theirs.
    QCOMPARE(added.count(), 12);
    QVERIFY(!f.model.heatMap(1));
    QCOMPARE(f.model.description(1), QString());
    QCOMPARE(f.model.description(3), QStringLiteral("d"));
    // A settings entry that is no object reads as defaults of a missing key.
    QVERIFY(!f.model.settings(0)->motorLimitEnable());
}

void TestLoadMatrixLimits::longDescriptionIsCut()
{
    Fixture f;
    LogCapture log;
    // Five characters over the limit of 10000: the text is cut to the limit and kept, and the cut
    // is logged.
    f.model.fromJson(QJsonObject{{"m_pCustomDescription", QJsonArray{QString(10005, QLatin1Char('x'))}}});
    QCOMPARE(f.model.description(0).size(), 10000);
    QVERIFY(log.contains(QStringLiteral("system ranges description")));
}

// --- View ------------------------------------------------------------------------------

void TestLoadMatrixLimits::viewFollowsTheModel()
{
    Fixture f;
    f.lmSettings.setTitle(QStringLiteral("Hubachse"), 0);
    f.lmSettings.setTitle(QStringLiteral("Fahrachse"), 1);
    // Built on an empty model. Selector entries appear only as slots get their matrices, not one
    // per possible slot.
    LoadMatrixLimitsUI view(&f.model);
    QCOMPARE(view.selector()->count(), 0);
    f.model.setLoadMatrix(0, fullMatrix());
    f.model.setLoadMatrix(1, Matrix::create(TestFixtures::loadMatrix(3, 4)));
    QCOMPARE(view.selector()->count(), 2);
    QCOMPARE(view.selector()->itemText(1), QStringLiteral("Fahrachse"));
    QCOMPARE(view.selector()->itemData(1, Qt::BackgroundRole).value<QBrush>().color(),
             blendColor(0.5, slotColor(1), Qt::white));
    QVERIFY(view.heatMapItem(0) && view.heatMapItem(1));
    QCOMPARE(view.heatMapItem(1)->limitData(), f.model.heatMap(1));
    QVERIFY(view.heatMapView(0)->minimumWidth() > 0);

    // Changed in the load matrix settings, not in the model, and the selector entry still has to
    // follow.
    f.lmSettings.setTitle(QStringLiteral("Fahrachse neu"), 1);
    QCOMPARE(view.selector()->itemText(1), QStringLiteral("Fahrachse neu"));

    // One selection in the view moves three things: the model's selector, the heat map stack and
    // the page stack.
    view.selector()->setCurrentIndex(1);
    QCOMPARE(f.model.selectorIndex(), size_t(1));
    QCOMPARE(view.viewStack()->currentIndex(), 1);
    QCOMPARE(view.pageStack()->currentIndex(), 1);
    QVERIFY(view.selectorFrame()->styleSheet().contains(slotColor(1).name(), Qt::CaseInsensitive));

    // A new load matrix: a new item, the old table cleared.
    f.model.handleCellClick(0, 0);
    QCOMPARE(view.table(1)->rowCount(), 1);
    HeatMapLimitUI *old = view.heatMapItem(1);
    f.model.setLoadMatrix(1, Matrix::create(TestFixtures::loadMatrix(3, 4)));
    // A new item may be given the memory address of the deleted one, so an equal pointer alone
    // proves nothing. What matters is that the item shows the slot's current heat map.
    QVERIFY(view.heatMapItem(1) != old || view.heatMapItem(1)->limitData() == f.model.heatMap(1));
    QCOMPARE(view.heatMapItem(1)->limitData(), f.model.heatMap(1));
    QCOMPARE(view.table(1)->rowCount(), 0);

    // The model's selection from a project.
    f.model.fromJson(QJsonObject{{"m_pLmSelector", 0}});
    // Here the selection goes the other way, from the model to the view.
    QCOMPARE(view.selector()->currentIndex(), 0);
    QCOMPARE(view.viewStack()->currentIndex(), 0);
}

void TestLoadMatrixLimits::viewCheckBoxes()
{
    Fixture f;
    LoadMatrixLimitsUI view(&f.model);
    // With no matrix there is nothing to switch, so the box is disabled and shown as off.
    QVERIFY(!view.driveCheckBox()->isEnabled());
    QVERIFY(!view.driveCheckBox()->isChecked());
    f.model.setLoadMatrix(0, CatalogTest::matrix(Axis()));
    QVERIFY(view.driveCheckBox()->isEnabled());
    QVERIFY(view.driveCheckBox()->isChecked());
    QVERIFY(view.motorCheckBox()->isChecked());
    QVERIFY(!view.gearBoxCheckBox()->isChecked());
    // click() acts as a user would, so the change has to travel from the box through the model
    // into the settings and the heat map.
    view.gearBoxCheckBox()->click();
    QVERIFY(f.model.settings(0)->gearBoxLimitEnable());
    QVERIFY(f.model.heatMap(0)->gearBoxEnabled());
    view.driveCheckBox()->click();
    QVERIFY(!f.model.heatMap(0)->driveEnabled());
    // A slot without a heat map: switched off and disabled.
    view.selector()->setCurrentIndex(0);
    // Set on the model directly, because the selector lists only slot 0 and cannot choose an empty
    // slot.
    f.model.setLmSelectorIndex(2);
    QVERIFY(!view.driveCheckBox()->isEnabled());
    QVERIFY(!view.motorCheckBox()->isChecked());
}

void TestLoadMatrixLimits::viewTablesAndDescriptions()
{
    Fixture f;
    f.model.setLoadMatrix(0, Matrix::create(TestFixtures::loadMatrix(3, 4)));
    // The mark and the text are set before the view exists, so their signals are long gone; the
    // view has to read them from the model.
    f.model.handleCellClick(1, 2);
    f.model.setDescription(0, QStringLiteral("vorher"));
    // A view built after the model was filled shows what it holds.
    LoadMatrixLimitsUI view(&f.model);
    QCOMPARE(view.table(0)->rowCount(), 1);
    QCOMPARE(view.descriptionEdit(0)->toPlainText(), QStringLiteral("vorher"));
    view.markButton()->click();  // every range on its rated values: nothing without catalog rows
    view.resetButton()->click();
    QCOMPARE(view.table(0)->rowCount(), 0);
    // Text travels both ways: typing changes the model, and reading a project changes the edit
    // field.
    view.descriptionEdit(0)->setPlainText(QStringLiteral("Beschreibung der Achse"));
    QCOMPARE(f.model.description(0), QStringLiteral("Beschreibung der Achse"));
    f.model.fromJson(QJsonObject{{"m_pCustomDescription", QJsonArray{"aus Datei"}}});
    QCOMPARE(view.descriptionEdit(0)->toPlainText(), QStringLiteral("aus Datei"));
    // The same limit at which the model cuts a text read from a project.
    QCOMPARE(view.descriptionEdit(0)->maxLength(), 10000);
    QCOMPARE(view.descriptionEdit(0)->placeholderText(), QStringLiteral("Hier Beschreibung einfügen"));
}

void TestLoadMatrixLimits::viewOpensTheRangeDialog()
{
    Fixture f;
    LoadMatrixLimitsUI view(&f.model);
    // Answers the dialog requests made while it exists: it runs the queued functions in order and
    // records each request.
    ScriptedPrompt prompt;
    view.settingsButton()->click();  // no heat map: no dialog
    QVERIFY(prompt.rangeSettingsRequests.isEmpty());

    f.model.setLoadMatrix(0, CatalogTest::matrix(Axis()));
    // Changes the settings and then cancels. The heat map must not show the change, since the
    // limits are passed on only after acceptance.
    prompt.rangeSettings.enqueue([](UserPrompt::RangeSettingsRequest &r) {
        r.settings->setGearBoxLimitEnable(true);
        r.settings->setCustomGearBoxTorque2(50);
        return false;  // cancelled: the limits stay
    });
    prompt.rangeSettings.enqueue([](UserPrompt::RangeSettingsRequest &r) {
        r.settings->setCustomGearBoxTorque2(60);
        return true;
    });
    view.settingsButton()->click();
    QCOMPARE(prompt.rangeSettingsRequests.size(), 1);
    // The dialog works on the slot's own settings object and not on a copy.
    QCOMPARE(prompt.rangeSettingsRequests.first().settings, f.model.settings(0));
    QVERIFY(!f.model.heatMap(0)->gearBoxEnabled());
    view.settingsButton()->click();
    // The accepted function sets only the torque. The gearbox switch comes from the cancelled one,
    // whose change is still in the shared settings object.
    QVERIFY(f.model.heatMap(0)->gearBoxEnabled());
    QCOMPARE(f.model.heatMap(0)->gearBoxTorqueLimit(), 60.0);
    QVERIFY(view.gearBoxCheckBox()->isChecked());
}

void TestLoadMatrixLimits::viewSplittersMoveTogether()
{
    Fixture f;
    LoadMatrixLimitsUI view(&f.model);
    view.resize(1000, 650);
    view.show();
    // The splitters have their real sizes only once the window has been laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QList<int> sizes = view.splitter()->sizes();
    QVERIFY2(sizes.at(0) > sizes.at(1), qPrintable(QStringLiteral("%1 %2").arg(sizes.at(0)).arg(sizes.at(1))));
    QSplitter *first = view.pageSplitter(0);
    const QList<int> pageSizes = first->sizes();
    QVERIFY(pageSizes.at(0) > pageSizes.at(1));
    const int otherBefore = view.pageSplitter(2)->sizes().at(0);
    // setSizes() does not emit splitterMoved(), which Qt sends when the handle is dragged. The
    // test therefore emits it itself to act as a user's move by 60 pixels.
    first->setSizes({pageSizes.at(0) - 60, pageSizes.at(1) + 60});
    emit first->splitterMoved(pageSizes.at(0) - 60, 1);
    // The hidden pages take the same sizes (as far as their own height allows).
    QVERIFY(view.pageSplitter(2)->sizes().at(0) < otherBefore - 40);
    // The two hidden pages must agree exactly with each other, even where they cannot follow the
    // visible one by the full 60 pixels.
    QCOMPARE(view.pageSplitter(2)->sizes(), view.pageSplitter(3)->sizes());
    // The tab fits a window of 1000 × 650.
    QVERIFY2(view.minimumSizeHint().width() <= 1000, qPrintable(QString::number(view.minimumSizeHint().width())));
}

// --- Matrices beyond the mark array, odd axes ------------------------------------------------

void TestLoadMatrixLimits::oversizedAndRaggedMatricesMarkOnlyTheirGrid_data()
{
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<int>("torqueCells");
    QTest::addColumn<int>("speedCells");
    // 40 × 30 is larger than the mark array, so only the first 31 × 21 cells can be shown and
    // marked.
    QTest::newRow("40 x 30") << TestFixtures::loadMatrix(40, 30) << 31 << 21;
    // 2e9 still fits a 32-bit int, but the sum or product of two such counts does not. The grid
    // has to follow the arrays and not the stated counts.
    QTest::newRow("64 x 48, counts 2e9") << withCounts(TestFixtures::loadMatrix(64, 48), 2e9, 2e9) << 31 << 21;
    QTest::newRow("ragged rows, counts 2e9") << withCounts(raggedLoadMatrix(), 2e9, 2e9) << 31 << 21;
    // Here the arrays are smaller than the mark array, so they set the grid, not the 31 × 21
    // bound.
    QTest::newRow("3 x 4, counts 2e9") << withCounts(TestFixtures::loadMatrix(3, 4), 2e9, 2e9) << 3 << 4;
}

// Takes one matrix through marking, clicking, mirroring, reading and resetting, and checks after
// the steps that rows and marks stay on the grid. The spies are cleared in between, so each count
// belongs to one step.
void TestLoadMatrixLimits::oversizedAndRaggedMatricesMarkOnlyTheirGrid()
{
    QFETCH(QJsonObject, document);
    QFETCH(int, torqueCells);
    QFETCH(int, speedCells);
    Fixture f;
    const auto lm = Matrix::create(document);
    f.model.setLoadMatrix(0, lm);
    const HeatMapLimit &map = *f.model.heatMap(0);
    QCOMPARE(map.torqueCount(), torqueCells);
    QCOMPARE(map.speedCount(), speedCells);
    QSignalSpy added(&f.model, &LoadMatrixLimits::addCheckedViewRow);
    QSignalSpy removed(&f.model, &LoadMatrixLimits::removeCheckedViewRow);

    // Narrow ranges: most of the grid lies outside. (A matrix whose counts disagree with
    // its arrays gives no gear ratio: its ranges have no width.)
    manualRanges(f.model, 0.2 * kTorqueEnd, 0.3 * kTorqueEnd, 0.3 * kSpeedEnd, 0.25 * kTorqueEnd, 0.2 * kSpeedEnd);
    QVERIFY(map.driveRangeShown() && map.motorRangeShown() && map.gearBoxRangeShown());
    f.model.markOutOfBounds();
    QVERIFY(!added.isEmpty());
    // No mark without a row and no row without a mark, counted over the whole mark array.
    QCOMPARE(added.count(), markCount(map));
    QVERIFY(rowsOnTheGrid(added, *lm, torqueCells, speedCells));
    QVERIFY(marksOnTheGrid(map, torqueCells, speedCells));

    // Clicks reach the far corner and nothing beyond it.
    added.clear();
    // The corner may or may not have been marked above, so the click is checked by the change it
    // makes and not by a fixed state.
    const bool cornerMarked = map.isChecked(torqueCells - 1, speedCells - 1);
    f.model.handleCellClick(size_t(torqueCells - 1), size_t(speedCells - 1));
    QCOMPARE(map.isChecked(torqueCells - 1, speedCells - 1), !cornerMarked);
    // Cast to int, this value becomes -1 and would pass a check against the upper bound alone.
    const size_t huge = std::numeric_limits<size_t>::max();
    const QList<std::pair<size_t, size_t>> beyond{{size_t(torqueCells), 0},  {0, size_t(speedCells)},
                                                  {31, 20},                  {30, 21},
                                                  {huge, 0},                 {0, huge},
                                                  {size_t(2000000000), 3}};
    for (const auto &[t, n] : beyond)
        f.model.handleCellClick(t, n);
    // Only the click on the corner counts, as a row added or removed depending on its state
    // before.
    QCOMPARE(added.count() + removed.count(), 1);
    QVERIFY(rowsOnTheGrid(added, *lm, torqueCells, speedCells));
    QVERIFY(rowsOnTheGrid(removed, *lm, torqueCells, speedCells));

    // Mirrored, and every mark of the array read from a project: rows only for the grid.
    added.clear();
    removed.clear();
    lm->setMirrored(true);
    f.model.refreshMirrored(0);
    QVERIFY(rowsOnTheGrid(added, *lm, torqueCells, speedCells));
    QVERIFY(rowsOnTheGrid(removed, *lm, torqueCells, speedCells));
    QVERIFY(marksOnTheGrid(map, torqueCells, speedCells));
    added.clear();
    f.model.fromJson(QJsonObject{{"m_pLmLimitHeatMap", QJsonArray{allMarks()}}});
    // All 31 × 21 marks are offered: a 3 × 4 slot takes 12 of them, the larger matrices 651.
    QCOMPARE(added.count(), torqueCells * speedCells);
    QVERIFY(rowsOnTheGrid(added, *lm, torqueCells, speedCells));

    // Reset takes every row of the grid away and clears its marks.
    removed.clear();
    f.model.resetMarked();
    QCOMPARE(removed.count(), torqueCells * speedCells);
    QVERIFY(rowsOnTheGrid(removed, *lm, torqueCells, speedCells));
    for (int t = 0; t < torqueCells; ++t) {
        for (int n = 0; n < speedCells; ++n)
            QVERIFY(!map.isChecked(t, n));
    }
    const QJsonArray stored =
        f.model.toJson().value("m_pLmLimitHeatMap").toArray().at(0).toObject().value("m_checkedArray").toArray();
    // The stored array keeps its full size of 31 × 21, even for the 3 × 4 matrix.
    QCOMPARE(stored.size(), 31);
    QCOMPARE(stored.at(30).toArray().size(), 21);
}

void TestLoadMatrixLimits::markingFollowsTheBucketsOfTheLimit_data()
{
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<double>("share");  // of the torque axis end; no range ends on a bucket edge
    // 0.33 puts the upper end of the range at index 15.5 × 1.33 ≈ 20.6 and the lower end at about
    // 10.4, so the torque rows 10 to 20 stay unmarked.
    QTest::newRow("31 x 21, 0.33") << TestFixtures::loadMatrix(31, 21) << 0.33;
    QTest::newRow("40 x 30, 0.33") << TestFixtures::loadMatrix(40, 30) << 0.33;
    QTest::newRow("40 x 30, 0.71") << TestFixtures::loadMatrix(40, 30) << 0.71;
    QTest::newRow("40 x 30, 0.93: past the cells shown") << TestFixtures::loadMatrix(40, 30) << 0.93;
    // The range covers more than the whole axis, so nothing may be marked and the share outside is
    // 0.
    QTest::newRow("40 x 30, 1.5: past the axis") << TestFixtures::loadMatrix(40, 30) << 1.5;
    QTest::newRow("64 x 48, 0.71") << TestFixtures::loadMatrix(64, 48) << 0.71;
}

// Works out the expected marks from the bucket edges of the matrix itself, independently of the
// heat map. The drive range runs from -limit to +limit and does not depend on the speed, so the
// torque index alone decides.
void TestLoadMatrixLimits::markingFollowsTheBucketsOfTheLimit()
{
    QFETCH(QJsonObject, document);
    QFETCH(double, share);
    Fixture f;
    const auto lm = Matrix::create(document);
    f.model.setLoadMatrix(0, lm);
    const double limit = share * kTorqueEnd;
    onlyManualDrive(f.model, limit);
    const HeatMapLimit &map = *f.model.heatMap(0);
    QVERIFY(map.driveRangeShown());
    f.model.markOutOfBounds();
    // A cell is marked when its bucket lies wholly outside the limit.
    const auto outside = [&](int t) { return !(lm->torqueLower(t) < limit && lm->torqueUpper(t) > -limit); };
    for (int t = 0; t < map.torqueCount(); ++t) {
        for (int n = 0; n < map.speedCount(); ++n)
            QVERIFY2(map.isChecked(t, n) == outside(t), qPrintable(QStringLiteral("cell %1/%2").arg(t).arg(n)));
    }
    // The share outside counts the buckets beyond the cells shown as well: those of the
    // torque axis when they lie outside the limit, never those of the speed axis.
    double time = 0.0;
    // The effective counts go past the 31 × 21 shown cells, so for the larger matrices this sum
    // can hold time that no mark stands for.
    for (int t = 0; t < lm->effectiveTCount(); ++t) {
        for (int n = 0; n < lm->effectiveNCount(); ++n)
            time += outside(t) ? lm->cellSeconds(t, n) : 0.0;
    }
    const QList<RangeFigures::Share> shares = RangeFigures::outsideShares(map);
    // One entry, since the drive range is the only one switched on.
    QCOMPARE(shares.size(), 1);
    QVERIFY2(std::fabs(shares.first().share - time / lm->totalSeconds()) < 1e-12,
             qPrintable(QStringLiteral("%1, expected %2").arg(shares.first().share).arg(time / lm->totalSeconds())));
}

void TestLoadMatrixLimits::markingAndShareOutsideAgreeWithTheFrame_data()
{
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<double>("torque");
    QTest::addColumn<double>("speed");
    const QJsonObject plain = TestFixtures::loadMatrix(4, 3);
    QJsonObject negative = plain;
    // The limits are factors of this reference, so a negative one turns the direction of the
    // torque axis round.
    negative.insert("t-reference", -264.4);
    QTest::newRow("negative torque reference") << negative << 0.4 * kTorqueEnd << 0.4 * kSpeedEnd;
    // With four torque buckets zero lies on the edge between the middle two. A frame without
    // height there reaches into no cell, so all cells with time are marked.
    QTest::newRow("zero-width range, even count") << plain << 0.0 << 0.0;
    // With an odd count zero lies within the middle bucket, index 15 of 31, so the frame does
    // reach into a cell although it has no size.
    QTest::newRow("zero-width range, odd count") << TestFixtures::loadMatrix(31, 21) << 0.0 << 0.0;
    QTest::newRow("torque limits descending above 0")
        << withArray(plain, "t-limits", {2.5, 1.25, 0.5, 0.25}) << 264.4 << 0.4 * kSpeedEnd;
    // The first limit is -10 × 264.4 = -2644 Nm, below even the lower end of the range at -3 × 661
    // = -1983 Nm, while the last one is 661 Nm.
    QTest::newRow("first torque bucket far below the axis")
        << withArray(plain, "t-limits", {-10.0, 0.0, 1.25, 2.5}) << 3 * kTorqueEnd << 0.4 * kSpeedEnd;
    QTest::newRow("speed limits descending above 0")
        << withArray(plain, "n-limits", {750.0, 500.0, 100.0}) << 0.4 * kTorqueEnd << 400.0;
    // The range is nine times as large as the axes, so the frame has to be cut to the grid and
    // nothing is marked.
    QTest::newRow("ranges beyond both axes") << plain << 9 * kTorqueEnd << 9 * kSpeedEnd;
}

// Compares three results that have to agree: the marks of the model, the frame painted by the heat
// map item, and the share of run time outside. Only the motor range is on, because it limits both
// torque and speed.
void TestLoadMatrixLimits::markingAndShareOutsideAgreeWithTheFrame()
{
    QFETCH(QJsonObject, document);
    QFETCH(double, torque);
    QFETCH(double, speed);
    Fixture f;
    const auto lm = Matrix::create(document);
    f.model.setLoadMatrix(0, lm);
    manualRanges(f.model, torque, torque, speed, torque, speed, false, true, false);
    HeatMapLimit &map = *f.model.heatMap(0);
    QVERIFY(map.motorRangeShown());
    f.model.markOutOfBounds();

    HeatMapLimitUI item(&map);
    item.setLayoutScale(1.0);
    QImage image(item.boundingRect().size().toSize() + QSize(1, 1), QImage::Format_RGB32);
    QPainter painter(&image);
    // Painted before the overlays are read, so that the frame checked is the one that was drawn.
    item.paint(&painter, nullptr, nullptr);
    QCOMPARE(item.overlays().size(), 1);
    const QRectF frame = item.overlays().first().rect;
    // Widened by a tiny amount, so that rounding does not push a frame lying exactly on the grid's
    // edge outside.
    const QRectF grid = item.geometry().grid.adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    // An axis that runs the other way must not give a frame with its sides swapped.
    QVERIFY(frame.width() >= 0.0 && frame.height() >= 0.0);
    QVERIFY(grid.contains(frame.topLeft()) && grid.contains(frame.bottomRight()));
    // A cell with time is marked when the frame does not reach into it.
    for (int t = 0; t < map.torqueCount(); ++t) {
        for (int n = 0; n < map.speedCount(); ++n) {
            const QRectF cell = item.cellRect(t, n);
            const bool framed = frame.left() < cell.right() && frame.right() > cell.left()
                && frame.top() < cell.bottom() && frame.bottom() > cell.top();
            // The overlap test is strict, so a frame that only touches a cell's edge leaves it
            // outside. Cells without time are never marked, wherever they lie.
            QVERIFY2(map.isChecked(t, n) == (!framed && lm->cellSeconds(t, n) > 0.0),
                     qPrintable(QStringLiteral("cell %1/%2").arg(t).arg(n)));
        }
    }
    // The share outside is the share of the marked cells.
    const QList<RangeFigures::Share> shares = RangeFigures::outsideShares(map);
    QCOMPARE(shares.size(), 1);
    // The matrices of this test fit the mark array, so no time lies beyond the shown cells and
    // both shares have to be equal apart from rounding.
    QVERIFY2(std::fabs(shares.first().share - markedShare(map, *lm)) < 1e-12,
             qPrintable(QStringLiteral("%1, marked %2").arg(shares.first().share).arg(markedShare(map, *lm))));
}

// The view tests create widgets, so this program needs a full QApplication.
QTEST_MAIN(TestLoadMatrixLimits)
#include "tst_loadmatrixlimits.moc"
