#pragma once

#include "slotsizing.h"

class LmLimitSettings;
class LoadMatrixJson;
class SizingMargins;

// Works out the sizing check of one slot from the engineering figures of its load matrix
// (output side, mirroring applied) and its range settings, linked to the slot's catalogs
// and gearbox, as the system ranges use them:
//
//   motor thermal   M1,RMS / M0               M1,RMS = M2,RMS / i
//   drive current   I_RMS / I_drive           I_RMS = M1,RMS / K_M
//   peak torque     M2,max / (K_M · I_drive · i)
//   speed           n2,max / n2 of the motor range
//   gearbox torque  M2,eq / M2 of the gearbox range
//   gearbox speed   n1,max / n1 of the gearbox range    n1,max = i · n2,max
//
// A utilisation whose input is missing, or whose range is switched off, is not formed.
class SizingCheck
{
public:
    static SlotSizing evaluate(const LoadMatrixFigures &figures, const LmLimitSettings &settings,
                               const SizingMargins &margins);
    // The same with the figures of `matrix` (mirrored when it is).
    static SlotSizing evaluate(const LoadMatrixJson &matrix, const LmLimitSettings &settings,
                               const SizingMargins &margins);

    // Over above 1, tight above the tight margin, oversized below the oversized margin,
    // else within; none for a value that is not a number.
    static SlotSizing::Verdict verdict(double utilisation, const SizingMargins &margins);
    // Over when any utilisation is over, else tight when any is tight, else oversized when
    // the thermal one is, else within; none when no utilisation was formed.
    static SlotSizing::Verdict axisVerdict(const SlotSizing &sizing);
};
