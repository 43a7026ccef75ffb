#include "loadmatrix/loadmatrixfigures.h"
#include "loadmatrix/loadmatrixjson.h"
#include "testfixtures.h"

#include <QJsonArray>
#include <QtTest>
#include <cmath>

namespace {

const double kHour = 3600.0;

// A 3 x 3 matrix with M = -10, 0, 10 Nm (reference 10 Nm) and n = -100, 0, 200 min⁻¹;
// the middle speed bucket (-50, 50] holds standstill. `hours` gives the cells, row by row.
QJsonObject matrix(const QList<double> &hours)
{
    QJsonObject o = TestFixtures::loadMatrix(3, 3);
    o["t-reference"] = 10.0;
    o["t-average"] = QJsonArray{-1.0, 0.0, 1.0};
    o["t-limits"] = QJsonArray{-0.5, 0.5, 1.5};
    o["n-average"] = QJsonArray{-100.0, 0.0, 200.0};
    o["n-limits"] = QJsonArray{-50.0, 50.0, 250.0};
    QJsonArray rows;
    for (int t = 0; t < 3; ++t) {
        QJsonArray row;
        for (int n = 0; n < 3; ++n)
            row.append(hours.value(t * 3 + n) * kHour * 1e6);
        rows.append(row);
    }
    o["load-matrix"] = rows;
    return o;
}

bool same(double actual, double expected)
{
    if (std::isnan(expected))
        return std::isnan(actual);
    return std::abs(actual - expected) <= 1e-9 * std::max(1.0, std::abs(expected));
}

} // namespace

class TestLoadMatrixFigures : public QObject
{
    Q_OBJECT
private slots:
    void figures_data();
    void figures();
    void motorSide();
    void damagedValues();
    void shareOutside_data();
    void shareOutside();
    void knownGearRatio_data();
    void knownGearRatio();
};

void TestLoadMatrixFigures::figures_data()
{
    QTest::addColumn<QList<double>>("hours");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<double>("runHours");
    QTest::addColumn<double>("standstill");
    QTest::addColumn<double>("meanSpeed");
    QTest::addColumn<double>("rmsTorque");
    QTest::addColumn<double>("peakTorque");
    QTest::addColumn<double>("peakSpeed");
    QTest::addColumn<double>("equivalent");
    const double none = LoadMatrixFigures::kNone;

    // One cell: every mean is that cell's.
    QTest::newRow("single cell") << QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 2} << false << 2.0 << 0.0 << 200.0
                                 << 10.0 << 10.0 << 200.0 << 10.0;
    // 1 h at (-10 Nm, -100), 1 h at (10 Nm, -100), 2 h at (0 Nm, 200):
    // mean |n| = (100 + 100 + 400) / 4 = 150; RMS = sqrt(200 / 4);
    // equivalent = cbrt((100·1000 + 100·1000) / (100 + 100 + 400)).
    QTest::newRow("symmetric torque") << QList<double>{1, 0, 0, 0, 0, 2, 1, 0, 0} << false << 4.0 << 0.0 << 150.0
                                      << std::sqrt(50.0) << 10.0 << 200.0 << std::cbrt(200000.0 / 600.0);
    // 3 h standing at 0 Nm, 1 h at (10 Nm, 200): standstill 3/4, mean |n| 50, RMS 5,
    // the equivalent torque only sees the turning hour.
    QTest::newRow("standstill") << QList<double>{0, 0, 0, 0, 3, 0, 0, 0, 1} << false << 4.0 << 0.75 << 50.0 << 5.0
                                << 10.0 << 200.0 << 10.0;
    // Holding 10 Nm at standstill: no revolutions, so no equivalent torque.
    QTest::newRow("never turns") << QList<double>{0, 0, 0, 0, 1, 0, 0, 1, 0} << false << 2.0 << 1.0 << 0.0
                                 << std::sqrt(50.0) << 10.0 << 0.0 << none;
    // Stored as 1 h at (-10 Nm, -100) and 3 h standing; mirrored the hour lies at
    // (10 Nm, 200), which the axes (not symmetric in speed) tell apart: as "standstill".
    QTest::newRow("mirrored") << QList<double>{1, 0, 0, 0, 3, 0, 0, 0, 0} << true << 4.0 << 0.75 << 50.0 << 5.0
                              << 10.0 << 200.0 << 10.0;
    QTest::newRow("mirrored off") << QList<double>{1, 0, 0, 0, 3, 0, 0, 0, 0} << false << 4.0 << 0.75 << 25.0
                                  << 5.0 << 10.0 << 100.0 << 10.0;
    QTest::newRow("no run time") << QList<double>{} << false << 0.0 << none << none << none << none << none << none;
}

