// The entry of the module "webupdate".

#include "filecomposer.h"
#include "internetproxydialog.h"
#include "webupdatemodule.h"
#include "webupdater.h"
#include "webupdaterdialog.h"

#include <QtDebug>

namespace {

class WebUpdateService : public WebUpdateModule
{
public:
    void checkAtStartup() override
    {
        WebUpdater *updater = WebUpdater::instance();
        // The updater outlives this call, so a second connection would open the dialog twice for
        // one signal.
        if (!m_dialogConnected) {
            QObject::connect(updater, &WebUpdater::updateFoundAtStartup, updater,
                             &WebUpdaterDialog::showForStartupCheck);
            m_dialogConnected = true;
        }
        updater->updateCheckAtStartup();
    }

    void showUpdateDialog(QWidget *mainWindow) override
    {
        // One update dialog at a time: an open one comes to the front instead.
        if (auto *open = qobject_cast<QWidget *>(WebUpdater::instance()->openDialog())) {
            open->showNormal();
            open->raise();
            open->activateWindow();
            return;
        }
        // exec() blocks in its own event loop, so the dialog can live on the stack.
        WebUpdaterDialog dialog(mainWindow);
        dialog.exec();
    }

    bool editProxySettings(QWidget *parent) override
    {
        InternetProxyDialog dialog(parent);
        return dialog.exec() == QDialog::Accepted;
    }

    int createSetupPackage(const QString &configPath) override
    {
        FileComposer composer;
        // compose() runs only after the configuration has loaded; the log is printed after a
        // failure too.
        const bool built = composer.loadConfiguration(configPath) && composer.compose();
        for (const QString &line : composer.log())
            qInfo().noquote() << line;
        return built ? 0 : 1;
    }

private:
    bool m_dialogConnected = false;
};

} // namespace

extern "C" Q_DECL_EXPORT void *kelvaneModuleWebUpdate()
{
    // One service for the process, built at the first call and owned here, so callers must not
    // delete it.
    static WebUpdateService service;
    // WebUpdateModule::load() casts the void pointer back to WebUpdateModule, so exactly that
    // pointer type has to go in.
    return static_cast<WebUpdateModule *>(&service);
}
