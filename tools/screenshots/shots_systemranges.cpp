// The system ranges: the gear ratio dialog and the range settings dialog of a sample slot.
#include "shots.h"

#include "loadmatrix/loadmatrixjson.h"
#include "project/kelvane.h"
#include "systemranges/drivecatalog.h"
#include "systemranges/gearboxsource.h"
#include "systemranges/gearratioui.h"
#include "systemranges/lmlimitsettings.h"
#include "systemranges/lmlimitsettingsui.h"
#include "systemranges/motorcatalog.h"

namespace {

bool shootGearRatio(const ShotContext &c, bool fromType, const QString &name)
{
    UserPrompt::GearRatioRequest request;
    request.fromType = fromType;
    request.derivedRatio = fromType ? 12.5 : 1.0;
    GearRatioUI dialog(request);
    dialog.show();
    settle();
    const bool ok = saveGrab(&dialog, c, name);
    dialog.hide();
    return ok;
}

bool shootRangeDialog(const ShotContext &c, size_t slot, bool manual, const QString &name)
{
    const auto lm = c.controller->loadMatrix(slot);
    if (!lm)
        return false;
    MotorCatalog motor;
    DriveCatalog drive;
    GearBoxSource gearbox;
    motor.setLoadMatrix(lm);
    drive.setLoadMatrix(lm);
    gearbox.setLoadMatrix(lm);
    LmLimitSettings settings;
    settings.resetForLoadMatrix(&motor, &drive, &gearbox);
    settings.setGearBoxLimitEnable(true);
    settings.setCustomGearBoxSpeed1(3500);
    settings.setCustomGearBoxTorque2(120);
    if (manual) {
        settings.setDriveLimitId(LmLimitSettings::kManualId);
        settings.setMotorLimitId(LmLimitSettings::kManualId);
        settings.setCustomDriveCurrent(6.5);
        settings.setCustomMotorSpeed1(2800);
        settings.setCustomMotorTorque1(5.5);
        settings.setCustomMotorCurrent(4.2);
    }
    LmLimitSettingsUI dialog(&settings);
    dialog.show();
    settle();
    const bool ok = saveGrab(&dialog, c, name);
    dialog.hide();
    return ok;
}

} // namespace

bool shootSystemRanges(const ShotContext &c)
{
    bool ok = shootGearRatio(c, true, QStringLiteral("dialog-gearratio-%1.png").arg(c.lang));
    ok = shootGearRatio(c, false, QStringLiteral("dialog-gearratio-none-%1.png").arg(c.lang)) && ok;
    openSample(c, 2);
    ok = shootRangeDialog(c, 0, false, QStringLiteral("dialog-range-rated-%1.png").arg(c.lang)) && ok;
    ok = shootRangeDialog(c, 3, true, QStringLiteral("dialog-range-manual-%1.png").arg(c.lang)) && ok;
    return ok;
}
