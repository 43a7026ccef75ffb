/*
 * Keeps one sizing result per slot and recomputes it in refresh() from the slot's load matrix, its
 * limit settings and the shared margins. Margins from the setter and from JSON both pass through
 * applyMargins(), which evaluates all slots again when they differ. Catalog candidates are cached
 * per slot, filled on request and dropped by each refresh.
 */
#include "loadmatrixsizing.h"

#include "heatmap/heatmaplimit.h"
#include "loadmatrixlimits.h"
#include "sizingcheck.h"

LoadMatrixSizing::LoadMatrixSizing(LoadMatrixLimits *limits)
    : QObject(limits)
    , m_pLmLimit(limits)
    , m_slots(limits->count())
{
}

LoadMatrixSizing::~LoadMatrixSizing() = default;

bool LoadMatrixSizing::setMargins(double tight, double oversized)
{
    // A copy is tried first, so a rejected pair leaves the stored margins as they were.
    SizingMargins margins = m_margins;
    if (!margins.set(tight, oversized))
        return false;
    applyMargins(margins);
    return true;
}

void LoadMatrixSizing::applyMargins(const SizingMargins &margins)
{
    // The slots are checked again whenever their ranges change: only new margins change
    // their results.
    if (margins == m_margins)
        return;
    // Stored before the slots are checked, since refresh() evaluates with m_margins. Listeners get
    // the sizingChanged() of the slots before marginsChanged().
    m_margins = margins;
    refreshAll();
    emit marginsChanged();
}

const SlotSizing &LoadMatrixSizing::result(size_t index) const
{
    static const SlotSizing empty;
    return index < m_slots.size() ? m_slots[index].sizing : empty;
}

const SizingCandidates &LoadMatrixSizing::candidates(size_t index)
{
    static const SizingCandidates none;
    if (index >= m_slots.size() || !m_pLmLimit->settings(index))
        return none;
    Slot &slot = m_slots[index];
    if (!slot.candidates)
        slot.candidates = SizingCandidates::find(slot.sizing, *m_pLmLimit->settings(index), m_margins);
    return *slot.candidates;
}

void LoadMatrixSizing::refresh(size_t index)
{
    if (index >= m_slots.size())
        return;
    Slot &slot = m_slots[index];
    const HeatMapLimit *map = m_pLmLimit->heatMap(index);
    const auto lm = map ? map->getLmJson() : QSharedPointer<LoadMatrixJson>();
    const LmLimitSettings *settings = m_pLmLimit->settings(index);
    slot.sizing = lm && settings ? SizingCheck::evaluate(*lm, *settings, m_margins) : SlotSizing();
    // Dropped before the signal, so a listener that calls candidates() gets a lookup based on the
    // new sizing.
    slot.candidates.reset();
    emit sizingChanged(index);
}

void LoadMatrixSizing::refreshAll()
{
    for (size_t k = 0; k < m_slots.size(); ++k)
        refresh(k);
}

QJsonObject LoadMatrixSizing::toJson() const
{
    return m_margins.toJson();
}

void LoadMatrixSizing::fromJson(const QJsonObject &object)
{
    applyMargins(SizingMargins::fromJson(object));
}
