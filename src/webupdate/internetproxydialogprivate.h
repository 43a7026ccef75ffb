#pragma once

#include "webupdate/proxysettings.h"

#include <QObject>

class InternetProxyDialog;
class ProxyConnectionTest;
class QDialogButtonBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Widgets and behaviour of InternetProxyDialog.
class InternetProxyDialogPrivate : public QObject
{
    Q_OBJECT
public:
    explicit InternetProxyDialogPrivate(InternetProxyDialog *dialog);

    void build();
    void load();
    ProxySettings shownSettings() const;
    bool isTestRunning() const;

    InternetProxyDialog *m_dialog;
    QRadioButton *m_noProxyRadio = nullptr;
    QRadioButton *m_systemProxyRadio = nullptr;
    QRadioButton *m_manualProxyRadio = nullptr;
    QFrame *m_manualFrame = nullptr;
    QLineEdit *m_addressEdit = nullptr;
    QSpinBox *m_portSpinBox = nullptr;
    QLineEdit *m_userEdit = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
    QPushButton *m_testButton = nullptr;
    QLineEdit *m_testResultEdit = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    ProxyConnectionTest *m_test = nullptr;
    // The settings as loaded, without the password.
    ProxySettings m_loaded;
    // What the password field shows of the stored password, and whether its text was changed
    // since (only then does the dialog store a new password or test with it).
    QString m_shownPassword;
    bool m_passwordEdited = false;

signals:
    void accepted();

public slots:
    void onOkClicked();
    void onTestClicked();

private:
    // The stored password as far as it is known: the secret (masked), or while the secret
    // store is asked, or once it did not answer, a note in the empty field.
    void showStoredPassword();
    void onTestFinished(bool success);
    void setDataEnabled(bool enabled);
    void showTestResult(const QString &text, const QString &colour);
};
