/*
 * Qt Test cases that drive two dialogs, the gear ratio prompt and the limit settings dialog,
 * through their widgets without showing them. Catalogs are installed once before the first test
 * and removed after the last, and the limit tests read their rated values from them. Each limit
 * test builds its own Slot, opens the dialog on its settings, edits widgets, then checks either
 * the shown texts or what accepting or rejecting left in the settings. Settings made before the
 * dialog is constructed decide how it opens.
 */
#include "catalogtestsupport.h"
#include "loadmatrix/loadmatrixjson.h"
#include "systemranges/drivecatalog.h"
#include "systemranges/gearboxsource.h"
#include "systemranges/gearratioui.h"
#include "systemranges/lmlimitsettings.h"
#include "systemranges/lmlimitsettingsui.h"
#include "systemranges/motorcatalog.h"
#include "widgets/numericlineedit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocumentFragment>
#include <QtTest>

using CatalogTest::Axis;

// Qt Test runs the private slots in declaration order. A slot with the suffix _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once per row. The
// names must therefore be changed in pairs.
class TestRangeDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void gearRatioTexts_data();
    void gearRatioTexts();
    void gearRatioOkFollowsTheInput_data();
    void gearRatioOkFollowsTheInput();

    void driveMissingFromCatalogOpensManual();
    void switchingDriveModeKeepsTheTypedCurrent();
    void clockFrequencyChangesTheRatedCurrent();
    void ratedTorqueConstantUsesTheShownValues();
    void ratedValuesBeyondTheInputRangeAreAccepted();
    void emptyInputBlocksOkOnlyInSwitchedOnGroups();
    void gearRatioZeroShowsNoOutputs();
    void acceptStoresTheInputs();
    void acceptWithDriveSwitchedOff();
    void cancelChangesNothing();
    void manualTextsStartFromTheRatedValues();
};

namespace {

// Everything one limit dialog needs, built afresh in each test so that no stored value leaks into
// the next. The settings member is declared last, so it is destroyed before the three sources
// whose addresses it was given.
struct Slot
{
    MotorCatalog motor;
    DriveCatalog drive;
    GearBoxSource gearbox;
    LmLimitSettings settings;

    // The default axis gives the combination most tests expect: motor KS071L, a drive with 8 A at
    // 4 kHz, and a gear ratio of 12. Passing false for linkGearbox leaves the gearbox without a
    // load matrix, which is how the zero ratio case is set up.
    explicit Slot(const Axis &axis = Axis(), bool linkGearbox = true)
    {
        const auto lm = CatalogTest::matrix(axis);
        motor.setLoadMatrix(lm);
        drive.setLoadMatrix(lm);
        if (linkGearbox)
            gearbox.setLoadMatrix(lm);
        // Must come after the setLoadMatrix calls, because the reset receives the sources in the
        // state the test wants.
        settings.resetForLoadMatrix(&motor, &drive, &gearbox);
    }
};

// Strips the markup from a label, so that a test can search for a number or a formula such as "n2
// =" even when tags split it up.
QString plain(const QLabel *label)
{
    return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
}

// The en dash that ends an output label when no value can be calculated.
const QString kDash = QStringLiteral("\u2013");

} // namespace

void TestRangeDialogs::initTestCase()
{
    // If this check fails, Qt Test runs none of the test functions, so later tests can rely on the
    // catalogs being there.
    QVERIFY(CatalogTest::installCatalogs(CatalogTest::testCatalogDir()));
}

void TestRangeDialogs::cleanupTestCase()
{
    CatalogTest::removeInstalledCatalogs();
}

