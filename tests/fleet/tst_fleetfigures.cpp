/*
 * Checks the comparison of a fleet with itself: the median of each figure over the slots, and the
 * marks for values that lie further from it than a factor allows. Most cases feed hand-made slots
 * into FleetFigures::compute() and read the marks of a whole column as one short text. The last
 * case takes such a fleet on through FleetTexts to the columns, cells, tooltips and CSV that a
 * user gets to see. No project is loaded; the values are plain numbers.
 */
#include "fleet/fleetfigures.h"
#include "fleet/fleettexts.h"

#include <QtTest>
#include <cmath>

namespace {

using Figure = FleetFigures::Figure;
using Deviation = FleetFigures::Deviation;
// The value of a figure that a slot does not have. It is NaN, so it has to be recognised with
// std::isnan() and not by ==.
const double kNone = LoadMatrixFigures::kNone;

// A fleet whose slots have `values` for `figure`, slot k numbered k.
QList<FleetFigures::Slot> fleetOf(Figure figure, const QList<double> &values)
{
    // Just the one figure is set. The others stay as a new Slot has them, so an outlier in these
    // fleets can come from `figure` alone.
    QList<FleetFigures::Slot> entries;
    for (qsizetype k = 0; k < values.size(); ++k) {
        FleetFigures::Slot slot;
        slot.index = size_t(k);
        slot.title = QStringLiteral("Machine %1").arg(k + 1);
        slot.values[figure] = values.at(k);
        entries.append(slot);
    }
    return entries;
}

// One character per slot in slot order, so that a row of test data can state the whole result, for
// example "...+-" for a fourth slot above and a fifth below.
QString marks(const FleetFigures &fleet, Figure figure)
{
    QString text;
    for (int row = 0; row < fleet.slotList().size(); ++row) {
        switch (fleet.deviation(row, figure)) {
        case Deviation::Above:
            text += QLatin1Char('+');
            break;
        case Deviation::Below:
            text += QLatin1Char('-');
            break;
        case Deviation::None:
            text += QLatin1Char('.');
            break;
        }
    }
    return text;
}

} // namespace

// Makes the enum known to QMetaType, so that a test data column can carry it. The macro has to
// stand outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(FleetFigures::Figure)

class TestFleetFigures : public QObject
{
    Q_OBJECT
private slots:
    void medianAndOutliers_data();
    void medianAndOutliers();
    void fiveSlotsByHand();
    void valuesOfLoadMatrixFigures();
    void csvAndCells();
};

void TestFleetFigures::medianAndOutliers_data()
{
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("median");
    QTest::addColumn<QString>("expected");  // per slot: + above, - below, . none

    // Sorted 2 4 5 6 10, median 5. The bounds are 5 × 1.5 = 7.5 and 5 / 1.5 = 3.33, so 10 and 2
    // are beyond them.
    QTest::newRow("odd count") << FleetFigures::RmsTorque << QList<double>{4, 5, 6, 10, 2} << 1.5 << 5.0 << "...+-";
    // Exactly the factor above or below is not beyond it.
    QTest::newRow("on the bounds") << FleetFigures::RmsTorque << QList<double>{7.5, 5, 5, 10.0 / 3.0, 5} << 1.5
                                   << 5.0 << ".....";
    // With an even count the median is the mean of the two middle values, 2.5. The bounds are 3.75
    // and 1.67.
    QTest::newRow("even count") << FleetFigures::PeakSpeed << QList<double>{1, 2, 3, 4} << 1.5 << 2.5 << "-..+";
    // The values of the first row with bounds of 12.5 and 2: the 2 now lies exactly on the lower
    // one and is not marked.
    QTest::newRow("larger factor") << FleetFigures::RmsTorque << QList<double>{4, 5, 6, 10, 2} << 2.5 << 5.0 << ".....";
    // The median comes from 4, 6 and 20 alone. The 4 is exactly 6 / 1.5 and passes, 20 is above 9,
    // and slots without a value get no mark.
    QTest::newRow("missing values stay out") << FleetFigures::EquivalentTorque << QList<double>{kNone, 4, 6, kNone, 20}
                                             << 1.5 << 6.0 << "....+";
    // A ratio to a median of 0 means nothing for a figure in units.
    QTest::newRow("median 0") << FleetFigures::RunTime << QList<double>{0, 0, 0, 5, 0} << 1.5 << 0.0 << ".....";
    // Shares near 0 differ by large ratios: a point of difference is needed too.
    QTest::newRow("small shares") << FleetFigures::OutsideMotor << QList<double>{0.001, 0.0, 0.002, 0.05, 0.0015}
                                  << 1.5 << 0.0015 << "...+.";
    QTest::newRow("share against a median of 0") << FleetFigures::OutsideDrive << QList<double>{0, 0, 0, 0.3, 0} << 1.5
                                                 << 0.0 << "...+.";
    // Bounds of 0.75 and 0.333 around the median of 0.5; 0.2 and 0.9 are also far more than one
    // point away from it.
    QTest::newRow("standstill") << FleetFigures::Standstill << QList<double>{0.5, 0.48, 0.2, 0.52, 0.9} << 1.5 << 0.5
                                << "..-.+";
    // A slot alone is its own median and cannot deviate from it.
    QTest::newRow("single slot") << FleetFigures::RmsTorque << QList<double>{3} << 1.5 << 3.0 << ".";
    // Without any value there is no median either, and hasFigure() is expected to say no.
    QTest::newRow("no value at all") << FleetFigures::PeakTorque << QList<double>{kNone, kNone} << 1.5 << kNone << "..";
    // A factor below the allowed range is raised to it.
    QTest::newRow("factor raised") << FleetFigures::RmsTorque << QList<double>{10, 10.4, 11, 9.6, 9.4} << 0.5 << 10.0
                                   << "..+.-";
}

