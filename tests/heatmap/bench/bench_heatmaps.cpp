// Speed of the heat maps against the plain drawing and resampling they cannot do without, in
// the same run. Not a test: it prints the times and the ratios (goals: one paint of a 31 x 21
// comparison with numbers at 1400 x 724 within 8 ms, rebuilding all 90 pairs of 10 slots
// within 250 ms, the range and comparison heat maps of the largest grid a load matrix may have
// built and drawn within 1 s) and fails only when the work itself fails.
//
//   bench_heatmaps [ROUNDS]     default 20

#include "benchmatrix.h"
#include "comparison/loadmatrixcomparison.h"
#include "comparison/loadmatrixcomparisonui.h"
#include "heatmap/heatmapcomparison.h"
#include "heatmap/heatmapcomparisonui.h"
#include "heatmap/heatmaplimit.h"
#include "heatmap/heatmaplimitui.h"
#include "heatmap/heatmapview.h"
#include "loadmatrix/loadmatrixjson.h"
#include "loadmatrix/rescaler.h"
#include "projectview/loadmatrixsettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

using Matrix = QSharedPointer<LoadMatrixJson>;

using BenchMatrix::matrix;

// Best of `rounds`, in milliseconds.
double best(int rounds, const std::function<void()> &run)
{
    double fastest = 1e30;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e6);
    }
    return fastest;
}

