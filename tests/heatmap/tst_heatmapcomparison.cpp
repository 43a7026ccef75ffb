/*
 * Tests the map that compares two load matrices, from the numbers up to the painted pixels. Small
 * matrices with cell times given by a function go into a data object, which turns them into shares
 * of the total run time and takes the first share minus the second. An item built on that object
 * is painted into an image or asked for rectangles, labels and tool tips; the cell rectangles it
 * reports tell which pixels to read, so drawing and geometry are checked against each other. The
 * item is given a pointer to the data, so the data is declared first and outlives it.
 */
#include "heatmap/heatmapcelldecimals.h"
#include "heatmap/heatmapcomparison.h"
#include "heatmap/heatmapcomparisonui.h"
#include "heatmap/heatmapview.h"
#include "loadmatrix/loadmatrixjson.h"
#include "logcapture.h"
#include "testfixtures.h"

#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>
#include <cmath>
#include <functional>

using Matrix = QSharedPointer<LoadMatrixJson>;
using Seconds = std::function<double(int torqueIndex, int speedIndex)>;

namespace {

// The colours of the two slots: a cell turns towards kFirst where the first matrix has the larger
// share and towards kSecond where the second has, so one pixel tells which side is ahead.
const QColor kFirst(0, 114, 206);
const QColor kSecond(255, 193, 7);

// Cuts -span to +span into count buckets of equal width and lists their upper bounds (limits) or
// their middles. For 4 buckets and a span of 1000 the step is 500: bounds -500, 0, 500, 1000 and
// middles -750, -250, 250, 750.
QJsonArray symmetricAxis(int count, double span, bool limits)
{
    QJsonArray axis;
    const double step = 2.0 * span / count;
    for (int i = 0; i < count; ++i)
        axis.append(-span + i * step + (limits ? step : step / 2.0));
    return axis;
}

// t × n buckets over ±torqueSpan Nm and ±speedSpan min⁻¹; cell times in seconds, stored in
// whole microseconds as a drive writes them.
Matrix matrix(int t, int n, double torqueSpan, double speedSpan, const Seconds &seconds)
{
    // The fixture's torque axis is relative to t-reference and ends at 2.5 times it, so a span of
    // 10 Nm needs a reference of 4. The speed axis is absolute; its limits and averages are
    // replaced together so that both describe the same buckets.
    QJsonObject o = TestFixtures::loadMatrix(t, n);
    o.insert(QStringLiteral("t-reference"), torqueSpan / 2.5);
    o.insert(QStringLiteral("n-limits"), symmetricAxis(n, speedSpan, true));
    o.insert(QStringLiteral("n-average"), symmetricAxis(n, speedSpan, false));
    QJsonArray rows;
    // Rows are torque buckets and columns speed buckets, the index order that share1(t, n) and
    // cellRect(t, n) use as well.
    for (int i = 0; i < t; ++i) {
        QJsonArray row;
        for (int j = 0; j < n; ++j)
            row.append(std::round(seconds(i, j) * 1e6));
        rows.append(row);
    }
    o.insert(QStringLiteral("load-matrix"), rows);
    return Matrix::create(o);
}

Seconds uniform(double value)
{
    return [value](int, int) { return value; };
}

// Paints the item on white with a fixed font and a black pen.
QImage render(HeatMapComparisonUI &item, double points = 8.0)
{
    // The painter is not moved, so item coordinates are pixel coordinates of the image;
    // cornerPixel and the tests that read single pixels rely on that. On white ground an unpainted
    // cell and one painted white look alike, so the tests for white also look at the numbers or
    // the log.
    const QSize size = item.boundingRect().size().toSize();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    painter.setFont(font);
    painter.setPen(Qt::black);
    item.paint(&painter, nullptr, nullptr);
    return image;
}

// A pixel just inside the top-left corner of a cell, clear of outline and text.
QRgb cornerPixel(const QImage &image, const HeatMapComparisonUI &item, int t, int n)
{
    // int() cuts the fraction: a cell that starts at 40.6 is read at pixel 43, 2.4 pixels inside.
    const QRectF cell = item.cellRect(t, n);
    return image.pixel(int(cell.left()) + 3, int(cell.top()) + 3);
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills a table
// for the slot of the same name, which then runs once for each row. A failing check leaves only
// its own slot.
class TestHeatMapComparison : public QObject
{
    Q_OBJECT
private slots:
    void identicalMatricesDrawWhite();
    void sameDistributionLongerRunIsWhite();
    void multipleOfTheSameDutyCycleIsWhite_data();
    void multipleOfTheSameDutyCycleIsWhite();
    void largestDifferenceTakesTheSlotColour();
    void zeroRunTimeGivesZeroShares();
    void sharesFollowTheMatrices();
    void commonGridOfDifferentRanges_data();
    void commonGridOfDifferentRanges();
    void tiedRangesShareOneGrid();
    void legendLabels_data();
    void legendLabels();
    void toolTip();
    void paintGuards_data();
    void paintGuards();
    void clickNamesTheCell();
    void matchesTheReferenceImage();
    void paintKeepsTextsUntilTheyChange();
};

void TestHeatMapComparison::identicalMatricesDrawWhite()
{
    // Each of the 20 cells gets a time of its own, from 1 s in cell (0, 0) to 32 s in cell (4, 3),
    // so the white map comes from equal shares and not from an even or empty matrix.
    const Seconds pattern = [](int t, int n) { return double(t * 7 + n + 1); };
    HeatMapComparison data(matrix(5, 4, 10, 1000, pattern), matrix(5, 4, 10, 1000, pattern), kFirst, kSecond);
    QCOMPARE(data.torqueCount(), 5);
    QCOMPARE(data.speedCount(), 4);
    for (int t = 0; t < 5; ++t) {
        for (int n = 0; n < 4; ++n)
            QCOMPARE(data.difference(t, n), 0.0);
    }
    HeatMapComparisonUI item(&data);
    const QImage image = render(item);
    for (int t = 0; t < 5; ++t) {
        for (int n = 0; n < 4; ++n) {
            QCOMPARE(cornerPixel(image, item, t, n), qRgb(255, 255, 255));
            // No number and no dot in the middle either.
            QCOMPARE(image.pixel(item.cellRect(t, n).center().toPoint()), qRgb(255, 255, 255));
        }
    }
}

void TestHeatMapComparison::sameDistributionLongerRunIsWhite()
{
    // A share is cell time over total time, so a factor on all cells cancels: cell (2, 1) has 9 of
    // 90 s in one matrix and 18 of 180 s in the other, a tenth each. The check for positive shares
    // rules out that the differences are 0 because no time was read.
    const Seconds pattern = [](int t, int n) { return double((t + 1) * (n + 2)); };
    const Seconds twice = [&pattern](int t, int n) { return 2.0 * pattern(t, n); };
    HeatMapComparison data(matrix(4, 3, 10, 1000, twice), matrix(4, 3, 10, 1000, pattern), kFirst, kSecond);
    for (int t = 0; t < 4; ++t) {
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(data.difference(t, n), 0.0);
            QVERIFY(data.share1(t, n) > 0.0);
        }
    }
    HeatMapComparisonUI item(&data);
    QCOMPARE(cornerPixel(render(item), item, 2, 1), qRgb(255, 255, 255));
}

void TestHeatMapComparison::multipleOfTheSameDutyCycleIsWhite_data()
{
    // The rows without an addition ask that rounding errors count as no difference. The last row
    // bounds that tolerance from the other side: one microsecond, the smallest step between two
    // stored cell times, must still show.
    QTest::addColumn<int>("factor");
    QTest::addColumn<double>("extraMicroseconds");
    QTest::addColumn<bool>("white");
    QTest::newRow("three times") << 3 << 0.0 << true;
    QTest::newRow("seven times") << 7 << 0.0 << true;
    QTest::newRow("seven times, one cell a microsecond longer") << 7 << 1.0 << false;
}

// A machine that ran the same duty cycle several times as long: the shares agree up to the
// rounding of the divisions, and the map must be as white as that of a matrix against
// itself, without numbers in the cells and with a legend of zeros.
void TestHeatMapComparison::multipleOfTheSameDutyCycleIsWhite()
{
    QFETCH(int, factor);
    QFETCH(double, extraMicroseconds);
    QFETCH(bool, white);
    // Cell times of a few milliseconds to hours, in whole microseconds, no two alike.
    const Seconds pattern = [](int t, int n) {
        // The remainder gives a factor from 1 to 997 for 104729, and t * 21 + n is the cell's own
        // number, 0 to 650. As 650 is less than 104729, cells with the same remainder still
        // differ. All times are whole milliseconds, so the rounding in matrix() loses nothing.
        return double(((t * 131 + n * 71) % 997 + 1) * 104729 + t * 21 + n) * 1e-3;
    };
    const Seconds multiple = [&](int t, int n) {
        // Cell (12, 9) holds 22831.183 s, seven times that is 159818.281 s, and the added
        // microsecond is about 6e-12 of it.
        return factor * pattern(t, n) + (t == 12 && n == 9 ? extraMicroseconds * 1e-6 : 0.0);
    };
    const Matrix base = matrix(31, 21, 100, 3000, pattern);
    HeatMapComparison data(matrix(31, 21, 100, 3000, multiple), base, kFirst, kSecond);
    // A matrix against itself is the standard for a white map. Comparing whole images covers
    // cells, numbers and legend at once.
    HeatMapComparison itself(base, base, kFirst, kSecond);
    int differing = 0;
    for (int t = 0; t < 31; ++t) {
        for (int n = 0; n < 21; ++n) {
            QVERIFY(data.share1(t, n) > 0.0);
            if (data.difference(t, n) != 0.0)
                ++differing;
        }
    }
    HeatMapComparisonUI item(&data);
    HeatMapComparisonUI reference(&itself);
    if (white) {
        QCOMPARE(differing, 0);
        QCOMPARE(render(item), render(reference));
    } else {
        // Colours are scaled to the largest difference on the map, so even a tiny one must change
        // the picture when it is the largest.
        QVERIFY(data.difference(12, 9) > 0.0);
        QVERIFY(render(item) != render(reference));
    }
}

void TestHeatMapComparison::largestDifferenceTakesTheSlotColour()
{
    // The first spends most of its time in cell (2, 1), where the second spends none; the
    // second is a little ahead in cell (0, 0).
    const Seconds first = [](int t, int n) { return t == 2 && n == 1 ? 20.0 : 1.0; };
    // The first matrix totals 31 s, the second 13 s. Cell (2, 1) differs by 20/31 - 0 = 0.645,
    // cell (0, 0) by 1/31 - 3/13 = -0.199 and the others by 1/31 - 1/13 = -0.045, so cell (2, 1)
    // sets the scale.
    const Seconds second = [](int t, int n) { return t == 2 && n == 1 ? 0.0 : (t == 0 && n == 0 ? 3.0 : 1.0); };
    HeatMapComparison data(matrix(4, 3, 10, 1000, first), matrix(4, 3, 10, 1000, second), kFirst, kSecond);
    QVERIFY(data.difference(2, 1) > 0.0);
    QVERIFY(data.difference(0, 0) < 0.0);
    HeatMapComparisonUI item(&data);
    const QImage image = render(item);
    QCOMPARE(QColor(cornerPixel(image, item, 2, 1)), kFirst);
    // The largest magnitude scales both directions: g gives the full first colour, -g the full
    // second, 0 white. Where the largest is 0 there is nothing to divide by, and the result is
    // white whatever the value.
    const double g = data.difference(2, 1);
    QCOMPARE(QColor(cornerPixel(image, item, 0, 0)),
             HeatMapComparisonUI::cellColor(data.difference(0, 0), g, kFirst, kSecond));
    QCOMPARE(HeatMapComparisonUI::cellColor(-g, g, kFirst, kSecond), kSecond);
    QCOMPARE(HeatMapComparisonUI::cellColor(0.0, g, kFirst, kSecond), QColor(Qt::white));
    QCOMPARE(HeatMapComparisonUI::cellColor(0.1, 0.0, kFirst, kSecond), QColor(Qt::white));
}

void TestHeatMapComparison::zeroRunTimeGivesZeroShares()
{
    // A total of 0 s must not become a divisor: the shares are 0, not NaN. In half only the first
    // matrix is empty, so the difference is 0 - 2/18 = -1/9 in each cell.
    HeatMapComparison empty(matrix(3, 3, 10, 1000, uniform(0)), matrix(3, 3, 10, 1000, uniform(0)), kFirst, kSecond);
    HeatMapComparison half(matrix(3, 3, 10, 1000, uniform(0)), matrix(3, 3, 10, 1000, uniform(2)), kFirst, kSecond);
    for (int t = 0; t < 3; ++t) {
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(empty.share1(t, n), 0.0);
            QCOMPARE(empty.difference(t, n), 0.0);
            QCOMPARE(half.share1(t, n), 0.0);
            QVERIFY(std::isfinite(half.difference(t, n)));
            QCOMPARE(half.difference(t, n), -1.0 / 9.0);
        }
    }
    HeatMapComparisonUI item(&empty);
    QCOMPARE(cornerPixel(render(item), item, 1, 1), qRgb(255, 255, 255));
    QVERIFY(!item.cellToolTip(1, 1).contains(QStringLiteral("nan")));
}

