/*
 * Turns the drive, motor and gearbox limits into rectangles on the load matrix's axes. A setter
 * stores the limit as given, clamps minus and plus the limit to the axis bounds, keeps the result
 * as a range and emits dataUpdated. The index getters convert such a range to cell units later,
 * and only while the matching range counts as shown. Ranges are computed when a limit is set,
 * whereas bucket counts and scale are read from the load matrix at each query.
 */
#include "heatmaplimit.h"

#include "loadmatrix/loadmatrixjson.h"

#include <algorithm>
#include <cmath>

namespace {

// `value` limited to the interval between `a` and `b`, whichever is the smaller.
double clampTo(double value, double a, double b)
{
    // std::clamp needs its lower bound first, and an axis with descending limits passes them the
    // other way round.
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    // Comparisons with NaN are false, so std::clamp would hand it on. The middle of the interval
    // is used instead, which is 0 for -200 to 200.
    if (std::isnan(value))
        return 0.5 * (low + high);
    return std::clamp(value, low, high);
}

// The axis units of one cell of a symmetric axis of `count` buckets up to `upper`.
double cellWidth(double upper, int count)
{
    // Half the buckets lie on each side of 0: an upper bound of 200 with 8 buckets gives 200 / 4 =
    // 50. Dividing by 2.0 keeps the half bucket of an odd count, 2.5 for 5 buckets.
    return upper / (count / 2.0);
}

// An axis of buckets that have a width in floating point.
bool hasScale(double upper, int count)
{
    // toIndex() divides by this width, so 0, negative, infinite and NaN widths are all refused
    // here.
    const double width = cellWidth(upper, count);
    return std::isfinite(width) && width > 0.0;
}

// Bucket count c over last upper bound U: cell units per axis unit.
double toIndex(double value, double upper, int count)
{
    // With an upper bound of 200 and 8 buckets, -200 gives -4 + 4 = 0, 50 gives 1 + 4 = 5 and 200
    // gives 8.
    return value / cellWidth(upper, count) + count / 2.0;
}

HeatMapLimit::Range ordered(double a, double b)
{
    return {std::min(a, b), std::max(a, b)};
}

} // namespace

HeatMapLimit::HeatMapLimit(const QSharedPointer<LoadMatrixJson> &loadMatrix, const QColor &mainColor,
                           QObject *parent)
    : HeatMapObject(loadMatrix, mainColor, parent)
{
    // A limit of 0 yields a range without extent, at 0 if the axis contains it and otherwise at
    // the nearest axis end.
    m_driveTorqueRange = torqueRange(0.0);
    m_motorTorqueRange = torqueRange(0.0);
    m_motorSpeedRange = speedRange(0.0);
    m_gearBoxTorqueRange = torqueRange(0.0);
    m_gearBoxSpeedRange = speedRange(0.0);
    emit dataUpdated();
}

QString HeatMapLimit::driveControllerType() const
{
    return getLmJson() ? getLmJson()->driveControllerType() : QString();
}

QString HeatMapLimit::motorType() const
{
    return getLmJson() ? getLmJson()->motorType() : QString();
}

// --- Setters -----------------------------------------------------------------------------

void HeatMapLimit::setDriveEnabled(bool enabled)
{
    m_driveEnabled = enabled;
    emit dataUpdated();
}

void HeatMapLimit::setMotorEnabled(bool enabled)
{
    m_motorEnabled = enabled;
    emit dataUpdated();
}

void HeatMapLimit::setGearBoxEnabled(bool enabled)
{
    m_gearBoxEnabled = enabled;
    emit dataUpdated();
}

void HeatMapLimit::setDriveManual(bool manual)
{
    m_driveManual = manual;
    emit dataUpdated();
}

void HeatMapLimit::setMotorManual(bool manual)
{
    m_motorManual = manual;
    emit dataUpdated();
}

void HeatMapLimit::setMotorLimit(double torque, double speed)
{
    m_motorTorqueLimit = torque;
    m_motorSpeedLimit = speed;
    m_motorTorqueRange = torqueRange(torque);
    m_motorSpeedRange = speedRange(speed);
    emit dataUpdated();
}

void HeatMapLimit::setDriveLimit(double torque, double current, int clockFrequency, double torqueConstant,
                                 double gearRatio)
{
    m_driveTorqueLimit = torque;
    m_driveCurrent = current;
    m_clockFrequency = clockFrequency;
    m_torqueConstant = torqueConstant;
    m_gearRatio = gearRatio;
    // Only the torque forms a range. The other values are kept for the getters, and
    // driveSpeedIndexRange() spans the whole speed axis.
    m_driveTorqueRange = torqueRange(torque);
    emit dataUpdated();
}

void HeatMapLimit::setGearBoxLimit(double torque, double speed)
{
    m_gearBoxTorqueLimit = torque;
    m_gearBoxSpeedLimit = speed;
    m_gearBoxTorqueRange = torqueRange(torque);
    m_gearBoxSpeedRange = speedRange(speed);
    emit dataUpdated();
}

// --- Ranges ------------------------------------------------------------------------------

int HeatMapLimit::torqueAxisCount() const
{
    const auto lm = getLmJson();
    // A negative count becomes 0, so callers need a single test before they use count - 1 as the
    // last bucket.
    return lm ? std::max(lm->effectiveTCount(), 0) : 0;
}

