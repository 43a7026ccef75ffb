// Throughput of the update package cipher and hash against the command-line tools that do
// the same work on the same file in the same run. Not a test: it prints the numbers and the
// ratio (goal: at least 0.9 of the command line) and fails only when results differ.
//
//   bench_webupdate [MiB]     default 256

#include "webupdate/cryptaes256.h"
#include "webupdate/packagehashsegment.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int kRounds = 3;

// Best of a few rounds, in seconds.
double best(const std::function<bool()> &run, bool *ok)
{
    double fastest = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (!run())
            *ok = false;
        fastest = qMin(fastest, timer.nsecsElapsed() / 1e9);
    }
    return fastest;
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
    std::printf("%-28s ours %8.1f MiB/s   command line %8.1f MiB/s   ours/command line %.2f\n", what, mebibytes / ours,
                mebibytes / theirs, theirs / ours);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int mebibytes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 256;
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    const QString sha256sum = QStandardPaths::findExecutable(QStringLiteral("sha256sum"));
    if (mebibytes <= 0 || openssl.isEmpty() || sha256sum.isEmpty()) {
        std::fprintf(stderr, "usage: bench_webupdate [MiB]; needs openssl and sha256sum on PATH\n");
        return 2;
    }
    QTemporaryDir dir;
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
    std::printf("file: %d MiB + 4 bytes, best of %d rounds\n", mebibytes, kRounds);

    bool ok = true;
    const double encOurs = best([&] { return cipherFile(true, plain, ours); }, &ok);
    const double encTheirs = best([&] {
        return runTool(openssl, {"enc", "-aes-256-cbc", "-K", key, "-iv", iv, "-in", plain, "-out", theirs});
    }, &ok);
    report("encrypt (AES-256-CBC)", mebibytes, encOurs, encTheirs);
    const bool sameCipher = fileHash(ours) == fileHash(theirs);

    const double decOurs = best([&] { return cipherFile(false, theirs, oursPlain); }, &ok);
    const double decTheirs = best([&] {
        return runTool(openssl, {"enc", "-d", "-aes-256-cbc", "-K", key, "-iv", iv, "-in", ours, "-out", theirsPlain});
    }, &ok);
    report("decrypt (AES-256-CBC)", mebibytes, decOurs, decTheirs);
    const QByteArray digest = fileHash(plain);
    const bool samePlain = fileHash(oursPlain) == digest && fileHash(theirsPlain) == digest;

    bool verified = true;
    const double hashOurs = best([&] { return verified = PackageHashSegment::verify(plain, 4, digest); }, &ok);
    QByteArray printed;
    const double hashTheirs = best([&] { return runTool(sha256sum, {plain}, &printed); }, &ok);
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
