/*
 * Shows the proxy settings in widgets and turns the widgets back into a ProxySettings object.
 * InternetProxyDialog is a thin shell that forwards to its private object, which builds the
 * widgets, loads the stored settings into them and runs the connection test. shownSettings() is
 * the one way from widgets to settings: applying, storing with OK and testing all go through it.
 * The password arrives separately and possibly late, so the private object tracks whether the user
 * has edited that field. While a test runs, input is locked, a wait cursor is set and the dialog
 * refuses to close until onTestFinished() undoes this.
 */
#include "webupdate/internetproxydialog.h"

#include "common/userprompt.h"
#include "common/utilities.h"
#include "webupdate/internetproxydialogprivate.h"
#include "webupdate/proxyconnectiontest.h"
#include "webupdate/proxypassword.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A palette role instead of a fixed colour, so the read-only field follows the desktop theme.
const char kReadOnlyStyle[] = "background-color:palette(button)";

// The length limit is repeated in the tool tip because a QLineEdit cuts longer input without
// telling the user.
QLineEdit *limitedEdit(const QString &objectName, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setMaxLength(ProxySettings::kMaxTextLength);
    edit->setToolTip(maxLengthToolTip(ProxySettings::kMaxTextLength));
    return edit;
}

} // namespace

// build() has to run before load(), which writes into the widgets that build() creates. The
// private object is a QObject child of the dialog and is deleted with it.
InternetProxyDialog::InternetProxyDialog(QWidget *parent)
    : QDialog(parent), d(new InternetProxyDialogPrivate(this))
{
    setObjectName(QStringLiteral("InternetProxyDialog"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setProperty("HelpId", QStringLiteral("InternetProxyDialog"));
    // This text is looked up in the translation context of InternetProxyDialogPrivate, whereas the
    // radio buttons and field labels use that of InternetProxyDialog. Changing the class in front
    // of tr() makes the lookup miss the existing translation.
    setWindowTitle(InternetProxyDialogPrivate::tr("Proxy-Einstellungen", "Window title"));
    d->build();
    d->load();
    resize(351, 245);
}

// The override cursor belongs to the application, not to the dialog, so a dialog destroyed during
// a test would leave the wait cursor behind. The private object can still be asked here because
// QObject deletes its children only after this body has run.
InternetProxyDialog::~InternetProxyDialog()
{
    if (d->isTestRunning())
        QApplication::restoreOverrideCursor();
}

ProxySettings InternetProxyDialog::shownSettings() const
{
    return d->shownSettings();
}

// Works on what the widgets show at this moment, so edits not yet confirmed with OK count too.
// This path does not call store().
void InternetProxyDialog::applyProxySettings()
{
    d->shownSettings().apply();
}

void InternetProxyDialog::setTestUrl(const QUrl &url)
{
    d->m_test->setUrl(url);
}

bool InternetProxyDialog::isTestRunning() const
{
    return d->isTestRunning();
}

void InternetProxyDialog::reject()
{
    // A running test holds the dialog open; its button cancels it.
    if (!d->isTestRunning())
        QDialog::reject();
}

// Closing the window through its frame follows the same rule as reject(): the event is ignored as
// long as a test runs.
void InternetProxyDialog::closeEvent(QCloseEvent *event)
{
    if (d->isTestRunning())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

InternetProxyDialogPrivate::InternetProxyDialogPrivate(InternetProxyDialog *dialog)
    : QObject(dialog), m_dialog(dialog), m_test(new ProxyConnectionTest(this))
{
    connect(m_test, &ProxyConnectionTest::finished, this, &InternetProxyDialogPrivate::onTestFinished);
    // accepted() is emitted by onOkClicked() after the settings were stored, so the dialog closes
    // only once that is done.
    connect(this, &InternetProxyDialogPrivate::accepted, dialog, &QDialog::accept);
}

void InternetProxyDialogPrivate::build()
{
    auto *layout = new QVBoxLayout(m_dialog);
    m_noProxyRadio = new QRadioButton(InternetProxyDialog::tr("Keinen Proxy-Server verwenden", "Checkbox"), m_dialog);
    m_noProxyRadio->setObjectName(QStringLiteral("noProxyRadio"));
    m_systemProxyRadio =
        new QRadioButton(InternetProxyDialog::tr("Proxy-Einstellungen des Systems verwenden", "Checkbox"), m_dialog);
    m_systemProxyRadio->setObjectName(QStringLiteral("systemProxyRadio"));
    m_manualProxyRadio =
        new QRadioButton(InternetProxyDialog::tr("Manuelle Proxy-Einstellungen verwenden", "Checkbox"), m_dialog);
    m_manualProxyRadio->setObjectName(QStringLiteral("manualProxyRadio"));
    m_noProxyRadio->setChecked(true);
    layout->addWidget(m_noProxyRadio);
    layout->addWidget(m_systemProxyRadio);
    layout->addWidget(m_manualProxyRadio);

    m_manualFrame = new QFrame(m_dialog);
    m_manualFrame->setObjectName(QStringLiteral("manualFrame"));
    auto *grid = new QGridLayout(m_manualFrame);
    grid->setContentsMargins(20, 0, 0, 0);
    m_addressEdit = limitedEdit(QStringLiteral("addressEdit"), m_manualFrame);
    m_portSpinBox = new QSpinBox(m_manualFrame);
    m_portSpinBox->setObjectName(QStringLiteral("portSpinBox"));
    // The full range of a 16-bit port number, which is why shownSettings() can narrow the value to
    // quint16 without loss.
    m_portSpinBox->setRange(0, 65535);
    m_userEdit = limitedEdit(QStringLiteral("userEdit"), m_manualFrame);
    m_passwordEdit = limitedEdit(QStringLiteral("passwordEdit"), m_manualFrame);
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
    // Wide enough for the notes about the keyring whole, in every language.
    const QFontMetrics passwordMetrics(m_passwordEdit->font());
    // The minimum is the widest note plus two average characters and 8 pixels for the frame and
    // margins. With a widest note of 200 pixels and an average character of 7, the field gets at
    // least 200 + 14 + 8 = 222 pixels.
    int notesWidth = 0;
    for (const QString &note : {tr("Wird aus dem Schlüsselbund gelesen…", "Placeholder"),
                                tr("Schlüsselbund antwortet nicht", "Placeholder")})
        notesWidth = std::max(notesWidth, passwordMetrics.horizontalAdvance(note));
    m_passwordEdit->setMinimumWidth(notesWidth + 2 * passwordMetrics.averageCharWidth() + 8);
    // The table fixes the order of the grid rows. Each label becomes the buddy of its field, so a
    // mnemonic in the label text would move the focus there.
    const struct
    {
        QString text;
        QWidget *field;
    } rows[] = {
        {InternetProxyDialog::tr("Adresse (HTTPS)", "Label"), m_addressEdit},
        {InternetProxyDialog::tr("Port", "Label"), m_portSpinBox},
        {InternetProxyDialog::tr("Benutzername", "Label"), m_userEdit},
        {InternetProxyDialog::tr("Passwort", "Label"), m_passwordEdit},
    };
    int row = 0;
    for (const auto &entry : rows) {
        auto *label = new QLabel(entry.text, m_manualFrame);
        label->setBuddy(entry.field);
        grid->addWidget(label, row, 0);
        grid->addWidget(entry.field, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    layout->addWidget(m_manualFrame);
    // From here on the manual fields follow the radio button, but only when it toggles; load()
    // sets the initial state itself.
    connect(m_manualProxyRadio, &QRadioButton::toggled, m_manualFrame, &QWidget::setEnabled);

    auto *testFrame = new QFrame(m_dialog);
    testFrame->setObjectName(QStringLiteral("testFrame"));
    auto *testLayout = new QHBoxLayout(testFrame);
    testLayout->setContentsMargins(0, 0, 0, 0);
    m_testButton = new QPushButton(tr("Verbindung testen", "Button"), testFrame);
    m_testButton->setObjectName(QStringLiteral("testButton"));
    // Push buttons in a QDialog are auto-default. Switching this off keeps the Enter key from
    // starting a test in place of OK.
    m_testButton->setAutoDefault(false);
    m_testResultEdit = new QLineEdit(testFrame);
    m_testResultEdit->setObjectName(QStringLiteral("testResultEdit"));
    m_testResultEdit->setReadOnly(true);
    m_testResultEdit->setFocusPolicy(Qt::NoFocus);
    m_testResultEdit->setStyleSheet(QString::fromLatin1(kReadOnlyStyle));
    // Wide enough for each result text whole, whatever the language and the dialog's size.
    const QFontMetrics metrics(m_testResultEdit->font());
    int resultWidth = 0;
    for (const QString &text : {tr("Verbindung wird getestet", "Label"), tr("Verbindung erfolgreich", "Label"),
                                tr("Verbindung fehlgeschlagen", "Label")})
        resultWidth = std::max(resultWidth, metrics.horizontalAdvance(text));
    m_testResultEdit->setMinimumWidth(resultWidth + 2 * metrics.averageCharWidth() + 8);
    testLayout->addWidget(m_testButton);
    testLayout->addWidget(m_testResultEdit, 1);
    layout->addWidget(testFrame);
    layout->addStretch(1);
    connect(m_testButton, &QPushButton::clicked, this, &InternetProxyDialogPrivate::onTestClicked);

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, m_dialog);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &InternetProxyDialogPrivate::onOkClicked);
    connect(m_buttonBox, &QDialogButtonBox::rejected, m_dialog, &QDialog::reject);
}

void InternetProxyDialogPrivate::load()
{
    m_loaded = ProxySettings::load();
    switch (m_loaded.type()) {
    case ProxySettings::Type::SystemProxy:
        m_systemProxyRadio->setChecked(true);
        break;
    case ProxySettings::Type::ManualProxy:
        m_manualProxyRadio->setChecked(true);
        break;
    case ProxySettings::Type::NoProxy:
        m_noProxyRadio->setChecked(true);
        break;
    }
    // Needed in addition to the toggled() connection: with no proxy stored, the radio buttons
    // already have their final state, no signal is emitted, and the frame would stay enabled.
    m_manualFrame->setEnabled(m_manualProxyRadio->isChecked());
    m_addressEdit->setText(m_loaded.address());
    m_portSpinBox->setValue(m_loaded.port());
    m_userEdit->setText(m_loaded.user());
    // Whenever a user name is stored, whatever the proxy type: the field shows that a
    // password is stored. The secret store is asked in the background.
    connect(m_passwordEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        // showStoredPassword() sets m_shownPassword before the text, so its own change compares
        // equal here and is not taken for an edit. Once set, the flag stays set, even if the user
        // types the stored text again.
        if (text != m_shownPassword) {
            m_passwordEdited = true;
            m_passwordEdit->setPlaceholderText(QString());
        }
    });
    if (!m_loaded.user().isEmpty()) {
        ProxyPassword *password = ProxyPassword::instance();
        connect(password, &ProxyPassword::changed, this, &InternetProxyDialogPrivate::showStoredPassword);
        // The field is refreshed on each change and once the request is settled. The direct call
        // at the end fills it right away, so that a note is visible while the answer is pending.
        password->request();
        password->whenSettled(this, [this] { showStoredPassword(); });
        showStoredPassword();
    }
}

void InternetProxyDialogPrivate::showStoredPassword()
{
    // What the user typed wins over an answer that arrives later.
    if (m_passwordEdited)
        return;
    const ProxyPassword *password = ProxyPassword::instance();
    QString placeholder;
    if (!password->isKnown())
        placeholder = password->isUnanswered() ? tr("Schlüsselbund antwortet nicht", "Placeholder")
                                               : tr("Wird aus dem Schlüsselbund gelesen…", "Placeholder");
    // Must come before setText(), whose textChanged handler compares the new text with this
    // member. In the other order the stored password would count as user input.
    m_shownPassword = password->value();
    m_passwordEdit->setText(m_shownPassword);
    m_passwordEdit->setPlaceholderText(placeholder);
}

// Starts from a copy of the loaded settings and overwrites what the widgets show. The address,
// port and user are taken over for every proxy type, so switching to no proxy does not lose the
// manual entries.
ProxySettings InternetProxyDialogPrivate::shownSettings() const
{
    ProxySettings settings = m_loaded;
    if (m_systemProxyRadio->isChecked())
        settings.setType(ProxySettings::Type::SystemProxy);
    else if (m_manualProxyRadio->isChecked())
        settings.setType(ProxySettings::Type::ManualProxy);
    else
        settings.setType(ProxySettings::Type::NoProxy);
    settings.setAddress(m_addressEdit->text());
    settings.setPort(quint16(m_portSpinBox->value()));
    settings.setUser(m_userEdit->text());
    // An untouched field stands for the stored password, also while it is not known.
    if (m_passwordEdited)
        settings.setPassword(m_passwordEdit->text());
    return settings;
}

bool InternetProxyDialogPrivate::isTestRunning() const
{
    return m_test->isRunning();
}

void InternetProxyDialogPrivate::onOkClicked()
{
    // The button box is disabled during a test, but this is a public slot and can also be called
    // directly.
    if (isTestRunning())
        return;
    ProxySettings settings = shownSettings();
    // A password that is kept only for this session is no reason to stay open: the user is told,
    // and the dialog is then accepted.
    if (settings.store() == ProxySettings::PasswordStorage::SessionOnly) {
        UserPrompt::ask(UserPrompt::Icon::Warning, tr("Proxy-Einstellungen", "MessageBox title"),
                        tr("Das Passwort konnte nicht im Schlüsselbund des Systems gespeichert werden. "
                           "Es gilt nur, bis das Programm beendet wird.",
                           "MessageBox text"));
    }
    emit accepted();
}

// The same button starts and cancels a test. It lies outside the widgets that setDataEnabled()
// locks, so it stays clickable during the test.
void InternetProxyDialogPrivate::onTestClicked()
{
    if (isTestRunning()) {
        m_test->cancel();
        return;
    }
    showTestResult(tr("Verbindung wird getestet", "Label"), QStringLiteral("black"));
    m_testButton->setText(tr("Verbindungstest abbrechen", "Button"));
    setDataEnabled(false);
    // Override cursors form a stack, so this call needs exactly one restoreOverrideCursor(), made
    // in onTestFinished() or, if the dialog goes first, in the destructor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProxySettings settings = shownSettings();
    // When the test does not start, the locked state set up above is undone by reporting a failed
    // test directly.
    if (!m_test->start(settings))
        onTestFinished(false);
}

void InternetProxyDialogPrivate::onTestFinished(bool success)
{
    if (success)
        showTestResult(tr("Verbindung erfolgreich", "Label"), QStringLiteral("green"));
    else
        showTestResult(tr("Verbindung fehlgeschlagen", "Label"), QStringLiteral("red"));
    QApplication::restoreOverrideCursor();
    setDataEnabled(true);
    m_testButton->setText(tr("Verbindung testen", "Button"));
}

void InternetProxyDialogPrivate::setDataEnabled(bool enabled)
{
    m_noProxyRadio->setEnabled(enabled);
    m_systemProxyRadio->setEnabled(enabled);
    m_manualProxyRadio->setEnabled(enabled);
    // Unlocking must not simply enable the frame: after a test with the system proxy the manual
    // fields have to stay disabled.
    m_manualFrame->setEnabled(enabled && m_manualProxyRadio->isChecked());
    m_buttonBox->setEnabled(enabled);
}

void InternetProxyDialogPrivate::showTestResult(const QString &text, const QString &colour)
{
    m_testResultEdit->setText(text);
    // Setting text moves the cursor to its end; going back to 0 keeps the beginning visible if the
    // field is too narrow.
    m_testResultEdit->setCursorPosition(0);
    // A new style sheet replaces the old one completely, so the background is added again. For a
    // success the result is "color: green; background-color:palette(button)".
    m_testResultEdit->setStyleSheet(QStringLiteral("color: %1; %2").arg(colour, QString::fromLatin1(kReadOnlyStyle)));
}
