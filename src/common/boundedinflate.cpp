/*
 * Unpacks a zlib stream into a buffer sized by its length prefix, after checking that prefix
 * against the caller's limit and the bytes present. A failure at any step gives an empty array.
 */
#include "boundedinflate.h"

#include <zlib.h>

namespace {

// zlib's deflate cannot expand data by more than this factor (about 1032:1), so a prefix
// beyond it is a lie.
constexpr quint64 kMaxDeflateRatio = 1100;

// The caller must make sure of 4 bytes. The bytes 00 00 01 00 give 256.
quint32 lengthPrefix(const QByteArray &blob)
{
    const auto *p = reinterpret_cast<const uchar *>(blob.constData());
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

} // namespace

QByteArray boundedInflate(const QByteArray &blob, quint32 maxBytes)
{
    if (blob.size() < 4)
        return QByteArray();
    const quint32 expected = lengthPrefix(blob);
    const quint64 streamBytes = quint64(blob.size() - 4);
    // With 10 stream bytes, for example, at most 11000 may be announced. This must come before the
    // allocation.
    if (expected == 0 || expected > maxBytes || expected > streamBytes * kMaxDeflateRatio)
        return QByteArray();

    QByteArray out(qsizetype(expected), Qt::Uninitialized);
    z_stream zs = {};
    if (inflateInit(&zs) != Z_OK)
        return QByteArray();
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(blob.constData() + 4));
    zs.avail_in = uInt(streamBytes);
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(expected);
    // The output buffer cannot grow, so a longer stream does not reach Z_STREAM_END; a shorter one
    // ends, but fails the comparison with `expected`.
    const int rc = inflate(&zs, Z_FINISH);
    const uLong produced = zs.total_out;
    inflateEnd(&zs);
    if (rc != Z_STREAM_END || produced != expected)
        return QByteArray();
    return out;
}
