/*
 * Computes file digests and writes or reads them as a package segment. hashFile() maps the numeric
 * code to a Qt algorithm and sends SHA-256 through libcrypto, the others through
 * QCryptographicHash. The segment holds the code at offset 12 and the raw digest from 16 on;
 * verify() is separate and works on a path, a code and an expected digest.
 */
#include "webupdate/packagehashsegment.h"

#include "webupdate/bytearrayaccess.h"

#include <QCryptographicHash>
#include <QFile>
#include <QIODevice>

#include <openssl/evp.h>

#include <memory>
#include <optional>

namespace {

const QByteArray kTag = QByteArrayLiteral("HASH");
constexpr qint64 kFixedBytes = 16;
constexpr qint64 kReadBytes = 1024 * 1024;

// Only codes that name an algorithm of this Qt version are handed to QCryptographicHash.
std::optional<QCryptographicHash::Algorithm> knownAlgorithm(quint32 code)
{
    using H = QCryptographicHash;
    // A new algorithm has to be added to this list before its code is accepted; a code not found
    // here gives an empty digest in hashFile().
    static const H::Algorithm known[] = {
        H::Md4, H::Md5, H::Sha1, H::Sha224, H::Sha256, H::Sha384, H::Sha512,
        H::Keccak_224, H::Keccak_256, H::Keccak_384, H::Keccak_512,
        H::RealSha3_224, H::RealSha3_256, H::RealSha3_384, H::RealSha3_512,
        H::Blake2b_160, H::Blake2b_256, H::Blake2b_384, H::Blake2b_512,
        H::Blake2s_128, H::Blake2s_160, H::Blake2s_224, H::Blake2s_256};
    for (const H::Algorithm algorithm : known) {
        if (quint32(algorithm) == code)
            return algorithm;
    }
    return std::nullopt;
}

struct DigestContextFree
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};

// SHA-256 goes through libcrypto, which uses the processor's SHA instructions where present.
QByteArray sha256(QFile *file)
{
    // The unique_ptr frees the context on every return path.
    std::unique_ptr<EVP_MD_CTX, DigestContextFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return QByteArray();
    // A null file skips the loop, which leaves the digest of no bytes.
    if (file) {
        QByteArray buffer(kReadBytes, Qt::Uninitialized);
        for (;;) {
            // Reading in pieces keeps memory use constant: a file of 2.5 MiB takes reads of 1, 1
            // and 0.5 MiB, then one that returns 0.
            const qint64 got = file->read(buffer.data(), buffer.size());
            if (got <= 0)
                break;
            if (EVP_DigestUpdate(context.get(), buffer.constData(), size_t(got)) != 1)
                return QByteArray();
        }
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(digest), int(length));
}

} // namespace

PackageHashSegment::PackageHashSegment(QObject *parent) : PackageSegment(parent) {}

PackageHashSegment::PackageHashSegment(const QString &path, QObject *parent)
    : PackageSegment(parent), m_path(path)
{
}

QString PackageHashSegment::algorithmName(quint32 algorithm)
{
    return algorithm == kSha256 ? QStringLiteral("SHA-256") : QStringLiteral("unknown");
}

QByteArray PackageHashSegment::hashFile(const QString &path, quint32 algorithm)
{
    const auto known = knownAlgorithm(algorithm);
    if (!known)
        return QByteArray();
    QFile file(path);
    const bool readable = file.open(QIODevice::ReadOnly);
    if (*known == QCryptographicHash::Sha256)
        return sha256(readable ? &file : nullptr);
    QCryptographicHash hash(*known);
    if (readable)
        hash.addData(&file);
    return hash.result();
}

bool PackageHashSegment::verify(const QString &path, quint32 algorithm, const QByteArray &expected)
{
    const QByteArray actual = hashFile(path, algorithm);
    // The test for an empty digest matters: without it an unknown code together with an empty
    // expected value would compare equal.
    return !actual.isEmpty() && actual == expected;
}

qint64 PackageHashSegment::write(QIODevice *device)
{
    // A digest that is already there, from an earlier write() or from read(), is written again
    // with its own algorithm code; the file is not hashed anew.
    if (m_digest.isEmpty()) {
        m_algorithm = kSha256;
        m_digest = hashFile(m_path, kSha256);
    }
    QByteArray header(kFixedBytes, '\0');
    ByteArrayAccess access(header);
    // With the 32 bytes of SHA-256 the length is 16 + 32 = 48.
    access.writeUInt32(0, quint32(kFixedBytes + m_digest.size()));
    access.writeBytes(4, field(kTag));
    access.writeUInt32(12, m_algorithm);
    return writeAll(device, header + m_digest);
}

bool PackageHashSegment::read(QIODevice *device)
{
    QByteArray body;
    if (!readSmallSegment(device, kTag, 4, &body))
        return false;
    ByteArrayAccess access(body);
    m_algorithm = access.readUInt32(0);
    // Everything behind the code is the digest. Its length is not compared with the algorithm
    // here; a digest of the wrong length fails in verify().
    m_digest = access.readBytes(4, body.size() - 4);
    return true;
}
