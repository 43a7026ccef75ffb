/*
 * Keeps a fixed number of slots, each pairing a load matrix with its heat map, catalogs, limit
 * settings and description. setLoadMatrix() fills a slot; from then on updateLimits() carries the
 * settings through a LimitContext into the heat map, refreshes the sizing and signals the change.
 * Clicks, enable switches and marking act on the slot named by m_selectorIndex, and cell marks are
 * passed to the view as row signals. toJson() and fromJson() save and restore the slots by
 * position. Load matrices have to be set before fromJson(), since marks are restored only into
 * slots that already have a heat map.
 */
#include "loadmatrixlimits.h"

#include "common/utilities.h"
#include "drivecatalog.h"
#include "gearboxsource.h"
#include "heatmap/heatmaplimit.h"
#include "limitcontext.h"
#include "lmlimitsettings.h"
#include "loadmatrix/loadmatrixjson.h"
#include "loadmatrixsizing.h"
#include "motorcatalog.h"

#include <QJsonArray>
#include <QtDebug>
#include <cmath>

namespace {

// Keys shared by toJson() and fromJson(). Renaming one makes the matching part of already saved
// projects unreadable.
const char kDescriptions[] = "m_pCustomDescription";
const char kHeatMaps[] = "m_pLmLimitHeatMap";
const char kSettings[] = "m_pLimitSettingsData";
const char kSelector[] = "m_pLmSelector";
constexpr int kMaxDescriptionLength = 10000;
const char kTimeUnit[] = "s";

// Cell `index` lies inside the index range [lo, hi) of a range it only partly covers, too.
bool inside(int index, const std::pair<double, double> &range)
{
    // A range of 2.4 to 5.1 gives floor 2 and ceil 6, so indices 2 to 5 are inside. With whole
    // bounds 2.0 to 5.0 the upper one is excluded, leaving 2 to 4.
    return std::floor(range.first) <= index && std::ceil(range.second) > index;
}

// The mark object of a heat map without marks.
QJsonObject noMarks()
{
    // The grid has the fixed maximum size, because a slot without a heat map has no torque and
    // speed counts to go by.
    QJsonArray rows;
    for (int t = 0; t < HeatMapObject::kMaxTorqueBuckets; ++t) {
        QJsonArray row;
        for (int n = 0; n < HeatMapObject::kMaxSpeedBuckets; ++n)
            row.append(false);
        rows.append(row);
    }
    return QJsonObject{{QStringLiteral("m_checkedArray"), rows}};
}

} // namespace

// State of one slot. A null heatMap means the slot is not filled, and the other methods test for
// that. The settings receive pointers to the catalogs and the gearbox source in here, so a Slot
// must not move in memory; m_slots therefore holds it by pointer.
struct LoadMatrixLimits::Slot
{
    std::unique_ptr<HeatMapLimit> heatMap;
    QSharedPointer<LoadMatrixJson> loadMatrix;
    QString description;
    bool announced = false;
    MotorCatalog motorCatalog;
    DriveCatalog driveCatalog;
    GearBoxSource gearBox;
    // Owned by LoadMatrixLimits as its QObject parent, not by the slot. It is destroyed after the
    // slots, so its destructor must not touch the catalogs.
    LmLimitSettings *settings = nullptr;
};

// Settings exist for each slot from the start, so settings() and toJson() also work for slots that
// have not received a load matrix.
LoadMatrixLimits::LoadMatrixLimits(size_t loadMatrixCount, LoadMatrixSettings *lmSettings, QObject *parent)
    : QObject(parent)
    , m_pLMSettings(lmSettings)
{
    for (size_t k = 0; k < loadMatrixCount; ++k) {
        auto slot = std::make_unique<Slot>();
        slot->settings = new LmLimitSettings(this);
        m_slots.push_back(std::move(slot));
    }
    m_pLmSizing = new LoadMatrixSizing(this);
}

// Defaulted here because Slot is complete only in this source file, and deleting the slots needs
// the complete type.
LoadMatrixLimits::~LoadMatrixLimits() = default;

