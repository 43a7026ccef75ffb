#pragma once

#include "slotsizing.h"

#include <QList>
#include <QString>

class LmLimitSettings;
class SizingMargins;

// "What would fit": the motors and drive controllers of the catalogs that would carry the
// recorded load of one slot within the tight margin, smallest first, at most ten of each.
//
// Motors (servo and lean) at the slot's gear ratio: M1,RMS / M0 within the margin and
// nN >= n1,max. Drive controllers of the slot's drive family (its device prefix, every
// identifier): I_RMS / I_N within the margin at the slot's clock frequency (4 kHz for a
// manual drive current), I_RMS with the slot's torque constant.
class SizingCandidates
{
public:
    static constexpr int kMaxListed = 10;
    // The frequency drives are listed at when the slot's drive current is typed in.
    static constexpr int kManualClockFrequency = 4;

    enum class Status {
        Listed,     // at least one fits
        NoneFits,   // the catalog holds none that would
        NoDemand,   // the load cannot be formed (the reason is in `missing`)
        NoFamily,   // the load matrix names no drive controller family
        NoCatalog,  // the catalog file was not found
        Unreadable, // the catalog does not open or cannot be read
    };

    struct Motor
    {
        QString type;
        bool lean = false;
        double stallTorque = 0.0;   // M0, Nm
        double nominalSpeed = 0.0;  // nN, min⁻¹
        double utilisation = 0.0;   // M1,RMS / M0
        bool configured = false;    // the slot's own motor
    };

    struct Drive
    {
        QString deviceType;
        QString identifier;
        double current = 0.0;      // at the clock frequency, A
        double utilisation = 0.0;  // I_RMS / current
        // The peak torque against what it would deliver, M2,max / (K_M · current · i); shown
        // beside the list, not a condition of it.
        double peakUtilisation = 0.0;
        bool configured = false;   // the slot's own drive controller
    };

    struct MotorList
    {
        Status status = Status::NoDemand;
        SlotSizing::Missing missing = SlotSizing::Missing::NoLoadMatrix;
        double rmsMotorTorque = 0.0;  // M1,RMS the motors must carry
        double peakMotorSpeed = 0.0;  // n1,max they must reach
        QList<Motor> motors;
    };

    struct DriveList
    {
        Status status = Status::NoDemand;
        SlotSizing::Missing missing = SlotSizing::Missing::NoLoadMatrix;
        double rmsCurrent = 0.0;  // I_RMS the drives must carry
        int clockFrequency = kManualClockFrequency;
        QString family;           // the device prefix
        QList<Drive> drives;
    };

    // Looks both lists up in the catalogs (read-only), for a slot whose check is `sizing`.
    static SizingCandidates find(const SlotSizing &sizing, const LmLimitSettings &settings,
                                 const SizingMargins &margins);

    const MotorList &motorList() const { return m_motors; }
    const DriveList &driveList() const { return m_drives; }

private:
    static MotorList findMotors(const SlotSizing &sizing, const LmLimitSettings &settings, double margin);
    static DriveList findDrives(const SlotSizing &sizing, const LmLimitSettings &settings, double margin);

    MotorList m_motors;
    DriveList m_drives;
};
