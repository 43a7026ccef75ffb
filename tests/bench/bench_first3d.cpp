// The user's first click on the 3D tab with ten full slots open, every other tab built and
// painted: how long until the page stands painted (with its "preparing" notice) and until
// the graph is made and has drawn its first frame; against Qt Data Visualization alone, a
// bare graph of the same size given the same ten series of bars and drawn once, in turns, a
// new window each round, median of the rounds. The first round of the process also loads the
// 3D module and the graph library; it is printed apart. Not a test: it prints the times and
// the ratio (goal: the page at once, a drawn graph within 300 ms) and fails only when the
// project does not open or no frame is drawn. Under Xvfb (software OpenGL) for the graph; on
// the offscreen platform the page shows its notice instead of a graph.
//
//   bench_first3d FIXTURE_FOLDER CATALOG_FOLDER [ROUNDS [SLOTS]]     default 7

#include "benchproject.h"
#include "opengltest.h"
#include "scriptedprompt.h"

#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "loadmatrix/loadmatrixjson.h"
#include "project/kelvane.h"
#include "project/saveloader.h"
#include "viewer3d/graphmodifierui.h"
#include "viewer3d/loadmatrixviewerui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtDataVisualization/QBar3DSeries>
#include <QtDataVisualization/QBarDataProxy>
#include <QtDataVisualization/Q3DBars>
#include <cstdio>
#include <memory>

namespace {

struct FirstShow
{
    double page = -1;   // the tab current, its page painted
    double graph = -1;  // the graph made and one frame drawn; negative without a graph
    QSize size;
    int bars = 0;
};

FirstShow firstShow(const QString &project)
{
    FirstShow times;
    Kelvane controller;
    KelvaneUI *ui = new KelvaneUI(&controller);
    std::unique_ptr<MainWindow> window(ui->mainWindow());
    controller.initialize();
    window->resize(1400, 900);
    window->show();
    QApplication::processEvents();
    controller.openProject(project);
    if (controller.saveLoader()->projectFileName() != project)
        return times;
    QTabWidget *tabs = ui->tabWidget();
    for (int tab : {KelvaneUI::LimitsTab, KelvaneUI::ComparisonTab, KelvaneUI::ProjectTab}) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        ui->page(KelvaneUI::Tab(tab))->grab();
    }
    QElapsedTimer timer;
    timer.start();
    tabs->setCurrentIndex(KelvaneUI::ViewerTab);
    QApplication::processEvents();
    auto *page = qobject_cast<LoadMatrixViewerUI *>(ui->page(KelvaneUI::ViewerTab));
    if (!page || page->grab().isNull())
        return times;
    times.page = timer.nsecsElapsed() / 1e6;
    for (int waited = 0; page->preparingNotice() && waited < 30000; waited += 1)
        QTest::qWait(1);
    if (Q3DBars *graph = page->graph()) {
        times.size = page->graphContainer()->size();
        if (graph->renderToImage(0, times.size).isNull())
            return times;
        times.graph = timer.nsecsElapsed() / 1e6;
        for (QBar3DSeries *series : graph->seriesList()) {
            const QBarDataProxy *proxy = series->dataProxy();
            for (int r = 0; r < proxy->rowCount(); ++r)
                times.bars += int(proxy->rowAt(r)->size());
        }
    }
    controller.newProject();
    return times;
}

// The peer: a bare graph of `size` with `seriesCount` series of rows x columns bars, made,
// filled and drawn once.
double bareGraph(const QSize &size, int seriesCount, int rows, int columns)
{
    QElapsedTimer timer;
    timer.start();
    auto *graphWindow = new Q3DBars;  // the container owns it
    Q3DBars &graph = *graphWindow;
    // The shadows and the hint the 3D view sets.
    graph.setShadowQuality(QAbstract3DGraph::ShadowQualityHigh);
    graph.setOptimizationHints(QAbstract3DGraph::OptimizationStatic);
    QWidget *container = QWidget::createWindowContainer(graphWindow);
    container->resize(size);
    container->show();
    for (int s = 0; s < seriesCount; ++s) {
        auto *series = new QBar3DSeries;
        auto *data = new QBarDataArray;
        for (int r = 0; r < rows; ++r) {
            auto *row = new QBarDataRow(columns);
            for (int c = 0; c < columns; ++c)
                (*row)[c].setValue(float((r * 7 + c * 3 + s) % 23));
            data->append(row);
        }
        series->dataProxy()->resetArray(data);
        graph.addSeries(series);
    }
    QApplication::processEvents();
    const bool drawn = !graph.renderToImage(0, size).isNull();
    const double ms = timer.nsecsElapsed() / 1e6;
    container->hide();
    delete container;
    return drawn ? ms : -1.0;
}

} // namespace

int main(int argc, char **argv)
{
    keepOpenGLDriverLoaded();
    QApplication app(argc, argv);
    BenchProject::Arguments arguments;
    if (!BenchProject::readArguments(argc, argv, 7, arguments))
        return 2;
    BenchProject::setSlotCount(arguments.slotCount);
    ScriptedPrompt prompt;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fleet.kvn"));
    if (!BenchProject::writeProject(path, BenchProject::fullProject(arguments.matrices)))
        return 1;
    const int rows = arguments.matrices.front().value(QStringLiteral("t-bucket-count")).toInt();
    const int columns = arguments.matrices.front().value(QStringLiteral("n-bucket-count")).toInt();

    const FirstShow first = firstShow(path);
    if (first.page < 0) {
        std::fprintf(stderr, "the project did not open\n");
        return 1;
    }
    std::vector<double> pages, graphs, peers;
    int bars = first.bars;
    for (int r = 0; r < arguments.rounds; ++r) {
        const FirstShow show = firstShow(path);
        if (show.page < 0)
            return 1;
        pages.push_back(show.page);
        if (show.graph >= 0) {
            graphs.push_back(show.graph);
            const double peer = bareGraph(show.size, arguments.slotCount, rows, columns);
            if (peer < 0)
                return 1;
            peers.push_back(peer);
        }
    }
    std::printf("platform %s, window 1400 x 900, %d slots, median of %d rounds\n",
                qPrintable(QGuiApplication::platformName()), arguments.slotCount, arguments.rounds);
    std::printf("first in the process (loads the 3D module): page %.1f ms, graph drawn %s\n", first.page,
                first.graph >= 0 ? qPrintable(QStringLiteral("%1 ms").arg(first.graph, 0, 'f', 1)) : "(no graph)");
    const double page = BenchProject::median(pages);
    std::printf("%-34s %7.1f ms\n", "page painted", page);
    if (graphs.empty()) {
        std::printf("no graph on this platform\n");
        return 0;
    }
    const double graph = BenchProject::median(graphs);
    const double peer = BenchProject::median(peers);
    std::printf("%-34s %7.1f ms   bare graph, same series %7.1f ms   ratio %5.2f   %d bars   goal <= 300 ms: %s\n",
                "graph made and drawn", graph, peer, graph / peer, bars, graph <= 300.0 ? "met" : "missed");
    return 0;
}
