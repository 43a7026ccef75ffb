// How long the check for unsaved changes takes (it runs 100 ms after every click, key and
// wheel event) with the largest project: ten full slots and every section in use. Against
// two peers in the same run: comparing two separately built copies of the whole document
// with Qt's JSON equality, and a memcmp of the document's indented text (what any check
// that compares whole documents costs at least). Not a test: it prints medians and ratios
// (goal: at most 1 ms) and fails only when the check gives a wrong answer.
//
//   bench_changes FIXTURE_FOLDER CATALOG_FOLDER [ROUNDS]     default 30

#include "benchproject.h"
#include "scriptedprompt.h"

#include "comparison/loadmatrixcomparison.h"
#include "heatmap/heatmapcomparison.h"
#include "heatmap/heatmaplimit.h"
#include "project/kelvane.h"
#include "projectview/loadmatrixsettings.h"
#include "projectview/titledescription.h"
#include "systemranges/loadmatrixlimits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// Milliseconds of one call, from a batch of `calls`.
double timeOf(int calls, const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < calls; ++i)
        work();
    return timer.nsecsElapsed() / 1e6 / calls;
}

bool expect(bool condition, const char *what)
{
    if (!condition)
        std::fprintf(stderr, "wrong answer: %s\n", what);
    return condition;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BenchProject::Arguments arguments;
    if (!BenchProject::readArguments(argc, argv, 30, arguments))
        return 2;
    const std::vector<QJsonObject> &matrices = arguments.matrices;
    const int rounds = arguments.rounds;
    BenchProject::setSlotCount(BenchProject::kSlots);
    ScriptedPrompt prompt;  // every question (a gear ratio to confirm) is cancelled

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fleet.kvn"));
    if (!BenchProject::writeProject(path, BenchProject::fullProject(matrices)))
        return 1;
    Kelvane controller;
    controller.initialize();
    controller.openProject(path);
    LoadMatrixComparison *comparison = controller.loadMatrixComparison();
    LoadMatrixLimits *limits = controller.loadMatrixLimits();
    if (!controller.loadMatrix(BenchProject::kSlots - 1) || !comparison || !comparison->heatMap(3, 4)
        || !limits->heatMap(5))
        return 1;
    bool right = expect(!controller.isModified(), "modified right after opening");

    const QByteArray text = QJsonDocument(controller.comparableJson()).toJson(QJsonDocument::Indented);
    const QJsonObject copyA = QJsonDocument::fromJson(text).object();
    const QJsonObject copyB = QJsonDocument::fromJson(text).object();
    const QByteArray textB = text + QByteArray();  // a copy of its own
    std::printf("document: %.2f MB of indented JSON, %d slots\n", text.size() / 1e6, BenchProject::kSlots);

    HeatMapComparison *pair = comparison->heatMap(3, 4);
    HeatMapLimit *range = limits->heatMap(5);
    const bool pairMark = pair->isChecked(7, 7);
    std::vector<double> unchanged, mark, title, mirror, deep, bytes;
    for (int r = 0; r < rounds; ++r) {
        unchanged.push_back(timeOf(20, [&] { controller.updateModifiedState(); }));
        right &= expect(!controller.isModified(), "modified without a change");

        // One mark set and set back, one per heat map kind: modified, then not.
        mark.push_back(timeOf(1, [&] {
            pair->setChecked(7, 7, !pairMark);
            controller.updateModifiedState();
        }));
        right &= expect(controller.isModified(), "a new mark not seen");
        pair->setChecked(7, 7, pairMark);
        range->setChecked(2, 2, !range->isChecked(2, 2));
        controller.updateModifiedState();
        right &= expect(controller.isModified(), "a new range mark not seen");
        range->setChecked(2, 2, !range->isChecked(2, 2));
        controller.updateModifiedState();
        right &= expect(!controller.isModified(), "undone marks still modified");

        // A title typed and removed again.
        const QString before = controller.titleDescription()->title();
        controller.titleDescription()->setTitle(before + QLatin1Char('x'));
        title.push_back(timeOf(1, [&] { controller.updateModifiedState(); }));
        right &= expect(controller.isModified(), "a new title not seen");
        controller.titleDescription()->setTitle(before);
        controller.updateModifiedState();
        right &= expect(!controller.isModified(), "restored title still modified");

        bool same = true;
        deep.push_back(timeOf(3, [&] { same &= copyA == copyB; }));
        bytes.push_back(timeOf(20, [&] {
            same &= text.size() == textB.size() && std::memcmp(text.constData(), textB.constData(), size_t(text.size())) == 0;
        }));
        right &= expect(same, "peer copies differ");
    }
    // A slot mirrored: its matrix, the heat maps of the slot and the 3D series change, and
    // the comparison marks of the slot are dropped, so the project stays modified.
    for (int r = 0; r < rounds; ++r) {
        LoadMatrixSettings *lmSettings = controller.loadMatrixSettings();
        lmSettings->setMirrored(!lmSettings->isMirrored(0), 0);
        mirror.push_back(timeOf(1, [&] { controller.updateModifiedState(); }));
        right &= expect(controller.isModified(), "mirroring not seen");
    }
    if (!right)
        return 1;
    const double ours = BenchProject::median(unchanged);
    const double peerDeep = BenchProject::median(deep);
    const double peerBytes = BenchProject::median(bytes);
    auto line = [&](const char *what, double ms) {
        std::printf("%-52s %8.3f ms   %s\n", what, ms, ms <= 1.0 ? "goal <= 1 ms: met" : "goal <= 1 ms: missed");
    };
    line("check, nothing changed", ours);
    line("check after a mark was set", BenchProject::median(mark));
    line("check after the title changed", BenchProject::median(title));
    line("check after a slot was mirrored", BenchProject::median(mirror));
    std::printf("%-52s %8.3f ms   ours/peer %.3f\n", "peer: JSON equality of two built copies", peerDeep,
                peerDeep > 0 ? ours / peerDeep : 0.0);
    std::printf("%-52s %8.3f ms   ours/peer %.3f\n", "peer: memcmp of the indented text", peerBytes,
                peerBytes > 0 ? ours / peerBytes : 0.0);
    return 0;
}