// Fills a slot or replaces its load matrix. A null matrix is ignored, so a slot cannot be emptied
// this way. The catalogs and the gearbox source must have the new matrix before
// resetForLoadMatrix() is given pointers to them.
void LoadMatrixLimits::setLoadMatrix(size_t loadMatrixIndex, const QSharedPointer<LoadMatrixJson> &loadMatrix)
{
    if (loadMatrixIndex >= m_slots.size() || !loadMatrix)
        return;
    Slot &slot = *m_slots[loadMatrixIndex];
    // addLm goes out once per slot, however often its matrix is replaced. On the first call the
    // heat map does not exist yet, so a directly connected receiver gets null from heatMap().
    if (!slot.announced) {
        slot.announced = true;
        emit addLm(loadMatrixIndex);
    }
    slot.loadMatrix = loadMatrix;
    slot.motorCatalog.setLoadMatrix(loadMatrix);
    slot.driveCatalog.setLoadMatrix(loadMatrix);
    slot.gearBox.setLoadMatrix(loadMatrix);
    slot.settings->resetForLoadMatrix(&slot.motorCatalog, &slot.driveCatalog, &slot.gearBox);

    // The old heat map lives until the view has taken the new one.
    std::unique_ptr<HeatMapLimit> old = std::move(slot.heatMap);
    slot.heatMap = std::make_unique<HeatMapLimit>(loadMatrix, slotColor(loadMatrixIndex));
    emit graphAdded(loadMatrixIndex);
    old.reset();
    // Runs after graphAdded, so a receiver of that signal sees a map whose limits are not set yet;
    // limitEnableChanged tells when they are.
    updateLimits(loadMatrixIndex);
}

// Null stands both for an index past the end and for an unfilled slot, so callers need a single
// check.
HeatMapLimit *LoadMatrixLimits::heatMap(size_t index) const
{
    return index < m_slots.size() ? m_slots[index]->heatMap.get() : nullptr;
}

LmLimitSettings *LoadMatrixLimits::settings(size_t index) const
{
    return index < m_slots.size() ? m_slots[index]->settings : nullptr;
}

QString LoadMatrixLimits::description(size_t index) const
{
    return index < m_slots.size() ? m_slots[index]->description : QString();
}

void LoadMatrixLimits::setDescription(size_t index, const QString &text)
{
    if (index < m_slots.size())
        m_slots[index]->description = text;
}

// --- Limits ------------------------------------------------------------------------------

void LoadMatrixLimits::updateLimits(size_t loadMatrixIndex)
{
    // For an unfilled slot nothing happens and no signal is sent, which lets fromJson() call this
    // for each slot.
    HeatMapLimit *map = heatMap(loadMatrixIndex);
    if (!map)
        return;
    const LmLimitSettings &s = *m_slots[loadMatrixIndex]->settings;
    const LimitContext limits(s);
    map->setDriveEnabled(s.driveLimitEnable());
    map->setMotorEnabled(s.motorLimitEnable());
    map->setGearBoxEnabled(s.gearBoxLimitEnable());
    map->setDriveManual(s.driveLimitId() == LmLimitSettings::kManualId);
    map->setMotorManual(s.motorLimitId() == LmLimitSettings::kManualId);
    map->setMotorLimit(limits.motorTorqueLimit(), limits.motorSpeedLimit());
    map->setDriveLimit(limits.driveTorqueLimit(), limits.driveCurrent(), limits.clockFrequency(),
                       limits.torqueConstant(), limits.gearRatio());
    map->setGearBoxLimit(limits.gearBoxTorqueLimit(), limits.gearBoxSpeedLimit());
    // Sizing and signal come last, when the map already holds the new flags and limits.
    m_pLmSizing->refresh(loadMatrixIndex);
    emit limitEnableChanged(loadMatrixIndex);
}

void LoadMatrixLimits::setDriveLimitEnable(bool enable)
{
    // This check also rejects a selector index past the end, so the settings are touched just for
    // a filled slot.
    if (!heatMap(m_selectorIndex))
        return;
    selectedSettings()->setDriveLimitEnable(enable);
    updateLimits(m_selectorIndex);
}

void LoadMatrixLimits::setMotorLimitEnable(bool enable)
{
    if (!heatMap(m_selectorIndex))
        return;
    selectedSettings()->setMotorLimitEnable(enable);
    updateLimits(m_selectorIndex);
}

void LoadMatrixLimits::setGearBoxLimitEnable(bool enable)
{
    if (!heatMap(m_selectorIndex))
        return;
    selectedSettings()->setGearBoxLimitEnable(enable);
    updateLimits(m_selectorIndex);
}

// --- Selection and marks -----------------------------------------------------------------