void TestRangeDialogs::gearRatioTexts_data()
{
    QTest::addColumn<bool>("fromType");
    QTest::addColumn<double>("derived");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("input");

    // Contains no-break spaces and a no-break hyphen. The label text is compared exactly, so
    // ordinary spaces or a plain hyphen here would make every row fail.
    const QString firmware = QStringLiteral("(Firmware\u00A0<\u00A0V\u00A06.5\u2011L).");
    QTest::newRow("found") << true << 12.5
                           << "Die Getriebeübersetzung von 12.5 wurde aus der Typenbezeichnung des Getriebes ermittelt "
                                  + firmware
                           << "Bestätigen oder korrigieren Sie die ermittelte Getriebeübersetzung." << "12.5";
    // Label and input must show the same rounded number: 1.23456789 becomes 1.23457 in both.
    QTest::newRow("rounded to five decimals") << true << 1.23456789
                                              << "Die Getriebeübersetzung von 1.23457 wurde aus der Typenbezeichnung "
                                                 "des Getriebes ermittelt "
                                                     + firmware
                                              << "Bestätigen oder korrigieren Sie die ermittelte Getriebeübersetzung."
                                              << "1.23457";
    // Without a ratio from the type, the texts change, but the input still starts with the passed
    // value 1, which is valid, so OK is enabled here too.
    QTest::newRow("not found") << false << 1.0
                               << "Die Getriebeübersetzung konnte nicht ermittelt werden " + firmware
                               << "Definieren Sie die gewünschte Getriebeübersetzung." << "1";
}

void TestRangeDialogs::gearRatioTexts()
{
    QFETCH(bool, fromType);
    QFETCH(double, derived);
    UserPrompt::GearRatioRequest request;
    request.fromType = fromType;
    request.derivedRatio = derived;
    GearRatioUI dialog(request);
    // QTEST compares with the named column of the current row, which is why the expected texts are
    // not fetched above.
    QTEST(dialog.firstLabel()->text(), "first");
    QTEST(dialog.secondLabel()->text(), "second");
    QTEST(dialog.ratioEdit()->text(), "input");
    QVERIFY(dialog.firstLabel()->wordWrap());
    // The expected width is calculated from the dialog's own font, so the check does not depend on
    // a fixed pixel count.
    QCOMPARE(dialog.firstLabel()->width(), 60 * dialog.fontMetrics().averageCharWidth());
    QVERIFY(dialog.okButton()->isEnabled());
}

void TestRangeDialogs::gearRatioOkFollowsTheInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("ratio");
    // The accepted range is 1 to 2500 with both ends included, and at most five decimals.
    QTest::newRow("4.5") << "4.5" << true << 4.5;
    QTest::newRow("lowest") << "1" << true << 1.0;
    QTest::newRow("highest") << "2500" << true << 2500.0;
    QTest::newRow("five decimals") << "3.12345" << true << 3.12345;
    QTest::newRow("below 1") << "0.5" << false << 0.5;
    QTest::newRow("above 2500") << "3000" << false << 3000.0;
    // A blocked input can still have a numeric value: ratio() returns 3.123456 although OK is
    // disabled. Only text that does not parse, such as an empty input or "1,000", gives 0.
    QTest::newRow("six decimals") << "3.123456" << false << 3.123456;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("group separator") << "1,000" << false << 0.0;
    // The text converts to 1000, which is within the range, so it is the notation alone that
    // disables OK.
    QTest::newRow("scientific") << "1e3" << false << 1000.0;
}

void TestRangeDialogs::gearRatioOkFollowsTheInput()
{
    QFETCH(QString, text);
    UserPrompt::GearRatioRequest request;
    request.fromType = true;
    // Start from a ratio within the range, so that a disabled OK button comes from the text set
    // below.
    request.derivedRatio = 4;
    GearRatioUI dialog(request);
    dialog.ratioEdit()->setText(text);
    QTEST(dialog.okButton()->isEnabled(), "ok");
    QTEST(dialog.ratio(), "ratio");
}

