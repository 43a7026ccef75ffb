#pragma once

#include <limits>

class LoadMatrixJson;

// The engineering figures of one load matrix, worked out from its cells (mirrored when the
// matrix is) and the bucket means: torques on the gearbox output side in the unit of the
// reference torque (Nm), speeds in min⁻¹. Motor-side figures need the gear ratio i and are
// only there when it is known.
//
// A figure the data cannot give is not-a-number: everything but the run time of a matrix
// without run time, the equivalent torque of one that never turns, every motor-side
// figure without a gear ratio.
class LoadMatrixFigures
{
public:
    static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

    // An index interval of a range on the heat map grid: cell k lies inside it when
    // floor(lower) <= k < ceil(upper), so a cell the range covers only in part counts as
    // inside.
    struct IndexRange
    {
        double lower = 0.0;
        double upper = 0.0;
    };

    // All figures of `matrix`; the motor-side ones with the gear ratio `gearRatio` when it
    // is greater than 0.
    static LoadMatrixFigures compute(const LoadMatrixJson &matrix, double gearRatio = 0.0);

    // The share (0 to 1) of the run time spent in cells outside a range given by its torque
    // and speed index intervals; not-a-number without run time.
    static double shareOutside(const LoadMatrixJson &matrix, const IndexRange &torque, const IndexRange &speed);

    // The gear ratio as far as it is known without asking: the file's, else the one the user
    // confirmed, else, once the user declined to confirm it, the one read from the gearmotor
    // type. 0 while it is unknown.
    static double knownGearRatio(const LoadMatrixJson &matrix);

    // Sum of the cell times, in seconds.
    double runTimeSeconds = 0.0;
    // Share of the run time in the speed bucket that holds speed 0 (lower bound < 0 <=
    // upper bound); 0 when no bucket holds it.
    double standstillShare = kNone;
    // Time-weighted mean of |n|.
    double meanAbsSpeed = kNone;
    // Time-weighted root mean square of the torque.
    double rmsTorque = kNone;
    // Largest |M| and |n| of a bucket mean among the cells that hold run time.
    double peakTorque = kNone;
    double peakSpeed = kNone;
    // Cubic mean of |M| weighted by revolutions: (Σ |n|·t·|M|³ / Σ |n|·t)^(1/3).
    double equivalentTorque = kNone;

    // Motor side, with i = motor speed / output speed.
    double gearRatio = kNone;
    double meanAbsMotorSpeed = kNone;  // i × mean |n2|
    double rmsMotorTorque = kNone;     // RMS M2 / i

    bool hasRunTime() const { return runTimeSeconds > 0.0; }
    bool hasMotorSide() const { return gearRatio > 0.0; }
};
