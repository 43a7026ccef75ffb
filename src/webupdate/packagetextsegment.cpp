#include "webupdate/packagetextsegment.h"

#include "webupdate/bytearrayaccess.h"

#include <QIODevice>

namespace {
const QByteArray kTag = QByteArrayLiteral("TEXT");
constexpr qint64 kFixedBytes = 20;
} // namespace

PackageTextSegment::PackageTextSegment(QObject *parent) : PackageSegment(parent) {}

PackageTextSegment::PackageTextSegment(const QByteArray &key, const QString &value, QObject *parent)
    : PackageSegment(parent), m_key(key), m_value(value)
{
}

qint64 PackageTextSegment::write(QIODevice *device) const
{
    const QByteArray value = m_value.toUtf8();
    QByteArray header(kFixedBytes, '\0');
    ByteArrayAccess access(header);
    access.writeUInt32(0, quint32(kFixedBytes + value.size()));
    access.writeBytes(4, field(kTag));
    access.writeBytes(12, field(m_key));
    return writeAll(device, header + value);
}

bool PackageTextSegment::read(QIODevice *device)
{
    QByteArray body;
    if (!readSmallSegment(device, kTag, kFieldBytes, &body))
        return false;
    ByteArrayAccess access(body);
    m_key = upToNul(access.readBytes(0, kFieldBytes));
    m_value = QString::fromUtf8(upToNul(access.readBytes(kFieldBytes, body.size() - kFieldBytes)));
    return true;
}