void LoadMatrixLimits::setLmSelectorIndex(size_t comboBoxIndex)
{
    // Stored as given; the methods acting on the selected slot check the index themselves.
    m_selectorIndex = comboBoxIndex;
    emit changeView(comboBoxIndex);
}

// Brings the view row of one cell in line with its mark: a marked cell sends an add, anything else
// a remove. Callers must therefore change the mark first.
void LoadMatrixLimits::updateCheckedRow(size_t index, int torqueIndex, int speedIndex)
{
    const HeatMapLimit *map = heatMap(index);
    const auto lm = map ? map->getLmJson() : QSharedPointer<LoadMatrixJson>();
    if (map && lm && map->isChecked(torqueIndex, speedIndex)) {
        emit addCheckedViewRow(index, size_t(torqueIndex), size_t(speedIndex), lm->torqueAverage(torqueIndex),
                               lm->speedAverage(speedIndex), lm->cellSeconds(torqueIndex, speedIndex),
                               QString::fromLatin1(kTimeUnit));
    } else {
        emit removeCheckedViewRow(index, size_t(torqueIndex), size_t(speedIndex));
    }
}

void LoadMatrixLimits::handleCellClick(size_t torqueIndex, size_t speedIndex)
{
    if (m_selectorIndex >= m_slots.size()) {
        qDebug() << "Invalid m_selectorIndex:" << m_selectorIndex;
        return;
    }
    HeatMapLimit *map = heatMap(m_selectorIndex);
    // Compared as size_t before the narrowing to int below, so an oversized index is rejected and
    // cannot wrap into a valid one.
    if (!map || torqueIndex >= size_t(map->torqueCount()) || speedIndex >= size_t(map->speedCount()))
        return;
    const int t = int(torqueIndex);
    const int n = int(speedIndex);
    map->setChecked(t, n, !map->isChecked(t, n));
    updateCheckedRow(m_selectorIndex, t, n);
}

// Marks cells that carry time but lie outside at least one shown range. It only adds marks; those
// set before stay, even on cells within the limits.
void LoadMatrixLimits::markOutOfBounds()
{
    HeatMapLimit *map = heatMap(m_selectorIndex);
    const auto lm = map ? map->getLmJson() : QSharedPointer<LoadMatrixJson>();
    if (!lm)
        return;
    const auto driveTorque = map->driveTorqueIndexRange();
    const auto motorTorque = map->motorTorqueIndexRange();
    const auto motorSpeed = map->motorSpeedIndexRange();
    const auto gearBoxTorque = map->gearBoxTorqueIndexRange();
    const auto gearBoxSpeed = map->gearBoxSpeedIndexRange();
    for (int i = 0; i < map->torqueCount(); ++i) {
        for (int j = 0; j < map->speedCount(); ++j) {
            if (lm->cellSeconds(i, j) == 0.0)
                continue;
            // A range that is not shown counts as met. The drive limits torque alone, while motor
            // and gearbox need both torque and speed inside. If the motor torque range ends at
            // 5.1, row 6 is marked even when drive and gearbox cover it.
            const bool drive = !map->driveRangeShown() || inside(i, driveTorque);
            const bool motor = !map->motorRangeShown() || (inside(i, motorTorque) && inside(j, motorSpeed));
            const bool gearBox = !map->gearBoxRangeShown() || (inside(i, gearBoxTorque) && inside(j, gearBoxSpeed));
            if (drive && motor && gearBox)
                continue;
            map->setChecked(i, j, true);
            updateCheckedRow(m_selectorIndex, i, j);
        }
    }
}

void LoadMatrixLimits::resetMarked()
{
    HeatMapLimit *map = heatMap(m_selectorIndex);
    if (!map || !map->getLmJson())
        return;
    for (int i = 0; i < map->torqueCount(); ++i) {
        for (int j = 0; j < map->speedCount(); ++j) {
            // The remove signal goes out for unmarked cells too, so receivers must accept a cell
            // they do not list.
            map->setChecked(i, j, false);
            updateCheckedRow(m_selectorIndex, i, j);
        }
    }
}

void LoadMatrixLimits::refreshCheckedRows(size_t index)
{
    const HeatMapLimit *map = heatMap(index);
    if (!map || !map->getLmJson())
        return;
    // Here j is the torque index and i the speed index, the reverse of the loops above. Only adds
    // are sent, so outdated rows must be removed beforehand.
    for (int j = 0; j < map->torqueCount(); ++j) {
        for (int i = 0; i < map->speedCount(); ++i) {
            if (map->isChecked(j, i))
                updateCheckedRow(index, j, i);
        }
    }
}

