/*
 * Edits the range settings of one slot in a dialog with a group for each range. The build methods
 * create the widgets and take their start values from the settings; showDriveMode() and
 * showMotorMode() then switch the inputs between typed text and rated values. A changed text
 * recomputes the output-side values and the state of OK. Until onAccept() writes them, the
 * settings are just read, so Cancel leaves them as they were. Typed texts are kept in the
 * m_manual… members while rated values are shown.
 */
#include "lmlimitsettingsui.h"

#include "common/unitformat.h"
#include "common/utilities.h"
#include "lmlimitsettings.h"
#include "common/numberformat.h"
#include "widgets/numericlineedit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace {

// Button Id of the rated choice in both button groups. It is also the stored motor Id, while a
// rated drive is stored as its clock frequency.
constexpr int kRatedId = 0;
constexpr int kManualId = LmLimitSettings::kManualId;
// Longest type designation shown as a button text; the rest is cut.
constexpr int kMaxTypeTextLength = 60;

const char kCurrentUnit[] = "A";
const char kTorqueUnit[] = "Nm";
const char kSpeedUnit[] = "min\u207B\u00B9";
const char kClockUnit[] = "kHz";
const char kTorqueConstantUnit[] = "Nm/A";

// The unit constants can hold characters outside ASCII, such as the superscripts of min⁻¹, so they
// are decoded as UTF-8.
QString unitText(const char *unit)
{
    return QString::fromUtf8(unit);
}

QString html(const QString &letter, const QString &index)
{
    return symbolWithIndexHtml(letter, index);
}

// An input's value: shown in the shortest form, nothing for a value not above 0.
QString inputText(double value, int decimals)
{
    // An empty text is not acceptable to the validators, so a manual input without a value keeps
    // OK disabled until something is typed.
    return value > 0.0 ? shortestNumber(value, decimals) : QString();
}

// A number the input holds and that is above 0. Rated values (display-only inputs) count
// whatever their size; typed values must also be acceptable to the input's range.
bool inputValue(const NumericLineEdit *edit, double &value)
{
    if (!edit->isDisplayOnly() && !edit->hasAcceptableInput())
        return false;
    bool ok = false;
    // The out parameter can be overwritten even when the result is false, so callers test the
    // result before they use the number.
    value = parseNumber(edit->text(), &ok);
    return ok && value > 0.0;
}

// The parent owns the validator. Its locale decides which decimal separator may be typed, and
// standard notation refuses exponents such as 1e3.
QDoubleValidator *newValidator(double bottom, double top, int decimals, QObject *parent)
{
    auto *validator = new QDoubleValidator(bottom, top, decimals, parent);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(numberLocale());
    return validator;
}

QLabel *richLabel(QWidget *parent = nullptr)
{
    // The format is set explicitly, so the text is taken as HTML without guessing. Plain numbers
    // and units put into such a label are escaped first.
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    return label;
}

// Switches an input between typing (with its range) and showing a rated value. A rated
// value is shown as it is, even beyond the range a user may type.
void setRated(NumericLineEdit *edit, bool rated, QDoubleValidator *validator, const QString &text)
{
    // setText() emits textChanged while the display-only flag still has its old state. The methods
    // that switch modes therefore refresh the derived values once more at the end.
    edit->setValidator(rated ? nullptr : validator);
    edit->setText(text);
    edit->setDisplayOnly(rated);
}

} // namespace

