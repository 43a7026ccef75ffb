// A language switch with ten full slots and every tab built and painted, against the same
// switch in the same window without a project, interleaved, median of the rounds: the
// controller told of the new language, the pending events handled (layouts) and the tab the
// user looks at painted. Measured with each tab in front in turn. Not a test: it prints both
// times and the ratio (goal: at most 50 ms) and fails only when the project does not open.
//
//   bench_language FIXTURE_FOLDER CATALOG_FOLDER [ROUNDS [SLOTS]]     default 15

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
#include <memory>

namespace {

// The main window of a controller, every tab built and painted, with or without a project.
struct Window
{
    Kelvane controller;
    KelvaneUI *ui = nullptr;
    std::unique_ptr<MainWindow> window;

    bool open(const QString &project)
    {
        ui = new KelvaneUI(&controller);
        window.reset(ui->mainWindow());
        controller.initialize();
        window->resize(1400, 900);
        window->show();
        QApplication::processEvents();
        if (!project.isEmpty()) {
            controller.openProject(project);
            if (controller.saveLoader()->projectFileName() != project)
                return false;
        }
        for (int i = 0; i < ui->tabWidget()->count(); ++i)
            show(i);
        return true;
    }
    void show(int tab)
    {
        ui->tabWidget()->setCurrentIndex(tab);
        QApplication::processEvents();
        ui->page(KelvaneUI::Tab(tab))->grab();
    }
    // One switch, in milliseconds.
    double switchTo(const char *code, int tab)
    {
        QElapsedTimer timer;
        timer.start();
        controller.changeLanguage(QString::fromLatin1(code));
        QApplication::processEvents();
        ui->page(KelvaneUI::Tab(tab))->grab();
        return timer.nsecsElapsed() / 1e6;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BenchProject::Arguments arguments;
    if (!BenchProject::readArguments(argc, argv, 15, arguments))
        return 2;
    BenchProject::setSlotCount(arguments.slotCount);
    ScriptedPrompt prompt;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fleet.kvn"));
    if (!BenchProject::writeProject(path, BenchProject::fullProject(arguments.matrices)))
        return 1;
    Window empty;
    Window full;
    if (!empty.open(QString()) || !full.open(path)) {
        std::fprintf(stderr, "the project did not open\n");
        return 1;
    }
    std::printf("platform %s, window 1400 x 900, %d slots, median of %d interleaved rounds\n",
                qPrintable(QGuiApplication::platformName()), arguments.slotCount, arguments.rounds);
    static const char *const names[KelvaneUI::TabCount] = {"project tab in front", "3D tab in front",
                                                          "ranges tab in front", "comparison tab in front"};
    static const char *const codes[] = {"en_US", "fr_FR", "de_DE"};
    bool met = true;
    for (int tab = 0; tab < KelvaneUI::TabCount; ++tab) {
        empty.show(tab);
        full.show(tab);
        std::vector<double> e, f;
        for (int r = 0; r < arguments.rounds; ++r) {
            const char *code = codes[r % 3];
            e.push_back(empty.switchTo(code, tab));
            f.push_back(full.switchTo(code, tab));
        }
        empty.switchTo("de_DE", tab);
        full.switchTo("de_DE", tab);
        const double a = BenchProject::median(e);
        const double b = BenchProject::median(f);
        met = met && b <= 50.0;
        std::printf("%-26s empty %7.1f ms   project %7.1f ms   ratio %5.2f   goal <= 50 ms: %s\n", names[tab], a, b,
                    b / a, b <= 50.0 ? "met" : "missed");
    }
    std::printf("in all: %s\n", met ? "met" : "missed");
    full.controller.newProject();
    return 0;
}
