/*
 * Gathers the figures of the filled slots from the project's models and hands them to FleetFigures
 * and AxisTrend for evaluation. Nothing is cached: each call to figures() or trend() reads the
 * slots afresh, and the signals of the source models are merely passed on as changed(). The
 * outlier factor is the one piece of state kept here; it is read from the user settings on
 * construction and written back when it changes. Once the settings model is gone, the results are
 * empty.
 */
#include "fleetoverview.h"

#include "heatmap/heatmaplimit.h"
#include "loadmatrix/loadmatrixjson.h"
#include "projectview/loadmatrixsettings.h"
#include "systemranges/loadmatrixlimits.h"
#include "systemranges/loadmatrixsizing.h"
#include "systemranges/rangefigures.h"
#include "systemranges/sizingtexts.h"

#include <QSettings>
#include <cmath>

const char *const FleetOverview::kFactorKey = "fleetOutlierFactor";

namespace {

QSettings userSettings()
{
    return QSettings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
}

FleetFigures::Figure outsideFigure(FigureRows::Range range)
{
    switch (range) {
    case FigureRows::DriveRange:
        return FleetFigures::OutsideDrive;
    case FigureRows::MotorRange:
        return FleetFigures::OutsideMotor;
    case FigureRows::GearBoxRange:
        // The gear box shares the return after the switch, so every path yields a figure.
        break;
    }
    return FleetFigures::OutsideGearBox;
}

} // namespace

FleetOverview::FleetOverview(LoadMatrixSettings *settings, LoadMatrixLimits *limits, QObject *parent)
    : QObject(parent)
    , m_pLMSettings(settings)
    , m_pLmLimit(limits)
    , m_factor(storedOutlierFactor())
{
    if (settings)
        connect(settings, &LoadMatrixSettings::titleDescriptionChanged, this, &FleetOverview::changed);
    if (limits) {
        connect(limits, &LoadMatrixLimits::limitEnableChanged, this, &FleetOverview::changed);
        connect(limits, &LoadMatrixLimits::graphAdded, this, &FleetOverview::changed);
        if (LoadMatrixSizing *sizing = limits->sizing())
            connect(sizing, &LoadMatrixSizing::sizingChanged, this, &FleetOverview::changed);
    }
}

double FleetOverview::storedOutlierFactor()
{
    bool ok = false;
    const double stored = userSettings().value(QLatin1String(kFactorKey)).toDouble(&ok);
    // A stored value outside the range falls back to the default, whereas setOutlierFactor() pulls
    // it to the nearest limit: 20 read from the settings gives 1.5, 20 set by a caller gives 10.
    if (!ok || !std::isfinite(stored) || stored < FleetFigures::kMinFactor || stored > FleetFigures::kMaxFactor)
        return FleetFigures::kDefaultFactor;
    return stored;
}

void FleetOverview::setOutlierFactor(double factor)
{
    if (!std::isfinite(factor))
        return;
    factor = std::clamp(factor, FleetFigures::kMinFactor, FleetFigures::kMaxFactor);
    // Compared after clamping, so setting 12 while the factor is already 10 neither writes the
    // setting nor emits changed().
    if (factor == m_factor)
        return;
    m_factor = factor;
    QSettings settings = userSettings();
    settings.setValue(QLatin1String(kFactorKey), factor);
    emit changed();
}

void FleetOverview::slotChanged(size_t)
{
    emit changed();
}

QStringList FleetOverview::titles() const
{
    QStringList titles;
    if (m_pLMSettings) {
        for (size_t i = 0; i < m_pLMSettings->slotCount(); ++i)
            titles.append(m_pLMSettings->title(i));
    }
    return titles;
}

FleetFigures FleetOverview::figures() const
{
    QList<FleetFigures::Slot> entries;
    if (!m_pLMSettings)
        return FleetFigures::compute(entries, m_factor);
    for (size_t i = 0; i < m_pLMSettings->slotCount(); ++i) {
        const QSharedPointer<LoadMatrixJson> lm = m_pLMSettings->loadMatrix(i);
        if (!lm || lm->isEmpty())
            continue;
        FleetFigures::Slot slot;
        // Empty slots are skipped, so a row in FleetFigures can differ from the slot number: with
        // slot 0 empty, slot 1 becomes row 0. The index keeps the link.
        slot.index = i;
        slot.title = m_pLMSettings->title(i);
        slot.date = lm->vantorDate();
        slot.driveType = lm->driveControllerType();
        slot.motorType = lm->motorType();
        slot.values = FleetFigures::valuesOf(LoadMatrixFigures::compute(*lm));
        if (HeatMapLimit *map = m_pLmLimit ? m_pLmLimit->heatMap(i) : nullptr) {
            // valuesOf() leaves the outside shares not-a-number. Only the ranges reported here are
            // overwritten; the others stay missing instead of counting as 0.
            for (const RangeFigures::Share &share : RangeFigures::outsideShares(*map))
                slot.values[outsideFigure(share.range)] = share.share;
        }
        if (const LoadMatrixSizing *sizing = m_pLmLimit ? m_pLmLimit->sizing() : nullptr) {
            const SlotSizing::Verdict verdict = sizing->result(i).verdict();
            if (verdict != SlotSizing::Verdict::None)
                slot.verdict = SizingTexts::verdictText(verdict);
        }
        entries.append(slot);
    }
    return FleetFigures::compute(entries, m_factor);
}

QList<AxisTrend::Step> FleetOverview::trend() const
{
    QList<AxisTrend::Recording> recordings;
    if (m_pLMSettings) {
        for (size_t i = 0; i < m_pLMSettings->slotCount(); ++i) {
            const QSharedPointer<LoadMatrixJson> lm = m_pLMSettings->loadMatrix(i);
            // The slot number travels with its matrix, since skipped slots make the list position
            // differ from it.
            if (lm && !lm->isEmpty())
                recordings.append({i, lm});
        }
    }
    return AxisTrend::steps(recordings);
}