LmLimitSettingsUI::LmLimitSettingsUI(LmLimitSettings *settings, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
{
    setWindowTitle(tr("Bereich einstellen", "Window title"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setProperty("HelpId", QStringLiteral("RangeProperties"));

    // Inputs of the same kind share one validator, so these must exist before the groups are
    // built. The lower bounds are above 0, which makes 0 itself unacceptable as typed input.
    m_currentValidator = newValidator(0.01, 999, 2, this);
    m_speedValidator = newValidator(0.1, 9999, 1, this);
    m_torqueValidator = newValidator(0.01, 9999, 2, this);

    buildDriveGroup();
    buildMotorGroup();
    buildGearBoxGroup();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_driveGroup);
    layout->addWidget(m_motorGroup);
    layout->addWidget(m_gearBoxGroup);
    layout->addStretch(1);
    layout->addWidget(buildFooter());
    layout->addSpacing(layout->contentsMargins().top());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    // OK goes through onAccept() instead of straight to accept(), because the settings must be
    // written before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &LmLimitSettingsUI::onAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The builders leave the drive and motor inputs empty; these calls fill them and set their
    // captions. They run before the signals are connected, so half-filled inputs trigger no
    // recalculation.
    showDriveMode();
    showMotorMode();
    for (NumericLineEdit *edit :
         {m_driveCurrent, m_motorSpeed, m_motorTorque, m_motorCurrent, m_gearBoxSpeed, m_gearBoxTorque}) {
        connect(edit, &QLineEdit::textChanged, this, &LmLimitSettingsUI::updateOutputValues);
        connect(edit, &QLineEdit::textChanged, this, &LmLimitSettingsUI::updateInputValidity);
    }
    // Switching a group off takes its inputs out of the check, which can enable OK again, and
    // switching it on can disable it.
    for (QGroupBox *group : {m_driveGroup, m_motorGroup, m_gearBoxGroup})
        connect(group, &QGroupBox::toggled, this, &LmLimitSettingsUI::updateInputValidity);
    // A switch toggles two radio buttons, one off and one on. Reacting to the one switched on
    // handles it once.
    connect(m_driveButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            onDriveSelectionChanged();
    });
    connect(m_motorButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            onMotorSelectionChanged();
    });
    connect(m_clockFrequency, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &LmLimitSettingsUI::onClockFrequencyChanged);
    // Nothing was connected while the start values were set, so the derived labels and OK are
    // brought up to date here.
    updateOutputValues();
    updateInputValidity();
}

// --- Building ----------------------------------------------------------------------------

QGridLayout *LmLimitSettingsUI::addGrid(QGroupBox *group)
{
    // The cast relies on the group already having a QVBoxLayout; each builder installs one before
    // it calls this.
    auto *grid = new QGridLayout;
    static_cast<QVBoxLayout *>(group->layout())->addLayout(grid);
    return grid;
}

NumericLineEdit *LmLimitSettingsUI::newInput(QDoubleValidator *validator, const QString &unit)
{
    // Starts empty; the text comes from the mode methods or, for the gearbox, from its builder.
    auto *edit = new NumericLineEdit(QString(), validator, unit, this);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setMinimumHeight(edit->sizeHint().height());
    return edit;
}