void TestFleetFigures::medianAndOutliers()
{
    QFETCH(Figure, figure);
    QFETCH(QList<double>, values);
    QFETCH(double, factor);
    QFETCH(double, median);
    QFETCH(QString, expected);
    const FleetFigures fleet = FleetFigures::compute(fleetOf(figure, values), factor);
    if (std::isnan(median))
        QVERIFY(std::isnan(fleet.median(figure)));
    else
        QCOMPARE(fleet.median(figure), median);
    QCOMPARE(marks(fleet, figure), expected);
    // With a single figure set, a slot is an outlier exactly when its character is not a dot.
    for (int row = 0; row < values.size(); ++row)
        QCOMPARE(fleet.isOutlier(row), expected.at(row) != QLatin1Char('.'));
    QCOMPARE(fleet.hasFigure(figure), !std::isnan(median));
}

// Five axes with every figure set, medians and flags worked out on paper.
void TestFleetFigures::fiveSlotsByHand()
{
    // The columns must follow the order of the Figure enumerators, because the loops below use the
    // column number as the figure.
    const double rows[5][7] = {
        // hours, standstill, mean speed, RMS, peak M, peak n, equivalent
        {4000, 0.50, 100, 5.6, 26.4, 337.5, 8.8},
        {4100, 0.49, 100, 5.5, 26.4, 337.5, 8.2},
        {4020, 0.46, 118, 6.5, 29.7, 337.5, 9.4},
        {3870, 0.49, 100, 6.0, 29.7, 337.5, 9.3},
        {1850, 0.12, 160, 14.5, 36.3, 337.5, 20.7},
    };
    QList<FleetFigures::Slot> entries;
    for (int k = 0; k < 5; ++k) {
        FleetFigures::Slot slot;
        slot.index = size_t(k);
        for (int f = 0; f < 7; ++f)
            slot.values[f] = rows[k][f];
        entries.append(slot);
    }
    // Called without a factor, so the default applies; the next line fixes it at 1.5.
    const FleetFigures fleet = FleetFigures::compute(entries);
    QCOMPARE(fleet.factor(), 1.5);
    // Sorted: 1850 3870 4000 4020 4100; 0.12 0.46 0.49 0.49 0.50; ...
    const double medians[7] = {4000, 0.49, 100, 6.0, 29.7, 337.5, 9.3};
    for (int f = 0; f < 7; ++f)
        QCOMPARE(fleet.median(Figure(f)), medians[f]);
    // Slot 5: 1850 h < 4000 / 1.5; 0.12 < 0.49 / 1.5 and 37 points off; 160 > 150;
    // 14.5 > 9.0; 36.3 < 44.55 is none; 20.7 > 13.95. Slot 3's 118 min⁻¹ is within.
    QCOMPARE(marks(fleet, FleetFigures::RunTime), QString("....-"));
    QCOMPARE(marks(fleet, FleetFigures::Standstill), QString("....-"));
    QCOMPARE(marks(fleet, FleetFigures::MeanSpeed), QString("....+"));
    QCOMPARE(marks(fleet, FleetFigures::RmsTorque), QString("....+"));
    QCOMPARE(marks(fleet, FleetFigures::PeakTorque), QString("....."));
    QCOMPARE(marks(fleet, FleetFigures::PeakSpeed), QString("....."));
    QCOMPARE(marks(fleet, FleetFigures::EquivalentTorque), QString("....+"));
    // One mark in any figure makes a slot an outlier, so these four must be free of marks in all
    // of them.
    for (int row = 0; row < 4; ++row)
        QVERIFY(!fleet.isOutlier(row));
    QVERIFY(fleet.isOutlier(4));
    // No range is on in any slot: no outside share.
    QVERIFY(!fleet.hasFigure(FleetFigures::OutsideDrive));
    // ▲ for mean speed, RMS and equivalent torque, and ▼ in the next line for run time and
    // standstill: the five marks found above.
    QCOMPARE(FleetTexts::outlierList(fleet, 4).count(QChar(0x25B2)), 3);
    QCOMPARE(FleetTexts::outlierList(fleet, 4).count(QChar(0x25BC)), 2);
}

