#pragma once

#include "loadmatrix/loadmatrixfigures.h"

#include <array>
#include <cstddef>

// The sizing check of one slot: how much of each rating of its drive axis the recorded load
// uses, why a utilisation could not be formed, and the verdict on the axis. A plain value,
// cheap to copy; other views and reports ask the tab's sizing model for it.
class SlotSizing
{
public:
    enum class Verdict { None, Within, Tight, Over, Oversized };

    // The utilisations, in the order they are shown.
    enum class Kind { MotorThermal, DriveCurrent, PeakTorque, Speed, GearBoxTorque, GearBoxSpeed };
    static constexpr size_t kKindCount = 6;

    // Why a utilisation is missing, the first reason that applies.
    enum class Missing {
        Nothing,          // formed
        NoLoadMatrix,     // the slot holds none
        NoRunTime,        // the load matrix holds no time
        NoGearRatio,      // i is unknown
        NoMotorTorque,    // no rated or manual motor torque M0
        NoTorqueConstant, // K_M is 0: no motor current in the catalog or typed in
        NoDriveCurrent,   // no drive current in the catalog or typed in
        NoMotorSpeed,     // no rated or manual motor speed
        NoTurning,        // the axis never turns: no equivalent torque
        NoGearBoxTorque,  // the gearbox range has no torque
        NoGearBoxSpeed,   // the gearbox range has no speed
        RangeOff,         // the range is switched off
        NoValue,          // the load matrix gives no finite value (numbers beyond range)
    };

    struct Figure
    {
        Kind kind = Kind::MotorThermal;
        // demand / capacity; not-a-number when missing.
        double utilisation = LoadMatrixFigures::kNone;
        double demand = LoadMatrixFigures::kNone;
        double capacity = LoadMatrixFigures::kNone;
        Missing missing = Missing::NoLoadMatrix;
        Verdict verdict = Verdict::None;

        bool isFormed() const { return missing == Missing::Nothing; }
    };

    // What the utilisations are made of (not-a-number or 0 where unknown): motor side with
    // index 1, output side with index 2.
    struct Inputs
    {
        double gearRatio = 0.0;                        // i
        double rmsMotorTorque = LoadMatrixFigures::kNone;  // M1,RMS
        double ratedMotorTorque = 0.0;                 // M0 the motor range uses
        double torqueConstant = 0.0;                   // K_M
        double rmsCurrent = LoadMatrixFigures::kNone;  // I_RMS = M1,RMS / K_M
        double driveCurrent = 0.0;                     // I of the drive range
        int clockFrequency = 0;                        // kHz, 0 for a manual current
        double peakTorque = LoadMatrixFigures::kNone;  // M2,max
        double driveTorqueLimit = 0.0;                 // K_M × I × i
        double peakSpeed = LoadMatrixFigures::kNone;   // n2,max
        double motorSpeedLimit = 0.0;                  // on the output side
        double peakMotorSpeed = LoadMatrixFigures::kNone;  // n1,max = i × n2,max
        double equivalentTorque = LoadMatrixFigures::kNone;  // M2,eq
        double gearBoxTorqueLimit = 0.0;               // M2 of the gearbox range
        double gearBoxSpeedLimit = 0.0;                // n1 of the gearbox range
        bool driveManual = false;
        bool motorManual = false;
    };

    SlotSizing();

    const Figure &figure(Kind kind) const { return m_figures[size_t(kind)]; }
    const std::array<Figure, kKindCount> &figures() const { return m_figures; }
    Verdict verdict() const { return m_verdict; }
    const Inputs &inputs() const { return m_inputs; }
    bool hasLoadMatrix() const { return m_hasLoadMatrix; }

    // Filled by the check.
    void setFigure(const Figure &figure) { m_figures[size_t(figure.kind)] = figure; }
    void setVerdict(Verdict verdict) { m_verdict = verdict; }
    void setInputs(const Inputs &inputs) { m_inputs = inputs; }
    void setHasLoadMatrix(bool has) { m_hasLoadMatrix = has; }

    static constexpr Kind kind(size_t index) { return Kind(index); }
    // The verdict's key in scripts: "within", "tight", "over", "oversized", empty for none.
    static const char *verdictKey(Verdict verdict);

private:
    std::array<Figure, kKindCount> m_figures;
    Inputs m_inputs;
    Verdict m_verdict = Verdict::None;
    bool m_hasLoadMatrix = false;
};
