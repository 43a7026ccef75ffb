#include "loadmatrix/loadmatrixjson.h"
#include "loadmatrix/rescaler.h"
#include "loadmatrix/timebase.h"
#include "testfixtures.h"

#include <QJsonArray>
#include <QtTest>
#include <cmath>

using Matrix = QSharedPointer<LoadMatrixJson>;

class TestRescaler : public QObject
{
    Q_OBJECT
private slots:
    void identicalLimitsReproduceCells();
    void largerTorqueRangeSpreadsByOverlap();
    void differentBucketCountsLandOnReferenceGrid();
    void tiesShareOneGrid_data();
    void tiesShareOneGrid();
    void mirroredMatrixKeepsItsLimits();
    void zeroWidthBucketsKeepTheirTime_data();
    void zeroWidthBucketsKeepTheirTime();
    void countsBeyondTheDataAreBounded();
    void referencesBeforeTheFirstRescale();
    void damagedProductsDoNotStretchTheGrid();
    void timeBaseTable_data();
    void timeBaseTable();
    void autoTimeUnit_data();
    void autoTimeUnit();
    void valueAxisAndShares_data();
    void valueAxisAndShares();
};

namespace {

QJsonArray numbers(const QList<double> &values)
{
    QJsonArray array;
    for (double v : values)
        array.append(v);
    return array;
}

// A matrix with one speed bucket per entry of nLimits; `cells` in seconds, row by row.
Matrix matrix(double tReference, const QList<double> &tLimits, const QList<double> &tAverage,
              const QList<double> &nLimits, const QList<double> &nAverage, const QList<QList<double>> &cells)
{
    QJsonObject o = TestFixtures::loadMatrix(int(tLimits.size()), int(nLimits.size()));
    o.insert(QStringLiteral("t-reference"), tReference);
    o.insert(QStringLiteral("t-limits"), numbers(tLimits));
    o.insert(QStringLiteral("t-average"), numbers(tAverage));
    o.insert(QStringLiteral("n-limits"), numbers(nLimits));
    o.insert(QStringLiteral("n-average"), numbers(nAverage));
    QJsonArray rows;
    for (const QList<double> &row : cells) {
        QList<double> us;
        for (double s : row)
            us.append(s * 1e6);
        rows.append(numbers(us));
    }
    o.insert(QStringLiteral("load-matrix"), rows);
    return Matrix::create(o);
}

double sum(const RescaledMatrix &m)
{
    double total = 0.0;
    for (const auto &row : m)
        for (double v : row)
            total += v;
    return total;
}

bool anyNaN(const RescaledMatrix &m)
{
    for (const auto &row : m)
        for (double v : row)
            if (std::isnan(v) || std::isinf(v))
                return true;
    return false;
}

void compareCells(const RescaledMatrix &result, const LoadMatrixJson &m)
{
    QCOMPARE(int(result.size()), m.tCount());
    for (int i = 0; i < m.tCount(); ++i) {
        QCOMPARE(int(result[size_t(i)].size()), m.nCount());
        for (int j = 0; j < m.nCount(); ++j)
            QCOMPARE(result[size_t(i)][size_t(j)], m.cellSeconds(i, j));
    }
}

} // namespace

void TestRescaler::identicalLimitsReproduceCells()
{
    const Matrix a = Matrix::create(TestFixtures::loadMatrix(3, 4, 1e6));
    const Matrix b = Matrix::create(TestFixtures::loadMatrix(3, 4, 7e6));
    Rescaler rescaler({a, b});

    compareCells(rescaler.rescale(a), *a);
    QCOMPARE(rescaler.getTorqueReference(), a);
    QCOMPARE(rescaler.getSpeedReference(), a);
    QCOMPARE(rescaler.getMaxValue(), 12.0);

    compareCells(rescaler.rescale(b), *b);
    QCOMPARE(rescaler.getTorqueReference(), b);  // a tie on the same buckets keeps the matrix itself
    QCOMPARE(rescaler.getMaxValue(), 84.0);
}

