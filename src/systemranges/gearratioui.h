#pragma once

#include "common/userprompt.h"

#include <QDialog>

class NumericLineEdit;
class QDoubleValidator;
class QLabel;
class QPushButton;

// "Alternative Getriebeübersetzung": confirms or corrects the gear ratio read from the
// gearmotor type of a load matrix from older firmware.
class GearRatioUI : public QDialog
{
    Q_OBJECT
public:
    GearRatioUI(const UserPrompt::GearRatioRequest &request, QWidget *parent = nullptr);

    // The ratio typed, read with the locale of the input; 0 when it is no number.
    double ratio() const;

    NumericLineEdit *ratioEdit() const { return m_edit; }
    QPushButton *okButton() const { return m_ok; }
    QLabel *firstLabel() const { return m_first; }
    QLabel *secondLabel() const { return m_second; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateOkButton();

    QDoubleValidator *m_validator = nullptr;
    NumericLineEdit *m_edit = nullptr;
    QPushButton *m_ok = nullptr;
    QLabel *m_first = nullptr;
    QLabel *m_second = nullptr;
};
