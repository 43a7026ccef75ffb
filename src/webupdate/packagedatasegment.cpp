/*
 * Writes and reads the package segment that carries the encrypted setup file, or only its header.
 * Both forms start with the same 16 bytes: the total length at 0, the tag at 4 and the format
 * version at 12. Once the header has been read, read() puts the device back to the segment's start
 * when it declines, so another reader can try the same bytes.
 */
#include "webupdate/packagedatasegment.h"

#include "webupdate/bytearrayaccess.h"
#include "webupdate/cryptaes256.h"

#include <QFile>
#include <QIODevice>

#include <limits>

namespace {
const QByteArray kDataTag = QByteArrayLiteral("DATA");
const QByteArray kHeadTag = QByteArrayLiteral("DATAHEAD");
} // namespace

PackageDataSegment::PackageDataSegment(QObject *parent) : PackageSegment(parent) {}

PackageDataSegment::PackageDataSegment(const QString &path, QObject *parent)
    : PackageSegment(parent), m_path(path)
{
}

qint64 PackageDataSegment::write(QIODevice *device, bool withData) const
{
    QFile file(m_path);
    // A file that cannot be opened, or whose segment length does not fit the 32-bit field, is
    // written as the bare header instead. A 20-byte file gives 16 + 16 + 16 = 48 bytes, a 32-byte
    // file 16 + 32 + 16 = 64.
    const bool data = withData && file.open(QIODevice::ReadOnly)
                      && dataLength(file.size()) <= std::numeric_limits<quint32>::max();
    const qint64 length = data ? dataLength(file.size()) : kFixedBytes;
    QByteArray header(kFixedBytes, '\0');
    ByteArrayAccess access(header);
    access.writeUInt32(0, quint32(length));
    access.writeBytes(4, field(data ? kDataTag : kHeadTag));
    access.writeUInt32(12, kFormatVersion);
    if (writeAll(device, header) < 0)
        return -1;
    if (data) {
        const qint64 before = device->pos();
        if (!CryptAes256().encrypt(&file, device))
            return -1;
        // The file may have changed since its size was taken.
        if (!device->isSequential() && device->pos() - before != length - kFixedBytes)
            return -1;
    }
    return length;
}

bool PackageDataSegment::read(QIODevice *device, const QString &targetPath)
{
    m_hadData = false;
    const qint64 start = device->pos();
    Header header;
    if (!readHeader(device, &header))
        return false;
    auto decline = [&] {
        device->seek(start);
        return false;
    };
    // Both tags begin with "DATA", so this lets either through to the common version check; the
    // exact tag is compared afterwards.
    if (!header.tag.startsWith(kDataTag))
        return decline();
    QByteArray versionBytes = device->read(4);
    if (versionBytes.size() != 4 || ByteArrayAccess(versionBytes).readUInt32(0) != kFormatVersion)
        return decline();
    if (header.tag == kHeadTag)
        return true;
    if (header.tag != kDataTag)
        return decline();

    // The payload must lie within the data and be at least one block long.
    const qint64 payloadBytes = qint64(header.length) - kFixedBytes;
    if (payloadBytes < 16 || payloadBytes > bytesLeft(device) || targetPath.isEmpty())
        return decline();
    QFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return decline();
    const bool decrypted = CryptAes256().decrypt(device, &target, payloadBytes);
    const bool flushed = target.flush();
    target.close();
    if (!decrypted || !flushed)
        return decline();
    // The next segment is found from the announced length, not from where decryption stopped:
    // start 100 and length 48 lead to 148.
    device->seek(start + header.length);
    m_hadData = true;
    return true;
}
