/*
 * Checks how recordings of the same axis are joined into steps from one date to the next, and what
 * each step says about the use in between. The matrices come from FleetFixture, are wrapped by
 * recordingsOf() and go through AxisTrend::steps(); the linking cases then compare the short texts
 * of describe(), the others look at a single step and at its wording in FleetTexts. A step is
 * either a difference with figures, a pair of grids that do not match, or a counter that fell. The
 * reading of the recording date, on which the order of the steps rests, is tested by itself at the
 * end.
 */
#include "fleet/axistrend.h"
#include "fleet/fleettexts.h"
#include "fleetfixture.h"
#include "loadmatrix/loadmatrixjson.h"
#include "testfixtures.h"

#include <QJsonArray>
#include <QtTest>

using FleetFixture::Recording;

namespace {

// The slot index is the position in the list. The numbers in expected texts such as "0>1" refer to
// it, so reordering the matrices of a case changes its expected steps.
QList<AxisTrend::Recording> recordingsOf(const QList<QJsonObject> &matrices)
{
    QList<AxisTrend::Recording> list;
    for (qsizetype k = 0; k < matrices.size(); ++k)
        list.append({size_t(k), QSharedPointer<LoadMatrixJson>::create(matrices.at(k))});
    return list;
}

// "earlier>later status" for every step.
QStringList describe(const QList<AxisTrend::Step> &steps)
{
    QStringList text;
    for (const AxisTrend::Step &step : steps) {
        // "fell" stands for whatever is neither of the two named states; the state behind it is
        // NegativeCells, which fallenCounter() checks by name.
        const char *status = step.status == AxisTrend::Step::Status::Difference    ? "difference"
                             : step.status == AxisTrend::Step::Status::GridsDiffer ? "grids differ"
                                                                                  : "fell";
        text << QStringLiteral("%1>%2 %3").arg(step.earlier).arg(step.later).arg(QLatin1String(status));
    }
    return text;
}

// A serial of 0 and an empty date leave their keys out of the JSON, which is how a case says
// "unknown". With the default hours the total is 10 h.
Recording recording(const QString &date, double motor, double gearbox, int axis = 1,
                    const QList<double> &hours = {1, 2, 3, 4})
{
    Recording r;
    r.hours = hours;
    r.date = date;
    r.motorSerial = motor;
    r.gearboxSerial = gearbox;
    r.axis = axis;
    return r;
}

// Works on its own copy of the object; a key that is already there gets the new value.
QJsonObject withKey(QJsonObject o, const char *key, const QJsonValue &value)
{
    o.insert(QLatin1String(key), value);
    return o;
}

} // namespace

// Qt Test calls a slot once for each row that the slot of the same name with _data has added.
class TestAxisTrend : public QObject
{
    Q_OBJECT
private slots:
    void linking_data();
    void linking();
    void differenceOfTwoRecordings();
    void fallenCounter();
    void mismatchingGrids();
    void recordingDates_data();
    void recordingDates();
};