// The resampling is kept between questions: whatever changes a matrix's cells (new data in
// the same matrix, mirroring) is in the next share asked for.
void TestHeatMapComparison::sharesFollowTheMatrices()
{
    const Seconds corner = [](int t, int n) { return t == 0 && n == 0 ? 7.0 : 1.0; };
    const Matrix first = matrix(3, 3, 10, 1000, uniform(1));
    HeatMapComparison data(first, matrix(3, 3, 10, 1000, uniform(1)), kFirst, kSecond);
    // Asking once before the change matters: only then is there a kept resampling that setJson has
    // to make invalid. The new total is 7 + 8 × 1 = 15 s.
    QCOMPARE(data.difference(0, 0), 0.0);
    first->setJson(matrix(3, 3, 10, 1000, corner)->json());
    QCOMPARE(data.share1(0, 0), 7.0 / 15.0);
    QVERIFY(data.difference(0, 0) > 0.0);
    // Mirroring turns both axes round, so the 7 s move from cell (0, 0) to cell (2, 2) and 1 s
    // takes their place.
    first->setMirrored(true);
    QCOMPARE(data.share1(0, 0), 1.0 / 15.0);
    QCOMPARE(data.share1(2, 2), 7.0 / 15.0);
    QVERIFY(data.difference(2, 2) > 0.0);
}

