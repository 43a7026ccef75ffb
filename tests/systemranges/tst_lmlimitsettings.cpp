/*
 * Checks the limits that LimitContext works out from LmLimitSettings, the state the settings take
 * for a new load matrix, and how they are read from and written to JSON. A Slot links the motor,
 * drive and gearbox sources to one matrix and then resets the settings with them. The tests change
 * the settings through setters or fromJson() and compare the results. Limits are given on the
 * output side, while manual speeds and the manual motor torque are entered on the motor side, so
 * the gear ratio i enters most figures.
 */
#include "catalogtestsupport.h"
#include "loadmatrix/loadmatrixjson.h"
#include "systemranges/drivecatalog.h"
#include "systemranges/gearboxsource.h"
#include "systemranges/limitcontext.h"
#include "systemranges/lmlimitsettings.h"
#include "systemranges/motorcatalog.h"

#include <QJsonObject>
#include <QtTest>

using CatalogTest::Axis;

class TestLmLimitSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void limits_data();
    void limits();
    void resetFollowsTheCatalogs_data();
    void resetFollowsTheCatalogs();
    void resetDropsEarlierValues();
    void olderKeysMoveToTheMotorSide_data();
    void olderKeysMoveToTheMotorSide();
    void readingKeepsTheDriveOffWithoutCatalog_data();
    void readingKeepsTheDriveOffWithoutCatalog();
    void missingAndMistypedValuesReadAsDefaults();
    void roundTrip();
};

namespace {

// The three sources of one slot, linked to one load matrix.
struct Slot
{
    MotorCatalog motor;
    DriveCatalog drive;
    GearBoxSource gearbox;
    // Last on purpose: it is given the addresses of the three sources, and members are destroyed
    // in reverse order.
    LmLimitSettings settings;

    // With linkGearbox false the gearbox source has no matrix and therefore no gear ratio, while
    // motor and drive are still looked up with the ratio of the axis.
    explicit Slot(const Axis &axis, bool linkGearbox = true)
    {
        const auto lm = CatalogTest::matrix(axis);
        motor.setLoadMatrix(lm);
        drive.setLoadMatrix(lm);
        if (linkGearbox)
            gearbox.setLoadMatrix(lm);
        // Has to follow the linking, because the reset chooses its values by what the catalogs
        // found.
        settings.resetForLoadMatrix(&motor, &drive, &gearbox);
    }
};

// Rated values of the default axis: T_ref 73 Nm, i = 12, catalog stall current 4.7 A.
const double kRatedKm = 73.0 / 12.0 / 4.7;

} // namespace

// Installed once for the whole class, since no test here changes the files.
void TestLmLimitSettings::initTestCase()
{
    QVERIFY(CatalogTest::installCatalogs(CatalogTest::testCatalogDir()));
}

void TestLmLimitSettings::cleanupTestCase()
{
    CatalogTest::removeInstalledCatalogs();
}

