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
    // The settings as loaded, holding the password the secret store gave.
    ProxySettings m_loaded;

signals:
    void accepted();

public slots:
    void onOkClicked();
    void onTestClicked();

private:
    void onTestFinished(bool success);
    void setDataEnabled(bool enabled);
    void showTestResult(const QString &text, const QString &colour);
};