void TestRescaler::largerTorqueRangeSpreadsByOverlap()
{
    // a: torque buckets [0, 50] and [50, 100] Nm. b: twice the reference torque, buckets
    // [0, 30], [30, 60], [60, 90], [90, 120] Nm, so b's grid covers a's.
    const Matrix a = matrix(100.0, {0.5, 1.0}, {0.25, 0.75}, {100.0}, {50.0}, {{10.0}, {20.0}});
    const Matrix b = matrix(200.0, {0.15, 0.3, 0.45, 0.6}, {0.075, 0.225, 0.375, 0.525}, {100.0}, {50.0},
                            {{1.0}, {1.0}, {1.0}, {1.0}});
    Rescaler rescaler({a, b});
    const RescaledMatrix result = rescaler.rescale(a);

    QCOMPARE(rescaler.getTorqueReference(), b);
    QCOMPARE(rescaler.getSpeedReference(), a);
    // [0, 50] gives 30/50 and 20/50 of 10 s; [50, 100] gives 10/50, 30/50, 10/50 of 20 s.
    const QList<double> expected = {6.0, 8.0, 12.0, 4.0};
    QCOMPARE(int(result.size()), 4);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(int(result[size_t(k)].size()), 1);
        QVERIFY2(qFuzzyCompare(result[size_t(k)][0], expected[k]), qPrintable(QString::number(result[size_t(k)][0])));
    }
    QVERIFY(qFuzzyCompare(sum(result), 30.0));
    QCOMPARE(rescaler.getMaxValue(), result[2][0]);
}

void TestRescaler::differentBucketCountsLandOnReferenceGrid()
{
    const Matrix small = Matrix::create(TestFixtures::loadMatrix(3, 4, 1e6));
    const Matrix large = Matrix::create(TestFixtures::loadMatrix(5, 6, 1e6));
    Rescaler rescaler({small, large});
    const RescaledMatrix result = rescaler.rescale(small);
    QCOMPARE(rescaler.getTorqueReference(), large);
    QCOMPARE(rescaler.getSpeedReference(), large);
    QCOMPARE(int(result.size()), 5);
    for (const auto &row : result)
        QCOMPARE(int(row.size()), 6);
    // Both grids span the same torque and speed range: nothing is lost.
    QVERIFY(std::fabs(sum(result) - small->totalSeconds()) < 1e-9 * small->totalSeconds());
}

namespace {

// Three matrices whose largest mean torque is 7.5 Nm (reference torque 10 Nm) on different
// torque buckets, one speed bucket each: "2" has [0, 5] and [5, 10] Nm, "3" has
// [0, 3.33], [3.33, 6.67] and [6.67, 10] Nm, "2b" has [0, 6] and [6, 12] Nm.
Matrix tied(const QString &name)
{
    if (name == QLatin1String("2"))
        return matrix(10.0, {0.5, 1.0}, {0.25, 0.75}, {100.0}, {50.0}, {{10.0}, {10.0}});
    if (name == QLatin1String("3"))
        return matrix(10.0, {1.0 / 3.0, 2.0 / 3.0, 1.0}, {1.0 / 6.0, 0.5, 0.75}, {100.0}, {50.0},
                      {{10.0}, {10.0}, {0.0}});
    return matrix(10.0, {0.6, 1.2}, {0.3, 0.75}, {100.0}, {50.0}, {{10.0}, {10.0}});
}

} // namespace

