/*
 * One form for a slot's title and description, built either as a dialog of its own or as a panel
 * inside another window. Title edits leave through titleChanged(), which in dialog mode also
 * drives the OK button. In panel mode the information view and the buttons are not created, so
 * their pointers stay null and the methods using them check for that.
 */
#include "lmdescriptionui.h"

#include "common/utilities.h"
#include "loadmatrixsettings.h"
#include "vantorinformation.h"
#include "widgets/limitedtextedit.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LMDescriptionUI::LMDescriptionUI(QWidget *parent, Mode mode)
    : QDialog(parent)
    , m_mode(mode)
{
    // A QDialog is a window of its own even with a parent; Qt::Widget makes it an ordinary child.
    // The call replaces the whole set of flags, so it comes before the single flag is changed
    // below.
    if (mode == Panel)
        setWindowFlags(Qt::Widget);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *layout = new QVBoxLayout(this);
    if (mode == Panel)
        layout->setContentsMargins(0, 0, 0, 0);

    m_titleLabel = new QLabel(tr("Bezeichnung", "Label"), this);
    m_titleLabel->setStyleSheet(formLabelStyle());
    m_title = new QLineEdit(this);
    m_title->setMaxLength(LoadMatrixSettings::kTitleLimit);
    m_title->setToolTip(maxLengthToolTip(LoadMatrixSettings::kTitleLimit));
    m_title->setStyleSheet(lineEditStyle());
    m_descriptionLabel = new QLabel(tr("Beschreibung", "Label"), this);
    m_descriptionLabel->setStyleSheet(formLabelStyle());
    m_description = new LimitedTextEdit(LoadMatrixSettings::kDescriptionLimit, this);
    // Pasted text loses its formatting, in keeping with description(), which returns plain text
    // only.
    m_description->setAcceptRichText(false);
    m_description->setStyleSheet(textEditStyle());
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_title);
    layout->addWidget(m_descriptionLabel);
    layout->addWidget(m_description);

    if (mode == Dialog) {
        setMinimumWidth(420);
        m_information = new VantorInformation(this);
        layout->addWidget(m_information);
        m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        layout->addWidget(m_buttons);
        connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(this, &LMDescriptionUI::titleChanged, this, &LMDescriptionUI::updateOkButtonState);
    }
    connect(m_title, &QLineEdit::textChanged, this, &LMDescriptionUI::titleChanged);
    // No text change has been signalled yet, so the first state is set here: with an empty title,
    // OK starts disabled.
    updateOkButtonState();
}

QString LMDescriptionUI::title() const
{
    return m_title->text();
}

void LMDescriptionUI::setTitle(const QString &title)
{
    // Setting the text from code also emits textChanged when the text differs, so the OK button
    // follows. Text beyond the maximum length is cut by the line edit.
    m_title->setText(title);
}

QString LMDescriptionUI::description() const
{
    return m_description->toPlainText();
}

void LMDescriptionUI::setDescription(const QString &description)
{
    m_description->setPlainText(description);
}

// Has no effect in a panel, which has no information view.
void LMDescriptionUI::setLoadMatrix(const QSharedPointer<LoadMatrixJson> &lm)
{
    if (m_information)
        m_information->setLoadMatrix(lm);
}

bool LMDescriptionUI::hasTitle() const
{
    // A title of three spaces counts as none, though title() returns it untrimmed.
    return !m_title->text().trimmed().isEmpty();
}

QPushButton *LMDescriptionUI::okButton() const
{
    // Null in a panel; callers have to check.
    return m_buttons ? m_buttons->button(QDialogButtonBox::Ok) : nullptr;
}

void LMDescriptionUI::updateOkButtonState()
{
    if (QPushButton *ok = okButton())
        ok->setEnabled(hasTitle());
}

void LMDescriptionUI::keyPressEvent(QKeyEvent *event)
{
    // As a panel, Return and Escape belong to the dialog around it (OK and Cancel there).
    if (m_mode == Panel) {
        // An ignored key event travels on to the parent widget. QDialog's own handler would take
        // Escape as a reject and hide the panel.
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
