/*
 * Collects a device's bytes in chunks of at most 1 MiB until a read yields nothing, be it the end
 * or an error, or the limit is passed by one byte.
 */
#include "boundedread.h"

#include <QIODevice>

#include <algorithm>

QByteArray readAtMost(QIODevice &device, qint64 maxBytes)
{
    constexpr qint64 kChunkBytes = 1 << 20;
    // A limit of 10 asks for 11 bytes; a negative limit counts as 0 and asks for one.
    const qint64 wanted = std::max<qint64>(maxBytes, 0) + 1;
    QByteArray bytes;
    while (bytes.size() < wanted) {
        const QByteArray chunk = device.read(std::min(kChunkBytes, wanted - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes.append(chunk);
    }
    return bytes;
}
