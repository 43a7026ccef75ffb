#pragma once

#include "webupdate/packagesegment.h"

#include <QString>

// "HASH": the algorithm code (numbered as QCryptographicHash::Algorithm, 4 = SHA-256) and
// the digest of the plain setup file.
class PackageHashSegment : public PackageSegment
{
    Q_OBJECT
public:
    static constexpr quint32 kSha256 = 4;

    explicit PackageHashSegment(QObject *parent = nullptr);
    // The segment of the file at `path`; `write` computes its SHA-256 digest.
    explicit PackageHashSegment(const QString &path, QObject *parent = nullptr);

    QString path() const { return m_path; }
    quint32 algorithm() const { return m_algorithm; }
    QByteArray digest() const { return m_digest; }
    // "SHA-256" for code 4, "unknown" for any other.
    static QString algorithmName(quint32 algorithm);

    // Computes the SHA-256 digest of the file (once) and appends the segment.
    qint64 write(QIODevice *device);
    bool read(QIODevice *device);

    // The digest of the file at `path` with the algorithm of that code; an unreadable file
    // gives the digest of no bytes, an unknown code an empty result.
    static QByteArray hashFile(const QString &path, quint32 algorithm);
    // True when the file hashes to `expected`, equal in length and content. An unknown
    // algorithm code never verifies.
    static bool verify(const QString &path, quint32 algorithm, const QByteArray &expected);

private:
    QString m_path;
    quint32 m_algorithm = kSha256;
    QByteArray m_digest;
};
