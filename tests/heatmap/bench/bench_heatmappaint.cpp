// One paint of a 31 x 21 heat map with numbers at 1400 x 724, the comparison and the range
// heat map, against matplotlib (Agg) drawing the same cells with the same numbers, labels,
// titles and colour bar (heatmappaint_peer.py), in the same run: rounds alternate between a
// batch of our paints and a batch of the peer's draws, the medians of the rounds' medians are
// printed with their ratio (goal: the peer's time at least 100 times ours). A repaint finds
// the cell texts and title layouts kept; a first paint (a new item, as after a change of the
// data) works them out. Not a test: it fails only when the drawing itself fails; without
// the peer's Python it prints our figures alone.
//
//   bench_heatmappaint [ROUNDS [DRAWS]]     default 7 rounds of 40 paints

#include "benchmatrix.h"
#include "heatmap/heatmapcomparison.h"
#include "heatmap/heatmapcomparisonui.h"
#include "heatmap/heatmaplimit.h"
#include "heatmap/heatmaplimitui.h"
#include "loadmatrix/loadmatrixjson.h"
#include "loadmatrix/timebase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QResizeEvent>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Matrix = QSharedPointer<LoadMatrixJson>;

const QSize kViewSize(1400, 724);

// A 31 x 21 load matrix with time in every cell, so that every cell shows a number.
Matrix matrix(int seed)
{
    return BenchMatrix::matrix(seed, 31, 21, 3.6e7);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The median of `draws` paints of `item` on a cleared canvas, in milliseconds.
double paintMedian(QImage &canvas, const QFont &font, int draws, const std::function<void(QPainter &)> &paint)
{
    std::vector<double> times;
    for (int d = 0; d < draws; ++d) {
        canvas.fill(Qt::white);
        QElapsedTimer timer;
        timer.start();
        {
            QPainter painter(&canvas);
            painter.setFont(font);
            painter.setPen(Qt::black);
            paint(painter);
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

// Writes the cells' numbers for the peer (it writes those that are not 0, as we do): one
// line per speed bucket, from bucket 0.
bool writeValues(const QString &path, const std::function<double(int, int)> &value)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    for (int n = 0; n < 21; ++n) {
        for (int t = 0; t < 31; ++t)
            out << QString::number(value(t, n), 'f', 3) << (t < 30 ? " " : "\n");
    }
    return true;
}

// The peer's median of `draws` draws, in milliseconds; negative when it could not run.
double peerMedian(const QString &values, int draws, const char *kind)
{
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(QStringLiteral(KELVANE_PEER_PYTHON),
               {QStringLiteral(KELVANE_BENCH_DIR "/heatmappaint_peer.py"), values, QString::number(draws),
                QString::fromLatin1(kind)});
    if (!peer.waitForFinished(300000) || peer.exitStatus() != QProcess::NormalExit || peer.exitCode() != 0)
        return -1.0;
    bool ok = false;
    const double ms = QString::fromLatin1(peer.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? ms : -1.0;
}

struct Case
{
    const char *name;
    const char *kind;
    std::function<std::unique_ptr<HeatMapObjectUI>()> item;
    std::vector<double> repaint, first, peer;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const int draws = argc > 2 ? std::max(1, std::atoi(argv[2])) : 40;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    QApplication::setFont(font);
    QTemporaryDir dir;
    QImage canvas(kViewSize, QImage::Format_ARGB32_Premultiplied);
    QResizeEvent resize(kViewSize, QSize());

    HeatMapComparison pair(matrix(0), matrix(7), QColor(0, 114, 206), QColor(255, 193, 7));
    const Matrix single = matrix(3);
    HeatMapLimit ranges(single, QColor(0, 114, 206));
    ranges.setDriveEnabled(true);
    ranges.setMotorEnabled(true);
    ranges.setGearBoxEnabled(true);
    ranges.setDriveLimit(150.0, 5, 8, 1.2, 10);
    ranges.setMotorLimit(120.0, 2000.0);
    ranges.setGearBoxLimit(180.0, 2500.0);
    const double longest = single->maxCellSeconds();

    std::vector<Case> cases;
    cases.push_back({"comparison", "comparison",
                     [&] { return std::unique_ptr<HeatMapObjectUI>(std::make_unique<HeatMapComparisonUI>(&pair)); },
                     {}, {}, {}});
    cases.push_back({"range heat map", "range",
                     [&] { return std::unique_ptr<HeatMapObjectUI>(std::make_unique<HeatMapLimitUI>(&ranges)); },
                     {}, {}, {}});
    const QString comparisonValues = dir.filePath(QStringLiteral("comparison.txt"));
    const QString rangeValues = dir.filePath(QStringLiteral("range.txt"));
    if (!writeValues(comparisonValues, [&](int t, int n) { return pair.difference(t, n) * 100.0; })
        || !writeValues(rangeValues, [&](int t, int n) { return autoTimeUnit(single->cellSeconds(t, n), longest).value; }))
        return 1;

    bool peerRuns = true;
    for (int r = 0; r < rounds; ++r) {
        for (Case &c : cases) {
            std::unique_ptr<HeatMapObjectUI> item = c.item();
            item->resize(&resize);
            const auto paint = [&](QPainter &painter) { item->paint(&painter, nullptr, nullptr); };
            paintMedian(canvas, font, 1, paint);
            c.repaint.push_back(paintMedian(canvas, font, draws, paint));
            c.first.push_back(paintMedian(canvas, font, std::max(1, draws / 4), [&](QPainter &painter) {
                std::unique_ptr<HeatMapObjectUI> fresh = c.item();
                fresh->resize(&resize);
                fresh->paint(&painter, nullptr, nullptr);
            }));
            if (item->cellTextLayoutCount() != 1)
                return 1;  // a repaint worked the texts out again
            if (peerRuns) {
                const double ms = peerMedian(std::strcmp(c.kind, "range") == 0 ? rangeValues : comparisonValues,
                                             draws, c.kind);
                if (ms < 0.0)
                    peerRuns = false;
                else
                    c.peer.push_back(ms);
            }
        }
    }

    std::printf("31 x 21 with numbers at %d x %d, DejaVu Sans 9 pt, median of %d rounds of %d paints\n",
                kViewSize.width(), kViewSize.height(), rounds, draws);
    if (!peerRuns)
        std::printf("peer not run (%s with matplotlib needed)\n", KELVANE_PEER_PYTHON);
    for (const Case &c : cases) {
        const double repaint = median(c.repaint);
        const double first = median(c.first);
        if (!peerRuns || c.peer.empty()) {
            std::printf("%-16s repaint %6.2f ms   first paint %6.2f ms\n", c.name, repaint, first);
            continue;
        }
        const double peer = median(c.peer);
        std::printf("%-16s repaint %6.2f ms   first paint %6.2f ms   matplotlib %7.1f ms   ratio %5.0f x "
                    "(first paint %4.0f x)   goal >= 100 x: %s\n",
                    c.name, repaint, first, peer, peer / repaint, peer / first, peer / repaint >= 100.0 ? "met" : "missed");
    }
    return 0;
}
