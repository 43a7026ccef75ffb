/*
 * Lets the user edit the mirroring, title and description of one slot. The values are put in
 * through the setters and read back through the getters; the dialog itself writes nothing to a
 * project. Its OK button follows whether the panel has a title, and accept() checks the entries
 * once more before the dialog closes.
 */
#include "loadmatrixsettingsui.h"

#include "common/userprompt.h"
#include "lmdescriptionui.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

LoadMatrixSettingsUI::LoadMatrixSettingsUI(bool hasComparisonMarks, QWidget *parent)
    : QDialog(parent)
    , m_hasComparisonMarks(hasComparisonMarks)
{
    setWindowTitle(tr("Last-Matrix", "Window title"));
    setProperty("HelpId", QStringLiteral("LoadMatrixProperties"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setMinimumWidth(420);
    auto *layout = new QVBoxLayout(this);
    m_mirror = new QCheckBox(tr("Um Mittelpunkt spiegeln", "Checkbox"), this);
    layout->addWidget(m_mirror);
    m_panel = new LMDescriptionUI(this, LMDescriptionUI::Panel);
    layout->addWidget(m_panel);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_buttons);
    // Stays disabled until the panel reports a title change and updateOkButtonState() finds a
    // title there.
    okButton()->setEnabled(false);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &LoadMatrixSettingsUI::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_panel, &LMDescriptionUI::titleChanged, this, &LoadMatrixSettingsUI::updateOkButtonState);
}

bool LoadMatrixSettingsUI::mirrored() const
{
    return m_mirror->isChecked();
}

void LoadMatrixSettingsUI::setMirrored(bool mirrored)
{
    // Kept as the state to compare with in accept(), so this belongs before the user's first
    // click, not after it.
    m_initialMirrored = mirrored;
    m_mirror->setChecked(mirrored);
}

QString LoadMatrixSettingsUI::title() const
{
    return m_panel->title();
}

void LoadMatrixSettingsUI::setTitle(const QString &title)
{
    m_panel->setTitle(title);
}

QString LoadMatrixSettingsUI::description() const
{
    return m_panel->description();
}

void LoadMatrixSettingsUI::setDescription(const QString &description)
{
    m_panel->setDescription(description);
}

QPushButton *LoadMatrixSettingsUI::okButton() const
{
    return m_buttons->button(QDialogButtonBox::Ok);
}

void LoadMatrixSettingsUI::updateOkButtonState()
{
    okButton()->setEnabled(m_panel->hasTitle());
}

void LoadMatrixSettingsUI::accept()
{
    // accept() is a public slot and can be called without the button, so the title is checked here
    // too.
    if (!m_panel->hasTitle())
        return;
    // Compares the end state with the starting state: a box ticked and then unticked again counts
    // as unchanged and asks nothing.
    if (m_mirror->isChecked() != m_initialMirrored && m_hasComparisonMarks) {
        const UserPrompt::Button answer = UserPrompt::ask(
            UserPrompt::Icon::Warning, tr("Last-Matrix spiegeln", "MessageBox title"),
            tr("Beim Spiegeln werden sämtliche markierten Elemente dieser Last-Matrix im Register Vergleich "
               "gelöscht.\nLast-Matrix trotzdem spiegeln?",
               "MessageBox text"),
            UserPrompt::Ok | UserPrompt::Cancel, UserPrompt::Cancel);
        // Returning without calling the base class keeps the dialog open with the entries as they
        // are.
        if (answer != UserPrompt::Ok)
            return;
    }
    QDialog::accept();
}
