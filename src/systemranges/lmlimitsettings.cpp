/*
 * Holds the range settings of one slot, sets them to defaults or reads them from JSON, and passes
 * questions about rated values on to three linked sources. The sources are plain pointers that
 * this class does not delete; without one, its getters give 0, false or an empty text.
 * resetForLoadMatrix() links them and overwrites the settings, so it belongs before fromJson(),
 * which uses the gear ratio and the drive catalog to adapt what it reads.
 */
#include "lmlimitsettings.h"

#include "drivecatalog.h"
#include "gearboxsource.h"
#include "motorcatalog.h"

namespace {

// These names are the stored project format, shared by toJson() and fromJson(). Changing one makes
// that value of existing projects read as missing.
const char kDriveLimitEnable[] = "m_DriveLimitEnable";
const char kMotorLimitEnable[] = "m_MotorLimitEnable";
const char kGearBoxLimitEnable[] = "m_GearBoxLimitEnable";
const char kDriveLimitId[] = "m_DriveLimitId";
const char kMotorLimitId[] = "m_MotorLimitId";
const char kGearBoxLimitId[] = "m_GearBoxLimitId";
const char kCustomDriveCurrent[] = "m_CustomDriveCurrent";
const char kCustomMotorSpeed1[] = "m_CustomMotorSpeed1";
const char kCustomMotorTorque1[] = "m_CustomMotorTorque1";
const char kCustomMotorCurrent[] = "m_CustomMotorCurrent";
const char kCustomGearBoxSpeed1[] = "m_CustomGearBoxSpeed1";
const char kCustomGearBoxTorque2[] = "m_CustomGearBoxTorque2";
// Keys of older projects, all on the output side of the gearbox.
const char kOldMotorSpeed[] = "m_CustomMotorSpeed";
const char kOldMotorTorque[] = "m_CustomMotorTorque";
const char kOldGearBoxSpeed[] = "m_CustomGearBoxSpeed";
const char kOldGearBoxTorque[] = "m_CustomGearBoxTorque";

QJsonValue valueOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key));
}

} // namespace

LmLimitSettings::LmLimitSettings(QObject *parent)
    : QObject(parent)
{
}

void LmLimitSettings::setDefaults()
{
    // The same values as the member initializers in the header; keep both in step. The source
    // pointers are left alone.
    m_DriveLimitEnable = true;
    m_MotorLimitEnable = true;
    m_GearBoxLimitEnable = false;
    m_DriveLimitId = 4;
    m_MotorLimitId = 0;
    m_GearBoxLimitId = kManualId;
    m_CustomDriveCurrent = 0.0;
    m_CustomMotorSpeed1 = 0.0;
    m_CustomMotorTorque1 = 0.0;
    m_CustomMotorCurrent = 0.0;
    m_CustomGearBoxSpeed1 = 0.0;
    m_CustomGearBoxTorque2 = 0.0;
}

void LmLimitSettings::resetForLoadMatrix(MotorCatalog *motorCatalog, DriveCatalog *driveCatalog,
                                         GearBoxSource *gearBoxSource)
{
    // Defaults come first because the checks below overwrite some of them, and because
    // torqueConstant() then works with the rated motor values.
    setDefaults();
    m_pMotorCatalog = motorCatalog;
    m_pDriveCatalog = driveCatalog;
    m_pGearBoxSource = gearBoxSource;
    // The 4 kHz current stands for the whole catalog record: without it the drive goes to manual,
    // with a current of 0 until one is entered.
    if (!hasCatalogDriveCurrent()) {
        m_DriveLimitEnable = false;
        m_DriveLimitId = kManualId;
    }
    // Without a torque constant the drive range has no torque to show.
    if (!(catalogMotorCurrent() > 0.0) || torqueConstant() == 0.0)
        m_DriveLimitEnable = false;
}

QJsonObject LmLimitSettings::toJson() const
{
    // Writes just the current keys with motor-side values, so a saved element is not converted
    // again when it is read back.
    QJsonObject object;
    object.insert(QLatin1String(kDriveLimitEnable), m_DriveLimitEnable);
    object.insert(QLatin1String(kMotorLimitEnable), m_MotorLimitEnable);
    object.insert(QLatin1String(kGearBoxLimitEnable), m_GearBoxLimitEnable);
    object.insert(QLatin1String(kDriveLimitId), m_DriveLimitId);
    object.insert(QLatin1String(kMotorLimitId), m_MotorLimitId);
    object.insert(QLatin1String(kGearBoxLimitId), m_GearBoxLimitId);
    object.insert(QLatin1String(kCustomDriveCurrent), m_CustomDriveCurrent);
    object.insert(QLatin1String(kCustomMotorSpeed1), m_CustomMotorSpeed1);
    object.insert(QLatin1String(kCustomMotorTorque1), m_CustomMotorTorque1);
    object.insert(QLatin1String(kCustomMotorCurrent), m_CustomMotorCurrent);
    object.insert(QLatin1String(kCustomGearBoxSpeed1), m_CustomGearBoxSpeed1);
    object.insert(QLatin1String(kCustomGearBoxTorque2), m_CustomGearBoxTorque2);
    return object;
}