// Adds one line of caption, symbol, input, unit and output value, and hands back the labels so
// that the builder can keep those whose text changes later. The labels get their parent through
// the layout.
LmLimitSettingsUI::Row LmLimitSettingsUI::addRow(QGridLayout *grid, QWidget *input, const QString &unit)
{
    Row row;
    // An empty QGridLayout already counts one row, so the first line lands in row 1 and row 0
    // stays empty. alignColumns() copes with the empty cells.
    const int r = grid->rowCount();
    row.label = new QLabel;
    row.symbol = richLabel();
    row.unit = new QLabel(unit);
    row.output = richLabel();
    grid->addWidget(row.label, r, 0);
    grid->addWidget(row.symbol, r, 1);
    grid->addWidget(input, r, 2, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(row.unit, r, 3);
    grid->addWidget(row.output, r, 4);
    return row;
}

void LmLimitSettingsUI::buildDriveGroup()
{
    m_driveGroup = new QGroupBox(tr("Antriebsregler", "Group box"));
    m_driveGroup->setCheckable(true);
    // A checkable group box disables its contents while it is unchecked.
    m_driveGroup->setChecked(m_settings->driveLimitEnable());
    auto *box = new QVBoxLayout(m_driveGroup);

    const QString type = truncateText(m_settings->driveControllerType(), kMaxTypeTextLength);
    // The controller type itself is the caption of the rated choice; the general word steps in
    // when no type is known.
    m_driveRated = new QRadioButton(type.isEmpty() ? tr("Nennwerte", "Checkbox") : type);
    m_driveRated->setToolTip(tr("Nennwerte des Antriebsreglers aus der Datenbank", "Tooltip"));
    m_driveManual = new QRadioButton(tr("Manuelle Einstellung", "Checkbox"));
    m_driveButtons = new QButtonGroup(this);
    m_driveButtons->addButton(m_driveRated, kRatedId);
    m_driveButtons->addButton(m_driveManual, kManualId);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_driveRated);
    buttons->addWidget(m_driveManual);
    buttons->addStretch(1);
    box->addLayout(buttons);

    m_driveGrid = addGrid(m_driveGroup);
    m_clockFrequency = new QComboBox;
    // The frequency is stored as item data, apart from the localized text, so findData() and
    // currentData() work with plain numbers.
    for (int kHz : {4, 8, 16})
        m_clockFrequency->addItem(QLocale::system().toString(kHz), kHz);
    const Row clock = addRow(m_driveGrid, m_clockFrequency, unitText(kClockUnit));
    clock.label->setText(tr("Taktfrequenz", "Label"));
    clock.symbol->setText(html(QStringLiteral("f"), QStringLiteral("PWM,PU")));

    m_driveCurrent = newInput(m_currentValidator, unitText(kCurrentUnit));
    const Row current = addRow(m_driveGrid, m_driveCurrent, unitText(kCurrentUnit));
    m_driveCurrentLabel = current.label;
    m_driveCurrentSymbol = current.symbol;
    m_driveOutput = current.output;

    const bool hasCatalog = m_settings->hasCatalogDriveCurrent();
    // Without a catalog current the manual mode is shown whatever Id is stored, since there would
    // be no rated value to display.
    m_driveManualShown = m_settings->driveLimitId() == kManualId || !hasCatalog;
    const int kHz = m_driveManualShown ? 4 : m_settings->driveLimitId();
    // findData() gives -1 for an Id that is no item, such as 0 from an element without the key.
    // The list then shows 8 kHz, the frequency the limits use in that case too.
    const int item = m_clockFrequency->findData(kHz);
    m_clockFrequency->setCurrentIndex(item >= 0 ? item : m_clockFrequency->findData(8));
    m_driveRated->setEnabled(hasCatalog);
    (m_driveManualShown ? m_driveManual : m_driveRated)->setChecked(true);
    // Start text for manual mode. Settings that are not manual offer the catalog's 4 kHz current,
    // so the first switch to manual begins with a usable number instead of an empty input.
    m_manualDriveCurrent = inputText(m_settings->driveLimitId() == kManualId ? m_settings->customDriveCurrent()
                                                                              : m_settings->catalogDriveCurrent(4),
                                     2);
}

