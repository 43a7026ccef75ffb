/*
 * Declares a Qt dialog that edits one LmLimitSettings object through three groups of widgets. The
 * build methods are meant to fill these groups row by row with addGrid() and addRow(), and the
 * widgets stay reachable through members and getters. The drive and motor groups each offer a
 * rated and a manual choice, with the manual texts kept beside the inputs, while the gearbox group
 * has inputs alone. Input checking, output values and the final store are separate slots, so each
 * can be run on its own.
 */
#pragma once

#include <QDialog>
#include <QString>

class LmLimitSettings;
class NumericLineEdit;
class QButtonGroup;
class QComboBox;
class QDoubleValidator;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScreen;

// "Bereich einstellen": the drive controller, motor and gearbox ranges of one slot. Next to
// every input it shows the resulting value on the output side of the gearbox. OK stores the
// inputs into the settings; Cancel changes nothing.
class LmLimitSettingsUI : public QDialog
{
    Q_OBJECT
public:
    LmLimitSettingsUI(LmLimitSettings *settings, QWidget *parent = nullptr);

    // The getters hand out the live widgets, not copies of their values. A change made through one
    // shows up in the dialog, and the pointer must not be used once the dialog is gone.
    QGroupBox *driveGroup() const { return m_driveGroup; }
    QGroupBox *motorGroup() const { return m_motorGroup; }
    QGroupBox *gearBoxGroup() const { return m_gearBoxGroup; }
    QRadioButton *driveRatedButton() const { return m_driveRated; }
    QRadioButton *driveManualButton() const { return m_driveManual; }
    QRadioButton *motorRatedButton() const { return m_motorRated; }
    QRadioButton *motorManualButton() const { return m_motorManual; }
    QComboBox *clockFrequencyBox() const { return m_clockFrequency; }
    NumericLineEdit *driveCurrentEdit() const { return m_driveCurrent; }
    NumericLineEdit *motorSpeedEdit() const { return m_motorSpeed; }
    NumericLineEdit *motorTorqueEdit() const { return m_motorTorque; }
    NumericLineEdit *motorCurrentEdit() const { return m_motorCurrent; }
    NumericLineEdit *gearBoxSpeedEdit() const { return m_gearBoxSpeed; }
    NumericLineEdit *gearBoxTorqueEdit() const { return m_gearBoxTorque; }
    QLabel *driveOutput() const { return m_driveOutput; }
    QLabel *motorSpeedOutput() const { return m_motorSpeedOutput; }
    QLabel *motorTorqueOutput() const { return m_motorTorqueOutput; }
    QLabel *gearBoxSpeedOutput() const { return m_gearBoxSpeedOutput; }
    QLabel *gearBoxTorqueOutput() const { return m_gearBoxTorqueOutput; }
    QLabel *torqueConstantLabel() const { return m_torqueConstant; }
    QLabel *driveCurrentLabel() const { return m_driveCurrentLabel; }
    QLabel *motorCurrentLabel() const { return m_motorCurrentLabel; }
    QLabel *motorTorqueLabel() const { return m_motorTorqueLabel; }
    QPushButton *okButton() const { return m_ok; }

public slots:
    void onAccept();
    void onScreenChanged(QScreen *pScreen);
    void onDriveSelectionChanged();
    void onClockFrequencyChanged();
    void onMotorSelectionChanged();
    void updateOutputValues();
    // Returns a result although it is a slot; a signal connected to it drops that value, so a
    // caller that needs it must call the method directly.
    bool updateInputValidity();

protected:
    // Qt calls this each time the dialog is shown, not once per object, so work placed here has to
    // stand repetition.
    void showEvent(QShowEvent *event) override;

private:
    // The labels belonging to one input row, returned by value from addRow(). The input itself is
    // absent because the caller creates it and passes it in.
    struct Row
    {
        QLabel *label = nullptr;
        QLabel *symbol = nullptr;
        QLabel *unit = nullptr;
        QLabel *output = nullptr;
    };

    void buildDriveGroup();
    void buildMotorGroup();
    void buildGearBoxGroup();
    QWidget *buildFooter();
    QGridLayout *addGrid(QGroupBox *group);
    Row addRow(QGridLayout *grid, QWidget *input, const QString &unit);
    NumericLineEdit *newInput(QDoubleValidator *validator, const QString &unit);
    void showDriveMode();
    void showMotorMode();
    void alignColumns();
    bool driveManual() const;
    bool motorManual() const;

    // Not owned: LoadMatrixLimits creates the settings of its slots as its own QObject children.
    LmLimitSettings *m_settings = nullptr;
    bool m_driveManualShown = false;
    bool m_motorManualShown = false;
    // Held as text rather than numbers, so an empty or half-typed input can be kept as it stands.
    // The gearbox needs no such copies, as it has no rated choice to switch to.
    QString m_manualDriveCurrent;
    QString m_manualMotorSpeed;
    QString m_manualMotorTorque;
    QString m_manualMotorCurrent;

    // Three validators stand against six numeric inputs, one per physical quantity. Changing the
    // range of one affects each input it is set on.
    QDoubleValidator *m_currentValidator = nullptr;
    QDoubleValidator *m_speedValidator = nullptr;
    QDoubleValidator *m_torqueValidator = nullptr;

    QGroupBox *m_driveGroup = nullptr;
    QGroupBox *m_motorGroup = nullptr;
    QGroupBox *m_gearBoxGroup = nullptr;
    QGridLayout *m_driveGrid = nullptr;
    QGridLayout *m_motorGrid = nullptr;
    QGridLayout *m_gearBoxGrid = nullptr;
    // One button group per choice keeps the drive and motor selections independent: picking a
    // motor button leaves the drive button as it was.
    QButtonGroup *m_driveButtons = nullptr;
    QButtonGroup *m_motorButtons = nullptr;
    QRadioButton *m_driveRated = nullptr;
    QRadioButton *m_driveManual = nullptr;
    QRadioButton *m_motorRated = nullptr;
    QRadioButton *m_motorManual = nullptr;
    QComboBox *m_clockFrequency = nullptr;
    NumericLineEdit *m_driveCurrent = nullptr;
    NumericLineEdit *m_motorSpeed = nullptr;
    NumericLineEdit *m_motorTorque = nullptr;
    NumericLineEdit *m_motorCurrent = nullptr;
    NumericLineEdit *m_gearBoxSpeed = nullptr;
    NumericLineEdit *m_gearBoxTorque = nullptr;
    // Label and symbol are kept for the drive and motor rows; of the gearbox rows just the outputs
    // are kept. Motor current has no output member.
    QLabel *m_driveCurrentLabel = nullptr;
    QLabel *m_driveCurrentSymbol = nullptr;
    QLabel *m_motorSpeedLabel = nullptr;
    QLabel *m_motorSpeedSymbol = nullptr;
    QLabel *m_motorTorqueLabel = nullptr;
    QLabel *m_motorTorqueSymbol = nullptr;
    QLabel *m_motorCurrentLabel = nullptr;
    QLabel *m_motorCurrentSymbol = nullptr;
    QLabel *m_driveOutput = nullptr;
    QLabel *m_motorSpeedOutput = nullptr;
    QLabel *m_motorTorqueOutput = nullptr;
    QLabel *m_gearBoxSpeedOutput = nullptr;
    QLabel *m_gearBoxTorqueOutput = nullptr;
    QLabel *m_torqueConstant = nullptr;
    QPushButton *m_ok = nullptr;
};
