#pragma once

#include <QString>

class QWidget;

// The web update (update check and download, update and proxy dialogs, the update package
// writer), which lives in the module "webupdate" with Qt Network, the keyring client and
// libcrypto; the program loads it when the update check, a dialog of it or the package
// mode is first wanted.
class WebUpdateModule
{
public:
    virtual ~WebUpdateModule();

    // The check at start: searches now and opens the update dialog when the server offers
    // a newer version.
    virtual void checkAtStartup() = 0;
    // The update dialog from the menu (an open one comes to the front instead).
    virtual void showUpdateDialog(QWidget *mainWindow) = 0;
    // The proxy settings dialog; true when accepted.
    virtual bool editProxySettings(QWidget *parent) = 0;
    // Builds the update package a configuration file describes, printing its log; 0 on
    // success, else 1.
    virtual int createSetupPackage(const QString &configPath) = 0;

    // The user wants the check at start (setting "WebUpdateAtStart" is "true").
    static bool isCheckAtStartupWanted();

    // The module, loaded at the first call. Nullptr, with the reason in `error`, when it
    // cannot be loaded.
    static WebUpdateModule *load(QString *error = nullptr);
};
