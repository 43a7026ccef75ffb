// The 3D view with ten slots of the largest grid a load matrix may have (255 × 255 buckets)
// against ten slots of the 31 × 21 buckets drives write, in the same run, in turns: the
// matrices handed to the shown tab until one frame of the graph is drawn. Not a test: it
// prints the medians, their ratio and the bars drawn (goal: the largest grid drawn in at
// most 1 s), and fails only when a series comes out empty. Needs OpenGL (Xvfb).
//
//   bench_viewer3d_grid [ROUNDS] [BUCKETS]     default 5 rounds, 255 buckets

#include "loadmatrix/loadmatrixjson.h"
#include "opengltest.h"
#include "projectview/loadmatrixsettings.h"
#include "testfixtures.h"
#include "viewer3d/graphmodifierui.h"
#include "viewer3d/loadmatrixviewer.h"
#include "viewer3d/loadmatrixviewerui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtDataVisualization/QBarDataProxy>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr size_t kSlots = 10;

// The tab of its own model, shown, and the matrices it is handed each round.
struct Tab
{
    Tab(int torqueBuckets, int speedBuckets) : settings(kSlots), viewer(&settings, kSlots)
    {
        for (size_t i = 0; i < kSlots; ++i) {
            // Ten machines of different run times on one grid.
            matrices.push_back(TestFixtures::loadMatrix(torqueBuckets, speedBuckets, 1e5 * double(i + 1)));
            settings.setTitle(QStringLiteral("Machine %1").arg(i + 1), i);
        }
        page = std::make_unique<LoadMatrixViewerUI>(&viewer);
        page->resize(1280, 700);
        page->show();
    }
    ~Tab() { page.reset(); }

    // Every slot gets its matrix anew, then the graph draws one frame.
    bool round()
    {
        QElapsedTimer timer;
        timer.start();
        std::vector<QSharedPointer<LoadMatrixJson>> read;
        for (size_t i = 0; i < kSlots; ++i)
            read.push_back(QSharedPointer<LoadMatrixJson>::create(matrices[i]));
        readMs = double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        for (size_t i = 0; i < kSlots; ++i)
            viewer.setLoadMatrix(read[i], i);
        fillMs = double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        Q3DBars *graph = page->graph();
        if (!graph || graph->renderToImage(0, page->graphContainer()->size()).isNull())
            return false;
        drawMs = double(timer.nsecsElapsed()) / 1e6;
        for (size_t i = 0; i < kSlots; ++i) {
            if (page->graphView()->series(i)->dataProxy()->rowCount() == 0)
                return false;
        }
        return true;
    }
    int bars() const
    {
        int count = 0;
        for (size_t i = 0; i < kSlots; ++i) {
            const QBarDataProxy *proxy = page->graphView()->series(i)->dataProxy();
            count += proxy->rowCount() * (proxy->rowCount() ? proxy->rowAt(0)->size() : 0);
        }
        return count;
    }

    LoadMatrixSettings settings;
    LoadMatrixViewer viewer;
    double readMs = 0.0, fillMs = 0.0, drawMs = 0.0;  // of the last round
    std::vector<QJsonObject> matrices;
    std::unique_ptr<LoadMatrixViewerUI> page;
};

double milliseconds(Tab &tab, bool *ok)
{
    QElapsedTimer timer;
    timer.start();
    if (!tab.round())
        *ok = false;
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    keepOpenGLDriverLoaded();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int rounds = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 5;
    const int buckets = args.size() > 2 ? std::clamp(args.at(2).toInt(), 1, 255) : 255;

    Tab largest(buckets, buckets);
    Tab usual(31, 21);
    bool ok = true;
    // Warm up both (shaders, label textures), then measure them in turns.
    ok = largest.round() && usual.round();
    std::vector<double> largestMs, usualMs;
    for (int i = 0; i < rounds; ++i) {
        largestMs.push_back(milliseconds(largest, &ok));
        usualMs.push_back(milliseconds(usual, &ok));
    }
    const double a = median(largestMs);
    const double b = median(usualMs);
    std::printf("ten slots handed to the shown 3D tab until one frame is drawn, median of %d rounds\n", rounds);
    std::printf("  %d x %d buckets: %8.1f ms, %d bars drawn (every %d x %d buckets one bar)\n", buckets, buckets, a,
                largest.bars(), largest.page->graphView()->coarsening(), largest.page->graphView()->coarsening());
    std::printf("  31 x 21 buckets:   %8.1f ms, %d bars drawn\n", b, usual.bars());
    for (const Tab *tab : {&largest, &usual})
        std::printf("    last round: reading %.1f ms, handing to the tab (every series refilled) %.1f ms, drawing %.1f ms\n",
                    tab->readMs, tab->fillMs, tab->drawMs);
    std::printf("  ratio %.2f x; goal: the largest grid in at most 1000 ms\n", a / b);
    if (!ok)
        std::fprintf(stderr, "a series came out empty or no frame was drawn\n");
    return ok ? 0 : 1;
}