void TestHeatMapComparison::commonGridOfDifferentRanges_data()
{
    QTest::addColumn<bool>("smallFirst");
    QTest::newRow("small range first") << true;
    QTest::newRow("large range first") << false;
}

void TestHeatMapComparison::commonGridOfDifferentRanges()
{
    QFETCH(bool, smallFirst);
    // 4 x 3 buckets over ±10 Nm, ±500 min⁻¹, and 8 x 6 over ±40 Nm, ±2000 min⁻¹: both are
    // shown on the finer grid of the larger ranges.
    const Matrix small = matrix(4, 3, 10, 500, uniform(1));
    const Matrix large = matrix(8, 6, 40, 2000, uniform(1));
    HeatMapComparison data(smallFirst ? small : large, smallFirst ? large : small, kFirst, kSecond);
    QCOMPARE(data.torqueCount(), 8);
    QCOMPARE(data.speedCount(), 6);
    HeatMapComparisonUI item(&data);
    QCOMPARE(item.geometry().torqueCount, 8);
    QCOMPARE(item.geometry().speedCount, 6);

    // A click into the top row and the last column hits a real cell of the common grid.
    const auto cell = item.cellAt(item.cellRect(7, 5).center());
    QVERIFY(cell);
    QCOMPARE(*cell, std::make_pair(7, 5));
    QVERIFY(!item.cellToolTip(7, 5).isEmpty());
    data.setChecked(7, 5, true);
    QVERIFY(data.isChecked(7, 5));
    // Eight buckets over ±40 Nm are 10 Nm wide, so the last has its middle at 35. Six over ±2000
    // min⁻¹ are 666.7 wide; the last middle is 2000 - 333.3 = 1666.7.
    QCOMPARE(data.torqueAt(7), 35.0);
    QCOMPARE(data.speedAt(5), 5.0 / 6.0 * 2000.0);
    // The whole time of the small matrix lies in the middle of the grid.
    double total = 0.0;
    // The small matrix fills torque buckets 3 and 4 and reaches into speed buckets 2 and 3.
    // Spreading its time over the common grid must neither lose nor add any, so its shares still
    // sum to 1, while the corner, far outside ±10 Nm, stays at 0.
    for (int t = 0; t < 8; ++t) {
        for (int n = 0; n < 6; ++n)
            total += smallFirst ? data.share1(t, n) : data.share2(t, n);
    }
    QVERIFY(qAbs(total - 1.0) < 1e-9);
    QCOMPARE(smallFirst ? data.share1(0, 0) : data.share2(0, 0), 0.0);
}

