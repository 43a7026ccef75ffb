#pragma once

#include <QDialog>

class NumericLineEdit;
class QDoubleValidator;
class QLabel;
class QPushButton;

// The dialog "Grenzen der Auslegung": the project's two margins of the sizing check in
// percent, in the style of the range settings. OK only while both are within their ranges
// and the oversized margin lies below the tight one.
class SizingMarginsUI : public QDialog
{
    Q_OBJECT
public:
    SizingMarginsUI(double tight, double oversized, QWidget *parent = nullptr);

    // The margins shown, as fractions; valid only when isAcceptable().
    double tight() const;
    double oversized() const;
    bool isAcceptable() const;

    NumericLineEdit *tightEdit() const { return m_tight; }
    NumericLineEdit *oversizedEdit() const { return m_oversized; }
    QPushButton *okButton() const { return m_ok; }

private:
    void updateValidity();

    QDoubleValidator *m_tightValidator = nullptr;
    QDoubleValidator *m_oversizedValidator = nullptr;
    NumericLineEdit *m_tight = nullptr;
    NumericLineEdit *m_oversized = nullptr;
    QLabel *m_hint = nullptr;
    QPushButton *m_ok = nullptr;
};
