#pragma once

#include "heatmapobject.h"

#include <QString>
#include <utility>

// The data side of the system range heat map: one load matrix with the drive controller,
// motor and gearbox ranges on the output side of the gearbox. Each limit is a magnitude;
// its range runs from minus to plus the limit, clamped to the load matrix's axes, so a
// limit beyond the axis is drawn at its edge while the stored limit stays as passed in.
class HeatMapLimit : public HeatMapObject
{
    Q_OBJECT
public:
    using Range = std::pair<double, double>;

    HeatMapLimit(const QSharedPointer<LoadMatrixJson> &loadMatrix, const QColor &mainColor,
                 QObject *parent = nullptr);

    void setDriveEnabled(bool enabled);
    void setMotorEnabled(bool enabled);
    void setGearBoxEnabled(bool enabled);
    void setDriveManual(bool manual);
    void setMotorManual(bool manual);
    void setMotorLimit(double torque, double speed);
    void setDriveLimit(double torque, double current, int clockFrequency, double torqueConstant, double gearRatio);
    void setGearBoxLimit(double torque, double speed);

    bool driveEnabled() const { return m_driveEnabled; }
    bool motorEnabled() const { return m_motorEnabled; }
    bool gearBoxEnabled() const { return m_gearBoxEnabled; }
    bool driveManual() const { return m_driveManual; }
    bool motorManual() const { return m_motorManual; }
    double driveTorqueLimit() const { return m_driveTorqueLimit; }
    double driveCurrent() const { return m_driveCurrent; }
    int clockFrequency() const { return m_clockFrequency; }
    double torqueConstant() const { return m_torqueConstant; }
    double gearRatio() const { return m_gearRatio; }
    double motorTorqueLimit() const { return m_motorTorqueLimit; }
    double motorSpeedLimit() const { return m_motorSpeedLimit; }
    double gearBoxTorqueLimit() const { return m_gearBoxTorqueLimit; }
    double gearBoxSpeedLimit() const { return m_gearBoxSpeedLimit; }
    QString driveControllerType() const;
    QString motorType() const;

    // Clamped ranges in Nm and min⁻¹, lower end first.
    Range driveTorqueRange() const { return m_driveTorqueRange; }
    Range motorTorqueRange() const { return m_motorTorqueRange; }
    Range motorSpeedRange() const { return m_motorSpeedRange; }
    Range gearBoxTorqueRange() const { return m_gearBoxTorqueRange; }
    Range gearBoxSpeedRange() const { return m_gearBoxSpeedRange; }

    // Whether a range is drawn and used for marking: switched on, and its axes run from a
    // negative to a positive bound (an axis whose last upper bound is 0, or so small that
    // its buckets have no width in floating point, has no scale).
    bool driveRangeShown() const;
    bool motorRangeShown() const;
    bool gearBoxRangeShown() const;

    // The ranges in cell units (cell k covers [k, k + 1)), lower end first, within 0 and the
    // axis's bucket count; (0, 0) for a range not shown. They are measured on the load
    // matrix's whole axes: on a matrix of more buckets than the heat map shows they may reach
    // past the cells drawn, over buckets that are still part of the run time outside or
    // inside a range.
    Range driveTorqueIndexRange() const;
    Range driveSpeedIndexRange() const;
    Range motorTorqueIndexRange() const;
    Range motorSpeedIndexRange() const;
    Range gearBoxTorqueIndexRange() const;
    Range gearBoxSpeedIndexRange() const;

    // Torque and speed in cell units: the axis is taken as symmetric about 0 with equal
    // buckets, so -U maps to 0 and +U to the bucket count, U the last upper bound; both of
    // the whole axis (effectiveTCount(), effectiveNCount()), not of the part shown.
    double torqueIndex(double torque) const;
    double speedIndex(double speed) const;

private:
    // The buckets of the load matrix's axes, the shown ones and those beyond the mark array.
    int torqueAxisCount() const;
    int speedAxisCount() const;
    double clampTorque(double torque) const;
    double clampSpeed(double speed) const;
    Range torqueRange(double limit) const;
    Range speedRange(double limit) const;
    bool torqueAxisHasScale() const;
    bool speedAxisHasScale() const;
    Range torqueIndexRange(const Range &range) const;
    Range speedIndexRange(const Range &range) const;

    Range m_driveTorqueRange;
    Range m_motorTorqueRange;
    Range m_motorSpeedRange;
    Range m_gearBoxTorqueRange;
    Range m_gearBoxSpeedRange;
    double m_driveTorqueLimit = 0.0;
    double m_driveCurrent = 0.0;
    int m_clockFrequency = 0;
    double m_torqueConstant = 0.0;
    double m_gearRatio = 0.0;
    double m_motorTorqueLimit = 0.0;
    double m_motorSpeedLimit = 0.0;
    double m_gearBoxTorqueLimit = 0.0;
    double m_gearBoxSpeedLimit = 0.0;
    bool m_driveEnabled = false;
    bool m_motorEnabled = false;
    bool m_gearBoxEnabled = false;
    bool m_driveManual = false;
    bool m_motorManual = false;
};