void TestLoadMatrixFigures::figures()
{
    QFETCH(QList<double>, hours);
    QFETCH(bool, mirrored);
    LoadMatrixJson lm(matrix(hours));
    QVERIFY(lm.isValid());
    lm.setMirrored(mirrored);
    const LoadMatrixFigures f = LoadMatrixFigures::compute(lm);
    QFETCH(double, runHours);
    QVERIFY2(same(f.runTimeSeconds, runHours * kHour), qPrintable(QString::number(f.runTimeSeconds)));
    QFETCH(double, standstill);
    QVERIFY2(same(f.standstillShare, standstill), qPrintable(QString::number(f.standstillShare)));
    QFETCH(double, meanSpeed);
    QVERIFY2(same(f.meanAbsSpeed, meanSpeed), qPrintable(QString::number(f.meanAbsSpeed)));
    QFETCH(double, rmsTorque);
    QVERIFY2(same(f.rmsTorque, rmsTorque), qPrintable(QString::number(f.rmsTorque)));
    QFETCH(double, peakTorque);
    QVERIFY2(same(f.peakTorque, peakTorque), qPrintable(QString::number(f.peakTorque)));
    QFETCH(double, peakSpeed);
    QVERIFY2(same(f.peakSpeed, peakSpeed), qPrintable(QString::number(f.peakSpeed)));
    QFETCH(double, equivalent);
    QVERIFY2(same(f.equivalentTorque, equivalent), qPrintable(QString::number(f.equivalentTorque)));
    // Without a gear ratio there is no motor side.
    QVERIFY(!f.hasMotorSide());
    QVERIFY(std::isnan(f.meanAbsMotorSpeed));
    QVERIFY(std::isnan(f.rmsMotorTorque));
}

void TestLoadMatrixFigures::motorSide()
{
    // "standstill" with i = 4: the motor turns 4 times faster at a quarter of the torque;
    // the output figures stay as they are.
    LoadMatrixJson lm(matrix({0, 0, 0, 0, 3, 0, 0, 0, 1}));
    const LoadMatrixFigures f = LoadMatrixFigures::compute(lm, 4.0);
    QVERIFY(f.hasMotorSide());
    QVERIFY(same(f.gearRatio, 4.0));
    QVERIFY(same(f.meanAbsMotorSpeed, 200.0));
    QVERIFY(same(f.rmsMotorTorque, 1.25));
    QVERIFY(same(f.meanAbsSpeed, 50.0));
    QVERIFY(same(f.rmsTorque, 5.0));
    QVERIFY(!LoadMatrixFigures::compute(lm, 0.0).hasMotorSide());
    QVERIFY(!LoadMatrixFigures::compute(lm, -2.0).hasMotorSide());
}

