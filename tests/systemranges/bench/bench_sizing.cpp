// The cost of the sizing check, against its peers in the same run. Not a test: it prints
// medians and ratios and fails only when the work itself fails.
//
// 1. The sizing panel's update after a range change: ten slots of real-sized 31 x 21
//    matrices with all three ranges on and the shipped catalogs, the tab built at
//    1400 x 800; the gearbox range of the slot shown is switched, and the check of that slot
//    worked out again and its panel laid out and painted (goal: at most 5 ms), against the
//    range heat map's own update for the same change (its limits set, what that sets off in
//    the tab, its view painted).
// 2. "Kelvane --sizing" over FILES files (half projects of four slots, half load matrix
//    files), against "Kelvane --summary" over the same files (goal: at most 1.5 times).
//
//   bench_sizing FIXTURE_FOLDER BIN_FOLDER [ROUNDS] [FILES]     default 15 rounds, 1000 files
//
// FIXTURE_FOLDER holds ten-slots.json of the sample generator, BIN_FOLDER the program and
// its catalogs; the benchmark works in that folder, where the program finds the catalogs.

#include "heatmap/heatmaplimit.h"
#include "heatmap/heatmaplimitui.h"
#include "heatmap/heatmapview.h"
#include "loadmatrix/loadmatrixjson.h"
#include "project/projectdocument.h"
#include "projectview/loadmatrixsettings.h"
#include "systemranges/lmlimitsettings.h"
#include "systemranges/loadmatrixlimits.h"
#include "systemranges/loadmatrixlimitsui.h"
#include "systemranges/loadmatrixsizing.h"
#include "systemranges/sizingpanelui.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr size_t kSlots = 10;

QJsonObject rangesOn()
{
    return QJsonObject{{"m_DriveLimitEnable", true}, {"m_MotorLimitEnable", true}, {"m_GearBoxLimitEnable", true},
                       {"m_DriveLimitId", 4}, {"m_MotorLimitId", 0}, {"m_GearBoxLimitId", 999},
                       {"m_CustomGearBoxSpeed1", 4000.0}, {"m_CustomGearBoxTorque2", 100.0}};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double milliseconds(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// --- 1. The panel after a range change ---------------------------------------------------

bool benchPanel(const std::vector<QJsonObject> &matrices, int rounds)
{
    LoadMatrixSettings lmSettings(kSlots);
    LoadMatrixLimits model(kSlots, &lmSettings);
    std::vector<QSharedPointer<LoadMatrixJson>> shared;
    QJsonArray settings;
    for (size_t k = 0; k < matrices.size(); ++k) {
        shared.push_back(QSharedPointer<LoadMatrixJson>::create(matrices[k]));
        model.setLoadMatrix(k, shared.back());
        settings.append(rangesOn());
    }
    model.fromJson(QJsonObject{{"m_pLimitSettingsData", settings}, {"m_pLmSelector", 0}});
    LoadMatrixLimitsUI view(&model);
    view.resize(1400, 800);
    view.show();
    QApplication::processEvents();
    HeatMapLimit *map = model.heatMap(0);
    HeatMapView *mapView = view.heatMapView(0);
    SizingPanelUI *panel = view.sizingPanel(0);
    if (!map || !mapView || !panel || !panel->isVisible()) {
        std::fprintf(stderr, "the tab shows no heat map or sizing panel\n");
        return false;
    }
    LmLimitSettings *s = model.settings(0);
    std::vector<double> heatMap;
    std::vector<double> sizing;
    bool on = true;
    for (int r = 0; r < std::max(rounds, 1) * 4; ++r) {
        on = !on;
        s->setGearBoxLimitEnable(on);
        QElapsedTimer timer;
        timer.start();
        map->setGearBoxEnabled(on);
        map->setGearBoxLimit(s->customGearBoxTorque2(), s->customGearBoxSpeed1() / s->gearRatio());
        // What the change set off (the figures above the panel, their layout), to the end.
        QApplication::processEvents();
        QApplication::processEvents();
        mapView->viewport()->repaint();
        heatMap.push_back(milliseconds(timer));

        timer.restart();
        model.sizing()->refresh(0);
        QApplication::processEvents();  // the panel's layout
        panel->repaint();
        sizing.push_back(milliseconds(timer));
    }
    if (panel->valueText(SlotSizing::Kind::GearBoxTorque).isEmpty()) {
        std::fprintf(stderr, "the panel shows nothing\n");
        return false;
    }
    const double h = median(heatMap);
    const double z = median(sizing);
    std::printf("%-58s %8.3f ms\n", "range heat map's own update (limits, figures, paint)", h);
    std::printf("%-58s %8.3f ms   ratio %5.2f   goal <= 5 ms: %s\n", "sizing check and panel (check, layout, paint)", z,
                h > 0 ? z / h : 0.0, z <= 5.0 ? "met" : "missed");
    return true;
}

// --- 2. --sizing against --summary ---------------------------------------------------------

QStringList writeFiles(const QString &folder, const std::vector<QJsonObject> &matrices, int count)
{
    QStringList paths;
    for (int f = 0; f < count; ++f) {
        const QString base = QDir(folder).filePath(QStringLiteral("file%1").arg(f, 4, 10, QLatin1Char('0')));
        QByteArray bytes;
        QString path;
        if (f % 2 == 0) {
            QJsonArray lm;
            QJsonArray lmSettings;
            QJsonArray ranges;
            for (size_t k = 0; k < 4; ++k) {
                lm.append(matrices[(size_t(f) + k) % matrices.size()]);
                lmSettings.append(QJsonObject{{"m_mirrored", false}, {"m_userDefinedGearRatio", -1}});
                ranges.append(rangesOn());
            }
            const QJsonObject project{{"id", "KelvaneProject"}, {"version", "V 1.1"}, {"m_pLmJson", lm},
                                      {"m_pLmJsonSettings", lmSettings},
                                      {"m_pLmLimit", QJsonObject{{"m_pLimitSettingsData", ranges}}}};
            bytes = ProjectDocument::encode(project);
            path = base + QStringLiteral(".kvn");
        } else {
            bytes = QJsonDocument(matrices[size_t(f) % matrices.size()]).toJson(QJsonDocument::Compact);
            path = base + QStringLiteral(".json");
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        paths << path;
    }
    return paths;
}

// One run of the program in a script mode; its milliseconds, or -1 when it failed.
double runProgram(const QString &program, const QString &option, const QStringList &files, int lines)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, QStringList{option} + files);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(option), process.readAllStandardError().constData());
        return -1.0;
    }
    const double ms = milliseconds(timer);
    if (process.readAllStandardOutput().count('\n') != lines) {
        std::fprintf(stderr, "%s printed other lines than expected\n", qPrintable(option));
        return -1.0;
    }
    return ms;
}