void LmLimitSettings::fromJson(const QJsonObject &object)
{
    // A missing key reads as false or 0, not as the default of setDefaults(); an empty element
    // therefore switches the three ranges off.
    m_DriveLimitEnable = valueOf(object, kDriveLimitEnable).toBool(false);
    m_MotorLimitEnable = valueOf(object, kMotorLimitEnable).toBool(false);
    m_GearBoxLimitEnable = valueOf(object, kGearBoxLimitEnable).toBool(false);
    m_DriveLimitId = valueOf(object, kDriveLimitId).toInt(0);
    m_MotorLimitId = valueOf(object, kMotorLimitId).toInt(0);
    m_GearBoxLimitId = valueOf(object, kGearBoxLimitId).toInt(0);
    // Currents do not depend on the side of the gearbox, so both formats share these keys.
    m_CustomDriveCurrent = valueOf(object, kCustomDriveCurrent).toDouble(0.0);
    m_CustomMotorCurrent = valueOf(object, kCustomMotorCurrent).toDouble(0.0);
    // This one key decides the format for the four speeds and torques. toJson() writes it even
    // when the speed is 0.
    if (object.contains(QLatin1String(kCustomMotorSpeed1))) {
        m_CustomMotorSpeed1 = valueOf(object, kCustomMotorSpeed1).toDouble(0.0);
        m_CustomMotorTorque1 = valueOf(object, kCustomMotorTorque1).toDouble(0.0);
        m_CustomGearBoxSpeed1 = valueOf(object, kCustomGearBoxSpeed1).toDouble(0.0);
        m_CustomGearBoxTorque2 = valueOf(object, kCustomGearBoxTorque2).toDouble(0.0);
    } else {
        // With a ratio of 10, an old speed of 150 becomes 1500 on the motor side and an old torque
        // of 100 becomes 10. Without a ratio the factor 1 keeps the numbers as stored.
        const double ratio = gearRatio();
        const double k = ratio > 0.0 ? ratio : 1.0;
        m_CustomMotorSpeed1 = valueOf(object, kOldMotorSpeed).toDouble(0.0) * k;
        m_CustomMotorTorque1 = valueOf(object, kOldMotorTorque).toDouble(0.0) / k;
        m_CustomGearBoxSpeed1 = valueOf(object, kOldGearBoxSpeed).toDouble(0.0) * k;
        // Gearbox torque stays on the output side in both formats, so it is copied without the
        // factor.
        m_CustomGearBoxTorque2 = valueOf(object, kOldGearBoxTorque).toDouble(0.0);
    }
    // A stored frequency is of no use when the linked catalog has no current for the drive.
    // Settings that are already manual keep their enable flag, and without a linked catalog
    // nothing is changed.
    if (m_pDriveCatalog && !(m_pDriveCatalog->record().nominalCurrent4kHz > 0.0) && m_DriveLimitId != kManualId) {
        m_DriveLimitEnable = false;
        m_DriveLimitId = kManualId;
    }
}

bool LmLimitSettings::hasCatalogDriveCurrent() const
{
    return m_pDriveCatalog && m_pDriveCatalog->record().nominalCurrent4kHz > 0.0;
}

double LmLimitSettings::catalogDriveCurrent(int clockFrequencyKHz) const
{
    return m_pDriveCatalog ? m_pDriveCatalog->nominalCurrent(clockFrequencyKHz) : 0.0;
}

bool LmLimitSettings::hasNominalMotorCurrent() const
{
    return m_pMotorCatalog && m_pMotorCatalog->hasNominalCurrentRating();
}

double LmLimitSettings::catalogMotorCurrent() const
{
    return m_pMotorCatalog ? m_pMotorCatalog->motorCurrent() : 0.0;
}

double LmLimitSettings::gearRatio() const
{
    return m_pGearBoxSource ? m_pGearBoxSource->gearRatio() : 0.0;
}

QString LmLimitSettings::driveControllerType() const
{
    return m_pDriveCatalog ? m_pDriveCatalog->driveControllerType() : QString();
}

QString LmLimitSettings::motorType() const
{
    return m_pMotorCatalog ? m_pMotorCatalog->motorType() : QString();
}

QString LmLimitSettings::gearMotorType() const
{
    return m_pGearBoxSource ? m_pGearBoxSource->gearMotorType() : QString();
}

// Torque and current both belong to the motor side, so the gear ratio plays no part: 6 Nm at 4 A
// gives 1.5 Nm/A. A manual motor whose current is 0 falls back to the rated pair; torque and
// current are not mixed between the two sources.
double LmLimitSettings::torqueConstant() const
{
    double numerator = 0.0;
    double denominator = 0.0;
    if (m_MotorLimitId == kManualId && m_CustomMotorCurrent > 0.0) {
        numerator = m_CustomMotorTorque1;
        denominator = m_CustomMotorCurrent;
    } else {
        numerator = ratedMotorTorque();
        denominator = catalogMotorCurrent();
    }
    // The comparison also turns a current that is not a number into 0.
    return denominator > 0.0 ? numerator / denominator : 0.0;
}

double LmLimitSettings::ratedOutputSpeed() const
{
    return m_pMotorCatalog ? m_pMotorCatalog->ratedOutputSpeed() : 0.0;
}

double LmLimitSettings::ratedMotorSpeed() const
{
    return m_pMotorCatalog ? m_pMotorCatalog->ratedMotorSpeed() : 0.0;
}

double LmLimitSettings::ratedOutputTorque() const
{
    return m_pMotorCatalog ? m_pMotorCatalog->ratedOutputTorque() : 0.0;
}

double LmLimitSettings::ratedMotorTorque() const
{
    return m_pMotorCatalog ? m_pMotorCatalog->ratedMotorTorque() : 0.0;
}
