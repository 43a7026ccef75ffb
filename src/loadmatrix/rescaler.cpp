#include "rescaler.h"

#include "loadmatrixjson.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

struct Interval
{
    double min = 0.0;
    double max = 0.0;
};

Interval sorted(double a, double b)
{
    return a <= b ? Interval{a, b} : Interval{b, a};
}

std::vector<Interval> torqueIntervals(const LoadMatrixJson &m)
{
    std::vector<Interval> intervals(size_t(m.effectiveTCount()));
    for (size_t i = 0; i < intervals.size(); ++i)
        intervals[i] = sorted(m.torqueLower(int(i)), m.torqueUpper(int(i)));
    return intervals;
}

std::vector<Interval> speedIntervals(const LoadMatrixJson &m)
{
    std::vector<Interval> intervals(size_t(m.effectiveNCount()));
    for (size_t j = 0; j < intervals.size(); ++j)
        intervals[j] = sorted(m.speedLower(int(j)), m.speedUpper(int(j)));
    return intervals;
}

bool sameIntervals(const std::vector<Interval> &a, const std::vector<Interval> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Interval &x, const Interval &y) { return x.min == y.min && x.max == y.max; });
}

// Target intervals that follow each other without overlapping (every grid the program
// writes) can be searched; anything else is walked in full.
bool ascending(const std::vector<Interval> &targets)
{
    for (size_t k = 1; k < targets.size(); ++k) {
        if (!(targets[k - 1].max <= targets[k].min))
            return false;
    }
    return true;
}

// Hands `value`, spread evenly over `source`, to the overlapping targets: add(k, share).
// Touching intervals overlap with width 0. A source of zero width (or of a width beyond
// the range of doubles) gives everything to the first target that contains its position.
template <typename Add>
void distribute(const Interval &source, double value, const std::vector<Interval> &targets, bool searchable,
                Add add)
{
    if (value == 0.0)
        return;
    const double width = source.max - source.min;
    size_t first = 0;
    if (searchable) {
        // The first target whose upper bound reaches the source; none before it overlaps.
        first = size_t(std::lower_bound(targets.begin(), targets.end(), source.min,
                                        [](const Interval &t, double v) { return t.max < v; })
                       - targets.begin());
    }
    for (size_t k = first; k < targets.size(); ++k) {
        const Interval &target = targets[k];
        if (searchable && target.min > source.max)
            break;
        if (target.min > source.max || source.min > target.max)
            continue;
        if (!(width > 0.0) || !std::isfinite(width)) {
            add(k, value);
            return;
        }
        const double overlap = std::min(source.max, target.max) - std::max(source.min, target.min);
        add(k, overlap / width * value);
    }
}

// The matrix of the list with the largest `value`, the matrix being rescaled unless another
// is strictly larger. Matrices that tie with different buckets would leave the set on
// different grids: then the one with the most buckets (the earliest of those) is the
// reference for all of them, and the matrix being rescaled stays its own reference only
// when its buckets are the same.
template <typename Value, typename Count, typename Intervals>
QSharedPointer<LoadMatrixJson> chooseReference(const QList<QSharedPointer<LoadMatrixJson>> &loadMatrices,
                                               const QSharedPointer<LoadMatrixJson> &candidate, Value value,
                                               Count count, Intervals intervals)
{
    double best = value(*candidate);
    for (const auto &m : loadMatrices) {
        if (m && value(*m) > best)
            best = value(*m);
    }
    QSharedPointer<LoadMatrixJson> chosen;
    for (const auto &m : loadMatrices) {
        if (m && value(*m) == best && (!chosen || count(*m) > count(*chosen)))
            chosen = m;
    }
    if (!chosen)
        return candidate;
    if (chosen != candidate && value(*candidate) == best && sameIntervals(intervals(*chosen), intervals(*candidate)))
        return candidate;
    return chosen;
}

} // namespace

BucketCell::BucketCell(double torqueA, double torqueB, double speedA, double speedB, double v)
    : torqueMin(std::min(torqueA, torqueB)), torqueMax(std::max(torqueA, torqueB)),
      speedMin(std::min(speedA, speedB)), speedMax(std::max(speedA, speedB)), value(v)
{
}

