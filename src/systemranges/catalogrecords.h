#pragma once

#include <QString>

// What the drive controller catalog knows about one drive: the row found, or zeros and
// empty strings when none was.
struct DriveCatalogRecord
{
    QString deviceType;
    QString identifier;
    double nominalCurrent4kHz = 0.0;   // A
    double nominalCurrent8kHz = 0.0;   // A
    double nominalCurrent16kHz = 0.0;  // A
};

// What the motor catalog knows about one motor. For a servo motor `current` is the stall
// current and `torqueConstant` the catalog's; a lean motor has a nominal current and no
// torque constant (0).
struct MotorCatalogRecord
{
    QString motorType;
    double current = 0.0;         // A
    double stallTorque = 0.0;     // Nm
    double nominalSpeed = 0.0;    // min⁻¹
    double torqueConstant = 0.0;  // Nm/A
};