void LmLimitSettingsUI::buildMotorGroup()
{
    m_motorGroup = new QGroupBox(tr("Motor", "Group box"));
    m_motorGroup->setCheckable(true);
    m_motorGroup->setChecked(m_settings->motorLimitEnable());
    auto *box = new QVBoxLayout(m_motorGroup);

    const QString type = truncateText(m_settings->motorType(), kMaxTypeTextLength);
    m_motorRated = new QRadioButton(type.isEmpty() ? tr("Nennwerte", "Checkbox") : type);
    m_motorRated->setToolTip(tr("Nennwerte des Motors aus der Datenbank", "Tooltip"));
    m_motorManual = new QRadioButton(tr("Manuelle Einstellung", "Checkbox"));
    m_motorButtons = new QButtonGroup(this);
    m_motorButtons->addButton(m_motorRated, kRatedId);
    m_motorButtons->addButton(m_motorManual, kManualId);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_motorRated);
    buttons->addWidget(m_motorManual);
    buttons->addStretch(1);
    box->addLayout(buttons);

    m_motorGrid = addGrid(m_motorGroup);
    m_motorSpeed = newInput(m_speedValidator, unitText(kSpeedUnit));
    const Row speed = addRow(m_motorGrid, m_motorSpeed, unitText(kSpeedUnit));
    m_motorSpeedLabel = speed.label;
    m_motorSpeedSymbol = speed.symbol;
    m_motorSpeedOutput = speed.output;
    m_motorTorque = newInput(m_torqueValidator, unitText(kTorqueUnit));
    const Row torque = addRow(m_motorGrid, m_motorTorque, unitText(kTorqueUnit));
    m_motorTorqueLabel = torque.label;
    m_motorTorqueSymbol = torque.symbol;
    m_motorTorqueOutput = torque.output;
    m_motorCurrent = newInput(m_currentValidator, unitText(kCurrentUnit));
    const Row current = addRow(m_motorGrid, m_motorCurrent, unitText(kCurrentUnit));
    m_motorCurrentLabel = current.label;
    m_motorCurrentSymbol = current.symbol;

    // Sets the flag before the signals are connected; the constructor's showMotorMode() call
    // relies on it.
    m_motorManualShown = m_settings->motorLimitId() == kManualId;
    (m_motorManualShown ? m_motorManual : m_motorRated)->setChecked(true);
    const bool manual = m_motorManualShown;
    // As for the drive, rated values serve as the first manual texts unless the motor is already
    // manual. The decimals match those of the validators.
    m_manualMotorSpeed = inputText(manual ? m_settings->customMotorSpeed1() : m_settings->ratedMotorSpeed(), 1);
    m_manualMotorTorque = inputText(manual ? m_settings->customMotorTorque1() : m_settings->ratedMotorTorque(), 2);
    m_manualMotorCurrent = inputText(manual ? m_settings->customMotorCurrent() : m_settings->catalogMotorCurrent(), 2);
}

void LmLimitSettingsUI::buildGearBoxGroup()
{
    m_gearBoxGroup = new QGroupBox(tr("Getriebe", "Group box"));
    m_gearBoxGroup->setCheckable(true);
    m_gearBoxGroup->setChecked(m_settings->gearBoxLimitEnable());
    m_gearBoxGroup->setToolTip(tr("Werte frei definierbar, z. B. Nennwerte aus dem Katalog des Getriebemotors %1",
                                  "Tooltip")
                                   .arg(truncateText(m_settings->gearMotorType(), kMaxTypeTextLength)));
    // No pointer is kept, but addGrid() needs this layout to be there.
    new QVBoxLayout(m_gearBoxGroup);
    m_gearBoxGrid = addGrid(m_gearBoxGroup);

    m_gearBoxSpeed = newInput(m_speedValidator, unitText(kSpeedUnit));
    const Row speed = addRow(m_gearBoxGrid, m_gearBoxSpeed, unitText(kSpeedUnit));
    speed.label->setText(tr("Drehzahl am Eintrieb", "Label"));
    speed.symbol->setText(html(QStringLiteral("n"), QStringLiteral("1")));
    m_gearBoxSpeedOutput = speed.output;
    // The gearbox has no rated mode, so its inputs keep their validators and are filled once,
    // directly from the settings.
    m_gearBoxSpeed->setText(inputText(m_settings->customGearBoxSpeed1(), 1));

    m_gearBoxTorque = newInput(m_torqueValidator, unitText(kTorqueUnit));
    const Row torque = addRow(m_gearBoxGrid, m_gearBoxTorque, unitText(kTorqueUnit));
    torque.label->setText(tr("Drehmoment am Abtrieb", "Label"));
    torque.symbol->setText(html(QStringLiteral("M"), QStringLiteral("2")));
    m_gearBoxTorqueOutput = torque.output;
    m_gearBoxTorque->setText(inputText(m_settings->customGearBoxTorque2(), 2));
}

QWidget *LmLimitSettingsUI::buildFooter()
{
    auto *footer = new QWidget;
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    auto *ratio = richLabel();
    // The gear ratio cannot be changed in this dialog, so its text is set once. The torque
    // constant beside it depends on the motor inputs and is filled in by updateOutputValues().
    ratio->setText(tr("Getriebeübersetzung %1 = %2", "Label")
                       .arg(html(QStringLiteral("i"), QString()),
                            generalNumber(m_settings->gearRatio(), 6).toHtmlEscaped()));
    row->addWidget(ratio);
    row->addSpacing(4 * qMax(2, fontMetrics().averageCharWidth() / 2));
    m_torqueConstant = richLabel();
    m_torqueConstant->setToolTip(tr("Drehmomentkonstante für die Berechnung des Antriebsregler-Bereichs. Die "
                                    "Drehmomentkonstante wird aus Drehmoment und Strom des Motors berechnet.",
                                    "Tooltip"));
    row->addWidget(m_torqueConstant);
    row->addStretch(1);
    return footer;
}

