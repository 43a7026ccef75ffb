// The peer of the start-up benchmark: a bare Qt Widgets program that shows one empty
// window of the given size, with the same start-up probe.
//
//   startup_peer WIDTH HEIGHT

#include "startupprobe.h"

#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    StartupProbe::install([&window](QWidget *w) { return w == &window; });
    window.resize(argc > 2 ? std::atoi(argv[1]) : 1000, argc > 2 ? std::atoi(argv[2]) : 650);
    window.show();
    return app.exec();
}
