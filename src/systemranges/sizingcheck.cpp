#include "sizingcheck.h"

#include "limitcontext.h"
#include "lmlimitsettings.h"
#include "loadmatrix/loadmatrixjson.h"
#include "sizingmargins.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

using Figure = SlotSizing::Figure;
using Kind = SlotSizing::Kind;
using Missing = SlotSizing::Missing;
using Check = std::pair<bool, Missing>;

bool positive(double value)
{
    return std::isfinite(value) && value > 0.0;
}

bool known(double value)
{
    return std::isfinite(value);
}

// The utilisation demand / capacity, unless one of the checks (in order) fails first.
Figure figure(Kind kind, double demand, double capacity, std::initializer_list<Check> checks,
              const SizingMargins &margins)
{
    Figure f;
    f.kind = kind;
    f.demand = demand;
    f.capacity = capacity;
    for (const Check &check : checks) {
        if (check.first) {
            f.missing = check.second;
            return f;
        }
    }
    const double utilisation = demand / capacity;
    if (!std::isfinite(utilisation) || utilisation < 0.0) {
        f.missing = Missing::NoValue;
        return f;
    }
    f.missing = Missing::Nothing;
    f.utilisation = utilisation;
    f.verdict = SizingCheck::verdict(utilisation, margins);
    return f;
}

SlotSizing::Inputs inputsOf(const LoadMatrixFigures &figures, const LmLimitSettings &settings)
{
    const LimitContext limits(settings);
    SlotSizing::Inputs in;
    in.gearRatio = positive(limits.gearRatio()) ? limits.gearRatio() : 0.0;
    const bool hasRatio = in.gearRatio > 0.0;
    in.motorManual = settings.motorLimitId() == LmLimitSettings::kManualId;
    in.driveManual = settings.driveLimitId() == LmLimitSettings::kManualId;
    in.rmsMotorTorque = hasRatio ? figures.rmsTorque / in.gearRatio : LoadMatrixFigures::kNone;
    in.ratedMotorTorque = in.motorManual ? settings.customMotorTorque1() : settings.ratedMotorTorque();
    in.torqueConstant = limits.torqueConstant();
    if (positive(in.torqueConstant))
        in.rmsCurrent = in.rmsMotorTorque / in.torqueConstant;
    in.driveCurrent = limits.driveCurrent();
    in.clockFrequency = limits.clockFrequency();
    in.peakTorque = figures.peakTorque;
    in.driveTorqueLimit = limits.driveTorqueLimit();
    in.peakSpeed = figures.peakSpeed;
    in.motorSpeedLimit = limits.motorSpeedLimit();
    in.peakMotorSpeed = hasRatio ? figures.peakSpeed * in.gearRatio : LoadMatrixFigures::kNone;
    in.equivalentTorque = figures.equivalentTorque;
    in.gearBoxTorqueLimit = limits.gearBoxTorqueLimit();
    in.gearBoxSpeedLimit = settings.customGearBoxSpeed1();
    return in;
}

} // namespace

SlotSizing::Verdict SizingCheck::verdict(double utilisation, const SizingMargins &margins)
{
    if (!std::isfinite(utilisation))
        return SlotSizing::Verdict::None;
    if (utilisation > 1.0)
        return SlotSizing::Verdict::Over;
    if (utilisation > margins.tight())
        return SlotSizing::Verdict::Tight;
    if (utilisation < margins.oversized())
        return SlotSizing::Verdict::Oversized;
    return SlotSizing::Verdict::Within;
}

SlotSizing::Verdict SizingCheck::axisVerdict(const SlotSizing &sizing)
{
    bool formed = false;
    bool tight = false;
    for (const Figure &f : sizing.figures()) {
        if (!f.isFormed())
            continue;
        formed = true;
        if (f.verdict == SlotSizing::Verdict::Over)
            return SlotSizing::Verdict::Over;
        tight = tight || f.verdict == SlotSizing::Verdict::Tight;
    }
    if (tight)
        return SlotSizing::Verdict::Tight;
    if (sizing.figure(Kind::MotorThermal).verdict == SlotSizing::Verdict::Oversized)
        return SlotSizing::Verdict::Oversized;
    return formed ? SlotSizing::Verdict::Within : SlotSizing::Verdict::None;
}