// --- Modes -------------------------------------------------------------------------------

bool LmLimitSettingsUI::driveManual() const
{
    // Tells what the user has selected, whereas m_driveManualShown tells what the input displays.
    // The two differ during a switch, which is how onDriveSelectionChanged() notices it.
    return m_driveButtons->checkedId() == kManualId;
}

bool LmLimitSettingsUI::motorManual() const
{
    return m_motorButtons->checkedId() == kManualId;
}

void LmLimitSettingsUI::showDriveMode()
{
    if (m_driveManualShown) {
        m_driveCurrentLabel->setText(tr("Ausgangsstrom", "Label"));
        m_driveCurrentSymbol->setText(html(QStringLiteral("I"), QStringLiteral("2PU")));
        // Brings back the text typed earlier, together with the permitted range.
        setRated(m_driveCurrent, false, m_currentValidator, m_manualDriveCurrent);
    } else {
        m_driveCurrentLabel->setText(tr("Ausgangsnennstrom", "Label"));
        m_driveCurrentSymbol->setText(html(QStringLiteral("I"), QStringLiteral("2N,PU")));
        // The rated current depends on the selected frequency, so this branch also serves
        // onClockFrequencyChanged(). A catalog value of 0 leaves the input empty.
        const int kHz = m_clockFrequency->currentData().toInt();
        setRated(m_driveCurrent, true, m_currentValidator, inputText(m_settings->catalogDriveCurrent(kHz), 2));
    }
    // The frequency has no influence on a manual current.
    m_clockFrequency->setEnabled(!m_driveManualShown);
}

void LmLimitSettingsUI::showMotorMode()
{
    if (m_motorManualShown) {
        m_motorSpeedLabel->setText(tr("Drehzahl", "Label"));
        m_motorSpeedSymbol->setText(html(QStringLiteral("n"), QStringLiteral("1")));
        m_motorTorqueLabel->setText(tr("Drehmoment", "Label"));
        // The label is shared by both modes, so the hint about the standstill torque has to be
        // removed here.
        m_motorTorqueLabel->setToolTip(QString());
        m_motorTorqueSymbol->setText(html(QStringLiteral("M"), QStringLiteral("1")));
        m_motorCurrentLabel->setText(tr("Strom", "Label"));
        m_motorCurrentSymbol->setText(html(QStringLiteral("I"), QString()));
        setRated(m_motorSpeed, false, m_speedValidator, m_manualMotorSpeed);
        setRated(m_motorTorque, false, m_torqueValidator, m_manualMotorTorque);
        setRated(m_motorCurrent, false, m_currentValidator, m_manualMotorCurrent);
        return;
    }
    m_motorSpeedLabel->setText(tr("Nenndrehzahl", "Label"));
    m_motorSpeedSymbol->setText(html(QStringLiteral("n"), QStringLiteral("N")));
    m_motorTorqueLabel->setText(tr("Stillstandsdrehmoment", "Label"));
    m_motorTorqueLabel->setToolTip(tr("Bei hohen Drehzahlen ist das maximal zulässige Drehmoment für den Dauerbetrieb "
                                      "geringer als das Stillstandsdrehmoment, siehe Katalog "
                                      "(Drehmoment-Drehzahl-Kennlinie).",
                                      "Tooltip"));
    m_motorTorqueSymbol->setText(html(QStringLiteral("M"), QStringLiteral("0")));
    // The catalog may give a nominal current or not; caption and symbol say which kind is
    // displayed. The torque constant is calculated from the displayed number in either case.
    if (m_settings->hasNominalMotorCurrent()) {
        m_motorCurrentLabel->setText(tr("Nennstrom", "Label"));
        m_motorCurrentSymbol->setText(html(QStringLiteral("I"), QStringLiteral("N")));
    } else {
        m_motorCurrentLabel->setText(tr("Stillstandsstrom", "Label"));
        m_motorCurrentSymbol->setText(html(QStringLiteral("I"), QStringLiteral("0")));
    }
    // Shown without a validator, so a rated value beyond the range for typing still appears and
    // still counts in the calculation.
    setRated(m_motorSpeed, true, m_speedValidator, inputText(m_settings->ratedMotorSpeed(), 1));
    setRated(m_motorTorque, true, m_torqueValidator, inputText(m_settings->ratedMotorTorque(), 2));
    setRated(m_motorCurrent, true, m_currentValidator, inputText(m_settings->catalogMotorCurrent(), 2));
}