void TestRescaler::tiesShareOneGrid_data()
{
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<int>("reference");
    QTest::addColumn<QList<QList<double>>>("cells");  // per matrix of the set, on the common grid
    // 10 s in each half of [0, 10] Nm spread over thirds: 20/3, 10/3 + 10/3, 10/3.
    const QList<double> halvesOnThirds{20.0 / 3.0, 20.0 / 3.0, 20.0 / 3.0};
    QTest::newRow("the finer grid, given second") << QStringList{"2", "3"} << 1
                                                  << QList<QList<double>>{halvesOnThirds, {10.0, 10.0, 0.0}};
    QTest::newRow("the finer grid, given first") << QStringList{"3", "2"} << 0
                                                 << QList<QList<double>>{{10.0, 10.0, 0.0}, halvesOnThirds};
    // Equal counts: the first one's buckets. [0, 6] gives 5/6 of 10 s to [0, 5] and 1/6 to
    // [5, 10], [6, 12] gives 4/6 of 10 s to [5, 10]; the other way round [0, 5] lies in
    // [0, 6], [5, 10] gives 1/5 of 10 s to [0, 6] and 4/5 to [6, 12].
    QTest::newRow("equal counts") << QStringList{"2", "2b"} << 0
                                  << QList<QList<double>>{{10.0, 10.0}, {50.0 / 6.0, 50.0 / 6.0}};
    QTest::newRow("equal counts, other order") << QStringList{"2b", "2"} << 0
                                               << QList<QList<double>>{{10.0, 10.0}, {12.0, 8.0}};
}

// Matrices whose largest mean torque is the same but whose buckets differ are resampled
// onto one grid, whichever of them is rescaled; one whose buckets are the reference's
// keeps its own cells.
void TestRescaler::tiesShareOneGrid()
{
    QFETCH(QStringList, set);
    QFETCH(int, reference);
    QFETCH(QList<QList<double>>, cells);
    QList<Matrix> matrices;
    for (const QString &name : set)
        matrices.append(tied(name));
    Rescaler rescaler(matrices);
    for (qsizetype m = 0; m < matrices.size(); ++m) {
        const RescaledMatrix result = rescaler.rescale(matrices.at(m));
        QCOMPARE(rescaler.getTorqueReference(), m == reference ? matrices.at(m) : matrices.at(reference));
        // One speed bucket, the same in all: each matrix is its own speed reference.
        QCOMPARE(rescaler.getSpeedReference(), matrices.at(m));
        QCOMPARE(result.size(), size_t(cells.at(m).size()));
        for (size_t k = 0; k < result.size(); ++k) {
            QCOMPARE(result[k].size(), size_t(1));
            QVERIFY2(std::fabs(result[k][0] - cells.at(m).at(qsizetype(k))) < 1e-9,
                     qPrintable(QStringLiteral("matrix %1, bucket %2: %3").arg(m).arg(k).arg(result[k][0])));
        }
    }
}

void TestRescaler::mirroredMatrixKeepsItsLimits()
{
    const Matrix a = Matrix::create(TestFixtures::loadMatrix(3, 4, 1e6));
    a->setMirrored(true);
    Rescaler rescaler({a});
    const RescaledMatrix result = rescaler.rescale(a);
    compareCells(result, *a);
    QCOMPARE(result[0][0], 12.0);  // the stored last cell
    QCOMPARE(result[2][3], 1.0);
}

void TestRescaler::zeroWidthBucketsKeepTheirTime_data()
{
    QTest::addColumn<double>("tReference");
    QTest::addColumn<QList<double>>("tLimits");
    QTest::addColumn<QList<double>>("expectedRows");

    // Buckets 0 and 1 have zero width at 50 Nm: their time goes to the first target row that
    // holds 50 Nm (row 0); bucket 2 only touches rows 0 and 1 and keeps its time.
    QTest::newRow("equal neighbouring limits") << 100.0 << QList<double>{0.5, 0.5, 1.0}
                                               << QList<double>{6.0, 0.0, 3.0};
    // A reference torque of 0 makes every bucket a point at 0 Nm.
    QTest::newRow("t-reference 0") << 0.0 << QList<double>{0.5, 0.75, 1.0} << QList<double>{9.0, 0.0, 0.0};
    // Limits beyond the range of doubles: bucket 1 runs from -inf to +inf and counts as a
    // point like the others, so no inf / inf reaches a cell.
    QTest::newRow("infinite widths") << 1e308 << QList<double>{-2.0, 3.0, 4.0} << QList<double>{6.0, 3.0, 0.0};
}

