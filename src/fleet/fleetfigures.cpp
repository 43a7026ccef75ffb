/*
 * Compares the slots of a fleet figure by figure and flags the values that lie too far from the
 * median. compute() works out every median first and judges the single values afterwards, because
 * each judgement needs the whole fleet. A missing value is not-a-number throughout: it does not
 * enter a median and is not flagged. Deviations are stored in the order of the slots, so one row
 * number addresses both lists.
 */
#include "fleetfigures.h"

#include <algorithm>
#include <cmath>

FleetFigures::Slot::Slot()
{
    values.fill(LoadMatrixFigures::kNone);
}

std::array<double, FleetFigures::FigureCount> FleetFigures::valuesOf(const LoadMatrixFigures &f)
{
    std::array<double, FigureCount> values;
    values.fill(LoadMatrixFigures::kNone);
    values[RunTime] = std::isfinite(f.runTimeSeconds) ? f.runTimeSeconds / 3600.0 : LoadMatrixFigures::kNone;
    values[Standstill] = f.standstillShare;
    values[MeanSpeed] = f.meanAbsSpeed;
    values[RmsTorque] = f.rmsTorque;
    values[PeakTorque] = f.peakTorque;
    values[PeakSpeed] = f.peakSpeed;
    values[EquivalentTorque] = f.equivalentTorque;
    return values;
}

double FleetFigures::medianOf(QList<double> values)
{
    // Not-a-number has no place in an ordering, so std::sort must not meet it. Infinite values are
    // dropped as well.
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return !std::isfinite(v); }),
                 values.end());
    if (values.isEmpty())
        return LoadMatrixFigures::kNone;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values.at(middle);
    // With an even count the two middle values are averaged: 2, 4, 6, 10 gives (4 + 6) / 2 = 5.
    return (values.at(middle - 1) + values.at(middle)) / 2.0;
}

FleetFigures FleetFigures::compute(const QList<Slot> &entries, double factor)
{
    FleetFigures fleet;
    fleet.m_slots = entries;
    // A factor of 1 becomes 1.05, and one that is not finite becomes 1.5.
    fleet.m_factor = std::isfinite(factor) ? std::clamp(factor, kMinFactor, kMaxFactor) : kDefaultFactor;
    for (int f = 0; f < FigureCount; ++f) {
        QList<double> values;
        for (const Slot &slot : entries)
            values.append(slot.values[f]);
        fleet.m_medians[f] = medianOf(values);
    }
    for (const Slot &slot : entries) {
        std::array<Deviation, FigureCount> deviations;
        for (int f = 0; f < FigureCount; ++f) {
            const double value = slot.values[f];
            const double median = fleet.m_medians[f];
            deviations[f] = Deviation::None;
            if (!std::isfinite(value) || !std::isfinite(median))
                continue;
            const bool share = isShare(Figure(f));
            if (!share && !(median > 0.0))
                continue;
            const double margin = share ? kShareMargin : 0.0;
            // With factor 1.5 and a median share of 0.004, a value of 0.009 exceeds 0.006 but lies
            // only 0.005 away, less than kShareMargin, and stays unflagged. A torque median of 100
            // Nm flags values above 150 Nm and below 66.7 Nm.
            if (value > fleet.m_factor * median && value - median >= margin)
                deviations[f] = Deviation::Above;
            else if (value < median / fleet.m_factor && median - value >= margin)
                deviations[f] = Deviation::Below;
        }
        fleet.m_deviations.append(deviations);
    }
    return fleet;
}

bool FleetFigures::isShare(Figure figure)
{
    return figure == Standstill || figure == OutsideDrive || figure == OutsideMotor || figure == OutsideGearBox;
}

bool FleetFigures::hasFigure(Figure figure) const
{
    return std::any_of(m_slots.cbegin(), m_slots.cend(),
                       [figure](const Slot &slot) { return std::isfinite(slot.values[figure]); });
}

FleetFigures::Deviation FleetFigures::deviation(int row, Figure figure) const
{
    if (row < 0 || row >= m_deviations.size() || figure < 0 || figure >= FigureCount)
        return Deviation::None;
    return m_deviations.at(row)[figure];
}

bool FleetFigures::isOutlier(int row) const
{
    if (row < 0 || row >= m_deviations.size())
        return false;
    const auto &deviations = m_deviations.at(row);
    return std::any_of(deviations.cbegin(), deviations.cend(), [](Deviation d) { return d != Deviation::None; });
}