void TestRangeDialogs::driveMissingFromCatalogOpensManual()
{
    Axis axis;
    // A type that the test catalog does not have. With no rated current to offer, the dialog falls
    // back to manual input and disables the rated choice, but still shows the type name on its
    // button.
    axis.driveType = QStringLiteral("VD9X99");
    Slot slot(axis);
    LmLimitSettingsUI dialog(&slot.settings);
    QVERIFY(dialog.driveManualButton()->isChecked());
    QVERIFY(!dialog.driveRatedButton()->isEnabled());
    QVERIFY(!dialog.clockFrequencyBox()->isEnabled());
    QVERIFY(!dialog.driveCurrentEdit()->isDisplayOnly());
    QCOMPARE(dialog.driveCurrentLabel()->text(), QStringLiteral("Ausgangsstrom"));
    QCOMPARE(dialog.driveRatedButton()->text(), QStringLiteral("VD9X99"));
    QVERIFY(!dialog.driveGroup()->isChecked());
}

void TestRangeDialogs::switchingDriveModeKeepsTheTypedCurrent()
{
    Slot slot;
    // The id 999 stands for manual input, so the dialog opens with the custom current of 5.5
    // instead of the rated one.
    slot.settings.setDriveLimitId(999);
    slot.settings.setCustomDriveCurrent(5.5);
    LmLimitSettingsUI dialog(&slot.settings);
    QCOMPARE(dialog.driveCurrentEdit()->text(), QStringLiteral("5.5"));
    dialog.driveCurrentEdit()->setText(QStringLiteral("6.25"));
    dialog.driveRatedButton()->setChecked(true);
    // One edit field serves both modes. The rated mode shows the catalog's 8 A read-only, while
    // the typed 6.25 has to be kept elsewhere to reappear on switching back.
    QCOMPARE(dialog.driveCurrentEdit()->text(), QStringLiteral("8"));
    QVERIFY(dialog.driveCurrentEdit()->isDisplayOnly());
    QCOMPARE(dialog.driveCurrentLabel()->text(), QStringLiteral("Ausgangsnennstrom"));
    dialog.driveManualButton()->setChecked(true);
    QCOMPARE(dialog.driveCurrentEdit()->text(), QStringLiteral("6.25"));
    QVERIFY(!dialog.driveCurrentEdit()->isDisplayOnly());
}

void TestRangeDialogs::clockFrequencyChangesTheRatedCurrent()
{
    Slot slot;
    LmLimitSettingsUI dialog(&slot.settings);
    QCOMPARE(dialog.clockFrequencyBox()->currentData().toInt(), 4);
    // K_M from the shown rated values: 6.08 Nm / 4.7 A; M2 = I × K_M × 12.
    QVERIFY2(plain(dialog.driveOutput()).contains("124.19"), qPrintable(plain(dialog.driveOutput())));
    // Selects by the stored frequency, not by position, so the order of the entries does not
    // matter.
    dialog.clockFrequencyBox()->setCurrentIndex(dialog.clockFrequencyBox()->findData(16));
    QCOMPARE(dialog.driveCurrentEdit()->text(), QStringLiteral("4.5"));
    // 4.5 × 6.08 / 4.7 × 12 = 69.855, shown as 69.86. Using the constant already rounded to 1.2936
    // would give 69.85, so this also checks that the calculation is not based on the rounded
    // display.
    QVERIFY2(plain(dialog.driveOutput()).contains("69.86"), qPrintable(plain(dialog.driveOutput())));
}