// X has buckets [0, 5] and [5, 10] Nm with 10 s each, Y [0, 3.33], [3.33, 6.67] and
// [6.67, 10] Nm with 10, 10 and 0 s; both reach a mean of 7.5 Nm in their top bucket. The
// pair, either way round, is drawn on Y's finer buckets: X's shares are a third each.
void TestHeatMapComparison::tiedRangesShareOneGrid()
{
    // Limits and averages are factors of the 10 Nm reference, so 0.5 is a bound at 5 Nm; the times
    // are microseconds. A single speed bucket keeps the case to the torque axis.
    auto torqueBuckets = [](const QJsonArray &limits, const QJsonArray &averages, const QJsonArray &microseconds) {
        QJsonObject o = TestFixtures::loadMatrix(int(limits.size()), 1);
        o.insert(QStringLiteral("t-reference"), 10.0);
        o.insert(QStringLiteral("t-limits"), limits);
        o.insert(QStringLiteral("t-average"), averages);
        QJsonArray rows;
        for (const QJsonValue &v : microseconds)
            rows.append(QJsonArray{v});
        o.insert(QStringLiteral("load-matrix"), rows);
        return Matrix::create(o);
    };
    const Matrix x = torqueBuckets({0.5, 1.0}, {0.25, 0.75}, {10e6, 10e6});
    const Matrix y = torqueBuckets({1.0 / 3.0, 2.0 / 3.0, 1.0}, {1.0 / 6.0, 0.5, 0.75}, {10e6, 10e6, 0.0});
    // X has 2 s per Nm, so each of Y's buckets, 3.33 Nm wide, gets 6.67 of its 20 s, a third. Y's
    // own shares are 1/2, 1/2 and 0. X minus Y is thus -16.67 points twice and then +33.33;
    // swapping the matrices flips the signs.
    const double points[] = {-100.0 / 6.0, -100.0 / 6.0, 100.0 / 3.0};
    for (const bool xFirst : {true, false}) {
        HeatMapComparison data(xFirst ? x : y, xFirst ? y : x, kFirst, kSecond);
        QCOMPARE(data.torqueCount(), 3);
        QCOMPARE(data.speedCount(), 1);
        for (int t = 0; t < 3; ++t) {
            const double expected = xFirst ? points[t] : -points[t];
            QVERIFY2(std::fabs(data.difference(t, 0) * 100.0 - expected) < 1e-9,
                     qPrintable(QStringLiteral("bucket %1: %2").arg(t).arg(data.difference(t, 0) * 100.0)));
            // The labels are Y's bucket means.
            QVERIFY(std::fabs(data.torqueAt(t) - y->torqueAverage(t)) < 1e-12);
        }
    }
}

