#pragma once

#include "webupdate/proxysettings.h"

#include <QDialog>

class InternetProxyDialogPrivate;

// The proxy settings dialog: no proxy, the system's proxy configuration or a manual HTTP
// proxy with optional credentials, and a connection test. Constructing it loads the stored
// settings; OK stores them.
class InternetProxyDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InternetProxyDialog(QWidget *parent = nullptr);
    ~InternetProxyDialog() override;

    // The choice currently shown in the widgets.
    ProxySettings shownSettings() const;
    // Makes the choice currently shown the application-wide proxy.
    void applyProxySettings();
    // The page the connection test fetches (default: the build's test address).
    void setTestUrl(const QUrl &url);
    bool isTestRunning() const;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    InternetProxyDialogPrivate *d;
    friend class InternetProxyDialogPrivate;
};