// Each row gives the matrices in slot order and the steps expected from them. An empty list means
// that no two recordings belong to the same axis, or that too few of them have a date.
void TestAxisTrend::linking_data()
{
    QTest::addColumn<QList<QJsonObject>>("matrices");
    QTest::addColumn<QStringList>("steps");
    using FleetFixture::matrix;
    const QString jan = "2024-01-10 08:00:00";
    const QString feb = "2024-02-10 08:00:00";
    const QString mar = "2024-03-10 08:00:00";
    // One hour more per cell than the default {1, 2, 3, 4}, and `most` one hour more again. No
    // cell falls from jan to feb to mar, so a linked pair comes out as a difference.
    const QList<double> more = {2, 3, 4, 5};
    const QList<double> most = {3, 4, 5, 6};

    QTest::newRow("same motor") << QList<QJsonObject>{matrix(recording(jan, 1, 7)), matrix(recording(feb, 1, 7, 1, more))}
                                << QStringList{"0>1 difference"};
    // One shared serial number is enough: the gearbox 7 links the two although the motor went from
    // 1 to 2.
    QTest::newRow("motor swapped, same gearbox")
        << QList<QJsonObject>{matrix(recording(jan, 1, 7)), matrix(recording(feb, 2, 7, 1, more))}
        << QStringList{"0>1 difference"};
    QTest::newRow("other machine") << QList<QJsonObject>{matrix(recording(jan, 1, 7)), matrix(recording(feb, 2, 8, 1, more))}
                                   << QStringList{};
    // Identical machines carry the same drive type and axis number: serial numbers decide.
    QTest::newRow("serials differ, same drive and axis")
        << QList<QJsonObject>{matrix(recording(jan, 1, 0)), matrix(recording(feb, 2, 0, 1, more))} << QStringList{};
    QTest::newRow("no serials, same drive and axis")
        << QList<QJsonObject>{matrix(recording(jan, 0, 0)), matrix(recording(feb, 0, 0, 1, more))}
        << QStringList{"0>1 difference"};
    // Without serial numbers both the drive type and the axis number have to agree. This row
    // breaks the axis number, the next one the drive type.
    QTest::newRow("no serials, other axis")
        << QList<QJsonObject>{matrix(recording(jan, 0, 0, 1)), matrix(recording(feb, 0, 0, 2, more))} << QStringList{};
    QTest::newRow("no serials, other drive")
        << QList<QJsonObject>{matrix(recording(jan, 0, 0)),
                              withKey(matrix(recording(feb, 0, 0, 1, more)), "drive-controller-type", "TDC 4800")}
        << QStringList{};
    // Motor 1 on one side and gearbox 7 on the other cannot be compared, so the pair is treated as
    // if it had no serials: drive type and axis number agree and link it.
    QTest::newRow("one serial each, of different kinds")
        << QList<QJsonObject>{matrix(recording(jan, 1, 0)), matrix(recording(feb, 0, 7, 1, more))}
        << QStringList{"0>1 difference"};
    // Steps follow the dates, not the slots; an undated read-out stays out.
    QTest::newRow("by date") << QList<QJsonObject>{matrix(recording(mar, 1, 7, 1, most)), matrix(recording(jan, 1, 7)),
                                                   matrix(recording(feb, 1, 7, 1, more))}
                             << QStringList{"1>2 difference", "2>0 difference"};
    // Neither the empty date nor "yesterday" can be placed in time. One dated recording is left,
    // and a step needs two.
    QTest::newRow("undated") << QList<QJsonObject>{matrix(recording(jan, 1, 7)), matrix(recording("", 1, 7, 1, more)),
                                                   matrix(recording("yesterday", 1, 7, 1, most))}
                             << QStringList{};
    // The slots of the two axes are interleaved. Each axis gets its own step, and the steps are
    // expected in the order of their earlier slots, since the lists are compared entry by entry.
    QTest::newRow("two axes") << QList<QJsonObject>{matrix(recording(jan, 1, 7)), matrix(recording(jan, 2, 8)),
                                                    matrix(recording(feb, 2, 8, 1, more)),
                                                    matrix(recording(feb, 1, 7, 1, more))}
                              << QStringList{"0>3 difference", "1>2 difference"};
}

void TestAxisTrend::linking()
{
    QFETCH(QList<QJsonObject>, matrices);
    QFETCH(QStringList, steps);
    QCOMPARE(describe(AxisTrend::steps(recordingsOf(matrices))), steps);
}