void LoadMatrixLimits::refreshMirrored(size_t index)
{
    HeatMapLimit *map = heatMap(index);
    if (!map)
        return;
    // Rows are removed under their old indices before mirrorChecked() moves the marks; afterwards
    // those indices would be lost. The signal is emitted directly because updateCheckedRow() would
    // send an add for a cell that is still marked. The loops cover the maximum grid, so marks
    // beyond the current counts are found as well.
    for (int t = 0; t < HeatMapLimit::kMaxTorqueBuckets; ++t) {
        for (int n = 0; n < HeatMapLimit::kMaxSpeedBuckets; ++n) {
            if (map->isChecked(t, n))
                emit removeCheckedViewRow(index, size_t(t), size_t(n));
        }
    }
    map->mirrorChecked();
    refreshCheckedRows(index);
    m_pLmSizing->refresh(index);
}

// --- Project section ---------------------------------------------------------------------

QJsonObject LoadMatrixLimits::toJson() const
{
    QJsonArray descriptions;
    QJsonArray heatMaps;
    QJsonArray settings;
    // One past the last filled slot. With slots 0 and 2 of four filled it becomes 3: the array
    // gets marks, an empty grid and marks, and no entry for slot 3.
    size_t mapped = 0;
    for (size_t k = 0; k < m_slots.size(); ++k) {
        if (m_slots[k]->heatMap)
            mapped = k + 1;
    }
    for (size_t k = 0; k < m_slots.size(); ++k) {
        const Slot &slot = *m_slots[k];
        descriptions.append(slot.description);
        settings.append(slot.settings->toJson());
        // Entry k belongs to slot k: a slot without a heat map before a later one keeps its
        // place with no marks.
        if (k < mapped)
            heatMaps.append(slot.heatMap ? slot.heatMap->toJson() : noMarks());
    }
    QJsonObject object;
    object.insert(QLatin1String(kDescriptions), descriptions);
    object.insert(QLatin1String(kHeatMaps), heatMaps);
    object.insert(QLatin1String(kSettings), settings);
    object.insert(QLatin1String(kSelector), qint64(m_selectorIndex));
    return object;
}

void LoadMatrixLimits::fromJson(const QJsonObject &object)
{
    // Entries beyond the slot count are ignored. A missing key yields an empty array, so its loop
    // does not run and the slots keep what they had.
    const size_t n = m_slots.size();
    const QJsonArray descriptions = object.value(QLatin1String(kDescriptions)).toArray();
    for (size_t k = 0; k < size_t(descriptions.size()) && k < n; ++k) {
        m_slots[k]->description = truncateWithLog(descriptions.at(qsizetype(k)).toString(), kMaxDescriptionLength,
                                                  QStringLiteral("system ranges description"));
        emit descriptionChanged(k);
    }
    const QJsonArray heatMaps = object.value(QLatin1String(kHeatMaps)).toArray();
    for (size_t k = 0; k < size_t(heatMaps.size()) && k < n; ++k) {
        // Marks of a slot that holds no load matrix have no cells to go to.
        if (HeatMapLimit *map = heatMap(k)) {
            map->fromJson(heatMaps.at(qsizetype(k)).toObject());
            refreshCheckedRows(k);
        }
    }
    const QJsonArray settings = object.value(QLatin1String(kSettings)).toArray();
    for (size_t k = 0; k < size_t(settings.size()) && k < n; ++k)
        m_slots[k]->settings->fromJson(settings.at(qsizetype(k)).toObject());
    // A selector that names no filled slot shows the first filled one, so that the selector
    // and the page agree.
    const qint64 selector = object.value(QLatin1String(kSelector)).toInteger(0);
    // A missing selector reads as 0; a negative one or one past the end becomes 0 as well.
    m_selectorIndex = selector >= 0 && quint64(selector) < n ? size_t(selector) : 0;
    if (!heatMap(m_selectorIndex)) {
        // With slots 1 and 3 filled, a stored selector of 2 ends up as 1. If no slot is filled it
        // becomes 0.
        size_t filled = 0;
        while (filled < n && !heatMap(filled))
            ++filled;
        m_selectorIndex = filled < n ? filled : 0;
    }
    emit updateLMSelector();
    // Limits are pushed last, since they are derived from the settings read above.
    for (size_t k = 0; k < n; ++k)
        updateLimits(k);
}