void TestLoadMatrixFigures::damagedValues()
{
    // From an unvalidated project: ragged rows, a bucket count beyond the data, a torque
    // mean far beyond any real one. No crash, and no infinite figure shown as a number.
    QJsonObject o = matrix({0, 0, 0, 0, 3, 0, 0, 0, 1});
    o["t-bucket-count"] = 40;
    o["t-average"] = QJsonArray{-1.0, 0.0, 1e300};
    QJsonArray rows = o["load-matrix"].toArray();
    rows[1] = QJsonArray{0.0, 3 * kHour * 1e6};
    o["load-matrix"] = rows;
    LoadMatrixJson lm(o);
    const LoadMatrixFigures f = LoadMatrixFigures::compute(lm, 4.0);
    QVERIFY(same(f.runTimeSeconds, 4 * kHour));
    QVERIFY(std::isnan(f.rmsTorque));
    QVERIFY(std::isnan(f.equivalentTorque));
    QVERIFY(std::isnan(f.rmsMotorTorque));
    QVERIFY(same(f.meanAbsSpeed, 50.0));
    QVERIFY(same(f.standstillShare, 0.75));
}

void TestLoadMatrixFigures::shareOutside_data()
{
    QTest::addColumn<double>("tLower");
    QTest::addColumn<double>("tUpper");
    QTest::addColumn<double>("nLower");
    QTest::addColumn<double>("nUpper");
    QTest::addColumn<double>("share");
    // Cells: 3 h at (row 1, column 1), 1 h at (row 2, column 2).
    QTest::newRow("whole grid") << 0.0 << 3.0 << 0.0 << 3.0 << 0.0;
    QTest::newRow("middle row only") << 1.0 << 2.0 << 0.0 << 3.0 << 0.25;
    QTest::newRow("partly covered cells count as inside") << 1.9 << 2.1 << 0.0 << 3.0 << 0.0;
    QTest::newRow("speed range cuts the last column") << 0.0 << 3.0 << 0.5 << 1.5 << 0.25;
    QTest::newRow("zero-width range inside a cell covers it") << 1.5 << 1.5 << 1.5 << 1.5 << 0.25;
    QTest::newRow("zero-width range on the edge covers nothing") << 0.0 << 0.0 << 0.0 << 3.0 << 1.0;
}

void TestLoadMatrixFigures::shareOutside()
{
    QFETCH(double, tLower);
    QFETCH(double, tUpper);
    QFETCH(double, nLower);
    QFETCH(double, nUpper);
    QFETCH(double, share);
    LoadMatrixJson lm(matrix({0, 0, 0, 0, 3, 0, 0, 0, 1}));
    const double actual = LoadMatrixFigures::shareOutside(lm, {tLower, tUpper}, {nLower, nUpper});
    QVERIFY2(same(actual, share), qPrintable(QString::number(actual)));
    LoadMatrixJson empty(matrix({}));
    QVERIFY(std::isnan(LoadMatrixFigures::shareOutside(empty, {tLower, tUpper}, {nLower, nUpper})));
}

void TestLoadMatrixFigures::knownGearRatio_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("userDefined");
    QTest::addColumn<bool>("ask");
    QTest::addColumn<double>("ratio");
    QTest::newRow("from the file") << 4.0 << 7.0 << true << 4.0;
    QTest::newRow("confirmed by the user") << 0.0 << 7.5 << true << 7.5;
    QTest::newRow("not yet asked") << 0.0 << -1.0 << true << 0.0;
    QTest::newRow("declined: read from the type") << 0.0 << -1.0 << false << 12.5;
    QTest::newRow("negative in the file") << -3.0 << 7.5 << false << 0.0;
}

void TestLoadMatrixFigures::knownGearRatio()
{
    QFETCH(double, stored);
    QFETCH(double, userDefined);
    QFETCH(bool, ask);
    QFETCH(double, ratio);
    QJsonObject o = matrix({1});
    o["gear-ratio"] = stored;
    o["gearmotor-type"] = "TGM 40-0125";
    LoadMatrixJson lm(o);
    lm.setUserDefinedGearRatio(userDefined);
    lm.setAskGearRatio(ask);
    QCOMPARE(LoadMatrixFigures::knownGearRatio(lm), ratio);
}

QTEST_GUILESS_MAIN(TestLoadMatrixFigures)
#include "tst_loadmatrixfigures.moc"