// Fills, outlines and numbers the 31 x 21 cells of `item`'s layout, with labels and legend
// bar: what a reader sees, without layout, fitting or resampling.
void plainDrawing(QPainter &painter, const HeatMapObjectUI &item)
{
    const HeatMapGeometry g = item.geometry();
    for (int n = 0; n < std::min(g.speedCount, 21); ++n) {
        for (int t = 0; t < std::min(g.torqueCount, 31); ++t) {
            const QRectF cell = item.cellRect(t, n);
            painter.fillRect(cell, QColor(200, 220, 240));
            painter.drawRect(cell);
            painter.drawText(cell, Qt::AlignCenter, QString::number((t * n) % 13 - 6));
        }
        painter.drawText(QRectF(g.speedLabelBand.left(), item.cellRect(0, n).top(), 50, g.cellHeight),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(n * 100.5, 'f', 1));
    }
    for (int t = 0; t < std::min(g.torqueCount, 31); ++t) {
        painter.save();
        painter.translate(item.cellRect(t, 0).left(), g.torqueLabelBand.bottom());
        painter.rotate(-90);
        painter.drawText(QRectF(0, 0, 50, g.cellWidth), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(t * 3.3, 'f', 1));
        painter.restore();
    }
    QLinearGradient gradient(g.legendBar.topLeft(), g.legendBar.bottomLeft());
    gradient.setColorAt(0, Qt::blue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(g.legendBar, gradient);
}

// Clears `canvas` and draws on it with `font`.
void drawOn(QImage &canvas, const QFont &font, const std::function<void(QPainter &)> &draw)
{
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(font);
    draw(painter);
}

void report(const char *what, double ours, double peer, double goal)
{
    std::printf("%-44s %8.2f ms   peer %8.2f ms   ratio %5.2f   goal <= %.0f ms: %s\n", what, ours, peer,
                ours / peer, goal, ours <= goal ? "met" : "MISSED");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    QApplication::setFont(font);

    // 1. One paint of a 31 x 21 comparison at the view's size hint.
    HeatMapComparison data(matrix(0), matrix(7), QColor(0, 114, 206), QColor(255, 193, 7));
    HeatMapComparisonUI item(&data);
    const QSize viewSize(1400, 724);
    QResizeEvent resize(viewSize, QSize());
    item.resize(&resize);
    QImage canvas(viewSize, QImage::Format_ARGB32_Premultiplied);
    auto paintOurs = [&] { drawOn(canvas, font, [&](QPainter &painter) { item.paint(&painter, nullptr, nullptr); }); };
    // The peer draws what a reader sees, with no layout, fitting or resampling: the filled and
    // outlined cells with their numbers, the labels and the legend bar.
    auto paintPeer = [&] { drawOn(canvas, font, [&](QPainter &painter) { plainDrawing(painter, item); }); };
    paintOurs();
    paintPeer();
    {
        // The paint is measured with numbers in the cells, not with dots.
        QPainter painter(&canvas);
        painter.setFont(font);
        HeatMapValues values{};
        for (int t = 0; t < 31; ++t) {
            for (int n = 0; n < 21; ++n)
                values[size_t(t)][size_t(n)] = data.difference(t, n) * 100.0;
        }
        const auto cellFont = item.fittingFont(&painter, values);
        const HeatMapGeometry &g = item.geometry();
        std::printf("cells %.1f x %.1f, numbers in %s\n", g.cellWidth, g.cellHeight,
                    cellFont ? qPrintable(QStringLiteral("%1 pt").arg(cellFont->pointSizeF())) : "no font (dots)");
        if (!cellFont)
            return 1;
    }
    const double paintMs = best(rounds, paintOurs);
    const double paintPeerMs = best(rounds, paintPeer);
    report("paint 31 x 21 with numbers at 1400 x 724", paintMs, paintPeerMs, 8);

    // 2. Rebuilding all 90 pairs of 10 slots, model alone and with the tab.
    QList<Matrix> matrices;
    for (int i = 0; i < 10; ++i)
        matrices.append(matrix(i));
    LoadMatrixSettings settings(10);
    LoadMatrixComparison model(&settings, 10);
    for (int i = 0; i < 10; ++i)
        model.setLoadMatrix(matrices.at(i), size_t(i));
    const int rebuildRounds = std::max(1, rounds / 4);
    const double modelMs = best(rebuildRounds, [&] { model.setLoadMatrix(matrices.at(9), 9); });
    // The peer resamples both matrices of every pair once, as the rebuild must.
    const double rescaleMs = best(rebuildRounds, [&] {
        for (int i = 0; i < 10; ++i) {
            for (int j = 0; j < 10; ++j) {
                if (i == j)
                    continue;
                Rescaler rescaler({matrices.at(i), matrices.at(j)});
                rescaler.rescale(matrices.at(i));
                rescaler.rescale(matrices.at(j));
            }
        }
    });
    report("rebuild 90 pairs (model)", modelMs, rescaleMs, 250);

    LoadMatrixSettings tabSettings(10);
    LoadMatrixComparison tabModel(&tabSettings, 10);
    QElapsedTimer creation;
    creation.start();
    LoadMatrixComparisonUI tab(&tabModel);
    std::printf("%-44s %8.2f ms\n", "create the tab of 10 slots", creation.nsecsElapsed() / 1e6);
    tab.resize(1600, 900);
    for (int i = 0; i < 10; ++i)
        tabModel.setLoadMatrix(matrices.at(i), size_t(i));
    // A pair's pages are built when it is first shown: here all of them, as after a user
    // looked at every pair, so the rebuild below reaches every page.
    QElapsedTimer pages;
    pages.start();
    for (size_t i = 0; i < 10; ++i) {
        for (size_t j = 0; j < 10; ++j)
            tab.heatMapView(i, j);
    }
    std::printf("%-44s %8.2f ms\n", "build all 90 pair pages", pages.nsecsElapsed() / 1e6);
    const double tabMs = best(rebuildRounds, [&] { tabModel.setLoadMatrix(matrices.at(9), 9); });
    report("rebuild 90 pairs (model and tab)", tabMs, rescaleMs, 250);

    // 3. The largest grid a load matrix may have: the range heat map (three ranges, labels
    // placed) and the comparison of two such matrices, each built from its matrices and drawn
    // once at the view's size, as when the user first shows it. The peer resamples what the
    // comparison must (both matrices once) or reads every cell, as the range map must to find
    // the longest, and draws the cells shown plainly.
    const int largest = LoadMatrixJson::kMaxBucketCount;
    const Matrix big1 = matrix(1, largest, largest);
    const Matrix big2 = matrix(4, largest, largest);
    const int bigRounds = std::max(1, rounds / 4);
    bool bigOk = true;
    const double rangeMs = best(bigRounds, [&] {
        HeatMapLimit map(big1, QColor(0, 114, 206));
        map.setDriveEnabled(true);
        map.setMotorEnabled(true);
        map.setGearBoxEnabled(true);
        map.setDriveLimit(150.0, 5, 8, 1.2, 10);
        map.setMotorLimit(120.0, 2000.0);
        map.setGearBoxLimit(180.0, 2500.0);
        HeatMapLimitUI rangeItem(&map);
        rangeItem.resize(&resize);
        drawOn(canvas, font, [&](QPainter &painter) { rangeItem.paint(&painter, nullptr, nullptr); });
        bigOk = bigOk && rangeItem.overlays().size() == 3;
    });
    const double rangePeerMs = best(bigRounds, [&] {
        double longest = 0.0;
        for (int t = 0; t < largest; ++t) {
            for (int n = 0; n < largest; ++n)
                longest = std::max(longest, big1->cellSeconds(t, n));
        }
        drawOn(canvas, font, [&](QPainter &painter) { plainDrawing(painter, item); });
        bigOk = bigOk && longest > 0.0;
    });
    report("range heat map 255 x 255, built and drawn", rangeMs, rangePeerMs, 1000);

    const double comparisonMs = best(bigRounds, [&] {
        HeatMapComparison pair(big1, big2, QColor(0, 114, 206), QColor(255, 193, 7));
        HeatMapComparisonUI pairItem(&pair);
        pairItem.resize(&resize);
        drawOn(canvas, font, [&](QPainter &painter) { pairItem.paint(&painter, nullptr, nullptr); });
    });
    const double comparisonPeerMs = best(bigRounds, [&] {
        Rescaler rescaler({big1, big2});
        const RescaledMatrix first = rescaler.rescale(big1);
        const RescaledMatrix second = rescaler.rescale(big2);
        drawOn(canvas, font, [&](QPainter &painter) { plainDrawing(painter, item); });
        bigOk = bigOk && first.size() == size_t(largest) && second.size() == size_t(largest);
    });
    report("comparison 255 x 255, built and drawn", comparisonMs, comparisonPeerMs, 1000);

    const bool ok = data.torqueCount() == 31 && data.speedCount() == 21 && tabModel.heatMap(9, 0)
                    && tab.heatMapItem(9, 0) && bigOk;
    return ok ? 0 : 1;
}
