// The project report of the largest project (ten full slots, every comparison pair marked)
// written headless, `Kelvane --report PROJECT OUT.pdf`, against `Kelvane --summary PROJECT`
// of the same project as the base: both programs started the same way, interleaved, median
// of the rounds. Not a test: it prints the times and the ratio (goal: the report within 2 s)
// and fails only when a run fails.
//
//   bench_report FIXTURE_FOLDER CATALOG_FOLDER [ROUNDS [SLOTS]]     default 7

#include "benchproject.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Milliseconds the program took, or a negative number when it failed.
double run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1.0;
    process.readAllStandardOutput();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    BenchProject::Arguments arguments;
    if (!BenchProject::readArguments(argc, argv, 7, arguments))
        return 2;
    BenchProject::setSlotCount(arguments.slotCount);
    // The program lies in the catalog folder, where the benchmark works.
    const QString program = QFileInfo(QStringLiteral("Kelvane")).absoluteFilePath();
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("ten.kvn"));
    const QString pdf = dir.filePath(QStringLiteral("ten.pdf"));
    if (!BenchProject::writeProject(project, BenchProject::fullProject(arguments.matrices)))
        return 1;

    std::vector<double> report, summary;
    for (int r = 0; r < arguments.rounds; ++r) {
        const double a = run(program, {QStringLiteral("--report"), project, pdf});
        const double b = run(program, {QStringLiteral("--summary"), project});
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
        report.push_back(a);
        summary.push_back(b);
    }
    const double ours = BenchProject::median(report);
    const double base = BenchProject::median(summary);
    std::printf("report of %d slots, every pair marked: %.1f ms (PDF %lld bytes)\n", int(arguments.matrices.size()), ours,
                QFileInfo(pdf).size());
    std::printf("summary of the same project: %.1f ms\n", base);
    std::printf("ratio report / summary: %.2f; the report %s the goal of 2000 ms\n", ours / base,
                ours <= 2000.0 ? "meets" : "misses");
    return 0;
}
