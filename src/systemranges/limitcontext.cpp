/*
 * Turns one slot's settings into limits behind the gearbox: motor-side speeds are divided by the
 * gear ratio and motor-side torques multiplied by it. Numbers are fetched anew at each call, so
 * the settings and the linked sources must outlive this object. A missing source or ratio leads to
 * a limit of 0.
 */
#include "limitcontext.h"

#include "drivecatalog.h"
#include "gearboxsource.h"
#include "lmlimitsettings.h"
#include "motorcatalog.h"

namespace {

// Speed on the output side for one on the motor side; no ratio gives no speed.
double outputSpeed(double motorSpeed, double ratio)
{
    return ratio > 0.0 ? motorSpeed / ratio : 0.0;
}

} // namespace

// The source pointers are copied here; sources linked to the settings later are not seen.
LimitContext::LimitContext(const LmLimitSettings &settings)
    : m_settings(settings)
    , m_pMotorCatalog(settings.motorCatalog())
    , m_pGearBoxSource(settings.gearBoxSource())
    , m_pDriveCatalog(settings.driveCatalog())
{
}

double LimitContext::gearRatio() const
{
    return m_pGearBoxSource ? m_pGearBoxSource->gearRatio() : 0.0;
}

double LimitContext::torqueConstant() const
{
    return m_settings.torqueConstant();
}

// The Ids 4, 8 and 16 are the frequencies themselves; another Id that is not manual, such as 0,
// counts as 8 kHz.
int LimitContext::clockFrequency() const
{
    switch (m_settings.driveLimitId()) {
    case 4:
    case 8:
    case 16: return m_settings.driveLimitId();
    case LmLimitSettings::kManualId: return 0;
    default: return 8;
    }
}

double LimitContext::driveCurrent() const
{
    const int id = m_settings.driveLimitId();
    if (id == LmLimitSettings::kManualId)
        return m_settings.customDriveCurrent();
    if (!m_pDriveCatalog)
        return 0.0;
    return m_pDriveCatalog->nominalCurrent(id == 4 || id == 16 ? id : 8);
}

double LimitContext::driveTorqueLimit() const
{
    // For example 1.5 Nm/A × 4 A × 10 = 60 Nm.
    return torqueConstant() * driveCurrent() * gearRatio();
}

double LimitContext::motorSpeedLimit() const
{
    if (m_settings.motorLimitId() != LmLimitSettings::kManualId)
        return m_pMotorCatalog ? m_pMotorCatalog->ratedOutputSpeed() : 0.0;
    return outputSpeed(m_settings.customMotorSpeed1(), gearRatio());
}

double LimitContext::motorTorqueLimit() const
{
    if (m_settings.motorLimitId() != LmLimitSettings::kManualId)
        return m_pMotorCatalog ? m_pMotorCatalog->ratedOutputTorque() : 0.0;
    return m_settings.customMotorTorque1() * gearRatio();
}

double LimitContext::gearBoxSpeedLimit() const
{
    return outputSpeed(m_settings.customGearBoxSpeed1(), gearRatio());
}

double LimitContext::gearBoxTorqueLimit() const
{
    // Already an output-side torque, so no ratio is applied.
    return m_settings.customGearBoxTorque2();
}