bool benchCommandLine(const QString &program, const std::vector<QJsonObject> &matrices, int rounds, int count)
{
    QTemporaryDir folder;
    const QStringList files = folder.isValid() ? writeFiles(folder.path(), matrices, count) : QStringList();
    if (files.size() != count) {
        std::fprintf(stderr, "cannot write the files\n");
        return false;
    }
    const int lines = 1 + (count + 1) / 2 * 4 + count / 2;
    std::vector<double> summary;
    std::vector<double> sizing;
    for (int r = 0; r < rounds; ++r) {
        summary.push_back(runProgram(program, QStringLiteral("--summary"), files, lines));
        sizing.push_back(runProgram(program, QStringLiteral("--sizing"), files, lines));
        if (summary.back() < 0 || sizing.back() < 0)
            return false;
    }
    const double s = median(summary);
    const double z = median(sizing);
    std::printf("%-58s %8.1f ms\n", qPrintable(QStringLiteral("Kelvane --summary, %1 files").arg(count)), s);
    std::printf("%-58s %8.1f ms   ratio %5.2f   goal <= 1.5: %s\n",
                qPrintable(QStringLiteral("Kelvane --sizing, the same files")), z, s > 0 ? z / s : 0.0,
                s > 0 && z / s <= 1.5 ? "met" : "missed");
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_sizing FIXTURE_FOLDER BIN_FOLDER [ROUNDS] [FILES]\n");
        return 2;
    }
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    const int files = argc > 4 ? std::max(2, std::atoi(argv[4])) : 1000;
    QFile file(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("ten-slots.json")));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
        return 1;
    }
    std::vector<QJsonObject> matrices;
    for (const QJsonValue &v : QJsonDocument::fromJson(file.readAll()).array())
        matrices.push_back(v.toObject());
    if (matrices.size() != kSlots) {
        std::fprintf(stderr, "expected %zu load matrices, found %zu\n", kSlots, matrices.size());
        return 1;
    }
    const QString bin = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    if (!QDir::setCurrent(bin)) {
        std::fprintf(stderr, "cannot enter %s\n", argv[2]);
        return 1;
    }
    if (!benchPanel(matrices, rounds))
        return 1;
    return benchCommandLine(QDir(bin).filePath(QStringLiteral("Kelvane")), matrices, rounds, files) ? 0 : 1;
}