void TestHeatMapComparison::legendLabels_data()
{
    // steps counts the labels on each side of zero, so a list has 2 × steps + 1 entries, from the
    // first slot's maximum down to the second's. A count of 0 gives three labels, as 1 does.
    QTest::addColumn<double>("largest");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("no difference") << 0.0 << 2 << QStringList{"0.0", "0.0", "0.0", "0.0", "0.0"};
    QTest::newRow("two steps") << 0.05 << 2 << QStringList{"5.0", "2.5", "0.0", "-2.5", "-5.0"};
    QTest::newRow("one step") << 0.123 << 1 << QStringList{"12.3", "0.0", "-12.3"};
    QTest::newRow("steps below one") << 0.5 << 0 << QStringList{"50.0", "0.0", "-50.0"};
    // 1e-7 is 0.00001 percent and rounds to zero; the lower end must then read 0.0 without a minus
    // sign.
    QTest::newRow("tiny") << 0.0000001 << 1 << QStringList{"0.0", "0.0", "0.0"};
}

void TestHeatMapComparison::legendLabels()
{
    QFETCH(double, largest);
    QFETCH(int, steps);
    QFETCH(QStringList, labels);
    QCOMPARE(HeatMapComparisonUI::legendLabels(largest, steps), labels);
}

void TestHeatMapComparison::toolTip()
{
    // Cell (1, 0) holds 3 of 6 s in the first matrix, 50 percent, and 1 of 4 s in the second, 25
    // percent.
    const Seconds first = [](int t, int n) { return t == 1 && n == 0 ? 3.0 : 1.0; };
    HeatMapComparison data(matrix(2, 2, 10, 1000, first), matrix(2, 2, 10, 1000, uniform(1)), kFirst, kSecond);
    HeatMapComparisonUI item(&data);
    // The tool tip is rich text, so angle brackets and ampersands in a title must come out escaped
    // or they would be read as markup.
    item.setTitles(QStringLiteral("Achse <1>"), QStringLiteral("A & B"));
    const QString nbsp = QStringLiteral("\u00A0");
    QCOMPARE(item.cellToolTip(1, 0),
             QStringLiteral("Drehmoment M<sub>2</sub> = 5.0") + nbsp + QStringLiteral("Nm<br>Drehzahl n<sub>2</sub> = -500.0")
                 + nbsp + QStringLiteral("min⁻¹<br>Achse &lt;1&gt; = 50.000") + nbsp + QStringLiteral("%<br>A &amp; B = 25.000")
                 + nbsp + QStringLiteral("%<br>Differenz = 25.000") + nbsp + QStringLiteral("%"));
    QCOMPARE(item.toolTipAt(item.cellRect(1, 0).center()),
             QStringLiteral("<p style='white-space:pre'>%1</p>").arg(item.cellToolTip(1, 0)));
    QVERIFY(item.cellToolTip(2, 0).isEmpty());
    QVERIFY(item.cellToolTip(0, 2).isEmpty());
    QVERIFY(item.cellToolTip(-1, 0).isEmpty());
    QVERIFY(item.toolTipAt(QPointF(1, 1)).isEmpty());

    HeatMapComparison single(matrix(2, 2, 10, 1000, first), Matrix(), kFirst, kSecond);
    HeatMapComparisonUI lonely(&single);
    QVERIFY(lonely.cellToolTip(0, 0).isEmpty());

    // Bucket means beyond any drive (a valid file may hold them): "–" for the value.
    QJsonObject huge = matrix(2, 2, 10, 1000, first)->json();
    // With a reference of 4 a mean of 1e308 becomes 4e308, past the largest double, and turns
    // infinite. The speed mean of -1e300 stays finite and is replaced by the dash all the same.
    huge.insert(QStringLiteral("t-average"), QJsonArray{-1e308, 1e308});
    huge.insert(QStringLiteral("n-average"), QJsonArray{-1e300, 5.0});
    const Matrix damaged = Matrix::create(huge);
    HeatMapComparison pair(damaged, damaged, kFirst, kSecond);
    HeatMapComparisonUI damagedItem(&pair);
    QVERIFY2(damagedItem.cellToolTip(1, 0).startsWith(QStringLiteral("Drehmoment M<sub>2</sub> = \u2013<br>Drehzahl "
                                                                      "n<sub>2</sub> = \u2013<br>")),
             qPrintable(damagedItem.cellToolTip(1, 0)));
}

