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

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

using BenchProject::OpenTimes;

double medianOf(const std::vector<OpenTimes> &runs, const std::function<double(const OpenTimes &)> &part)
{
    std::vector<double> values;
    for (const OpenTimes &t : runs)
        values.push_back(part(t));
    return BenchProject::median(values);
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

    BenchProject::openAndPaint(QString());  // fonts, plugins and caches of the first window in neither figure
    std::vector<OpenTimes> empty, full;
    for (int r = 0; r < arguments.rounds; ++r) {
        empty.push_back(BenchProject::openAndPaint(QString()));
        full.push_back(BenchProject::openAndPaint(path));
        if (empty.back().total < 0 || full.back().total < 0) {
            std::fprintf(stderr, "the project did not open\n");
            return 1;
        }
    }
    const double e = medianOf(empty, [](const OpenTimes &t) { return t.total; });
    const double f = medianOf(full, [](const OpenTimes &t) { return t.total; });
    std::printf("platform %s, window 1400 x 900, %d slots, median of %d interleaved rounds\n",
                qPrintable(QGuiApplication::platformName()), arguments.slotCount, arguments.rounds);
    std::printf("%-42s %10s %10s %10s\n", "", "empty", "project", "extra");
    auto line = [&](const char *what, const std::function<double(const OpenTimes &)> &part) {
        const double a = medianOf(empty, part);
        const double b = medianOf(full, part);
        std::printf("%-42s %7.1f ms %7.1f ms %7.1f ms\n", what, a, b, b - a);
    };
    line("controller and window", [](const OpenTimes &t) { return t.window; });
    line("opening the project", [](const OpenTimes &t) { return t.open; });
    static const char *const names[KelvaneUI::TabCount] = {"project tab shown and painted",
                                                          "3D tab built, shown and painted",
                                                          "ranges tab built, shown and painted",
                                                          "comparison tab built, shown and painted"};
    for (size_t i = 0; i < KelvaneUI::TabCount; ++i)
        line(names[i], [i](const OpenTimes &t) { return t.tabs[i]; });
    std::printf("%-42s %7.1f ms %7.1f ms %7.1f ms   goal <= 250 ms extra: %s\n", "in all", e, f, f - e,
                f - e <= 250.0 ? "met" : "missed");
    return 0;
}
