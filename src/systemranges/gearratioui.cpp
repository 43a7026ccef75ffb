/*
 * Builds a modal dialog that asks for a gear ratio. The request chooses between two pairs of
 * explanatory texts and supplies the preset number. A validator on the input decides whether OK is
 * enabled, and ratio() parses the text at the moment it is called.
 */
#include "gearratioui.h"

#include "loadmatrix/gearratio.h"
#include "common/numberformat.h"
#include "widgets/numericlineedit.h"

#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

GearRatioUI::GearRatioUI(const UserPrompt::GearRatioRequest &request, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Alternative Getriebeübersetzung", "Window title"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    // The dialog keeps to its size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (request.fromType) {
        m_first = new QLabel(tr("Die Getriebeübersetzung von %1 wurde aus der Typenbezeichnung des Getriebes "
                                "ermittelt (Firmware < V 6.5‑L).",
                                "Label")
                                 .arg(generalNumber(request.derivedRatio, 6)));
        m_second = new QLabel(tr("Bestätigen oder korrigieren Sie die ermittelte Getriebeübersetzung.", "Label"));
    } else {
        m_first = new QLabel(tr("Die Getriebeübersetzung konnte nicht ermittelt werden (Firmware < V 6.5‑L).", "Label"));
        m_second = new QLabel(tr("Definieren Sie die gewünschte Getriebeübersetzung.", "Label"));
    }
    // Word-wrapped labels need a definite width to work out their height; it follows the font, at
    // about 60 average characters.
    const int labelWidth = 60 * fontMetrics().averageCharWidth();
    for (QLabel *label : {m_first, m_second}) {
        label->setWordWrap(true);
        label->setFixedWidth(labelWidth);
        layout->addWidget(label);
    }

    // Standard notation refuses exponents such as 1e3.
    m_validator = new QDoubleValidator(kMinUserGearRatio, kMaxUserGearRatio, kUserGearRatioDecimals, this);
    m_validator->setNotation(QDoubleValidator::StandardNotation);
    m_validator->setLocale(numberLocale());
    m_edit = new NumericLineEdit(shortestNumber(request.derivedRatio, kUserGearRatioDecimals), m_validator,
                                 QString(), this);
    m_edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *form = new QFormLayout;
    form->addRow(tr("Getriebeübersetzung:", "Label"), m_edit);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Connected after the preset text is in place, so the first state of OK has to be set by the
    // direct call below.
    connect(m_edit, &QLineEdit::textChanged, this, &GearRatioUI::updateOkButton);
    updateOkButton();
    m_edit->setFocus();
    m_edit->selectAll();
}

// Checks that the text is a number, not that it lies in the permitted range; the range is enforced
// through the OK button.
double GearRatioUI::ratio() const
{
    bool ok = false;
    const double value = parseNumber(m_edit->text(), &ok);
    return ok ? value : 0.0;
}

void GearRatioUI::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Repeated at every show, so that typing replaces the number at once.
    m_edit->setFocus();
    m_edit->selectAll();
}

void GearRatioUI::updateOkButton()
{
    m_ok->setEnabled(m_edit->hasAcceptableInput());
}