int HeatMapLimit::speedAxisCount() const
{
    const auto lm = getLmJson();
    return lm ? std::max(lm->effectiveNCount(), 0) : 0;
}

double HeatMapLimit::clampTorque(double torque) const
{
    const auto lm = getLmJson();
    const int count = torqueAxisCount();
    if (!lm || count <= 0)
        return 0.0;
    // The axis runs from the first bucket's lower to the last bucket's upper bound. On -200 to 200
    // a torque of 500 becomes 200.
    return clampTo(torque, lm->torqueLower(0), lm->torqueUpper(count - 1));
}

double HeatMapLimit::clampSpeed(double speed) const
{
    const auto lm = getLmJson();
    const int count = speedAxisCount();
    if (!lm || count <= 0)
        return 0.0;
    return clampTo(speed, lm->speedLower(0), lm->speedUpper(count - 1));
}

HeatMapLimit::Range HeatMapLimit::torqueRange(double limit) const
{
    // Each end is clamped by itself, so on an axis from -100 to 200 a limit of 150 gives -100 to
    // 150. Ordering the ends makes a negative limit give the same range as its magnitude.
    return ordered(clampTorque(-limit), clampTorque(limit));
}

HeatMapLimit::Range HeatMapLimit::speedRange(double limit) const
{
    return ordered(clampSpeed(-limit), clampSpeed(limit));
}

bool HeatMapLimit::torqueAxisHasScale() const
{
    const auto lm = getLmJson();
    const int count = torqueAxisCount();
    if (!lm || count <= 0)
        return false;
    return hasScale(lm->torqueUpper(count - 1), count);
}

bool HeatMapLimit::speedAxisHasScale() const
{
    const auto lm = getLmJson();
    const int count = speedAxisCount();
    if (!lm || count <= 0)
        return false;
    return hasScale(lm->speedUpper(count - 1), count);
}

bool HeatMapLimit::driveRangeShown() const
{
    // The drive range needs no scale on the speed axis, because its speed span is the bucket count
    // itself and is never divided by a cell width.
    return m_driveEnabled && torqueAxisHasScale() && speedAxisCount() > 0;
}

bool HeatMapLimit::motorRangeShown() const
{
    return m_motorEnabled && torqueAxisHasScale() && speedAxisHasScale();
}

bool HeatMapLimit::gearBoxRangeShown() const
{
    return m_gearBoxEnabled && torqueAxisHasScale() && speedAxisHasScale();
}

double HeatMapLimit::torqueIndex(double torque) const
{
    const int count = torqueAxisCount();
    // The scale test is false without a load matrix or buckets, so the pointer and count - 1 are
    // used only when both exist.
    return torqueAxisHasScale() ? toIndex(torque, getLmJson()->torqueUpper(count - 1), count) : 0.0;
}

double HeatMapLimit::speedIndex(double speed) const
{
    const int count = speedAxisCount();
    return speedAxisHasScale() ? toIndex(speed, getLmJson()->speedUpper(count - 1), count) : 0.0;
}

// An axis whose bounds do not run symmetrically from -U to +U (descending limits, a first
// bucket far below -U) maps its clamped ends beyond the cells; they are kept on them.
HeatMapLimit::Range HeatMapLimit::torqueIndexRange(const Range &range) const
{
    // Held as double because std::clamp takes all three arguments as one type. With 50 per cell
    // and 8 buckets, -120 to 120 becomes 1.6 to 6.4.
    const double count = torqueAxisCount();
    return ordered(std::clamp(torqueIndex(range.first), 0.0, count), std::clamp(torqueIndex(range.second), 0.0, count));
}

HeatMapLimit::Range HeatMapLimit::speedIndexRange(const Range &range) const
{
    const double count = speedAxisCount();
    return ordered(std::clamp(speedIndex(range.first), 0.0, count), std::clamp(speedIndex(range.second), 0.0, count));
}

HeatMapLimit::Range HeatMapLimit::driveTorqueIndexRange() const
{
    return driveRangeShown() ? torqueIndexRange(m_driveTorqueRange) : Range(0.0, 0.0);
}

HeatMapLimit::Range HeatMapLimit::driveSpeedIndexRange() const
{
    return driveRangeShown() ? Range(0.0, double(speedAxisCount())) : Range(0.0, 0.0);
}

HeatMapLimit::Range HeatMapLimit::motorTorqueIndexRange() const
{
    return motorRangeShown() ? torqueIndexRange(m_motorTorqueRange) : Range(0.0, 0.0);
}

HeatMapLimit::Range HeatMapLimit::motorSpeedIndexRange() const
{
    return motorRangeShown() ? speedIndexRange(m_motorSpeedRange) : Range(0.0, 0.0);
}

HeatMapLimit::Range HeatMapLimit::gearBoxTorqueIndexRange() const
{
    return gearBoxRangeShown() ? torqueIndexRange(m_gearBoxTorqueRange) : Range(0.0, 0.0);
}

HeatMapLimit::Range HeatMapLimit::gearBoxSpeedIndexRange() const
{
    return gearBoxRangeShown() ? speedIndexRange(m_gearBoxSpeedRange) : Range(0.0, 0.0);
}
