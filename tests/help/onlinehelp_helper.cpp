// A program that opens the online help start page and quits at once; it prints the viewer's
// process id, so a test can check that nothing is left running afterwards.
//
//   onlinehelp_helper HELP_FOLDER
#include "help/helpsystem.h"
#include "help/onlinehelp.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    OnlineHelp *help = OnlineHelp::instance();
    help->setHelpFolder(QString::fromLocal8Bit(argv[1]));
    if (!help->showStartPage())
        return 1;
    std::printf("%lld\n", static_cast<long long>(help->helpSystem()->viewerProcessId()));
    std::fflush(stdout);
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