void TestRescaler::zeroWidthBucketsKeepTheirTime()
{
    QFETCH(double, tReference);
    QFETCH(QList<double>, tLimits);
    QFETCH(QList<double>, expectedRows);

    const Matrix a = matrix(tReference, tLimits, {0.5, 0.6, 0.9}, {-100.0, 100.0}, {-50.0, 50.0},
                            {{1.0, 2.0}, {2.0, 1.0}, {1.0, 2.0}});
    Rescaler rescaler({a});
    const RescaledMatrix result = rescaler.rescale(a);
    QVERIFY(!anyNaN(result));
    QCOMPARE(sum(result), 9.0);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(result[size_t(k)][0] + result[size_t(k)][1], expectedRows[k]);
}

void TestRescaler::countsBeyondTheDataAreBounded()
{
    QJsonObject o = TestFixtures::loadMatrix(3, 4, 1e6);
    o.insert(QStringLiteral("t-bucket-count"), 2e9);
    o.insert(QStringLiteral("n-bucket-count"), 2e9);
    const Matrix hostile = Matrix::create(o);
    QCOMPARE(hostile->effectiveTCount(), 3);
    QCOMPARE(hostile->effectiveNCount(), 4);
    Rescaler rescaler({hostile});
    const RescaledMatrix result = rescaler.rescale(hostile);
    QCOMPARE(int(result.size()), 3);
    QCOMPARE(int(result[0].size()), 4);

    // Arrays that disagree: the shortest of them bounds the grid.
    o = TestFixtures::loadMatrix(3, 4, 1e6);
    o.insert(QStringLiteral("t-average"), numbers({-1.0, 1.0}));
    o.insert(QStringLiteral("n-limits"), numbers({0.0}));
    const Matrix ragged = Matrix::create(o);
    QCOMPARE(ragged->effectiveTCount(), 2);
    QCOMPARE(ragged->effectiveNCount(), 1);

    // A valid matrix may be 0 × 0.
    const Matrix empty = matrix(100.0, {}, {}, {}, {}, {});
    QVERIFY(empty->isValid());
    Rescaler emptyRescaler({empty});
    QVERIFY(emptyRescaler.rescale(empty).empty());
    QCOMPARE(emptyRescaler.getMaxValue(), 0.0);
}

void TestRescaler::referencesBeforeTheFirstRescale()
{
    const Matrix a = Matrix::create(TestFixtures::loadMatrix(3, 4, 1e6));
    const Matrix b = Matrix::create(TestFixtures::loadMatrix(5, 6, 1e6));
    QVERIFY(Rescaler({}).getTorqueReference().isNull());
    QVERIFY(Rescaler({Matrix(), a}).getSpeedReference().isNull());
    Rescaler rescaler({a, Matrix(), b});
    QCOMPARE(rescaler.getTorqueReference(), b);
    QCOMPARE(rescaler.getSpeedReference(), b);
}

// Means whose products with the reference torque overflow, or that no drive reaches, are
// damaged values: the widest finite axis gives the common grid.
void TestRescaler::damagedProductsDoNotStretchTheGrid()
{
    const Matrix sound = Matrix::create(TestFixtures::loadMatrix(3, 4, 1e6));
    QJsonObject o = TestFixtures::loadMatrix(3, 4, 1e6);
    o.insert(QStringLiteral("t-reference"), 1e308);
    o.insert(QStringLiteral("n-average"), numbers({-5.0, 1e300, 2.0, 3.0}));
    const Matrix damaged = Matrix::create(o);
    QCOMPARE(damaged->maxAbsTorque(), 0.0);
    QCOMPARE(damaged->maxAbsSpeed(), 5.0);
    Rescaler rescaler({damaged, sound});
    const RescaledMatrix result = rescaler.rescale(damaged);
    QCOMPARE(rescaler.getTorqueReference(), sound);
    QCOMPARE(rescaler.getSpeedReference(), sound);
    QVERIFY(!anyNaN(result));
}

