#include "webupdate/packagesegment.h"

#include "webupdate/bytearrayaccess.h"

#include <QIODevice>

PackageSegment::PackageSegment(QObject *parent) : QObject(parent) {}

QByteArray PackageSegment::field(const QByteArray &text)
{
    QByteArray result = text.left(kFieldBytes);
    result.append(QByteArray(kFieldBytes - result.size(), '\0'));
    return result;
}

QByteArray PackageSegment::upToNul(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

bool PackageSegment::readHeader(QIODevice *device, Header *header)
{
    const qint64 start = device->pos();
    QByteArray bytes = device->read(kHeaderBytes);
    if (bytes.size() != kHeaderBytes) {
        device->seek(start);
        return false;
    }
    ByteArrayAccess access(bytes);
    header->length = access.readUInt32(0);
    header->tag = upToNul(access.readBytes(4, kFieldBytes));
    return true;
}

qint64 PackageSegment::bytesLeft(QIODevice *device)
{
    return qMax<qint64>(0, device->size() - device->pos());
}

qint64 PackageSegment::writeAll(QIODevice *device, const QByteArray &bytes)
{
    if (!device || device->write(bytes) != bytes.size())
        return -1;
    return bytes.size();
}

bool PackageSegment::readSmallSegment(QIODevice *device, const QByteArray &tag, qint64 minBodyBytes, QByteArray *body)
{
    const qint64 start = device->pos();
    Header header;
    if (!readHeader(device, &header))
        return false;
    const qint64 bodyBytes = qint64(header.length) - kHeaderBytes;
    if (header.tag != tag || bodyBytes < minBodyBytes || bodyBytes > bytesLeft(device)
        || bodyBytes > kMaxDescriptionBytes) {
        device->seek(start);
        return false;
    }
    *body = device->read(bodyBytes);
    if (body->size() != bodyBytes) {
        device->seek(start);
        return false;
    }
    return true;
}