// Cells 1, 2, 3, 4 h, then 2, 4, 3, 6 h: 1, 2, 0, 2 h of use in between, 5 h in all, one
// of them in the standstill bucket (speed bucket 0: cells (0,0) and (1,0)).
void TestAxisTrend::differenceOfTwoRecordings()
{
    const QList<QJsonObject> matrices = {
        FleetFixture::matrix(recording("2024-01-10 08:00:00", 30071200, 0)),
        FleetFixture::matrix(recording("2024-03-10 08:00:00", 30071200, 0, 1, {2, 4, 3, 6})),
    };
    const QList<AxisTrend::Step> steps = AxisTrend::steps(recordingsOf(matrices));
    QCOMPARE(steps.size(), 1);
    const AxisTrend::Step &step = steps.first();
    QCOMPARE(step.status, AxisTrend::Step::Status::Difference);
    QCOMPARE(step.axis, QString("Motor 30071200"));
    QCOMPARE(step.runTimeDifference, 5.0 * 3600.0);
    QCOMPARE(step.figures.runTimeSeconds, 5.0 * 3600.0);
    // 1 h of 5 h lies in speed bucket 0.
    QCOMPARE(step.figures.standstillShare, 0.2);
    // Both speed buckets have the magnitude 375 and both torque rows 330.5 = 1.25 × 264.4, so mean
    // speed and RMS torque come out the same however the 5 h are spread.
    QCOMPARE(step.figures.meanAbsSpeed, 375.0);
    QCOMPARE(step.figures.rmsTorque, 1.25 * 264.4);
    QCOMPARE(step.negativeCells, 0);
    const QStringList titles = {"March", "May"};
    // 21 days are left in January, 29 follow in February 2024 and 10 in March: 60.
    QCOMPARE(FleetTexts::trendText(step, FleetTexts::TrendDays, titles), QString("60"));
    // The title is looked up by slot number, here 0, and is free text; the date in brackets is the
    // one from the recording.
    QCOMPARE(FleetTexts::trendText(step, FleetTexts::TrendFrom, titles), QString("March (2024-01-10)"));
    QCOMPARE(FleetTexts::trendText(step, FleetTexts::TrendRunTime, titles), QString("5.0"));
    QCOMPARE(FleetTexts::trendText(step, FleetTexts::TrendStandstill, titles), QString("20.0"));
    QVERIFY(FleetTexts::trendNote(step).isEmpty());
}

// A reset counter or a swapped memory module: cells fall. Reported with their number and
// time, never turned into figures of use.
void TestAxisTrend::fallenCounter()
{
    // Cell by cell the change is +2, -15, 0 and -39 h: two cells fall by 54 h together, while the
    // total drops by 52 h because the first cell grew.
    const QList<QJsonObject> matrices = {
        FleetFixture::matrix(recording("2024-01-10 08:00:00", 1, 0, 1, {10, 20, 30, 40})),
        FleetFixture::matrix(recording("2024-02-10 08:00:00", 1, 0, 1, {12, 5, 30, 1})),
    };
    const QList<AxisTrend::Step> steps = AxisTrend::steps(recordingsOf(matrices));
    QCOMPARE(steps.size(), 1);
    const AxisTrend::Step &step = steps.first();
    QCOMPARE(step.status, AxisTrend::Step::Status::NegativeCells);
    QCOMPARE(step.negativeCells, 2);
    QCOMPARE(step.negativeSeconds, (15.0 + 39.0) * 3600.0);
    QCOMPARE(step.runTimeDifference, -52.0 * 3600.0);
    // The figures stay unset, and an unset figure is NaN, which the table shows as a dash.
    QVERIFY(!step.figures.hasRunTime());
    QVERIFY(std::isnan(step.figures.rmsTorque));
    const QString note = FleetTexts::trendNote(step);
    QVERIFY2(note.contains(": 2 (") && note.contains("54.0 h"), qPrintable(note));
    // The run time difference is shown as it is; no figure of use.
    QCOMPARE(FleetTexts::trendText(step, FleetTexts::TrendRunTime, {}), QString("-52.0"));
    QCOMPARE(FleetTexts::trendText(step, FleetTexts::TrendRmsTorque, {}), QString("\u2013"));
}

