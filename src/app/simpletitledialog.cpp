/*
 * Builds a small modal form with a title and a description and keeps both within their limits
 * while the user types. Each change of the title sets the state of the OK button again, and the
 * setters pass through the same checks as typing.
 */
#include "simpletitledialog.h"

#include "utilities.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kTitleLimit = 50;
constexpr int kDescriptionLimit = 500;
}

SimpleTitleDialog::SimpleTitleDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Bezeichnung", "Label"), this));
    m_title = new QLineEdit(this);
    m_title->setMaxLength(kTitleLimit);
    m_title->setToolTip(maxLengthToolTip(kTitleLimit));
    layout->addWidget(m_title);
    layout->addWidget(new QLabel(tr("Beschreibung", "Label"), this));
    m_description = new QPlainTextEdit(this);
    m_description->setToolTip(maxLengthToolTip(kDescriptionLimit));
    layout->addWidget(m_description);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_title, &QLineEdit::textChanged, this, &SimpleTitleDialog::updateOkButtonState);
    // QPlainTextEdit has no maximum length of its own, so longer text is cut after the change.
    // setPlainText() emits textChanged again; that nested call ends because the text is then
    // within the limit, which relies on truncateText() returning at most 500 characters.
    connect(m_description, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = m_description->toPlainText();
        if (text.size() > kDescriptionLimit)
            m_description->setPlainText(truncateText(text, kDescriptionLimit));
    });
    // No textChanged has come yet, so the empty title has to disable OK here.
    updateOkButtonState();
}

// Returned as typed: white space at the ends is ignored only for the OK button.
QString SimpleTitleDialog::title() const
{
    return m_title->text();
}

void SimpleTitleDialog::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString SimpleTitleDialog::description() const
{
    return m_description->toPlainText();
}

void SimpleTitleDialog::setDescription(const QString &description)
{
    m_description->setPlainText(description);
}

void SimpleTitleDialog::updateOkButtonState()
{
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_title->text().trimmed().isEmpty());
}
