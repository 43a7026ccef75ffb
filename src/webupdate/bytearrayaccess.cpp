/*
 * Reads and writes fields at given offsets of a byte array, checking the range first and reversing
 * the bytes of a field when swapping is on. 32-bit values are therefore little-endian without
 * swapping and big-endian with it.
 */
#include "webupdate/bytearrayaccess.h"

#include "webupdate/bytearraysupportexception.h"

#include <QtEndian>

#include <algorithm>

ByteArrayAccess::ByteArrayAccess(QByteArray &array, bool swapBytes)
    : m_array(array), m_swapBytes(swapBytes)
{
}

void ByteArrayAccess::checkRange(qsizetype offset, qsizetype count) const
{
    // Subtracting instead of adding offset and count avoids an overflow. With 10 bytes, offset 8
    // and count 3, 3 exceeds the 2 left and it throws.
    if (offset < 0 || count < 0 || offset > m_array.size() || count > m_array.size() - offset)
        throw ByteArraySupportException(ByteArraySupportException::OutOfRange);
}

QByteArray ByteArrayAccess::swapped(const QByteArray &bytes) const
{
    if (!m_swapBytes)
        return bytes;
    if (bytes.size() % 2 != 0)
        throw ByteArraySupportException(ByteArraySupportException::OddSwapLength);
    QByteArray result = bytes;
    // Reverses the whole field, not pairs of bytes: 01 02 03 04 becomes 04 03 02 01.
    std::reverse(result.begin(), result.end());
    return result;
}

void ByteArrayAccess::writeUInt32(qsizetype offset, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    writeBytes(offset, QByteArray(raw, 4));
}

void ByteArrayAccess::writeBytes(qsizetype offset, const QByteArray &bytes)
{
    checkRange(offset, bytes.size());
    // Both steps that can throw come before the copy, so a failed write leaves the array
    // unchanged.
    const QByteArray field = swapped(bytes);
    std::copy(field.cbegin(), field.cend(), m_array.begin() + offset);
}

QByteArray ByteArrayAccess::readBytes(qsizetype offset, qsizetype count) const
{
    checkRange(offset, count);
    return swapped(m_array.mid(offset, count));
}

quint32 ByteArrayAccess::readUInt32(qsizetype offset) const
{
    const QByteArray field = readBytes(offset, 4);
    return qFromLittleEndian<quint32>(field.constData());
}