SlotSizing SizingCheck::evaluate(const LoadMatrixJson &matrix, const LmLimitSettings &settings,
                                 const SizingMargins &margins)
{
    return evaluate(LoadMatrixFigures::compute(matrix), settings, margins);
}

SlotSizing SizingCheck::evaluate(const LoadMatrixFigures &f, const LmLimitSettings &settings,
                                 const SizingMargins &margins)
{
    const SlotSizing::Inputs in = inputsOf(f, settings);
    const bool noTime = !f.hasRunTime();
    const bool noRatio = !(in.gearRatio > 0.0);
    const bool noKm = !positive(in.torqueConstant);
    const bool noCurrent = !positive(in.driveCurrent);
    const bool driveOff = !settings.driveLimitEnable();
    const bool motorOff = !settings.motorLimitEnable();
    const bool gearBoxOff = !settings.gearBoxLimitEnable();
    // An equivalent torque is missing because the axis never turns, or (values beyond the
    // range of numbers) because the load matrix gives none.
    const bool neverTurns = !known(f.equivalentTorque) && !(f.peakSpeed > 0.0);

    SlotSizing sizing;
    sizing.setHasLoadMatrix(true);
    sizing.setInputs(in);
    sizing.setFigure(figure(Kind::MotorThermal, in.rmsMotorTorque, in.ratedMotorTorque,
                            {{noTime, Missing::NoRunTime},
                             {noRatio, Missing::NoGearRatio},
                             {!positive(in.ratedMotorTorque), Missing::NoMotorTorque},
                             {motorOff, Missing::RangeOff}},
                            margins));
    // Both drive utilisations need the motor side, the torque constant and the current.
    const std::initializer_list<Check> drive{{noTime, Missing::NoRunTime},
                                             {noRatio, Missing::NoGearRatio},
                                             {noKm, Missing::NoTorqueConstant},
                                             {noCurrent, Missing::NoDriveCurrent},
                                             {driveOff, Missing::RangeOff}};
    sizing.setFigure(figure(Kind::DriveCurrent, in.rmsCurrent, in.driveCurrent, drive, margins));
    sizing.setFigure(figure(Kind::PeakTorque, in.peakTorque, in.driveTorqueLimit, drive, margins));
    sizing.setFigure(figure(Kind::Speed, in.peakSpeed, in.motorSpeedLimit,
                            {{noTime, Missing::NoRunTime},
                             {in.motorManual && noRatio, Missing::NoGearRatio},
                             {!positive(in.motorSpeedLimit), Missing::NoMotorSpeed},
                             {motorOff, Missing::RangeOff}},
                            margins));
    sizing.setFigure(figure(Kind::GearBoxTorque, in.equivalentTorque, in.gearBoxTorqueLimit,
                            {{noTime, Missing::NoRunTime},
                             {neverTurns, Missing::NoTurning},
                             {!positive(in.gearBoxTorqueLimit), Missing::NoGearBoxTorque},
                             {gearBoxOff, Missing::RangeOff}},
                            margins));
    sizing.setFigure(figure(Kind::GearBoxSpeed, in.peakMotorSpeed, in.gearBoxSpeedLimit,
                            {{noTime, Missing::NoRunTime},
                             {noRatio, Missing::NoGearRatio},
                             {!positive(in.gearBoxSpeedLimit), Missing::NoGearBoxSpeed},
                             {gearBoxOff, Missing::RangeOff}},
                            margins));
    sizing.setVerdict(axisVerdict(sizing));
    return sizing;
}