void TestRangeDialogs::ratedTorqueConstantUsesTheShownValues()
{
    Slot slot;
    LmLimitSettingsUI dialog(&slot.settings);
    QVERIFY(dialog.motorRatedButton()->isChecked());
    QCOMPARE(dialog.motorRatedButton()->text(), QStringLiteral("KS071L"));
    QCOMPARE(dialog.motorSpeedEdit()->text(), QStringLiteral("3000"));
    QCOMPARE(dialog.motorTorqueEdit()->text(), QStringLiteral("6.08"));
    QCOMPARE(dialog.motorCurrentEdit()->text(), QStringLiteral("4.7"));
    QCOMPARE(dialog.motorCurrentLabel()->text(), QStringLiteral("Stillstandsstrom"));
    QVERIFY(!dialog.motorTorqueLabel()->toolTip().isEmpty());
    // Searches the raw label text, so that the no-break space before the unit is matched exactly.
    // The value is 6.08 / 4.7 = 1.2936.
    QVERIFY2(dialog.torqueConstantLabel()->text().contains(QStringLiteral("1.2936\u00A0Nm/A")),
             qPrintable(plain(dialog.torqueConstantLabel())));
    // The ratio of 12 divides the speed and multiplies the torque: 3000 / 12 = 250 and 6.08 × 12 =
    // 72.96.
    QVERIFY(plain(dialog.motorSpeedOutput()).contains("250"));
    QVERIFY(plain(dialog.motorTorqueOutput()).contains("72.96"));

    dialog.motorManualButton()->setChecked(true);
    QCOMPARE(dialog.motorCurrentLabel()->text(), QStringLiteral("Strom"));
    QVERIFY(dialog.motorTorqueLabel()->toolTip().isEmpty());
}

void TestRangeDialogs::ratedValuesBeyondTheInputRangeAreAccepted()
{
    Axis axis;
    axis.driveType = QStringLiteral("VD8G50");
    axis.motorType = QStringLiteral("KL080M");
    Slot slot(axis);
    LmLimitSettingsUI dialog(&slot.settings);
    QCOMPARE(dialog.driveCurrentEdit()->text(), QStringLiteral("1200"));
    QCOMPARE(dialog.motorCurrentLabel()->text(), QStringLiteral("Nennstrom"));
    // The output must be a calculated value, not the dash, even with a rated current of 1200.
    QVERIFY(!plain(dialog.driveOutput()).contains(kDash));
    QVERIFY(dialog.okButton()->isEnabled());
    dialog.driveGroup()->setChecked(true);
    dialog.onAccept();
    // A new QDialog has the result Rejected, so this proves that onAccept() really accepted.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(slot.settings.driveLimitId(), 4);
}

void TestRangeDialogs::emptyInputBlocksOkOnlyInSwitchedOnGroups()
{
    Slot slot;
    LmLimitSettingsUI dialog(&slot.settings);
    QVERIFY(!dialog.gearBoxGroup()->isChecked());
    QVERIFY(dialog.okButton()->isEnabled());  // empty gearbox inputs, group switched off
    dialog.gearBoxGroup()->setChecked(true);
    QVERIFY(!dialog.okButton()->isEnabled());
    dialog.gearBoxSpeedEdit()->setText("3000");
    dialog.gearBoxTorqueEdit()->setText("400");
    QVERIFY(dialog.okButton()->isEnabled());

    dialog.motorManualButton()->setChecked(true);
    dialog.motorCurrentEdit()->clear();
    QVERIFY(!dialog.okButton()->isEnabled());
    // Switching the group off is enough to release OK; the current input is still empty.
    dialog.motorGroup()->setChecked(false);
    QVERIFY(dialog.okButton()->isEnabled());
    dialog.onAccept();  // accepted: the switched-off motor's empty input is not stored
    QCOMPARE(slot.settings.customMotorCurrent(), 0.0);
}

void TestRangeDialogs::gearRatioZeroShowsNoOutputs()
{
    // Without a linked gearbox there is no ratio to convert with. The gearbox limits are set
    // beforehand, so the dashes are not caused by empty gearbox inputs.
    Slot slot(Axis(), false);
    slot.settings.setGearBoxLimitEnable(true);
    slot.settings.setCustomGearBoxSpeed1(3000);
    slot.settings.setCustomGearBoxTorque2(400);
    LmLimitSettingsUI dialog(&slot.settings);
    for (QLabel *output : {dialog.driveOutput(), dialog.motorSpeedOutput(), dialog.motorTorqueOutput(),
                           dialog.gearBoxSpeedOutput()})
        QVERIFY2(plain(output).endsWith(kDash), qPrintable(plain(output)));
    // This torque is already on the output side, so it needs no ratio and is shown as entered.
    QVERIFY(plain(dialog.gearBoxTorqueOutput()).contains("400"));
}

