// The program itself, started as by a user, with the start-up probe watching its main
// window (see bench_startup). It stands elsewhere than the program file, so it is told
// where the modules are.

#include "startupprobe.h"

#include "app/mainwindow.h"
#include "app/startup.h"
#include "platform/programmodule.h"

#include <QCoreApplication>

namespace {

void watch()
{
    ProgramModule::setFolder(QStringLiteral(KELVANE_MODULE_DIR));
    StartupProbe::install([](QWidget *window) { return qobject_cast<MainWindow *>(window) != nullptr; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)

int main(int argc, char **argv)
{
    return kelvaneMain(argc, argv);
}
