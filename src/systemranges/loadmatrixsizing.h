#pragma once

#include "sizingcandidates.h"
#include "sizingmargins.h"
#include "slotsizing.h"

#include <QJsonObject>
#include <QObject>
#include <optional>
#include <vector>

class LoadMatrixLimits;

// The sizing check of every slot of the system ranges tab: per slot the utilisations and
// verdict (SlotSizing) of its load matrix against its range settings, kept current with
// the ranges, the gear ratio, the mirroring and the load matrix; the catalog candidates of
// a slot when asked for; and the project's margins, its section "m_pLmSizing".
class LoadMatrixSizing : public QObject
{
    Q_OBJECT
public:
    // Checks the slots of `limits`, which owns it.
    explicit LoadMatrixSizing(LoadMatrixLimits *limits);
    ~LoadMatrixSizing() override;

    size_t count() const { return m_slots.size(); }
    const SizingMargins &margins() const { return m_margins; }
    // Stores a valid pair and checks every slot again; false (nothing changed) otherwise.
    bool setMargins(double tight, double oversized);

    // The check of slot `index`; one without load matrix (and without any utilisation) for
    // an empty slot or an index beyond the slots.
    const SlotSizing &result(size_t index) const;
    // What would fit slot `index`, looked up in the catalogs when first asked for after a
    // change of the slot or the margins.
    const SizingCandidates &candidates(size_t index);

    QJsonObject toJson() const;
    void fromJson(const QJsonObject &object);

signals:
    // The check of a slot changed (its candidates are looked up afresh when next asked for).
    void sizingChanged(size_t index);
    void marginsChanged();

public slots:
    // Checks slot `index` again, from the tab's current settings.
    void refresh(size_t index);

private:
    struct Slot
    {
        SlotSizing sizing;
        std::optional<SizingCandidates> candidates;
    };

    // Stores `margins` and checks every slot again, when they differ from the current ones.
    void applyMargins(const SizingMargins &margins);
    void refreshAll();

    LoadMatrixLimits *m_pLmLimit = nullptr;
    std::vector<Slot> m_slots;
    SizingMargins m_margins;
};