void TestRescaler::timeBaseTable_data()
{
    QTest::addColumn<double>("longest");
    QTest::addColumn<int>("initialIndex");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("unit");

    QTest::newRow("119 s") << 119.0 << 0 << 1.0 << "s";
    QTest::newRow("120 s") << 120.0 << 1 << 60.0 << "min";
    QTest::newRow("3 h") << 10800.0 << 2 << 3600.0 << "h";
    QTest::newRow("48 h") << 172800.0 << 3 << 86400.0 << "d";
    QTest::newRow("60 d") << 5184000.0 << 4 << 2592000.0 << "m";
    QTest::newRow("730 d") << 63072000.0 << 5 << 31536000.0 << "a";
}

void TestRescaler::timeBaseTable()
{
    QFETCH(double, longest);
    QFETCH(int, initialIndex);
    QFETCH(double, factor);
    QFETCH(QString, unit);
    QCOMPARE(initialTimeBaseIndex(longest), initialIndex);
    QCOMPARE(timeBaseFactor(initialIndex, -1.0), factor);
    QCOMPARE(timeBaseUnit(initialIndex, QString()), unit);
    // Outside the table the current values stay.
    QCOMPARE(timeBaseFactor(6, factor), factor);
    QCOMPARE(timeBaseUnit(-1, unit), unit);
    QCOMPARE(timeBaseItems().size(), 6);
}

void TestRescaler::autoTimeUnit_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("reference");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");

    QTest::newRow("120 s stays in seconds") << 120.0 << 120.0 << 120.0 << "s";
    QTest::newRow("above 120 s: minutes") << 90.0 << 121.0 << 1.5 << "min";
    QTest::newRow("sign kept, reference absolute") << -7200.0 << -7201.0 << -2.0 << "h";
    QTest::newRow("days") << 86400.0 << 172801.0 << 1.0 << "d";
    QTest::newRow("months") << 2592000.0 << 5184001.0 << 1.0 << "m";
    QTest::newRow("years") << 31536000.0 << 63072001.0 << 1.0 << "a";
}

void TestRescaler::autoTimeUnit()
{
    QFETCH(double, seconds);
    QFETCH(double, reference);
    QFETCH(double, value);
    QFETCH(QString, unit);
    const TimeValue result = ::autoTimeUnit(seconds, reference);
    QCOMPARE(result.value, value);
    QCOMPARE(result.unit, unit);
}

void TestRescaler::valueAxisAndShares_data()
{
    QTest::addColumn<double>("largest");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");

    QTest::newRow("0.5 linear") << 0.5 << false << 0.0 << 1.0;
    QTest::newRow("0.5 log") << 0.5 << true << 0.01 << 1.0;
    QTest::newRow("37 log") << 37.0 << true << 0.01 << 100.0;
    QTest::newRow("100 log") << 100.0 << true << 0.01 << 100.0;
    QTest::newRow("101 log") << 101.0 << true << 0.01 << 1000.0;
    QTest::newRow("250 linear") << 250.0 << false << 0.0 << 250.0;
    QTest::newRow("NaN") << std::nan("") << false << 0.0 << 1.0;
    QTest::newRow("1e40") << 1e40 << false << 0.0 << 1e30;
}

void TestRescaler::valueAxisAndShares()
{
    QFETCH(double, largest);
    QFETCH(bool, logarithmic);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    const ValueAxisRange range = valueAxisRange(largest, logarithmic);
    QCOMPARE(range.minimum, minimum);
    QCOMPARE(range.maximum, maximum);

    QCOMPARE(shareFactor(0.0, true), 1.0);
    QCOMPARE(shareFactor(200.0, true), 0.5);
    QCOMPARE(shareFactor(200.0, false), 1.0);
}

QTEST_GUILESS_MAIN(TestRescaler)
#include "tst_rescaler.moc"