void TestHeatMapComparison::paintGuards_data()
{
    QTest::addColumn<bool>("withFirst");
    QTest::addColumn<bool>("withSecond");
    QTest::newRow("no second") << true << false;
    QTest::newRow("no first") << false << true;
}

void TestHeatMapComparison::paintGuards()
{
    QFETCH(bool, withFirst);
    QFETCH(bool, withSecond);
    const Matrix m = matrix(3, 3, 10, 1000, uniform(1));
    HeatMapComparison data(withFirst ? m : Matrix(), withSecond ? m : Matrix(), kFirst, kSecond);
    // A missing matrix still leaves a grid to lay out: the first one's 3 buckets, or 31 if the
    // first is missing, although the second has 3. The layout stays usable and paint itself has to
    // refuse.
    QCOMPARE(data.torqueCount(), withFirst ? 3 : 31);
    HeatMapComparisonUI item(&data);
    LogCapture log;
    const QImage image = render(item);
    QVERIFY(log.contains(QStringLiteral("paint, m_pHMCData->getLmJson() or m_pHMCData->getLmJson2 Nullptr")));
    QCOMPARE(image.pixel(item.geometry().grid.topLeft().toPoint()), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(item.geometry().legendBar.center().toPoint()), qRgb(255, 255, 255));
}

