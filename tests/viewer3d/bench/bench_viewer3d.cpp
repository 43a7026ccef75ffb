// Refilling the bar series of the 3D view after a control change: every slot is resampled
// onto the common grid of all slots and put into its series. Ten slots of real-sized
// matrices against the same refill of one slot, in the same run. Not a test: it prints the
// times and their ratio (goal: at most 16 ms for ten slots) and fails only when a fill
// comes out empty.
//
//   bench_viewer3d MATRICES.json [ROUNDS]     a JSON array of load matrices; default 200 rounds

#include "loadmatrix/loadmatrixjson.h"
#include "viewer3d/graphmodifier.h"
#include "viewer3d/graphmodifierui.h"
#include "viewer3d/loadmatrixviewercontrols.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtDataVisualization/QBarDataProxy>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// One graph model with its series, as the 3D view holds them.
struct Graph
{
    Graph(const QJsonArray &matrices, size_t count) : modifier(&controls, count)
    {
        for (size_t i = 0; i < count; ++i) {
            modifier.setLoadMatrix(QSharedPointer<LoadMatrixJson>::create(matrices.at(qsizetype(i)).toObject()), i);
            series.push_back(std::make_unique<QBar3DSeries>());
        }
    }
    // A control change (the time base) and the refill of every series that follows it.
    bool refill(int round)
    {
        controls.setTimeBaseIndex(round % 2 ? 1 : 2);
        bool filled = true;
        for (size_t i = 0; i < series.size(); ++i) {
            const SeriesFill fill = modifier.fillSeries(i);
            GraphModifierUI::applyFill(series[i].get(), fill);
            filled = filled && series[i]->dataProxy()->rowCount() > 0;
        }
        return filled;
    }

    LoadMatrixViewerControls controls;
    GraphModifier modifier;
    std::vector<std::unique_ptr<QBar3DSeries>> series;
};

// Median of the refill times, in milliseconds.
double median(Graph &graph, int rounds, bool *ok)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (!graph.refill(round))
            *ok = false;
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_viewer3d MATRICES.json [ROUNDS]\n");
        return 2;
    }
    QFile file(args.at(1));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 2;
    }
    const QJsonArray matrices = QJsonDocument::fromJson(file.readAll()).array();
    const int rounds = args.size() > 2 ? std::max(1, args.at(2).toInt()) : 200;
    const size_t count = std::min<size_t>(10, size_t(matrices.size()));
    if (count == 0) {
        std::fprintf(stderr, "no load matrices in %s\n", qPrintable(args.at(1)));
        return 2;
    }

    bool ok = true;
    Graph all(matrices, count);
    Graph one(matrices, 1);
    // Warm up both, then measure them in turns.
    all.refill(0);
    one.refill(0);
    const double oneMs = median(one, rounds, &ok);
    const double allMs = median(all, rounds, &ok);
    const LoadMatrixJson first(matrices.at(0).toObject());
    std::printf("refill after a control change, %d x %d buckets, median of %d rounds\n", first.tCount(),
                first.nCount(), rounds);
    std::printf("  1 slot:   %8.3f ms\n", oneMs);
    std::printf("  %zu slots: %8.3f ms   (%.1f x one slot; goal: at most 16 ms)\n", count, allMs, allMs / oneMs);
    if (!ok)
        std::fprintf(stderr, "a series came out empty\n");
    return ok ? 0 : 1;
}