void TestFleetFigures::valuesOfLoadMatrixFigures()
{
    LoadMatrixFigures f;
    f.runTimeSeconds = 7200.0;
    f.standstillShare = 0.25;
    f.rmsTorque = 3.0;
    // Run time changes its unit on the way, from 7200 s to 2 h; shares and torques are passed on
    // as they are. What was not set in the figures arrives as NaN, not as 0.
    const auto values = FleetFigures::valuesOf(f);
    QCOMPARE(values[FleetFigures::RunTime], 2.0);
    QCOMPARE(values[FleetFigures::Standstill], 0.25);
    QCOMPARE(values[FleetFigures::RmsTorque], 3.0);
    QVERIFY(std::isnan(values[FleetFigures::EquivalentTorque]));
    QVERIFY(std::isnan(values[FleetFigures::OutsideGearBox]));
}

void TestFleetFigures::csvAndCells()
{
    // The median is 5, so 10.3 is above 7.5 and 2 is below 3.33. The run times of 100 to 104 h lie
    // too close together for a mark.
    QList<FleetFigures::Slot> entries = fleetOf(FleetFigures::RmsTorque, {4, 5, 6, 10.3, 2});
    for (FleetFigures::Slot &slot : entries) {
        slot.values[FleetFigures::RunTime] = 100.0 + double(slot.index);
        slot.date = QStringLiteral("2024-02-12 08:30:00");
    }
    // One slot with an outside share is enough to bring in the column for all. All changes have to
    // be made before compute(), which works on the slots as they are then.
    entries[1].values[FleetFigures::OutsideGearBox] = 0.1234;
    entries[2].title = QStringLiteral("Line 2, \"fast\"");
    const FleetFigures fleet = FleetFigures::compute(entries);

    // An outside share only while some slot has its range on; no verdict without one.
    const QList<FleetTexts::Column> columns = FleetTexts::fleetColumns(fleet);
    QVERIFY(columns.contains(FleetTexts::Column{FleetTexts::Column::Value, FleetFigures::OutsideGearBox}));
    QVERIFY(!columns.contains(FleetTexts::Column{FleetTexts::Column::Value, FleetFigures::OutsideDrive}));
    QVERIFY(!columns.contains(FleetTexts::Column{FleetTexts::Column::Verdict}));

    // Plain numbers with "." and shares in percent; the units stand in the header.
    const QStringList lines = FleetTexts::fleetCsv(fleet).split('\n', Qt::SkipEmptyParts);
    // The header and five slots, so line k + 1 belongs to slot k.
    QCOMPARE(lines.size(), 6);
    QVERIFY2(lines.at(0).contains("Laufzeit [h]") && lines.at(0).contains("Effektivmoment [Nm]")
                 && lines.at(0).contains("Außerhalb Getriebe [%]"),
             qPrintable(lines.at(0)));
    // The share 0.1234 appears as 12.340. The CSV has three decimals, the cells further down have
    // one.
    QVERIFY2(lines.at(2).contains(",101.000,") && lines.at(2).contains(",5.000,") && lines.at(2).contains(",12.340,"),
             qPrintable(lines.at(2)));
    // A title with commas or quotes is put in quotes and its own quotes are doubled, as CSV
    // readers expect.
    QVERIFY2(lines.at(3).startsWith("3,\"Line 2, \"\"fast\"\"\","), qPrintable(lines.at(3)));
    // The outlier column names the figure; the cell shows the mark before the number.
    QVERIFY2(lines.at(4).endsWith(QString::fromUtf8("Effektivmoment\u00A0▲")), qPrintable(lines.at(4)));
    const FleetTexts::Column rms{FleetTexts::Column::Value, FleetFigures::RmsTorque};
    QCOMPARE(FleetTexts::cellText(fleet, 3, rms), QString::fromUtf8("▲\u00A010.3"));
    QCOMPARE(FleetTexts::cellText(fleet, 0, rms), QString("4.0"));
    // Sorting needs the bare number; the cell text with its mark would not compare as one.
    QCOMPARE(FleetTexts::sortValue(fleet, 3, rms), 10.3);
    QVERIFY(FleetTexts::outlierToolTip(fleet, 3, FleetFigures::RmsTorque).contains("1.5"));
    QVERIFY(FleetTexts::outlierToolTip(fleet, 0, FleetFigures::RmsTorque).isEmpty());

    // The rows in the order asked for.
    const QStringList sorted = FleetTexts::fleetCsv(fleet, {4, 0}).split('\n', Qt::SkipEmptyParts);
    // Two rows are asked for, so the output has just these and the header. The first column keeps
    // the slot number: row 4 still starts with 5 although it comes first.
    QCOMPARE(sorted.size(), 3);
    QVERIFY(sorted.at(1).startsWith("5,"));
    QVERIFY(sorted.at(2).startsWith("1,"));
}

QTEST_MAIN(TestFleetFigures)
#include "tst_fleetfigures.moc"