void TestHeatMapComparison::clickNamesTheCell()
{
    // The data is declared before the scene, which owns the item after addItem. On return the view
    // goes first, then the scene with its item, and last the data the item points to.
    HeatMapComparison data(matrix(5, 4, 10, 1000, uniform(1)), matrix(5, 4, 10, 1000, uniform(2)), kFirst, kSecond);
    QGraphicsScene scene;
    auto *item = new HeatMapComparisonUI(&data);
    scene.addItem(item);
    HeatMapView view(&scene);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The item takes its layout from this signal, so the connection has to stand before resize and
    // show. The click position is worked out after the window is exposed, when the cells are in
    // place.
    QObject::connect(&view, &HeatMapView::wasResized, item, &HeatMapObjectUI::resize);
    view.resize(600, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicked(item, &HeatMapComparisonUI::cellClicked);
    const QPoint at = view.mapFromScene(item->cellRect(3, 2).center());
    QTest::mouseClick(view.viewport(), Qt::RightButton, Qt::NoModifier, at);
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<size_t>(), size_t(3));
    QCOMPARE(clicked.at(0).at(1).value<size_t>(), size_t(2));
    QCOMPARE(clicked.at(0).at(2).value<HeatMapComparison *>(), &data);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.mapFromScene(QPointF(2, 2)));
    QCOMPARE(clicked.count(), 1);

    // A change of the marks repaints through the item's own connection.
    QSignalSpy updated(&data, &HeatMapObject::dataUpdated);
    data.setChecked(3, 2, true);
    QCOMPARE(updated.count(), 1);
}

// The item drawn from fixed data in a fixed font, against the picture this test wrote
// when the layout was last accepted (KELVANE_WRITE_REFERENCE=1 writes it anew).
void TestHeatMapComparison::matchesTheReferenceImage()
{
    // QFontInfo tells the font really used, while QFont repeats the name asked for. With a
    // substitute, text shapes and widths would differ from the reference.
    if (!QFontInfo(QFont(QStringLiteral("DejaVu Sans"))).family().contains(QStringLiteral("DejaVu")))
        QSKIP("the font DejaVu Sans (package fonts-dejavu-core) is missing");
    // Each matrix has one peak on uneven ground: cell (6, 4) has 1 + 0 + 40 = 41 s in the first,
    // cell (2, 1) has 1 + 5 + 30 = 36 s in the second. Both colours thus appear in the picture.
    const Seconds first = [](int t, int n) { return 1.0 + ((t * 5 + n * 3) % 7) + (t == 6 && n == 4 ? 40.0 : 0.0); };
    const Seconds second = [](int t, int n) { return 1.0 + ((t * 3 + n * 5) % 6) + (t == 2 && n == 1 ? 30.0 : 0.0); };
    HeatMapComparison data(matrix(10, 7, 20, 1500, first), matrix(10, 7, 20, 1500, second), kFirst, kSecond);
    data.setChecked(6, 4, true);
    data.setChecked(0, 0, true);
    HeatMapComparisonUI item(&data);
    // Laid out for a view wider than the square grid needs: the cells take the room.
    QResizeEvent view(QSize(760, 420), QSize());
    item.resize(&view);
    const QImage image = render(item);

    const QString path = QStringLiteral(KELVANE_REFERENCE_DIR "/comparison.png");
    // The variable counts as set with any value, even an empty one. The slot then ends as skipped,
    // since nothing was compared.
    if (qEnvironmentVariableIsSet("KELVANE_WRITE_REFERENCE")) {
        QVERIFY(QDir().mkpath(QStringLiteral(KELVANE_REFERENCE_DIR)));
        QVERIFY(image.save(path, "PNG"));
        QSKIP("reference image written");
    }
    QImage reference(path);
    QVERIFY2(!reference.isNull(), qPrintable(path));
    // Scan lines may be read as QRgb only in a 32-bit format, and the loop uses one width and
    // height for both images, so format and size are settled first.
    reference = reference.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), reference.size());
    qint64 differing = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(reference.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                    std::abs(qBlue(a[x]) - qBlue(b[x]))});
            // A pixel differs when its worst channel is off by more than 48 of 255, which
            // tolerates slight changes in smoothed edges. At most 0.3 percent may differ: 957
            // pixels of a picture of 760 × 420.
            if (d > 48)
                ++differing;
        }
    }
    const double share = double(differing) / (double(image.width()) * image.height());
    QVERIFY2(share <= 0.003, qPrintable(QStringLiteral("%1 % of the pixels differ").arg(share * 100.0)));
}

