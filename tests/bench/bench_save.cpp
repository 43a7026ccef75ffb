// Saving the largest project (ten full slots, every section) over its open file, against
// Python doing the same steps on the same document in the same folder (save_peer.py:
// indented JSON, zlib at the default level, backup written and synced, project written and
// synced, backup removed), interleaved, median of the rounds. Not a test: it prints the
// times and the ratio (goal: at most 1.3) and fails only when a save fails.
//
//   bench_save FIXTURE_FOLDER CATALOG_FOLDER [ROUNDS [SLOTS]]     default 15

#include "benchproject.h"
#include "scriptedprompt.h"

#include "project/kelvane.h"
#include "project/projectdocument.h"
#include "project/saveloader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BenchProject::Arguments arguments;
    if (!BenchProject::readArguments(argc, argv, 15, arguments))
        return 2;
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        std::fprintf(stderr, "python3 not found\n");
        return 2;
    }
    BenchProject::setSlotCount(arguments.slotCount);
    ScriptedPrompt prompt;

    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.kvn"));
    const QString theirs = dir.filePath(QStringLiteral("theirs.kvn"));
    if (!BenchProject::writeProject(ours, BenchProject::fullProject(arguments.matrices)))
        return 1;
    Kelvane controller;
    controller.initialize();
    controller.openProject(ours);
    if (controller.saveLoader()->projectFileName() != ours)
        return 1;

    // The peer saves the very document the program writes.
    const QJsonObject document = controller.toJson();
    const QString documentPath = dir.filePath(QStringLiteral("document.json"));
    {
        QFile file(documentPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(document).toJson()) < 0)
            return 1;
    }
    if (!QFile::copy(ours, theirs))
        return 1;
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(python, {QStringLiteral(KELVANE_BENCH_DIR "/save_peer.py"), documentPath, theirs,
                        dir.filePath(QStringLiteral("theirs.bak"))});
    if (!peer.waitForStarted())
        return 1;

    std::vector<double> ourTimes, theirTimes;
    for (int r = 0; r < arguments.rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        if (!controller.save()) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
        ourTimes.push_back(timer.nsecsElapsed() / 1e6);
        peer.write("save\n");
        if (!peer.waitForReadyRead(60000))
            return 1;
        theirTimes.push_back(peer.readLine().trimmed().toDouble());
    }
    peer.closeWriteChannel();
    peer.waitForFinished();

    // Both files hold the same document.
    QFile a(ours), b(theirs);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return 1;
    const QJsonObject mine = ProjectDocument::decode(a.readAll(), ours);
    const QJsonObject python3 = ProjectDocument::decode(b.readAll(), theirs);
    if (mine.isEmpty() || mine != python3) {
        std::fprintf(stderr, "the two files differ\n");
        return 1;
    }
    const double o = BenchProject::median(ourTimes);
    const double t = BenchProject::median(theirTimes);
    std::printf("project: %.2f MB of indented JSON, %.2f MB on disk, median of %d interleaved rounds\n",
                QJsonDocument(document).toJson().size() / 1e6, QFileInfo(ours).size() / 1e6, arguments.rounds);
    std::printf("%-40s %8.1f ms\n", "Kelvane save", o);
    std::printf("%-40s %8.1f ms\n", "Python, same steps", t);
    std::printf("%-40s %8.2f   goal <= 1.3: %s\n", "ratio", t > 0 ? o / t : 0.0, t > 0 && o / t <= 1.3 ? "met" : "missed");
    return 0;
}
