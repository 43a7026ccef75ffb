// Speed of the comparison heat map against the plain drawing and resampling it cannot do
// without, in the same run. Not a test: it prints the times and the ratios (goals: one paint
// of a 31 x 21 comparison with numbers at 1400 x 724 within 8 ms, rebuilding all 90 pairs of
// 10 slots within 250 ms) and fails only when the work itself fails.
//
//   bench_heatmaps [ROUNDS]     default 20

#include "comparison/loadmatrixcomparison.h"
#include "comparison/loadmatrixcomparisonui.h"
#include "heatmap/heatmapcomparison.h"
#include "heatmap/heatmapcomparisonui.h"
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

QJsonArray axis(int count, double span, bool limits)
{
    QJsonArray values;
    const double step = 2.0 * span / count;
    for (int i = 0; i < count; ++i)
        values.append(-span + i * step + (limits ? step : step / 2.0));
    return values;
}

// A 31 x 21 load matrix whose time gathers around a point that moves with `seed`.
Matrix matrix(int seed)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), QStringLiteral("LoadMatrix"));
    o.insert(QStringLiteral("version"), QStringLiteral("1.1"));
    o.insert(QStringLiteral("t-reference"), 100.0 + seed);
    o.insert(QStringLiteral("t-reference-unit"), QStringLiteral("Nm"));
    o.insert(QStringLiteral("t-limits"), axis(31, 2.5, true));
    o.insert(QStringLiteral("t-average"), axis(31, 2.5, false));
    o.insert(QStringLiteral("n-limits"), axis(21, 3000.0 + 10 * seed, true));
    o.insert(QStringLiteral("n-average"), axis(21, 3000.0 + 10 * seed, false));
    o.insert(QStringLiteral("t-bucket-count"), 31);
    o.insert(QStringLiteral("n-bucket-count"), 21);
    QJsonArray rows;
    for (int t = 0; t < 31; ++t) {
        QJsonArray row;
        for (int n = 0; n < 21; ++n) {
            const double dt = t - 15 - (seed % 5);
            const double dn = n - 10 + (seed % 3);
            row.append(std::floor(3.6e9 * std::exp(-(dt * dt + dn * dn) / 30.0)));
        }
        rows.append(row);
    }
    o.insert(QStringLiteral("load-matrix"), rows);
    return Matrix::create(o);
}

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
    auto paintOurs = [&] {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.setFont(font);
        item.paint(&painter, nullptr, nullptr);
    };
    // The peer draws what a reader sees, with no layout, fitting or resampling: the filled and
    // outlined cells with their numbers, the labels and the legend bar.
    const HeatMapGeometry g = item.geometry();
    auto paintPeer = [&] {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.setFont(font);
        for (int n = 0; n < 21; ++n) {
            for (int t = 0; t < 31; ++t) {
                const QRectF cell = item.cellRect(t, n);
                painter.fillRect(cell, QColor(200, 220, 240));
                painter.drawRect(cell);
                painter.drawText(cell, Qt::AlignCenter, QString::number((t * n) % 13 - 6));
            }
            painter.drawText(QRectF(g.speedLabelBand.left(), item.cellRect(0, n).top(), 50, g.cellHeight),
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(n * 100.5, 'f', 1));
        }
        for (int t = 0; t < 31; ++t) {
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
    };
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

    const bool ok = data.torqueCount() == 31 && data.speedCount() == 21 && tabModel.heatMap(9, 0) && tab.heatMapItem(9, 0);
    return ok ? 0 : 1;
}