void TestHeatMapComparison::paintKeepsTextsUntilTheyChange()
{
    const Seconds corner = [](int t, int n) { return t == 0 && n == 0 ? 7.0 : 1.0; };
    const Seconds edge = [](int t, int n) { return t == 2 && n < 2 ? 40.0 : 2.0; };
    const Matrix first = matrix(3, 3, 10, 1000, uniform(1));
    HeatMapComparison data(first, matrix(3, 3, 10, 1000, corner), kFirst, kSecond);
    HeatMapComparisonUI item(&data);
    item.setLayoutScale(2.0);
    double points = 8.0;
    const QImage once = render(item, points);
    // The cell texts count as one layout for the whole map, though it has nine cells; the axis
    // titles count singly, hence 2.
    QCOMPARE(item.cellTextLayoutCount(), 1);
    QCOMPARE(item.axisTitleLayoutCount(), 2);
    // Painted again unchanged: the same picture, from the kept cell texts and title layouts.
    QCOMPARE(render(item, points), once);
    QCOMPARE(item.cellTextLayoutCount(), 1);
    QCOMPARE(item.axisTitleLayoutCount(), 2);

    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/Translation/kelvane_en.qm")));
    struct Step
    {
        const char *what;
        std::function<void()> change;
        int cellTextLayouts;  // added by the change
        int titleLayouts;
    };
    // The steps build on one another, as data, item and points keep what earlier ones changed. A
    // mark touches no text, size and decimals only the cell texts, the font both kinds, and the
    // language only the titles.
    const QList<Step> steps{
        {"other data", [&] { first->setJson(matrix(3, 3, 10, 1000, edge)->json()); }, 1, 0},
        {"a mark", [&] { data.setChecked(1, 1, true); }, 0, 0},
        {"another size", [&] { item.setLayoutScale(1.5); }, 1, 0},
        {"another font", [&] { points = 9.0; }, 1, 2},
        {"one decimal", [&] { HeatMapCellDecimals::instance().setDecimals(1); }, 1, 0},
        {"another language", [&] { QCoreApplication::installTranslator(&english); }, 0, 2},
    };
    for (const Step &step : steps) {
        const int cellTextLayouts = item.cellTextLayoutCount();
        const int titleLayouts = item.axisTitleLayoutCount();
        step.change();
        const QImage shown = render(item, points);
        // A fresh item has nothing kept, so it shows what data, font and language call for now.
        // Equal pictures prove that nothing outdated was reused, the counters that nothing was
        // laid out needlessly.
        HeatMapComparisonUI fresh(&data);
        fresh.setLayoutScale(item.layoutScale());
        QVERIFY2(shown == render(fresh, points), step.what);
        QVERIFY2(item.cellTextLayoutCount() == cellTextLayouts + step.cellTextLayouts, step.what);
        QVERIFY2(item.axisTitleLayoutCount() == titleLayouts + step.titleLayouts, step.what);
    }
    // Translator and decimals act on the whole process, not on this item, so they are taken back
    // before the slot ends.
    QCoreApplication::removeTranslator(&english);
    HeatMapCellDecimals::instance().setDecimals(0);
}

// Supplies main() with the application object that fonts, painting and the view need. The moc file
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestHeatMapComparison)
#include "tst_heatmapcomparison.moc"
