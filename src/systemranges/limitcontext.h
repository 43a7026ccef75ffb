#pragma once

class DriveCatalog;
class GearBoxSource;
class LmLimitSettings;
class MotorCatalog;

// The limits of one slot's three system ranges on the output side of the gearbox, in the
// units of the load matrix axes, computed from its settings and catalogs. Each limit is a
// magnitude: its range runs from minus to plus the limit. Short-lived; built whenever the
// limits are recomputed.
class LimitContext
{
public:
    explicit LimitContext(const LmLimitSettings &settings);

    int clockFrequency() const;        // kHz, 0 for a manual drive current
    double driveCurrent() const;       // A
    double driveTorqueLimit() const;   // Nm: K_M × current × i
    double motorSpeedLimit() const;    // min⁻¹
    double motorTorqueLimit() const;   // Nm
    double gearBoxSpeedLimit() const;  // min⁻¹
    double gearBoxTorqueLimit() const; // Nm
    double torqueConstant() const;     // Nm/A
    double gearRatio() const;

private:
    const LmLimitSettings &m_settings;
    const MotorCatalog *m_pMotorCatalog;
    const GearBoxSource *m_pGearBoxSource;
    const DriveCatalog *m_pDriveCatalog;
};
