// How long opening the largest project takes the system ranges tab: ten slots of real-sized
// 31 x 21 matrices, every drive and motor looked up in the SQLite catalogs, all three ranges
// on, the tab built and its heat map painted once, against an empty start of the same tab
// (model and view without load matrices, painted once) in the same run. Not a test: it prints
// the times and the difference (goal: at most 250 ms more than the empty start) and fails
// only when the work itself fails.
//
//   bench_systemranges FIXTURE_FOLDER CATALOG_FOLDER [ROUNDS]     default 20
//
// FIXTURE_FOLDER holds ten-slots.json of the sample generator, CATALOG_FOLDER the two
// catalogs (the program's build folder "bin"); the benchmark works in that folder, where
// the program finds the catalogs last.

#include "heatmap/heatmaplimit.h"
#include "loadmatrix/loadmatrixjson.h"
#include "projectview/loadmatrixsettings.h"
#include "systemranges/loadmatrixlimits.h"
#include "systemranges/loadmatrixlimitsui.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr size_t kSlots = 10;

// The section of a project with every range on: rated drive and motor values, a gearbox.
QJsonObject allRangesOn()
{
    QJsonArray settings;
    for (size_t k = 0; k < kSlots; ++k) {
        settings.append(QJsonObject{{"m_DriveLimitEnable", true}, {"m_MotorLimitEnable", true},
                                    {"m_GearBoxLimitEnable", true}, {"m_DriveLimitId", 4}, {"m_MotorLimitId", 0},
                                    {"m_GearBoxLimitId", 999}, {"m_CustomGearBoxSpeed1", 4000.0},
                                    {"m_CustomGearBoxTorque2", 100.0}});
    }
    return QJsonObject{{"m_pLimitSettingsData", settings}, {"m_pLmSelector", 0}};
}

// One start of the tab: the model, then (with matrices) the slots filled and the section
// read as the document controller does when it opens a project, then the view built and
// painted at 1400 x 800. Returns the milliseconds, or a negative value on failure.
double openTab(const std::vector<QJsonObject> &matrices)
{
    QElapsedTimer timer;
    timer.start();
    LoadMatrixSettings lmSettings(kSlots);
    LoadMatrixLimits model(kSlots, &lmSettings);
    std::vector<QSharedPointer<LoadMatrixJson>> shared;
    for (size_t k = 0; k < matrices.size(); ++k) {
        shared.push_back(QSharedPointer<LoadMatrixJson>::create(matrices[k]));
        model.setLoadMatrix(k, shared.back());
    }
    if (!matrices.empty())
        model.fromJson(allRangesOn());
    LoadMatrixLimitsUI view(&model);
    view.resize(1400, 800);
    const QPixmap picture = view.grab();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (picture.isNull())
        return -1.0;
    for (size_t k = 0; k < matrices.size(); ++k) {
        const HeatMapLimit *map = model.heatMap(k);
        if (!map || !map->driveRangeShown() || !map->motorRangeShown() || !map->gearBoxRangeShown()) {
            std::fprintf(stderr, "slot %zu does not show all three ranges\n", k);
            return -1.0;
        }
    }
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_systemranges FIXTURE_FOLDER CATALOG_FOLDER [ROUNDS]\n");
        return 2;
    }
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 20;
    QFile file(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("ten-slots.json")));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
        return 1;
    }
    const QJsonArray array = QJsonDocument::fromJson(file.readAll()).array();
    std::vector<QJsonObject> matrices;
    for (const QJsonValue &v : array)
        matrices.push_back(v.toObject());
    if (matrices.size() != kSlots) {
        std::fprintf(stderr, "expected %zu load matrices, found %zu\n", kSlots, matrices.size());
        return 1;
    }
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot enter %s\n", argv[2]);
        return 1;
    }

    std::vector<double> empty;
    std::vector<double> full;
    for (int r = 0; r < rounds; ++r) {
        empty.push_back(openTab({}));
        full.push_back(openTab(matrices));
        if (empty.back() < 0 || full.back() < 0)
            return 1;
    }
    const double e = median(empty);
    const double f = median(full);
    std::printf("%-58s %8.2f ms\n", "empty start of the tab (model, view, one paint)", e);
    std::printf("%-58s %8.2f ms\n", "ten slots, catalogs, all ranges on, view, one paint", f);
    std::printf("%-58s %8.2f ms   ratio %5.2f   goal <= 250 ms: %s\n", "extra for the ten-slot project", f - e,
                e > 0 ? f / e : 0.0, f - e <= 250.0 ? "met" : "missed");
    return 0;
}