void TestLmLimitSettings::limits_data()
{
    QTest::addColumn<double>("gearRatio");  // in the file; 0: the gearbox source is not linked
    // Drive ids 4, 8 and 16 choose a clock frequency in kHz and 999 the manual current; motor id 0
    // means rated and 999 manual values. The columns from "clock" on are the expected results.
    QTest::addColumn<int>("driveId");
    QTest::addColumn<int>("motorId");
    QTest::addColumn<double>("driveCurrentIn");
    QTest::addColumn<double>("motorCurrentIn");
    QTest::addColumn<int>("clock");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("km");
    QTest::addColumn<double>("driveTorque");
    QTest::addColumn<double>("motorSpeed");
    QTest::addColumn<double>("motorTorque");
    QTest::addColumn<double>("gearBoxSpeed");

    // Manual motor values throughout: speed 2400 min⁻¹, torque 5 Nm at the motor; the
    // gearbox: 2400 min⁻¹ at its input, 300 Nm at its output.
    QTest::newRow("rated, 4 kHz") << 12.0 << 4 << 0 << 0.0 << 0.0 << 4 << 8.0 << kRatedKm << 73.0 * 8 / 4.7
                                  << 250.0 << 73.0 << 200.0;
    // 73 × 4.5 / 4.7 ≈ 69.9 Nm, so at 16 kHz the drive limit falls below the motor's 73 Nm; at 4
    // kHz it is about 124.3 Nm.
    QTest::newRow("rated, 16 kHz") << 12.0 << 16 << 0 << 0.0 << 0.0 << 16 << 4.5 << kRatedKm
                                   << 73.0 * 4.5 / 4.7 << 250.0 << 73.0 << 200.0;
    QTest::newRow("Id 12 is 8 kHz") << 12.0 << 12 << 0 << 0.0 << 0.0 << 8 << 6.8 << kRatedKm << 73.0 * 6.8 / 4.7
                                    << 250.0 << 73.0 << 200.0;
    // The manual current belongs to no clock frequency, so 0 is reported. The 5 A still go through
    // the rated K_M: 73 × 5 / 4.7 ≈ 77.7 Nm.
    QTest::newRow("manual drive current") << 12.0 << 999 << 0 << 5.0 << 0.0 << 0 << 5.0 << kRatedKm
                                          << 73.0 * 5 / 4.7 << 250.0 << 73.0 << 200.0;
    // K_M = 5 Nm / 4 A = 1.25 Nm/A, so the drive gives 1.25 × 8 × 12 = 120 Nm. The motor gives
    // 2400 / 12 = 200 min⁻¹ and 5 × 12 = 60 Nm.
    QTest::newRow("manual motor") << 12.0 << 4 << 999 << 0.0 << 4.0 << 4 << 8.0 << 1.25 << 120.0 << 200.0 << 60.0
                                  << 200.0;
    // A current of 0 cannot divide the torque, so K_M falls back to the rated value while speed
    // and torque stay manual.
    QTest::newRow("manual motor without current uses rated K_M")
        << 12.0 << 4 << 999 << 0.0 << 0.0 << 4 << 8.0 << kRatedKm << 73.0 * 8 / 4.7 << 200.0 << 60.0 << 200.0;
    // Clock, current and K_M do not need the ratio and keep their values; what has to be converted
    // by it becomes 0.
    QTest::newRow("gear ratio 0") << 0.0 << 4 << 999 << 0.0 << 4.0 << 4 << 8.0 << 1.25 << 0.0 << 0.0 << 0.0 << 0.0;
    // i = -4: the servo is looked up at -1000 min⁻¹ and not found.
    QTest::newRow("negative ratio, rated") << -4.0 << 4 << 0 << 0.0 << 0.0 << 4 << 8.0 << 0.0 << 0.0 << 250.0
                                           << 73.0 << 0.0;
    // Torques keep the sign of the ratio: 1.25 × 8 × -4 = -40 and 5 × -4 = -20. Speeds are not
    // divided by a negative ratio and read as 0.
    QTest::newRow("negative ratio, manual") << -4.0 << 4 << 999 << 0.0 << 4.0 << 4 << 8.0 << 1.25 << -40.0 << 0.0
                                            << -20.0 << 0.0;
}

void TestLmLimitSettings::limits()
{
    QFETCH(double, gearRatio);
    QFETCH(int, driveId);
    QFETCH(int, motorId);
    QFETCH(double, driveCurrentIn);
    QFETCH(double, motorCurrentIn);
    Axis axis;
    // 0 in the data only means "not linked". The matrix itself keeps a valid ratio of 12, so that
    // the motor is still found.
    axis.gearRatio = gearRatio == 0.0 ? 12.0 : gearRatio;
    Slot slot(axis, gearRatio != 0.0);
    LmLimitSettings &s = slot.settings;
    s.setDriveLimitId(driveId);
    s.setMotorLimitId(motorId);
    s.setCustomDriveCurrent(driveCurrentIn);
    s.setCustomMotorSpeed1(2400);
    s.setCustomMotorTorque1(5);
    s.setCustomMotorCurrent(motorCurrentIn);
    s.setCustomGearBoxSpeed1(2400);
    s.setCustomGearBoxTorque2(300);

    const LimitContext limits(s);
    QTEST(limits.clockFrequency(), "clock");
    QTEST(limits.driveCurrent(), "current");
    QTEST(limits.torqueConstant(), "km");
    QTEST(limits.driveTorqueLimit(), "driveTorque");
    QTEST(limits.motorSpeedLimit(), "motorSpeed");
    QTEST(limits.motorTorqueLimit(), "motorTorque");
    QTEST(limits.gearBoxSpeedLimit(), "gearBoxSpeed");
    // Entered at the gearbox output already, so it needs no ratio and is the same in all rows,
    // even for a ratio of 0.
    QCOMPARE(limits.gearBoxTorqueLimit(), 300.0);
}

