// The program itself, started as by a user, with the start-up probe watching its main
// window (see bench_startup).

#include "startupprobe.h"

#include "app/mainwindow.h"
#include "app/startup.h"

#include <QCoreApplication>

namespace {

void watch()
{
    StartupProbe::install([](QWidget *window) { return qobject_cast<MainWindow *>(window) != nullptr; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)

int main(int argc, char **argv)
{
    return kelvaneMain(argc, argv);
}
