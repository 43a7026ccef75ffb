/*
 * Writes and reads the segment that names one file with its key and size. The name is UTF-8, has
 * no length field of its own and fills the rest of the segment.
 */
#include "webupdate/packagefilesegment.h"

#include "webupdate/bytearrayaccess.h"

#include <QIODevice>

namespace {
const QByteArray kTag = QByteArrayLiteral("FILE");
constexpr qint64 kFixedBytes = 24;
constexpr qint64 kMinBodyBytes = 12;
} // namespace

PackageFileSegment::PackageFileSegment(QObject *parent) : PackageSegment(parent) {}

PackageFileSegment::PackageFileSegment(const QByteArray &key, const QString &fileName,
                                       quint32 size, QObject *parent)
    : PackageSegment(parent), m_key(key), m_fileName(fileName), m_size(size)
{
}

qint64 PackageFileSegment::write(QIODevice *device) const
{
    const QByteArray name = m_fileName.toUtf8();
    QByteArray header(kFixedBytes, '\0');
    ByteArrayAccess access(header);
    // A 9-byte name gives a length of 24 + 9 = 33. Bytes are counted after the UTF-8 conversion,
    // not characters.
    access.writeUInt32(0, quint32(kFixedBytes + name.size()));
    access.writeBytes(4, field(kTag));
    access.writeBytes(12, field(m_key));
    access.writeUInt32(20, m_size);
    return writeAll(device, header + name);
}

bool PackageFileSegment::read(QIODevice *device)
{
    QByteArray body;
    if (!readSmallSegment(device, kTag, kMinBodyBytes, &body))
        return false;
    ByteArrayAccess access(body);
    // The body starts behind the length and tag, so offsets are 12 lower than in write(): key 0,
    // size 8, name 12.
    m_key = upToNul(access.readBytes(0, kFieldBytes));
    m_size = access.readUInt32(8);
    m_fileName = QString::fromUtf8(upToNul(access.readBytes(12, body.size() - 12)));
    return true;
}