void LmLimitSettingsUI::onDriveSelectionChanged()
{
    const bool manual = driveManual();
    if (manual == m_driveManualShown)
        return;
    // The flag still holds the old mode here. The typed text must be saved before showDriveMode()
    // replaces it: 12.5 typed, then rated and back to manual, shows 12.5 again.
    if (m_driveManualShown)
        m_manualDriveCurrent = m_driveCurrent->text();
    m_driveManualShown = manual;
    showDriveMode();
    // Needed although setText() can trigger the same updates: when the typed and the rated text
    // are equal, no textChanged is emitted, yet the mode has changed.
    updateOutputValues();
    updateInputValidity();
}

void LmLimitSettingsUI::onClockFrequencyChanged()
{
    // In manual mode showDriveMode() would put back the text saved at the last switch and discard
    // what was typed since.
    if (m_driveManualShown)
        return;
    showDriveMode();
    updateOutputValues();
}

void LmLimitSettingsUI::onMotorSelectionChanged()
{
    const bool manual = motorManual();
    if (manual == m_motorManualShown)
        return;
    // The three texts are saved together before showMotorMode() overwrites them.
    if (m_motorManualShown) {
        m_manualMotorSpeed = m_motorSpeed->text();
        m_manualMotorTorque = m_motorTorque->text();
        m_manualMotorCurrent = m_motorCurrent->text();
    }
    m_motorManualShown = manual;
    showMotorMode();
    // The three inputs were replaced one after another, so updates triggered in between could mix
    // typed and rated numbers. This one sees the final state.
    updateOutputValues();
    updateInputValidity();
}

// --- Values ------------------------------------------------------------------------------

