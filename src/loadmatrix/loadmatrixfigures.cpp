/*
 * Condenses the cell times and bucket means of a load matrix into a few duty figures. compute()
 * gathers weighted sums in one pass over the effective grid and divides them afterwards, while
 * shareOutside() walks the same grid and sorts its cells by index range. Both read through the
 * matrix accessors, so mirroring is already applied to the times they see. knownGearRatio() finds
 * a ratio for the motor side without opening a dialog.
 */
#include "loadmatrixfigures.h"

#include "gearratio.h"
#include "loadmatrixjson.h"

#include <algorithm>
#include <cmath>

namespace {

// The result, or not-a-number when the sums ran out of the range of doubles (values from
// a damaged project).
double finiteOrNone(double value)
{
    return std::isfinite(value) ? value : LoadMatrixFigures::kNone;
}

// With limits -5, 0 and 5 this picks the bucket from -5 to 0, since a bucket includes its upper
// bound. The result -1 equals no column index, so compute() then adds nothing to the standstill
// time.
int standstillBucket(const LoadMatrixJson &matrix)
{
    const int n = matrix.effectiveNCount();
    for (int j = 0; j < n; ++j) {
        if (matrix.speedLower(j) < 0.0 && 0.0 <= matrix.speedUpper(j))
            return j;
    }
    return -1;
}

// A range from 1.2 to 2.5 takes in cells 1 and 2: floor gives 1, ceil gives 3, and 3 itself is
// excluded.
bool inside(int index, const LoadMatrixFigures::IndexRange &range)
{
    return std::floor(range.lower) <= index && index < std::ceil(range.upper);
}

} // namespace

LoadMatrixFigures LoadMatrixFigures::compute(const LoadMatrixJson &matrix, double gearRatio)
{
    LoadMatrixFigures figures;
    const int tCount = matrix.effectiveTCount();
    const int nCount = matrix.effectiveNCount();
    const int standstill = standstillBucket(matrix);

    double total = 0.0;
    double standstillTime = 0.0;
    double speedTime = 0.0;       // Σ t·|n|
    double squareTorqueTime = 0.0;  // Σ t·M²
    double cubeTorqueRevolutions = 0.0;  // Σ |n|·t·|M|³
    double peakTorque = 0.0;
    double peakSpeed = 0.0;
    for (int i = 0; i < tCount; ++i) {
        const double torque = std::abs(matrix.torqueAverage(i));
        for (int j = 0; j < nCount; ++j) {
            const double t = matrix.cellSeconds(i, j);
            // Written as a negation so that not-a-number is skipped too. Cells without time
            // therefore cannot raise the peaks.
            if (!(t > 0.0))
                continue;
            const double speed = std::abs(matrix.speedAverage(j));
            total += t;
            if (j == standstill)
                standstillTime += t;
            speedTime += t * speed;
            squareTorqueTime += t * torque * torque;
            cubeTorqueRevolutions += speed * t * torque * torque * torque;
            peakTorque = std::max(peakTorque, torque);
            peakSpeed = std::max(peakSpeed, speed);
        }
    }
    figures.runTimeSeconds = total;
    // An overflowed total would spoil each quotient, so the run time falls back to 0 and the other
    // figures keep their not-a-number defaults.
    if (!(total > 0.0) || !std::isfinite(total)) {
        figures.runTimeSeconds = std::isfinite(total) ? total : 0.0;
        return figures;
    }
    figures.standstillShare = standstillTime / total;
    figures.meanAbsSpeed = finiteOrNone(speedTime / total);
    figures.rmsTorque = finiteOrNone(std::sqrt(squareTorqueTime / total));
    figures.peakTorque = finiteOrNone(peakTorque);
    figures.peakSpeed = finiteOrNone(peakSpeed);
    // Example: 10 s at speed 100 with torque 2 and 10 s at 100 with torque 4 sum to 72000; divided
    // by 2000 that is 36, and its cube root is about 3.3.
    if (speedTime > 0.0)
        figures.equivalentTorque = finiteOrNone(std::cbrt(cubeTorqueRevolutions / speedTime));
    if (gearRatio > 0.0 && std::isfinite(gearRatio)) {
        figures.gearRatio = gearRatio;
        figures.meanAbsMotorSpeed = finiteOrNone(figures.meanAbsSpeed * gearRatio);
        figures.rmsMotorTorque = finiteOrNone(figures.rmsTorque / gearRatio);
    }
    return figures;
}

double LoadMatrixFigures::shareOutside(const LoadMatrixJson &matrix, const IndexRange &torque,
                                       const IndexRange &speed)
{
    const int tCount = matrix.effectiveTCount();
    const int nCount = matrix.effectiveNCount();
    double total = 0.0;
    double outside = 0.0;
    for (int i = 0; i < tCount; ++i) {
        const bool torqueInside = inside(i, torque);
        for (int j = 0; j < nCount; ++j) {
            const double t = matrix.cellSeconds(i, j);
            if (!(t > 0.0))
                continue;
            total += t;
            if (!torqueInside || !inside(j, speed))
                outside += t;
        }
    }
    if (!(total > 0.0) || !std::isfinite(total))
        return kNone;
    return outside / total;
}

double LoadMatrixFigures::knownGearRatio(const LoadMatrixJson &matrix)
{
    const double stored = matrix.storedGearRatio();
    if (stored > 0.0 && std::isfinite(stored))
        return stored;
    if (stored != 0.0)
        return 0.0;  // a negative or broken ratio in the file: none that can be used
    if (matrix.userDefinedGearRatio() > 0.0)
        return matrix.userDefinedGearRatio();
    // Until the user has declined, the derived ratio is still an open proposal and is not passed
    // off as known.
    if (!matrix.askGearRatio())
        return deriveGearRatio(matrix.gearmotorType()).ratio;
    return 0.0;
}
