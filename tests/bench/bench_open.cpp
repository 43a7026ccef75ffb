// Opening the largest project (ten full slots, every section) with every tab built and
// painted, against an empty start of the same window (controller, main window, every tab
// built and painted, no project), interleaved, median of the rounds. Not a test: it prints
// both times and the difference (goal: at most 250 ms extra) and fails only when the
// project does not open.
//
//   bench_open FIXTURE_FOLDER CATALOG_FOLDER [ROUNDS [SLOTS]]     default 9
//
// Run it under a display with OpenGL (tests/run_isolated.sh --xvfb) to include the 3D
// graph; on the offscreen platform the 3D tab shows its notice instead.

#include "benchproject.h"
#include "scriptedprompt.h"

#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "project/kelvane.h"
#include "project/saveloader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Every tab shown in turn and painted at the window's size.
bool paintEveryTab(KelvaneUI &ui)
{
    QTabWidget *tabs = ui.tabWidget();
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        if (ui.page(KelvaneUI::Tab(i))->grab().isNull())
            return false;
    }
    tabs->setCurrentIndex(0);
    return true;
}

// Milliseconds from making the controller to every tab painted; with a project path the
// project is opened before the tabs are painted. Negative on failure.
double start(const QString &project)
{
    QElapsedTimer timer;
    timer.start();
    Kelvane controller;
    KelvaneUI *ui = new KelvaneUI(&controller);
    std::unique_ptr<MainWindow> window(ui->mainWindow());
    controller.initialize();
    window->resize(1400, 900);
    window->show();
    QApplication::processEvents();
    if (!project.isEmpty()) {
        controller.openProject(project);
        if (controller.saveLoader()->projectFileName() != project)
            return -1;
    }
    if (!paintEveryTab(*ui))
        return -1;
    const double ms = timer.nsecsElapsed() / 1e6;
    controller.newProject();  // releases the file before the next round
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BenchProject::Arguments arguments;
    if (!BenchProject::readArguments(argc, argv, 9, arguments))
        return 2;
    BenchProject::setSlotCount(arguments.slotCount);
    ScriptedPrompt prompt;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fleet.kvn"));
    if (!BenchProject::writeProject(path, BenchProject::fullProject(arguments.matrices)))
        return 1;

    start(QString());  // fonts, plugins and caches of the first window in neither figure
    std::vector<double> empty, full;
    for (int r = 0; r < arguments.rounds; ++r) {
        empty.push_back(start(QString()));
        full.push_back(start(path));
        if (empty.back() < 0 || full.back() < 0) {
            std::fprintf(stderr, "the project did not open\n");
            return 1;
        }
    }
    const double e = BenchProject::median(empty);
    const double f = BenchProject::median(full);
    std::printf("platform %s, window 1400 x 900, %d slots, median of %d interleaved rounds\n",
                qPrintable(QGuiApplication::platformName()), arguments.slotCount, arguments.rounds);
    std::printf("%-52s %8.1f ms\n", "empty start, every tab built and painted", e);
    std::printf("%-52s %8.1f ms\n", "project opened, every tab built and painted", f);
    std::printf("%-52s %8.1f ms   goal <= 250 ms: %s\n", "extra for the project", f - e,
                f - e <= 250.0 ? "met" : "missed");
    return 0;
}