void LmLimitSettingsUI::updateOutputValues()
{
    const double i = m_settings->gearRatio();
    // Writes "symbol = value unit" with up to two decimals, or a dash when the input is unusable
    // or the result is not above 0.
    const auto output = [](QLabel *label, const QString &symbol, bool valid, double value, const char *unit) {
        const QString shown = valid && value > 0.0
                                  ? valueWithUnit(shortestNumber(value, 2), unitText(unit)).toHtmlEscaped()
                                  : QStringLiteral("\u2013");
        label->setText(tr("%1 = %2", "Label").arg(symbol, shown));
    };
    // Without a gear ratio the result is 0, which the lambda above shows as a dash.
    const auto perRatio = [i](double value) { return i > 0.0 ? value / i : 0.0; };

    double torque = 0.0;
    double current = 0.0;
    const bool hasTorque = inputValue(m_motorTorque, torque);
    const bool hasCurrent = inputValue(m_motorCurrent, current);
    // Both inputs are above 0 when this is true, so the division below cannot divide by zero. 6 Nm
    // and 4 A give 1.5 Nm/A.
    const bool hasKm = hasTorque && hasCurrent;
    const double km = hasKm ? torque / current : 0.0;
    m_torqueConstant->setText(
        tr("Drehmomentkonstante %1 = %2", "Label")
            .arg(html(QStringLiteral("K"), QStringLiteral("M")),
                 hasKm ? valueWithUnit(shortestNumber(km, 4), unitText(kTorqueConstantUnit)).toHtmlEscaped()
                       : QStringLiteral("\u2013")));

    double driveCurrent = 0.0;
    // The drive's torque needs the motor's torque and current as well, even when the motor group
    // is switched off. With 10 A, 1.5 Nm/A and a ratio of 10 it is 150 Nm.
    const bool hasDrive = inputValue(m_driveCurrent, driveCurrent) && hasKm;
    output(m_driveOutput, html(QStringLiteral("M"), QStringLiteral("2")), hasDrive, driveCurrent * km * i,
           kTorqueUnit);

    // The index of the output symbols follows the mode: rated speed and standstill torque have
    // their own.
    const bool manual = m_motorManualShown;
    double speed = 0.0;
    const bool hasSpeed = inputValue(m_motorSpeed, speed);
    // Behind the gearbox the speed falls and the torque rises by the same factor: with a ratio of
    // 10, 3000 min⁻¹ become 300 and 6 Nm become 60.
    output(m_motorSpeedOutput, html(QStringLiteral("n"), manual ? QStringLiteral("2") : QStringLiteral("2N")),
           hasSpeed, perRatio(speed), kSpeedUnit);
    output(m_motorTorqueOutput, html(QStringLiteral("M"), manual ? QStringLiteral("2") : QStringLiteral("2,0")),
           hasTorque, torque * i, kTorqueUnit);

    double gearBoxSpeed = 0.0;
    const bool hasGearBoxSpeed = inputValue(m_gearBoxSpeed, gearBoxSpeed);
    output(m_gearBoxSpeedOutput, html(QStringLiteral("n"), QStringLiteral("2")), hasGearBoxSpeed,
           perRatio(gearBoxSpeed), kSpeedUnit);
    double gearBoxTorque = 0.0;
    const bool hasGearBoxTorque = inputValue(m_gearBoxTorque, gearBoxTorque);
    // This torque is entered for the output side, so it is repeated without the ratio.
    output(m_gearBoxTorqueOutput, html(QStringLiteral("M"), QStringLiteral("2")), hasGearBoxTorque, gearBoxTorque,
           kTorqueUnit);
}

// Counts just the inputs whose numbers the user is responsible for: those of checked groups in
// manual mode. Rated values are left out, since they may lie beyond the range for typing. The
// result sets the state of OK and is returned for onAccept().
bool LmLimitSettingsUI::updateInputValidity()
{
    bool valid = true;
    if (m_driveGroup->isChecked() && driveManual())
        valid = valid && m_driveCurrent->hasAcceptableInput();
    // A manual motor needs its current too, because the torque constant is calculated from it.
    if (m_motorGroup->isChecked() && motorManual()) {
        valid = valid && m_motorSpeed->hasAcceptableInput() && m_motorTorque->hasAcceptableInput()
                && m_motorCurrent->hasAcceptableInput();
    }
    // The gearbox inputs are always typed, so the check box alone decides.
    if (m_gearBoxGroup->isChecked())
        valid = valid && m_gearBoxSpeed->hasAcceptableInput() && m_gearBoxTorque->hasAcceptableInput();
    m_ok->setEnabled(valid);
    return valid;
}

void LmLimitSettingsUI::onAccept()
{
    // Checked once more before anything is written; with an unacceptable input the dialog stays
    // open and the settings stay untouched.
    if (!updateInputValidity())
        return;
    m_settings->setDriveLimitEnable(m_driveGroup->isChecked());
    m_settings->setMotorLimitEnable(m_motorGroup->isChecked());
    m_settings->setGearBoxLimitEnable(m_gearBoxGroup->isChecked());
    const bool driveIsManual = driveManual();
    const bool motorIsManual = motorManual();
    // A rated drive is stored as its frequency in kHz, for example 8, and a manual one as
    // kManualId.
    m_settings->setDriveLimitId(driveIsManual ? kManualId : m_clockFrequency->currentData().toInt());
    m_settings->setMotorLimitId(motorIsManual ? kManualId : kRatedId);
    m_settings->setGearBoxLimitId(kManualId);
    double value = 0.0;
    // A rated current is not copied into the manual setting, so an earlier manual value survives
    // in the settings.
    if (driveIsManual && inputValue(m_driveCurrent, value))
        m_settings->setCustomDriveCurrent(value);
    if (motorIsManual) {
        // Each input is tested again because a group that is switched off may hold an empty or
        // unacceptable text. The previous setting is kept in that case.
        if (inputValue(m_motorSpeed, value))
            m_settings->setCustomMotorSpeed1(value);
        if (inputValue(m_motorTorque, value))
            m_settings->setCustomMotorTorque1(value);
        if (inputValue(m_motorCurrent, value))
            m_settings->setCustomMotorCurrent(value);
    }
    // Stored even when the gearbox group is switched off, so that acceptable numbers are there
    // when it is switched on again.
    if (inputValue(m_gearBoxSpeed, value))
        m_settings->setCustomGearBoxSpeed1(value);
    if (inputValue(m_gearBoxTorque, value))
        m_settings->setCustomGearBoxTorque2(value);
    accept();
}

