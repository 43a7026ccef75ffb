// Start-up of the program to the first paint of its main window, minus the splash screen's
// 1000 ms, against a bare Qt Widgets program that shows an empty window of the same size,
// both started as new processes, interleaved, median of the rounds. Not a test: it prints
// the times and the ratio (goal: at most 1.3) and fails only when a program does not
// start.
//
//   bench_startup [ROUNDS]     default 15
//
// Both programs lie beside this one (startup_kelvane, the program with a probe that reports
// its first frame, and startup_peer). Run it in a fresh home (tests/run_isolated.sh), so
// no stored window geometry or setting is read.

#include "benchproject.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <cstdio>
#include <ctime>

namespace {

constexpr double kSplashMilliseconds = 1000.0;

qint64 now()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct Run
{
    double paintedMs = -1;  // from the process start
    double firstMs = -1;    // first other window (the splash screen)
    double applicationMs = -1;  // the application object made
    int width = 0;
    int height = 0;
};

Run launch(const QString &program, const QStringList &arguments)
{
    Run run;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 start = now();
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s did not finish its start\n", qPrintable(program));
        return run;
    }
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() >= 4 && parts[0] == "painted") {
            run.paintedMs = (parts[1].toLongLong() - start) / 1e6;
            run.width = parts[2].toInt();
            run.height = parts[3].toInt();
        } else if (parts.size() >= 2 && parts[0] == "first") {
            run.firstMs = (parts[1].toLongLong() - start) / 1e6;
        } else if (parts.size() >= 2 && parts[0] == "application") {
            run.applicationMs = (parts[1].toLongLong() - start) / 1e6;
        }
    }
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const QDir here(QCoreApplication::applicationDirPath());
    const QString kelvane = here.filePath(QStringLiteral("startup_kelvane"));
    const QString peer = here.filePath(QStringLiteral("startup_peer"));

    std::vector<double> ours, theirs, splash, ourApplication, theirApplication;
    int width = 0, height = 0;
    for (int r = 0; r < rounds; ++r) {
        const Run k = launch(kelvane, {});
        if (k.paintedMs < 0)
            return 1;
        const Run p = launch(peer, {QString::number(k.width), QString::number(k.height)});
        if (p.paintedMs < 0)
            return 1;
        ours.push_back(k.paintedMs - kSplashMilliseconds);
        splash.push_back(k.firstMs);
        ourApplication.push_back(k.applicationMs);
        theirApplication.push_back(p.applicationMs);
        theirs.push_back(p.paintedMs);
        width = k.width;
        height = k.height;
    }
    const double o = BenchProject::median(ours);
    const double t = BenchProject::median(theirs);
    std::printf("window %d x %d, platform %s, median of %d interleaved rounds\n", width, height,
                qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default"))), rounds);
    std::printf("%-50s %8.1f ms\n", "Kelvane: application object made", BenchProject::median(ourApplication));
    std::printf("%-50s %8.1f ms\n", "Kelvane: splash screen painted", BenchProject::median(splash));
    std::printf("%-50s %8.1f ms\n", "Kelvane: main window painted, minus 1000 ms", o);
    std::printf("%-50s %8.1f ms\n", "bare Qt Widgets: application object made", BenchProject::median(theirApplication));
    std::printf("%-50s %8.1f ms\n", "bare Qt Widgets: window painted", t);
    std::printf("%-50s %8.2f   goal <= 1.3: %s\n", "ratio", t > 0 ? o / t : 0.0, t > 0 && o / t <= 1.3 ? "met" : "missed");
    return 0;
}
