#pragma once

#include "loadmatrix/loadmatrixfigures.h"

#include <QList>
#include <QString>
#include <array>

// The figures of every filled slot side by side, the fleet median of each figure and the
// slots that lie more than a factor above or below it. A plain value, computed from the
// slots' figures; the fleet overview, its chart and the report show it.
class FleetFigures
{
public:
    // The figures compared, in the order of the table and the chart.
    enum Figure {
        RunTime,           // hours
        Standstill,        // share 0 … 1
        MeanSpeed,         // min⁻¹
        RmsTorque,         // Nm
        PeakTorque,        // Nm
        PeakSpeed,         // min⁻¹
        EquivalentTorque,  // Nm
        OutsideDrive,      // share 0 … 1, only while the range is on
        OutsideMotor,
        OutsideGearBox,
        FigureCount
    };

    enum class Deviation { None, Above, Below };

    static constexpr double kDefaultFactor = 1.5;
    // The factor must make "above" and "below" differ from the median itself.
    static constexpr double kMinFactor = 1.05;
    static constexpr double kMaxFactor = 10.0;
    // One percentage point.
    static constexpr double kShareMargin = 0.01;

    struct Slot
    {
        size_t index = 0;  // the slot number from 0
        QString title;
        QString date;  // "vantor-date" as stored
        QString driveType;
        QString motorType;
        // Not-a-number where the slot has no such figure (no run time, a range off).
        std::array<double, FigureCount> values;
        // The sizing verdict of the axis as shown, empty when the slot has none.
        QString verdict;

        Slot();
    };

    // The values of one slot from its load matrix figures; the outside shares stay unset.
    static std::array<double, FigureCount> valuesOf(const LoadMatrixFigures &figures);

    // Medians and deviations of `entries` with `factor` (kept within kMinFactor …
    // kMaxFactor).
    static FleetFigures compute(const QList<Slot> &entries, double factor = kDefaultFactor);

    const QList<Slot> &slotList() const { return m_slots; }
    double factor() const { return m_factor; }
    // The median of the slots that have the figure; not-a-number when none has it.
    double median(Figure figure) const { return m_medians[figure]; }
    static bool isShare(Figure figure);
    // Whether some slot has the figure.
    bool hasFigure(Figure figure) const;
    // Above when the value exceeds factor × median, below when it is under median /
    // factor. A share (standstill, outside a range) must besides lie at least
    // kShareMargin from the median: shares near 0 differ by large ratios that mean
    // nothing. Other figures are never flagged while their median is not above 0.
    Deviation deviation(int row, Figure figure) const;
    bool isOutlier(int row) const;

    // The median of `values`, leaving out not-a-number; not-a-number for none.
    static double medianOf(QList<double> values);

private:
    QList<Slot> m_slots;
    double m_factor = kDefaultFactor;
    std::array<double, FigureCount> m_medians{};
    QList<std::array<Deviation, FigureCount>> m_deviations;
};