Rescaler::Rescaler(const QList<QSharedPointer<LoadMatrixJson>> &loadMatrices)
    : m_loadMatrices(loadMatrices)
{
}

void Rescaler::chooseReferences(const QSharedPointer<LoadMatrixJson> &candidate)
{
    m_torqueReference = chooseReference(
        m_loadMatrices, candidate, [](const LoadMatrixJson &m) { return m.maxAbsTorque(); },
        [](const LoadMatrixJson &m) { return m.effectiveTCount(); }, torqueIntervals);
    m_speedReference = chooseReference(
        m_loadMatrices, candidate, [](const LoadMatrixJson &m) { return m.maxAbsSpeed(); },
        [](const LoadMatrixJson &m) { return m.effectiveNCount(); }, speedIntervals);
}

QSharedPointer<LoadMatrixJson> Rescaler::getTorqueReference()
{
    if (!m_torqueReference && !m_loadMatrices.isEmpty() && m_loadMatrices.first())
        chooseReferences(m_loadMatrices.first());
    return m_torqueReference;
}

QSharedPointer<LoadMatrixJson> Rescaler::getSpeedReference()
{
    if (!m_speedReference && !m_loadMatrices.isEmpty() && m_loadMatrices.first())
        chooseReferences(m_loadMatrices.first());
    return m_speedReference;
}

RescaledMatrix Rescaler::rescale(const QSharedPointer<LoadMatrixJson> &loadMatrix)
{
    chooseReferences(loadMatrix);
    const std::vector<Interval> targetTorque = torqueIntervals(*m_torqueReference);
    const std::vector<Interval> targetSpeed = speedIntervals(*m_speedReference);
    const std::vector<Interval> sourceTorque = torqueIntervals(*loadMatrix);
    const std::vector<Interval> sourceSpeed = speedIntervals(*loadMatrix);
    const bool torqueSearchable = ascending(targetTorque);
    const bool speedSearchable = ascending(targetSpeed);

    // Source grid: the matrix's own buckets and cell times.
    std::vector<std::vector<BucketCell>> source(sourceTorque.size());
    for (size_t s = 0; s < sourceTorque.size(); ++s) {
        source[s].reserve(sourceSpeed.size());
        for (size_t j = 0; j < sourceSpeed.size(); ++j)
            source[s].emplace_back(sourceTorque[s].min, sourceTorque[s].max, sourceSpeed[j].min,
                                   sourceSpeed[j].max, loadMatrix->cellSeconds(int(s), int(j)));
    }

    // Torque pass: target rows by source columns, each cell with its source column's speeds.
    std::vector<std::vector<BucketCell>> intermediate(targetTorque.size());
    for (size_t k = 0; k < targetTorque.size(); ++k) {
        intermediate[k].reserve(sourceSpeed.size());
        for (size_t j = 0; j < sourceSpeed.size(); ++j)
            intermediate[k].emplace_back(targetTorque[k].min, targetTorque[k].max, sourceSpeed[j].min,
                                         sourceSpeed[j].max);
    }
    for (size_t j = 0; j < sourceSpeed.size(); ++j) {
        for (size_t s = 0; s < source.size(); ++s) {
            const BucketCell &cell = source[s][j];
            distribute(Interval{cell.torqueMin, cell.torqueMax}, cell.value, targetTorque, torqueSearchable,
                       [&](size_t k, double share) { intermediate[k][j].value += share; });
        }
    }

    // Speed pass: within every target row.
    RescaledMatrix target(targetTorque.size(), std::vector<double>(targetSpeed.size(), 0.0));
    for (size_t k = 0; k < intermediate.size(); ++k) {
        std::vector<double> &row = target[k];
        for (const BucketCell &cell : intermediate[k]) {
            distribute(Interval{cell.speedMin, cell.speedMax}, cell.value, targetSpeed, speedSearchable,
                       [&](size_t c, double share) { row[c] += share; });
        }
    }

    m_maxValue = 0.0;
    bool first = true;
    for (const auto &row : target) {
        for (double v : row) {
            if (first || v > m_maxValue)
                m_maxValue = v;
            first = false;
        }
    }
    return target;
}
