#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

class DriveCatalog;
class GearBoxSource;
class MotorCatalog;

// The system range settings of one slot: which of the drive controller, motor and gearbox
// ranges are shown, whether the drive and the motor use rated or manual values, and the
// manual values. Index 1 means the motor side of the gearbox, index 2 its output side.
class LmLimitSettings : public QObject
{
    Q_OBJECT
public:
    // The Id of manual values, in all three Id fields.
    static constexpr int kManualId = 999;

    explicit LmLimitSettings(QObject *parent = nullptr);

    // A load matrix was placed into the slot and the three sources were linked to it:
    // defaults, then the drive range switched off where the catalogs cannot back it.
    void resetForLoadMatrix(MotorCatalog *motorCatalog, DriveCatalog *driveCatalog, GearBoxSource *gearBoxSource);

    QJsonObject toJson() const;
    // Reads a project element; an element of an older project holds output-side values,
    // which are moved to the motor side with the gear ratio.
    void fromJson(const QJsonObject &object);

    bool driveLimitEnable() const { return m_DriveLimitEnable; }
    bool motorLimitEnable() const { return m_MotorLimitEnable; }
    bool gearBoxLimitEnable() const { return m_GearBoxLimitEnable; }
    int driveLimitId() const { return m_DriveLimitId; }
    int motorLimitId() const { return m_MotorLimitId; }
    int gearBoxLimitId() const { return m_GearBoxLimitId; }
    double customDriveCurrent() const { return m_CustomDriveCurrent; }
    double customMotorSpeed1() const { return m_CustomMotorSpeed1; }
    double customMotorTorque1() const { return m_CustomMotorTorque1; }
    double customMotorCurrent() const { return m_CustomMotorCurrent; }
    double customGearBoxSpeed1() const { return m_CustomGearBoxSpeed1; }
    double customGearBoxTorque2() const { return m_CustomGearBoxTorque2; }

    void setDriveLimitEnable(bool enable) { m_DriveLimitEnable = enable; }
    void setMotorLimitEnable(bool enable) { m_MotorLimitEnable = enable; }
    void setGearBoxLimitEnable(bool enable) { m_GearBoxLimitEnable = enable; }
    void setDriveLimitId(int id) { m_DriveLimitId = id; }
    void setMotorLimitId(int id) { m_MotorLimitId = id; }
    void setGearBoxLimitId(int id) { m_GearBoxLimitId = id; }
    void setCustomDriveCurrent(double current) { m_CustomDriveCurrent = current; }
    void setCustomMotorSpeed1(double speed) { m_CustomMotorSpeed1 = speed; }
    void setCustomMotorTorque1(double torque) { m_CustomMotorTorque1 = torque; }
    void setCustomMotorCurrent(double current) { m_CustomMotorCurrent = current; }
    void setCustomGearBoxSpeed1(double speed) { m_CustomGearBoxSpeed1 = speed; }
    void setCustomGearBoxTorque2(double torque) { m_CustomGearBoxTorque2 = torque; }

    MotorCatalog *motorCatalog() const { return m_pMotorCatalog; }
    DriveCatalog *driveCatalog() const { return m_pDriveCatalog; }
    GearBoxSource *gearBoxSource() const { return m_pGearBoxSource; }

    // The drive catalog is linked and knows a 4 kHz nominal current.
    bool hasCatalogDriveCurrent() const;
    double catalogDriveCurrent(int clockFrequencyKHz) const;
    bool hasNominalMotorCurrent() const;
    double catalogMotorCurrent() const;
    double gearRatio() const;
    QString driveControllerType() const;
    QString motorType() const;
    QString gearMotorType() const;
    // K_M in Nm/A: manual torque by manual current when the motor is manual and has a
    // current, else rated motor torque by catalog current; 0 without a current.
    double torqueConstant() const;

    // Rated values of the load matrix, 0 without one.
    double ratedOutputSpeed() const;
    double ratedMotorSpeed() const;
    double ratedOutputTorque() const;
    double ratedMotorTorque() const;

private:
    void setDefaults();

    bool m_DriveLimitEnable = true;
    bool m_MotorLimitEnable = true;
    bool m_GearBoxLimitEnable = false;
    int m_DriveLimitId = 4;
    int m_MotorLimitId = 0;
    int m_GearBoxLimitId = kManualId;
    double m_CustomDriveCurrent = 0.0;
    double m_CustomMotorSpeed1 = 0.0;
    double m_CustomMotorTorque1 = 0.0;
    double m_CustomMotorCurrent = 0.0;
    double m_CustomGearBoxSpeed1 = 0.0;
    double m_CustomGearBoxTorque2 = 0.0;
    MotorCatalog *m_pMotorCatalog = nullptr;
    DriveCatalog *m_pDriveCatalog = nullptr;
    GearBoxSource *m_pGearBoxSource = nullptr;
};