void TestLmLimitSettings::resetFollowsTheCatalogs_data()
{
    QTest::addColumn<QString>("driveType");
    QTest::addColumn<QString>("motorType");
    QTest::addColumn<double>("firstSpeed");
    QTest::addColumn<bool>("driveOn");
    QTest::addColumn<int>("driveId");

    QTest::newRow("both in the catalogs") << "VD4A08" << "KS071L" << -375.0 << true << 4;
    // Without a usable catalog current the drive range is switched off and its id set to manual. A
    // row that exists but lacks the 4 kHz current is treated the same way.
    QTest::newRow("drive missing") << "VD9X99" << "KS071L" << -375.0 << false << 999;
    QTest::newRow("drive without 4 kHz current") << "VD6Z00" << "KS071L" << -375.0 << false << 999;
    // 12 × 125 / 1.5 = 1000 min⁻¹: the motor row has no current.
    QTest::newRow("motor without current") << "VD4A08" << "KH000Z" << -125.0 << false << 4;
    // The drive torque needs K_M, and the rated K_M needs the motor's catalog current. So a
    // missing motor switches the drive range off too, but the drive's own id stays at 4 kHz.
    QTest::newRow("motor missing") << "VD4A08" << "KS999Q" << -375.0 << false << 4;
}

void TestLmLimitSettings::resetFollowsTheCatalogs()
{
    QFETCH(QString, driveType);
    QFETCH(QString, motorType);
    QFETCH(double, firstSpeed);
    Axis axis;
    axis.driveType = driveType;
    axis.motorType = motorType;
    axis.firstSpeed = firstSpeed;
    Slot slot(axis);
    QTEST(slot.settings.driveLimitEnable(), "driveOn");
    QTEST(slot.settings.driveLimitId(), "driveId");
    // Stays on even for an unknown motor, because the rated speed and torque come from the matrix
    // and not from the catalog.
    QVERIFY(slot.settings.motorLimitEnable());
    QVERIFY(!slot.settings.gearBoxLimitEnable());
    QCOMPARE(slot.settings.motorLimitId(), 0);
    QCOMPARE(slot.settings.gearBoxLimitId(), 999);
}

// Gives the settings values that differ from those of a reset and expects the reset to drop them.
void TestLmLimitSettings::resetDropsEarlierValues()
{
    Slot slot{Axis()};
    LmLimitSettings &s = slot.settings;
    s.fromJson(QJsonObject{{"m_DriveLimitEnable", false}, {"m_GearBoxLimitEnable", true}, {"m_DriveLimitId", 16},
                           {"m_MotorLimitId", 999}, {"m_CustomDriveCurrent", 3.0}, {"m_CustomMotorSpeed1", 1.0},
                           {"m_CustomMotorTorque1", 2.0}, {"m_CustomMotorCurrent", 3.0},
                           {"m_CustomGearBoxSpeed1", 4.0}, {"m_CustomGearBoxTorque2", 5.0}});
    s.resetForLoadMatrix(&slot.motor, &slot.drive, &slot.gearbox);
    // With drive and motor both found, a reset gives the same state as a newly constructed object:
    // drive at 4 kHz and motor on, gearbox off and manual.
    QCOMPARE(s.toJson(), LmLimitSettings().toJson());
}

void TestLmLimitSettings::olderKeysMoveToTheMotorSide_data()
{
    QTest::addColumn<bool>("linkGearbox");
    QTest::addColumn<double>("k");
    // Older files hold output-side values. Speeds are multiplied by i and the motor torque
    // divided: 500 becomes 2000, 264 becomes 66 and 100 becomes 400. The gearbox torque stays an
    // output value.
    QTest::newRow("i = 4") << true << 4.0;
    // Without a ratio nothing can be converted, so the values are taken over as they are.
    QTest::newRow("no gear ratio") << false << 1.0;
}

