// The scripts' summary over many load matrix files: `Kelvane --summary FILE...` against
// Python with numpy computing the same figures (summary_peer.py), both started as new
// processes on the same files, interleaved, median of the rounds, at several numbers of
// files. Prints the times, their ratio (goal: at least 4 at 1 000 files, growing with the
// number) and the peak memory of each (flat in the number of files). Not a test: it fails
// only when a program fails or the two print different figures.
//
//   bench_summary FIXTURE_FOLDER PROGRAM_FOLDER [ROUNDS [COUNT...]]   default 5, 10 100 1000 10000
//
// The files are the sample generator's real-sized 31 x 21 matrices (ten-slots.json, axis.json,
// axis2.P01), linked under as many names as a count asks for, in a folder of TMPDIR.

#include "benchproject.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Run
{
    bool ok = false;
    double milliseconds = 0;
    double peakMegabytes = 0;
};

double now()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Runs the command with its output into `outputPath`, its wall time and peak memory.
Run run(const QStringList &command, const QString &outputPath)
{
    std::vector<QByteArray> bytes;
    for (const QString &part : command)
        bytes.push_back(QFile::encodeName(part));
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray output = QFile::encodeName(outputPath);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    Run result;
    const double start = now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        return result;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return result;
    result.milliseconds = now() - start;
    result.peakMegabytes = usage.ru_maxrss / 1024.0;
    // Status 1 would mean a file was not read: every file here is sound.
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!result.ok)
        std::fprintf(stderr, "%s ended with status %d\n", argv[0], WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return result;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The distinct matrices, one file each, in `folder`; their paths.
QStringList writeSources(const QString &fixtures, const QDir &folder)
{
    QStringList sources;
    const std::vector<QJsonObject> matrices = BenchProject::tenMatrices(fixtures);
    for (size_t i = 0; i < matrices.size(); ++i) {
        const QString path = folder.filePath(QStringLiteral("source-%1.json").arg(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(matrices[i]).toJson()) < 0)
            return {};
        sources << path;
    }
    for (const char *name : {"axis.json", "axis2.P01"}) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        if (!QFile::copy(QDir(fixtures).filePath(QString::fromLatin1(name)), path))
            return {};
        sources << path;
    }
    return sources;
}

// `count` names for the sources in turn: hard links, so the files cost no room.
QStringList linkFiles(const QStringList &sources, const QDir &folder, int count)
{
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString &source = sources.at(i % sources.size());
        const QString path = folder.filePath(QStringLiteral("axis-%1.%2").arg(i, 5, 10, QLatin1Char('0')).arg(
            source.endsWith(QLatin1String(".P01")) ? QStringLiteral("P01") : QStringLiteral("json")));
        if (!QFile::exists(path) && link(QFile::encodeName(source).constData(), QFile::encodeName(path).constData()) != 0
            && !QFile::copy(source, path))
            return {};
        files << path;
    }
    return files;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_summary FIXTURE_FOLDER PROGRAM_FOLDER [ROUNDS [COUNT...]]\n");
        return 2;
    }
    const QString fixtures = QString::fromLocal8Bit(argv[1]);
    const QString program = QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("Kelvane"));
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    std::vector<int> counts;
    for (int i = 4; i < argc; ++i)
        counts.push_back(std::max(1, std::atoi(argv[i])));
    if (counts.empty())
        counts = {10, 100, 1000, 10000};
    const QString python = QStringLiteral(KELVANE_PEER_PYTHON);
    const QString peer = QStringLiteral(KELVANE_BENCH_DIR "/summary_peer.py");

    QTemporaryDir work;
    const QDir folder(work.path());
    const QStringList sources = writeSources(fixtures, folder);
    if (!work.isValid() || sources.isEmpty()) {
        std::fprintf(stderr, "cannot write the load matrix files\n");
        return 1;
    }
    const QString ours = folder.filePath(QStringLiteral("kelvane.csv"));
    const QString theirs = folder.filePath(QStringLiteral("peer.csv"));

    std::printf("%d interleaved rounds, median; %d threads\n", rounds, QThread::idealThreadCount());
    std::printf("%8s %12s %16s %8s %14s %16s\n", "files", "Kelvane ms", "Python+numpy ms", "ratio", "Kelvane MB",
                "Python+numpy MB");
    bool ok = true;
    for (int count : counts) {
        const QStringList files = linkFiles(sources, folder, count);
        if (files.isEmpty()) {
            std::fprintf(stderr, "cannot link %d files\n", count);
            return 1;
        }
        std::vector<double> kelvaneMs, peerMs, kelvaneMb, peerMb;
        for (int r = 0; r < rounds && ok; ++r) {
            const Run k = run(QStringList{program, QStringLiteral("--summary")} + files, ours);
            const Run p = run(QStringList{python, peer} + files, theirs);
            ok = k.ok && p.ok;
            kelvaneMs.push_back(k.milliseconds);
            peerMs.push_back(p.milliseconds);
            kelvaneMb.push_back(k.peakMegabytes);
            peerMb.push_back(p.peakMegabytes);
        }
        if (ok && contents(ours) != contents(theirs)) {
            std::fprintf(stderr, "the two print different figures for %d files\n", count);
            ok = false;
        }
        if (!ok)
            return 1;
        const double k = BenchProject::median(kelvaneMs);
        const double p = BenchProject::median(peerMs);
        std::printf("%8d %12.1f %16.1f %8.2f %14.1f %16.1f\n", count, k, p, k > 0 ? p / k : 0.0,
                    BenchProject::median(kelvaneMb), BenchProject::median(peerMb));
    }
    std::printf("goal: ratio at least 4 at 1000 files, growing with the number of files\n");
    return 0;
}
