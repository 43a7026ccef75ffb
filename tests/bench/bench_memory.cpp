// Peak memory (resident set) of the program with the largest project (ten full slots, every
// section, opened from the command line) and every tab built and painted, against the
// empty program (same start-up, every tab built and painted), each in a process of its
// own, interleaved, median of the rounds. Not a test: it prints both peaks and the ratio
// (goal: at most 1.5) and fails only when a run fails.
//
//   bench_memory FIXTURE_FOLDER CATALOG_FOLDER [ROUNDS [SLOTS]]     default 5
//
// Each run is this program again with "--run [PROJECT]": the program's own start-up, the
// tabs shown one after the other, then VmHWM printed.

#include "benchproject.h"

#include "app/commandline.h"
#include "app/kelvaneui.h"
#include "app/startup.h"
#include "project/kelvane.h"
#include "project/saveloader.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

namespace {

qint64 peakBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

int run(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList arguments{QStringLiteral("Kelvane")};
    const QString project = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!project.isEmpty())
        arguments << QStringLiteral("-p") << project;
    CommandLine commandLine;
    if (!commandLine.parse(arguments))
        return 1;
    Startup startup(commandLine);
    int status = 1;
    QObject::connect(&startup, &Startup::started, &app, [&] {
        KelvaneUI *ui = startup.ui();
        if (!project.isEmpty() && startup.controller()->saveLoader()->projectFileName() != project) {
            QApplication::exit(1);
            return;
        }
        QTabWidget *tabs = ui->tabWidget();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            ui->page(KelvaneUI::Tab(i))->grab();
        }
        std::printf("peak %lld\n", static_cast<long long>(peakBytes()));
        std::fflush(stdout);
        status = 0;
        QApplication::exit(0);
    });
    startup.begin();
    QApplication::exec();
    std::fflush(stdout);
    std::_Exit(status);  // the peak is taken; tearing down adds nothing to it
}

qint64 launch(const QString &project)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral("--run")};
    if (!project.isEmpty())
        arguments << project;
    process.start(QCoreApplication::applicationFilePath(), arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return -1;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("peak "))
            return line.mid(5).toLongLong();
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--run") == 0)
        return run(argc, argv);
    QCoreApplication app(argc, argv);
    BenchProject::Arguments arguments;
    if (!BenchProject::readArguments(argc, argv, 5, arguments))
        return 2;
    BenchProject::setSlotCount(arguments.slotCount);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fleet.kvn"));
    if (!BenchProject::writeProject(path, BenchProject::fullProject(arguments.matrices)))
        return 1;
    std::vector<double> empty, full;
    for (int r = 0; r < arguments.rounds; ++r) {
        empty.push_back(launch(QString()) / 1e6);
        full.push_back(launch(path) / 1e6);
        if (empty.back() < 0 || full.back() < 0) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
    }
    const double e = BenchProject::median(empty);
    const double f = BenchProject::median(full);
    std::printf("platform %s, %d slots, median of %d interleaved runs\n",
                qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default"))), arguments.slotCount,
                arguments.rounds);
    std::printf("%-56s %8.1f MB\n", "empty program, every tab built: peak resident memory", e);
    std::printf("%-56s %8.1f MB\n", "project opened, every tab built: peak resident memory", f);
    std::printf("%-56s %8.2f   goal <= 1.5: %s\n", "ratio", e > 0 ? f / e : 0.0, e > 0 && f / e <= 1.5 ? "met" : "missed");
    return 0;
}
