#pragma once

#include "drivecatalog.h"
#include "gearboxsource.h"
#include "lmlimitsettings.h"
#include "motorcatalog.h"

#include <QJsonObject>
#include <QSharedPointer>

class LoadMatrixJson;

// The range settings of one load matrix away from the tab (scripts, reports): its catalog
// records and gearbox looked up as a slot does when the matrix is placed, its settings
// started afresh, or read from the project element they were saved as.
class SlotRanges
{
public:
    explicit SlotRanges(const QSharedPointer<LoadMatrixJson> &matrix);
    SlotRanges(const SlotRanges &) = delete;
    SlotRanges &operator=(const SlotRanges &) = delete;

    // An element of a project's "m_pLimitSettingsData".
    void readSettings(const QJsonObject &element) { m_settings.fromJson(element); }
    const LmLimitSettings &settings() const { return m_settings; }

private:
    MotorCatalog m_motorCatalog;
    DriveCatalog m_driveCatalog;
    GearBoxSource m_gearBox;
    LmLimitSettings m_settings;
};
