#include "sizingmarginsui.h"

#include "common/numberformat.h"
#include "sizingmargins.h"
#include "widgets/numericlineedit.h"

#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kDecimals = 1;

QDoubleValidator *percentValidator(double lowest, double highest, QObject *parent)
{
    auto *validator = new QDoubleValidator(lowest * 100.0, highest * 100.0, kDecimals, parent);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(numberLocale());
    return validator;
}

// The fraction an input holds, or -1 when it holds no acceptable number.
double fraction(const NumericLineEdit *edit)
{
    bool ok = false;
    const double percent = parseNumber(edit->text(), &ok);
    return ok && edit->hasAcceptableInput() ? percent / 100.0 : -1.0;
}

} // namespace

SizingMarginsUI::SizingMarginsUI(double tight, double oversized, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Grenzen der Auslegung", "Window title"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setProperty("HelpId", QStringLiteral("2DViewTab"));
    m_tightValidator = percentValidator(SizingMargins::kMinTight, SizingMargins::kMaxTight, this);
    m_oversizedValidator = percentValidator(SizingMargins::kMinOversized, SizingMargins::kMaxOversized, this);
    const QString percent = QStringLiteral("%");
    m_tight = new NumericLineEdit(shortestNumber(tight * 100.0, kDecimals), m_tightValidator, percent, this);
    m_oversized = new NumericLineEdit(shortestNumber(oversized * 100.0, kDecimals), m_oversizedValidator, percent, this);

    auto *grid = new QGridLayout;
    const auto addRow = [this, grid](int row, const QString &label, NumericLineEdit *edit, const QString &toolTip) {
        auto *text = new QLabel(label, this);
        text->setToolTip(toolTip);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setToolTip(toolTip + QLatin1Char('\n') + edit->rangeToolTip());
        grid->addWidget(text, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("%"), this), row, 2);
    };
    addRow(0, tr("Knapp über", "Label"), m_tight,
           tr("Eine Auslastung über diesem Wert ist knapp, über 100 % überlastet.", "Tooltip"));
    addRow(1, tr("Überdimensioniert unter", "Label"), m_oversized,
           tr("Liegt die thermische Auslastung des Motors darunter, ist die Achse überdimensioniert.", "Tooltip"));
    grid->setColumnStretch(0, 1);

    m_hint = new QLabel(this);
    m_hint->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (isAcceptable())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_hint);
    layout->addStretch(1);
    layout->addWidget(buttons);
    for (NumericLineEdit *edit : {m_tight, m_oversized})
        connect(edit, &QLineEdit::textChanged, this, &SizingMarginsUI::updateValidity);
    updateValidity();
}

double SizingMarginsUI::tight() const
{
    return fraction(m_tight);
}

double SizingMarginsUI::oversized() const
{
    return fraction(m_oversized);
}

bool SizingMarginsUI::isAcceptable() const
{
    return SizingMargins::isValid(tight(), oversized());
}

void SizingMarginsUI::updateValidity()
{
    const bool both = tight() > 0.0 && oversized() > 0.0;
    const bool acceptable = isAcceptable();
    m_ok->setEnabled(acceptable);
    m_hint->setText(both && !acceptable ? tr("Die Grenze für überdimensioniert muss unter der für knapp liegen.", "Label")
                                        : QString());
    m_hint->setVisible(!m_hint->text().isEmpty());
}