void TestLmLimitSettings::olderKeysMoveToTheMotorSide()
{
    QFETCH(bool, linkGearbox);
    QFETCH(double, k);
    Axis axis;
    axis.gearRatio = 4.0;
    Slot slot(axis, linkGearbox);
    slot.settings.fromJson(QJsonObject{{"m_CustomMotorSpeed", 500.0}, {"m_CustomMotorTorque", 264.0},
                                       {"m_CustomGearBoxSpeed", 100.0}, {"m_CustomGearBoxTorque", 300.0}});
    QCOMPARE(slot.settings.customMotorSpeed1(), 500.0 * k);
    QCOMPARE(slot.settings.customMotorTorque1(), 264.0 / k);
    QCOMPARE(slot.settings.customGearBoxSpeed1(), 100.0 * k);
    QCOMPARE(slot.settings.customGearBoxTorque2(), 300.0);
    // Only the newer keys are written, so a file read with older ones is not converted a second
    // time.
    QVERIFY(!slot.settings.toJson().contains("m_CustomMotorSpeed"));
}

void TestLmLimitSettings::readingKeepsTheDriveOffWithoutCatalog_data()
{
    QTest::addColumn<int>("storedId");
    QTest::addColumn<bool>("driveOn");
    QTest::addColumn<int>("driveId");
    QTest::newRow("stored 4 becomes manual") << 4 << false << 999;
    QTest::newRow("stored manual stays") << 999 << true << 999;
}

// A stored clock frequency is of no use when the drive has no catalog row: reading switches the
// range off and makes it manual. A stored manual id needs no catalog and keeps its switch.
void TestLmLimitSettings::readingKeepsTheDriveOffWithoutCatalog()
{
    QFETCH(int, storedId);
    Axis axis;
    axis.driveType = QStringLiteral("VD9X99");
    Slot slot(axis);
    slot.settings.fromJson(QJsonObject{{"m_DriveLimitEnable", true}, {"m_DriveLimitId", storedId}});
    QTEST(slot.settings.driveLimitEnable(), "driveOn");
    QTEST(slot.settings.driveLimitId(), "driveId");
}

// Values of the wrong type are not converted: neither "8" nor 4.5 becomes an id. Missing keys read
// as false or 0, not as the state left by the reset in Slot, where drive and motor were on.
void TestLmLimitSettings::missingAndMistypedValuesReadAsDefaults()
{
    Slot slot{Axis()};
    slot.settings.fromJson(QJsonObject{{"m_DriveLimitEnable", "yes"}, {"m_DriveLimitId", "8"},
                                       {"m_MotorLimitId", 4.5}, {"m_CustomDriveCurrent", "7"},
                                       {"m_CustomMotorSpeed1", QJsonValue()}});
    const LmLimitSettings &s = slot.settings;
    QVERIFY(!s.driveLimitEnable() && !s.motorLimitEnable() && !s.gearBoxLimitEnable());
    QCOMPARE(s.driveLimitId(), 0);
    QCOMPARE(s.motorLimitId(), 0);
    QCOMPARE(s.gearBoxLimitId(), 0);
    QCOMPARE(s.customDriveCurrent(), 0.0);
    QCOMPARE(s.customMotorSpeed1(), 0.0);
    QCOMPARE(s.customGearBoxTorque2(), 0.0);
}

void TestLmLimitSettings::roundTrip()
{
    Slot slot{Axis()};
    // Holds all twelve keys, so the comparison also fails on a key that is not written or written
    // in addition. Id 16 survives because the default axis has a drive in the catalog.
    const QJsonObject stored{{"m_DriveLimitEnable", false}, {"m_MotorLimitEnable", true},
                             {"m_GearBoxLimitEnable", true}, {"m_DriveLimitId", 16}, {"m_MotorLimitId", 999},
                             {"m_GearBoxLimitId", 999}, {"m_CustomDriveCurrent", 3.5},
                             {"m_CustomMotorSpeed1", 1800.0}, {"m_CustomMotorTorque1", 4.25},
                             {"m_CustomMotorCurrent", 3.0}, {"m_CustomGearBoxSpeed1", 2500.0},
                             {"m_CustomGearBoxTorque2", 90.0}};
    slot.settings.fromJson(stored);
    QCOMPARE(slot.settings.toJson(), stored);
}

QTEST_GUILESS_MAIN(TestLmLimitSettings)
#include "tst_lmlimitsettings.moc"