// --- Layout ------------------------------------------------------------------------------

void LmLimitSettingsUI::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window handle exists once the native window has been created, so the connection is made
    // here and not in the constructor. The unique connection keeps repeated shows from adding
    // further ones.
    if (QWindow *window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &LmLimitSettingsUI::onScreenChanged, Qt::UniqueConnection);
    alignColumns();
}

void LmLimitSettingsUI::onScreenChanged(QScreen *pScreen)
{
    Q_UNUSED(pScreen);
    // Another screen can bring other font metrics and size hints, so the widths are measured
    // again.
    alignColumns();
}

// Gives the three separate grids the same column widths, so that their rows line up across the
// groups, and indents them to the text of the radio buttons.
void LmLimitSettingsUI::alignColumns()
{
    const QFontMetrics metrics = fontMetrics();
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // Room for a number with four digits before and two after the separator, plus the frame and
    // some padding.
    const int inputWidth = metrics.horizontalAdvance(fixedNumber(9999.99, 2)) + 4 * frame + 8;
    for (QWidget *input : std::initializer_list<QWidget *>{m_clockFrequency, m_driveCurrent, m_motorSpeed,
                                                           m_motorTorque, m_motorCurrent, m_gearBoxSpeed,
                                                           m_gearBoxTorque})
        input->setFixedWidth(inputWidth);

    const QList<QGridLayout *> grids{m_driveGrid, m_motorGrid, m_gearBoxGrid};
    int widths[5] = {0, 0, inputWidth, 0, 0};
    for (QGridLayout *grid : grids) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            // Column 2 is left out because it has the fixed input width already.
            for (int c : {0, 1, 3, 4}) {
                QLayoutItem *item = grid->itemAtPosition(r, c);
                QWidget *w = item ? item->widget() : nullptr;
                // isHidden() is true just for widgets hidden explicitly, so labels still count
                // while the dialog itself is not on screen yet.
                if (w && !w->isHidden())
                    widths[c] = std::max(widths[c], w->sizeHint().width());
            }
        }
    }
    const int smallSpacing = std::max(2, metrics.averageCharWidth() / 2);
    // The gaps after the captions and after the units are added to the column widths themselves.
    widths[0] += 2 * smallSpacing;
    widths[3] += 3 * smallSpacing;
    // Widths are not measured again while the user types, so the output column reserves space for
    // a long text from the start. Wider current contents still win through the maximum.
    const QString widest = QStringLiteral("M2,0 = ") + fixedNumber(9999.99, 2) + QStringLiteral(" ")
                           + unitText(kSpeedUnit);
    widths[4] = std::max(widths[4], metrics.horizontalAdvance(widest));

    QStyleOptionButton option;
    option.initFrom(m_motorManual);
    option.text = m_motorManual->text();
    // Left edge of the radio button's text, behind its indicator, as the current style draws it.
    const int textLeft = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, m_motorManual).left();
    for (QGridLayout *grid : grids) {
        for (int c = 0; c < 5; ++c)
            grid->setColumnMinimumWidth(c, widths[c]);
        grid->setContentsMargins(textLeft, 0, 0, 0);
    }
    // Fits the dialog to the new column widths.
    updateGeometry();
    adjustSize();
}
