/*
 * Looks up the motors and drives in the catalogs that would carry a slot's load within the tight
 * margin. find() runs two independent searches, each of which first checks that its demand can be
 * formed, then filters the catalog rows in a callback and keeps the smallest fitting ones in
 * ranked order. The outcome is told by the status together with the missing input, so an empty
 * list can be explained.
 */
#include "sizingcandidates.h"

#include "catalogdatabase.h"
#include "drivecatalog.h"
#include "lmlimitsettings.h"
#include "motorcatalog.h"
#include "sizingmargins.h"

#include <algorithm>
#include <cmath>

namespace {

// The thresholds bound into the queries are let down by this share, so that a row exactly
// at the margin is not lost to rounding; every row is checked again here.
constexpr double kQuerySlack = 1e-9;

bool positive(double value)
{
    return std::isfinite(value) && value > 0.0;
}

SizingCandidates::Status statusOf(CatalogListing listing)
{
    switch (listing) {
    case CatalogListing::NoCatalog: return SizingCandidates::Status::NoCatalog;
    case CatalogListing::Unreadable: return SizingCandidates::Status::Unreadable;
    case CatalogListing::Listed: break;
    }
    return SizingCandidates::Status::Listed;
}

// Keeps the `limit` smallest entries of a growing list, in order; equal ones in the order
// they came.
template <typename T, typename Less>
void insertRanked(QList<T> &list, const T &item, Less less, int limit)
{
    // upper_bound puts an item behind its equals. With limit 3 and the list 10, 12, 15, a new 12
    // goes behind the first one and 15 drops out, while a new 15 is not inserted at all.
    const auto at = std::upper_bound(list.begin(), list.end(), item, less);
    if (at == list.end() && list.size() >= limit)
        return;
    list.insert(at, item);
    if (list.size() > limit)
        list.removeLast();
}

bool motorLess(const SizingCandidates::Motor &a, const SizingCandidates::Motor &b)
{
    // Stall torque decides first; among equal torques the motor with the lower nominal speed comes
    // first.
    if (a.stallTorque != b.stallTorque)
        return a.stallTorque < b.stallTorque;
    return a.nominalSpeed < b.nominalSpeed;
}

bool driveLess(const SizingCandidates::Drive &a, const SizingCandidates::Drive &b)
{
    return a.current < b.current;
}

// The first reason the demand of a list cannot be formed, if any.
SlotSizing::Missing demandMissing(const SlotSizing &sizing, bool needsTorqueConstant)
{
    // The checks run from the most basic input to the most specific, and only the first gap is
    // reported. The drive search needs the torque constant and the RMS current, the motor search
    // the RMS motor torque and the peak speed.
    const SlotSizing::Figure &thermal = sizing.figure(SlotSizing::Kind::MotorThermal);
    if (!sizing.hasLoadMatrix())
        return SlotSizing::Missing::NoLoadMatrix;
    const SlotSizing::Inputs &in = sizing.inputs();
    if (thermal.missing == SlotSizing::Missing::NoRunTime)
        return SlotSizing::Missing::NoRunTime;
    // Written as a negation so that NaN is refused along with zero and negative ratios.
    if (!(in.gearRatio > 0.0))
        return SlotSizing::Missing::NoGearRatio;
    if (needsTorqueConstant && !positive(in.torqueConstant))
        return SlotSizing::Missing::NoTorqueConstant;
    const double demand = needsTorqueConstant ? in.rmsCurrent : in.rmsMotorTorque;
    if (!std::isfinite(demand) || (!needsTorqueConstant && !std::isfinite(in.peakMotorSpeed)))
        return SlotSizing::Missing::NoValue;
    return SlotSizing::Missing::Nothing;
}

} // namespace

SizingCandidates SizingCandidates::find(const SlotSizing &sizing, const LmLimitSettings &settings,
                                        const SizingMargins &margins)
{
    SizingCandidates candidates;
    candidates.m_motors = findMotors(sizing, settings, margins.tight());
    candidates.m_drives = findDrives(sizing, settings, margins.tight());
    return candidates;
}