void TestAxisTrend::mismatchingGrids()
{
    const QJsonObject earlier = FleetFixture::matrix(recording("2024-01-10 08:00:00", 1, 0));
    // The variants are dated a month later and carry motor serial 1 as well. They must link to
    // `earlier`, otherwise there would be no step whose status could be checked.
    QJsonObject later = FleetFixture::matrix(recording("2024-02-10 08:00:00", 1, 0, 1, {2, 3, 4, 5}));
    QJsonObject otherTorque = later;
    otherTorque["t-average"] = QJsonArray{-1.0, 1.0};
    QJsonObject otherSpeed = later;
    otherSpeed["n-limits"] = QJsonArray{0.0, 700.0};
    // The counter-check: the same 2 × 2 grid and the same hours with a later date, so the step is
    // an ordinary difference, of 0 h.
    const QJsonObject otherSize = FleetFixture::matrix(recording("2024-02-10 08:00:00", 1, 0));
    // Three torque rows in place of two. It does not come from matrix(), so date and serial are
    // set by hand.
    QJsonObject bigger = TestFixtures::loadMatrix(3, 2);
    bigger["vantor-date"] = "2024-02-10 08:00:00";
    bigger["motor-serial-number"] = 1;
    for (const QJsonObject &other : {otherTorque, otherSpeed, bigger}) {
        const QList<AxisTrend::Step> steps = AxisTrend::steps(recordingsOf({earlier, other}));
        QCOMPARE(steps.size(), 1);
        QCOMPARE(steps.first().status, AxisTrend::Step::Status::GridsDiffer);
        QVERIFY(!FleetTexts::trendNote(steps.first()).isEmpty());
        // Cells of different grids cannot be subtracted, but the total run times can.
        QVERIFY(std::isfinite(steps.first().runTimeDifference));
    }
    QCOMPARE(AxisTrend::steps(recordingsOf({earlier, otherSize})).first().status,
             AxisTrend::Step::Status::Difference);
}

void TestAxisTrend::recordingDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");  // ISO, empty for none
    // The Z at the end shows that the time is taken as UTC, since toString(Qt::ISODate) writes it
    // for UTC times. A local time would make the expected text depend on the time zone of the
    // computer.
    QTest::newRow("export format") << "2024-02-12 08:30:00" << "2024-02-12T08:30:00Z";
    QTest::newRow("with T") << "2024-02-12T08:30:00" << "2024-02-12T08:30:00Z";
    QTest::newRow("minutes") << "2024-02-12 08:30" << "2024-02-12T08:30:00Z";
    // A missing time counts as midnight.
    QTest::newRow("date only") << "2024-02-12" << "2024-02-12T00:00:00Z";
    // A time daylight saving skips in Central Europe is still a time of the recording.
    QTest::newRow("skipped hour") << "2024-03-31 02:30:00" << "2024-03-31T02:30:00Z";
    QTest::newRow("no date") << "" << "";
    QTest::newRow("not a date") << "12.02.2024" << "";
    // A broken time makes the whole text invalid; it does not fall back to midnight as a missing
    // one does. The same goes for the wrong separator in the next row.
    QTest::newRow("bad time") << "2024-02-12 25:00:00" << "";
    QTest::newRow("glued") << "2024-02-12x08:30:00" << "";
}

void TestAxisTrend::recordingDates()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QJsonObject o = TestFixtures::loadMatrix(2, 2);
    o["vantor-date"] = text;
    const LoadMatrixJson matrix(o);
    const QDateTime date = AxisTrend::recordingDate(matrix);
    // An invalid date is turned into an empty text, so that both outcomes fit into one column.
    QCOMPARE(date.isValid() ? date.toString(Qt::ISODate) : QString(), expected);
}

// The Q_OBJECT class is declared in a .cpp, so the generated moc code has to be included here,
// after the class.
QTEST_MAIN(TestAxisTrend)
#include "tst_axistrend.moc"
