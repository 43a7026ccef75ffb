// Throughput of the update package cipher and hash against the fastest command-line tools
// on the machine for the same work (openssl enc and openssl dgst -sha256) on the same file,
// both reading and writing the same folder (a memory file system where there is one, so
// neither side measures the disk), interleaved, median of the rounds. Not a test: it prints
// the numbers and the ratio (goal: at least 0.9 of the command line) and fails only when
// results differ.
//
//   bench_webupdate [MiB [ROUNDS [FOLDER]]]     default 256 MiB, 5 rounds, /dev/shm
//
// FOLDER "temp" is the temporary folder (TMPDIR); without FOLDER the memory file system
// /dev/shm is used when it has room, else the temporary folder.

#include "webupdate/cryptaes256.h"
#include "webupdate/packagehashsegment.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

int g_rounds = 5;

// Seconds of one run.
double timed(const std::function<bool()> &run, bool *ok)
{
    QElapsedTimer timer;
    timer.start();
    if (!run())
        *ok = false;
    return timer.nsecsElapsed() / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Ours and theirs in turn, round after round; the medians.
std::pair<double, double> interleaved(const std::function<bool()> &ours, const std::function<bool()> &theirs, bool *ok)
{
    std::vector<double> a, b;
    for (int round = 0; round < g_rounds; ++round) {
        a.push_back(timed(ours, ok));
        b.push_back(timed(theirs, ok));
    }
    return {median(a), median(b)};
}

// A memory file system with room for the files, else the temporary folder.
QString workFolder(const QString &chosen, qint64 bytesNeeded)
{
    if (chosen == QLatin1String("temp"))
        return QDir::tempPath();
    if (!chosen.isEmpty())
        return chosen;
    const QString shm = QStringLiteral("/dev/shm");
    const QStorageInfo storage(shm);
    if (QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() && storage.isValid()
        && storage.bytesAvailable() > bytesNeeded)
        return shm;
    return QDir::tempPath();
}

bool runTool(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

bool cipherFile(bool encrypting, const QString &from, const QString &to)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const CryptAes256 crypt;
    return encrypting ? crypt.encrypt(&in, &out) : crypt.decrypt(&in, &out, in.size());
}

QByteArray fileHash(const QString &path)
{
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return f.open(QIODevice::ReadOnly) && hash.addData(&f) ? hash.result() : QByteArray();
}

void report(const char *what, double mebibytes, double ours, double theirs)
{
    std::printf("%-24s ours %8.1f MiB/s   openssl %8.1f MiB/s   ours/openssl %.2f\n", what, mebibytes / ours,
                mebibytes / theirs, theirs / ours);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int mebibytes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 256;
    g_rounds = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5;
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (mebibytes <= 0 || openssl.isEmpty()) {
        std::fprintf(stderr, "usage: bench_webupdate [MiB [ROUNDS [FOLDER]]]; needs openssl on PATH\n");
        return 2;
    }
    // The plain file, two cipher texts and two decrypted copies.
    const QString chosen = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    QTemporaryDir dir(workFolder(chosen, qint64(mebibytes + 1) * 5 * 1024 * 1024 + 64 * 1024 * 1024)
                      + QStringLiteral("/kelvane-bench-XXXXXX"));
    if (!dir.isValid())
        return 2;
    const QString plain = dir.filePath(QStringLiteral("plain.bin"));
    {
        QFile f(plain);
        if (!f.open(QIODevice::WriteOnly))
            return 2;
        QByteArray block(1024 * 1024, Qt::Uninitialized);
        QRandomGenerator generator(1);
        for (int i = 0; i < mebibytes; ++i) {
            generator.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            f.write(block);
        }
        // A tail that is not a whole block.
        f.write("tail");
    }
    const QString key = QString::fromLatin1(CryptAes256::packageKey().toHex());
    const QString iv = QString::fromLatin1(CryptAes256::packageIv().toHex());
    const QString ours = dir.filePath(QStringLiteral("ours.enc"));
    const QString theirs = dir.filePath(QStringLiteral("theirs.enc"));
    const QString oursPlain = dir.filePath(QStringLiteral("ours.plain"));
    const QString theirsPlain = dir.filePath(QStringLiteral("theirs.plain"));
    std::printf("file: %d MiB + 4 bytes in %s, median of %d interleaved rounds\n", mebibytes,
                qPrintable(QFileInfo(dir.path()).absolutePath()), g_rounds);

    bool ok = true;
    const auto [encOurs, encTheirs] = interleaved([&] { return cipherFile(true, plain, ours); }, [&] {
        return runTool(openssl, {"enc", "-aes-256-cbc", "-K", key, "-iv", iv, "-in", plain, "-out", theirs});
    }, &ok);
    report("encrypt (AES-256-CBC)", mebibytes, encOurs, encTheirs);
    const bool sameCipher = fileHash(ours) == fileHash(theirs);

    const auto [decOurs, decTheirs] = interleaved([&] { return cipherFile(false, theirs, oursPlain); }, [&] {
        return runTool(openssl, {"enc", "-d", "-aes-256-cbc", "-K", key, "-iv", iv, "-in", ours, "-out", theirsPlain});
    }, &ok);
    report("decrypt (AES-256-CBC)", mebibytes, decOurs, decTheirs);
    const QByteArray digest = fileHash(plain);
    const bool samePlain = fileHash(oursPlain) == digest && fileHash(theirsPlain) == digest;

    bool verified = true;
    QByteArray printed;
    const auto [hashOurs, hashTheirs] = interleaved(
        [&] { return verified = PackageHashSegment::verify(plain, 4, digest); },
        [&] { return runTool(openssl, {"dgst", "-sha256", "-r", plain}, &printed); }, &ok);
    report("verify (SHA-256)", mebibytes, hashOurs, hashTheirs);
    const bool sameHash = printed.left(64) == digest.toHex();

    if (!ok || !sameCipher || !samePlain || !verified || !sameHash) {
        std::fprintf(stderr, "results differ from the command line (run %d, cipher %d, plain %d, verify %d, hash %d)\n",
                     ok, sameCipher, samePlain, verified, sameHash);
        return 1;
    }
    std::printf("results identical to the command line\n");
    return 0;
}
