/*
 * Compares two load matrices cell by cell: both are rescaled to a common grid, each cell is
 * divided by its own matrix's total seconds, and the second share is subtracted from the first.
 * The getters for shares and axis values call resample first, which caches cells, totals and
 * revisions in mutable members. Callers therefore need no call order, and a const getter may
 * replace the cached cells.
 */
#include "heatmapcomparison.h"

#include "loadmatrix/loadmatrixjson.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Each share is the quotient of a cell and a total, both rounded, so two shares of the same
// duty cycle can differ by a few units in the last place.
constexpr double kShareNoiseUlps = 8.0;

int columns(const RescaledMatrix &cells)
{
    return cells.empty() ? 0 : int(cells.front().size());
}

} // namespace

HeatMapComparison::HeatMapComparison(const QSharedPointer<LoadMatrixJson> &first,
                                     const QSharedPointer<LoadMatrixJson> &second, const QColor &positiveColor,
                                     const QColor &negativeColor, QObject *parent)
    : HeatMapObject(first, positiveColor, parent)
    , m_pLmJson2(second)
    , m_pRescaler(QSharedPointer<Rescaler>::create(QList<QSharedPointer<LoadMatrixJson>>{first, second}))
    , m_secondColor(negativeColor)
{
}

int HeatMapComparison::torqueCount() const
{
    // Without a first matrix the full grid size is reported; with only the first, the base class
    // decides the count.
    if (!getLmJson())
        return kMaxTorqueBuckets;
    if (!m_pLmJson2)
        return HeatMapObject::torqueCount();
    resample();
    const int rows = int(std::min(m_rescaled1.size(), m_rescaled2.size()));
    return std::min(rows, int(kMaxTorqueBuckets));
}

int HeatMapComparison::speedCount() const
{
    if (!getLmJson())
        return kMaxSpeedBuckets;
    if (!m_pLmJson2)
        return HeatMapObject::speedCount();
    resample();
    return std::min({columns(m_rescaled1), columns(m_rescaled2), int(kMaxSpeedBuckets)});
}

void HeatMapComparison::update()
{
    resample();
}

void HeatMapComparison::resample() const
{
    const QSharedPointer<LoadMatrixJson> first = getLmJson();
    if (!m_pRescaler || !first || !m_pLmJson2)
        return;
    // The flag is needed besides the revisions: the stored ones start at 0, so matrices that also
    // report 0 would otherwise pass as already resampled.
    if (m_resampled && m_revision1 == first->revision() && m_revision2 == m_pLmJson2->revision())
        return;
    m_rescaled1 = m_pRescaler->rescale(first);
    m_rescaled2 = m_pRescaler->rescale(m_pLmJson2);
    // The totals are taken together with the cells, so that share does not divide new cells by an
    // old total.
    m_total1 = first->totalSeconds();
    m_total2 = m_pLmJson2->totalSeconds();
    m_revision1 = first->revision();
    m_revision2 = m_pLmJson2->revision();
    m_resampled = true;
}

void HeatMapComparison::refresh()
{
    update();
    emit dataUpdated();
}

double HeatMapComparison::share(const RescaledMatrix &cells, double total, int torqueIndex, int speedIndex)
{
    if (torqueIndex < 0 || speedIndex < 0 || size_t(torqueIndex) >= cells.size()
        || size_t(speedIndex) >= cells[size_t(torqueIndex)].size())
        return 0.0;
    // Written as a negation so that a not-a-number total ends here too, like a total of 0 seconds.
    if (!(total > 0.0))
        return 0.0;
    const double value = cells[size_t(torqueIndex)][size_t(speedIndex)] / total;
    return std::isfinite(value) ? value : 0.0;
}

double HeatMapComparison::share1(int torqueIndex, int speedIndex) const
{
    resample();
    return share(m_rescaled1, m_total1, torqueIndex, speedIndex);
}

double HeatMapComparison::share2(int torqueIndex, int speedIndex) const
{
    resample();
    return share(m_rescaled2, m_total2, torqueIndex, speedIndex);
}

double HeatMapComparison::difference(int torqueIndex, int speedIndex) const
{
    const double a = share1(torqueIndex, speedIndex);
    const double b = share2(torqueIndex, speedIndex);
    // The tolerance grows with the larger share: at 0.05 it is 8 × 2.2e-16 × 0.05, about 8.9e-17.
    // Shares of 0.05 and 0.04 thus keep their difference of 0.01, while last-place noise becomes
    // exactly 0, the value cellColor tests for.
    const double noise = kShareNoiseUlps * std::numeric_limits<double>::epsilon() * std::max(std::fabs(a), std::fabs(b));
    const double d = a - b;
    return std::fabs(d) <= noise ? 0.0 : d;
}

double HeatMapComparison::torqueAt(int torqueIndex) const
{
    resample();  // the references the resampling chose
    const QSharedPointer<LoadMatrixJson> reference = m_pRescaler ? m_pRescaler->getTorqueReference() : nullptr;
    return reference ? reference->torqueAverage(torqueIndex) : 0.0;
}

double HeatMapComparison::speedAt(int speedIndex) const
{
    resample();
    const QSharedPointer<LoadMatrixJson> reference = m_pRescaler ? m_pRescaler->getSpeedReference() : nullptr;
    return reference ? reference->speedAverage(speedIndex) : 0.0;
}

QString HeatMapComparison::legendTitle()
{
    return tr("%1 [%2]", "Axis title").arg(tr("Differenz Zeitanteil", "Axis title"), QStringLiteral("%"));
}