SizingCandidates::MotorList SizingCandidates::findMotors(const SlotSizing &sizing, const LmLimitSettings &settings,
                                                         double margin)
{
    MotorList list;
    list.missing = demandMissing(sizing, false);
    if (list.missing != SlotSizing::Missing::Nothing)
        return list;
    const SlotSizing::Inputs &in = sizing.inputs();
    list.rmsMotorTorque = in.rmsMotorTorque;
    list.peakMotorSpeed = in.peakMotorSpeed;
    const QString ownType = settings.motorType();
    const MotorCatalog *own = settings.motorCatalog();
    const double ownSpeed = own ? own->record().nominalSpeed : 0.0;
    // The lowest stall torque that can pass: a demand of 8 at a margin of 0.8 needs 10, as 8 / 10
    // is just 0.8.
    const double minTorque = in.rmsMotorTorque / margin;
    const auto visit = [&](const MotorCatalogRecord &record, bool lean) {
        if (!positive(record.stallTorque) || !std::isfinite(record.nominalSpeed) || record.motorType.isEmpty())
            return;
        const double utilisation = in.rmsMotorTorque / record.stallTorque;
        // The exact test behind the loosened query limits. Both comparisons are negated, so a NaN
        // fails them and the row is dropped.
        if (!(utilisation <= margin) || !(record.nominalSpeed >= in.peakMotorSpeed))
            return;
        Motor motor;
        motor.type = record.motorType;
        motor.lean = lean;
        motor.stallTorque = record.stallTorque;
        motor.nominalSpeed = record.nominalSpeed;
        motor.utilisation = utilisation;
        // A lean motor is recognised by its type alone. A servo motor must also have the nominal
        // speed of the slot's own record, unless that record gives none (0).
        motor.configured = record.motorType == ownType && (lean || ownSpeed == 0.0 || ownSpeed == record.nominalSpeed);
        insertRanked(list.motors, motor, motorLess, kMaxListed);
    };
    // Opened only once the demand is known, so a slot that lacks an input returns without touching
    // the catalog.
    const CatalogConnection catalog(CatalogConnection::Motors);
    const double minSpeed = in.peakMotorSpeed * (1.0 - kQuerySlack);
    const double minStall = minTorque * (1.0 - kQuerySlack);
    CatalogListing listing = listServoMotors(catalog.database(), minStall, minSpeed,
                                             [&](const MotorCatalogRecord &r) { visit(r, false); });
    // Lean motors go into the same ranked list, so both kinds compete for the kMaxListed places.
    // They are read only after the servo motors were listed, and the status is that of the last
    // listing tried.
    if (listing == CatalogListing::Listed) {
        listing = listLeanMotors(catalog.database(), minStall, minSpeed,
                                 [&](const MotorCatalogRecord &r) { visit(r, true); });
    }
    list.status = statusOf(listing);
    // A failure in the second listing also discards the servo motors already found, so a partial
    // list is not passed off as complete.
    if (list.status != Status::Listed)
        list.motors.clear();
    else if (list.motors.isEmpty())
        list.status = Status::NoneFits;
    return list;
}

SizingCandidates::DriveList SizingCandidates::findDrives(const SlotSizing &sizing, const LmLimitSettings &settings,
                                                         double margin)
{
    DriveList list;
    const SlotSizing::Inputs &in = sizing.inputs();
    // Nominal currents depend on the clock frequency, so a slot without a positive one is rated at
    // kManualClockFrequency.
    list.clockFrequency = in.clockFrequency > 0 ? in.clockFrequency : kManualClockFrequency;
    QString identifier;
    // The family limits the search, so it is settled before the demand; without it the status
    // alone gives the reason and no input is reported missing.
    if (!DriveCatalog::splitDriveType(settings.driveControllerType(), list.family, identifier)) {
        list.status = Status::NoFamily;
        list.missing = SlotSizing::Missing::Nothing;
        return list;
    }
    list.missing = demandMissing(sizing, true);
    if (list.missing != SlotSizing::Missing::Nothing)
        return list;
    list.rmsCurrent = in.rmsCurrent;
    const DriveCatalog *own = settings.driveCatalog();
    const DriveCatalogRecord ownRecord = own ? own->record() : DriveCatalogRecord();
    const CatalogConnection catalog(CatalogConnection::Drives);
    // The query gets only the family, no current limit: the current that counts is worked out per
    // record for the clock frequency and tested here.
    const CatalogListing listing = listDrives(catalog.database(), list.family, [&](const DriveCatalogRecord &record) {
        const double current = DriveCatalog::nominalCurrent(record, list.clockFrequency);
        if (!positive(current))
            return;
        const double utilisation = in.rmsCurrent / current;
        if (!(utilisation <= margin))
            return;
        Drive drive;
        drive.deviceType = record.deviceType;
        drive.identifier = record.identifier;
        drive.current = current;
        drive.utilisation = utilisation;
        // Peak torque against what the nominal current yields through the gear: 300 / (1.5 * 10 *
        // 10) = 2. It is recorded for information and rejects no drive. The divisor is above zero,
        // because demandMissing() and the check of the current have ruled out the rest.
        drive.peakUtilisation = in.peakTorque / (in.torqueConstant * current * in.gearRatio);
        // Without an own record the identifier is empty, and no row is marked as the configured
        // one.
        drive.configured = !ownRecord.identifier.isEmpty() && record.deviceType == ownRecord.deviceType
                           && record.identifier == ownRecord.identifier;
        insertRanked(list.drives, drive, driveLess, kMaxListed);
    });
    list.status = statusOf(listing);
    if (list.status != Status::Listed)
        list.drives.clear();
    else if (list.drives.isEmpty())
        list.status = Status::NoneFits;
    return list;
}