void TestRangeDialogs::acceptStoresTheInputs()
{
    Slot slot;
    LmLimitSettingsUI dialog(&slot.settings);
    dialog.driveManualButton()->setChecked(true);
    dialog.driveCurrentEdit()->setText("7.5");
    dialog.motorManualButton()->setChecked(true);
    dialog.motorSpeedEdit()->setText("2400");
    dialog.motorTorqueEdit()->setText("5.25");
    dialog.motorCurrentEdit()->setText("4");
    dialog.gearBoxGroup()->setChecked(true);
    dialog.gearBoxSpeedEdit()->setText("3000.5");
    dialog.gearBoxTorqueEdit()->setText("410");
    // The constant follows the manual inputs before anything is stored: 5.25 / 4 = 1.3125.
    QVERIFY(plain(dialog.torqueConstantLabel()).contains("1.3125"));
    dialog.onAccept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const LmLimitSettings &s = slot.settings;
    QCOMPARE(s.driveLimitId(), 999);
    QCOMPARE(s.motorLimitId(), 999);
    QCOMPARE(s.gearBoxLimitId(), 999);
    QVERIFY(s.gearBoxLimitEnable());
    QCOMPARE(s.customDriveCurrent(), 7.5);
    QCOMPARE(s.customMotorSpeed1(), 2400.0);
    QCOMPARE(s.customMotorTorque1(), 5.25);
    QCOMPARE(s.customMotorCurrent(), 4.0);
    QCOMPARE(s.customGearBoxSpeed1(), 3000.5);
    QCOMPARE(s.customGearBoxTorque2(), 410.0);
}

void TestRangeDialogs::acceptWithDriveSwitchedOff()
{
    Slot slot;
    LmLimitSettingsUI dialog(&slot.settings);
    dialog.clockFrequencyBox()->setCurrentIndex(dialog.clockFrequencyBox()->findData(16));
    dialog.driveGroup()->setChecked(false);
    dialog.onAccept();
    QVERIFY(!slot.settings.driveLimitEnable());
    // The chosen frequency is stored as the limit id even though the drive limit is off, so the
    // choice is kept for when it is switched on again. The untouched motor keeps the id 0 of its
    // rated values.
    QCOMPARE(slot.settings.driveLimitId(), 16);
    QCOMPARE(slot.settings.motorLimitId(), 0);
}

void TestRangeDialogs::cancelChangesNothing()
{
    Slot slot;
    // Taken before the dialog is constructed, so the comparison also catches changes made by
    // merely opening it.
    const QJsonObject before = slot.settings.toJson();
    LmLimitSettingsUI dialog(&slot.settings);
    dialog.driveManualButton()->setChecked(true);
    dialog.driveCurrentEdit()->setText("3");
    dialog.gearBoxGroup()->setChecked(true);
    dialog.reject();
    QCOMPARE(slot.settings.toJson(), before);
}

void TestRangeDialogs::manualTextsStartFromTheRatedValues()
{
    Slot slot;
    LmLimitSettingsUI dialog(&slot.settings);
    dialog.motorManualButton()->setChecked(true);
    // No manual values were stored, so the inputs take over the rated values and become editable.
    QCOMPARE(dialog.motorSpeedEdit()->text(), QStringLiteral("3000"));
    QCOMPARE(dialog.motorTorqueEdit()->text(), QStringLiteral("6.08"));
    QCOMPARE(dialog.motorCurrentEdit()->text(), QStringLiteral("4.7"));
    QVERIFY(!dialog.motorSpeedEdit()->isDisplayOnly());
    QVERIFY(plain(dialog.motorSpeedOutput()).startsWith("n2 ="));
    dialog.driveManualButton()->setChecked(true);
    QCOMPARE(dialog.driveCurrentEdit()->text(), QStringLiteral("8"));  // the 4 kHz current
}

// Supplies main() with the application object that widgets need. The moc file has to be included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRangeDialogs)
#include "tst_rangedialogs.moc"
