#pragma once

#include "webupdate/packagesegment.h"

#include <QString>

// "DATA": format version 1 and the setup file encrypted with CryptAes256; or, in
// "latest.dat", the bare 16-byte "DATAHEAD" that stands for it.
class PackageDataSegment : public PackageSegment
{
    Q_OBJECT
public:
    static constexpr qint64 kFixedBytes = 16;
    static constexpr quint32 kFormatVersion = 1;

    explicit PackageDataSegment(QObject *parent = nullptr);
    explicit PackageDataSegment(const QString &path, QObject *parent = nullptr);

    QString path() const { return m_path; }
    // The "DATA" segment length for a setup file of `fileSize` bytes (PKCS#7 always pads).
    static qint64 dataLength(qint64 fileSize) { return kFixedBytes + (fileSize / 16) * 16 + 16; }

    // With `withData` and a readable setup file: "DATA" with the encrypted file; otherwise
    // "DATAHEAD". The bytes written, or -1 on a device or cipher failure.
    qint64 write(QIODevice *device, bool withData) const;
    // Accepts "DATAHEAD" as is. Accepts "DATA" only when the payload decrypts completely
    // into the file at `targetPath` (truncated first); an empty `targetPath` declines it.
    bool read(QIODevice *device, const QString &targetPath);
    // Whether the last accepted segment was a "DATA" segment with its payload.
    bool hadData() const { return m_hadData; }

private:
    QString m_path;
    bool m_hadData = false;
};
