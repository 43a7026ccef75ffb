#include "webupdate/packageunknownsegment.h"

#include "webupdate/bytearrayaccess.h"

#include <QIODevice>

PackageUnknownSegment::PackageUnknownSegment(QObject *parent) : PackageSegment(parent) {}

bool PackageUnknownSegment::read(QIODevice *device)
{
    const qint64 start = device->pos();
    QByteArray bytes = device->read(4);
    if (bytes.size() == 4) {
        const qint64 length = ByteArrayAccess(bytes).readUInt32(0);
        if (length >= kHeaderBytes && length - 4 <= bytesLeft(device) && device->seek(start + length))
            return true;
    }
    device->seek(start);
    return false;
}
