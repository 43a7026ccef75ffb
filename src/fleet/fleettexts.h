#pragma once

#include "axistrend.h"
#include "fleetfigures.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// The columns of the fleet table and of the trend table, and how their values are written:
// shown in the system locale, as CSV with "." and without units (the units stand in the
// headers).
class FleetTexts
{
    Q_DECLARE_TR_FUNCTIONS(FleetTexts)
public:
    struct Column
    {
        enum Kind { Slot, Title, Date, DriveType, MotorType, Value, Verdict, Outliers };
        Kind kind = Slot;
        FleetFigures::Figure figure = FleetFigures::RunTime;  // for Value

        bool operator==(const Column &other) const
        {
            return kind == other.kind && (kind != Value || figure == other.figure);
        }
    };

    // "Flottenübersicht", the title of the window and of the report's part.
    static QString title();
    // The title of the trend, and what it says when no axis has two dated read-outs.
    static QString trendTitle();
    static QString noTrendText();

    // The columns of the fleet table: the figures the fleet has (an outside share only
    // while a slot has that range on) and the verdict while a slot has one.
    static QList<Column> fleetColumns(const FleetFigures &fleet);
    static QString header(const Column &column);
    // The text of a cell as shown, and as CSV.
    static QString cellText(const FleetFigures &fleet, int row, const Column &column);
    static QString csvText(const FleetFigures &fleet, int row, const Column &column);
    // The number a cell sorts by (the value as shown: hours, percent, …); not-a-number for
    // text columns and missing values.
    static double sortValue(const FleetFigures &fleet, int row, const Column &column);
    // The whole table as CSV, a header line first; the rows in `order` (rows of the
    // fleet), else in slot order.
    static QString fleetCsv(const FleetFigures &fleet, const QList<int> &order = {});

    // The figure's short name, its unit, the name with the unit in brackets.
    static QString figureName(FleetFigures::Figure figure);
    static QString figureUnit(FleetFigures::Figure figure);
    static QString figureHeader(FleetFigures::Figure figure);
    // The value in the unit shown (shares in percent) and its text.
    static double shownValue(FleetFigures::Figure figure, double value);
    static QString valueText(FleetFigures::Figure figure, double value);
    static QString valueWithUnitText(FleetFigures::Figure figure, double value);
    // Why a cell is an outlier: its value, the median and the factor; empty when it is none.
    static QString outlierToolTip(const FleetFigures &fleet, int row, FleetFigures::Figure figure);
    // The outliers of a slot, "Effektivmoment ▲, Laufzeit ▼".
    static QString outlierList(const FleetFigures &fleet, int row);
    // Marks put before the value of a cell above or below the median.
    static QString deviationMark(FleetFigures::Deviation deviation);
    static QString factorText(double factor);
    // What the marks and the dashed line mean, for `factor`.
    static QString legendText(double factor);

    // The trend table.
    enum TrendColumn {
        TrendAxis, TrendFrom, TrendTo, TrendDays, TrendRunTime, TrendStandstill, TrendMeanSpeed, TrendRmsTorque,
        TrendPeakTorque, TrendPeakSpeed, TrendEquivalentTorque, TrendNote, TrendColumnCount
    };
    static QString trendHeader(TrendColumn column);
    // `titles` names the slots (index = slot).
    static QString trendText(const AxisTrend::Step &step, TrendColumn column, const QStringList &titles);
    static double trendSortValue(const AxisTrend::Step &step, TrendColumn column);
    static QString trendCsv(const QList<AxisTrend::Step> &steps, const QStringList &titles);
    // What keeps a step from giving figures, empty when it gives them.
    static QString trendNote(const AxisTrend::Step &step);

private:
    static double trendValue(const AxisTrend::Step &step, TrendColumn column);
};
