#pragma once

#include <QByteArray>
#include <QtGlobal>

// Reads and writes the header fields of an update package segment in a fixed-size byte
// array. Integers are unsigned 32-bit little-endian; with the swap flag set every field
// has its byte order reversed (never used by the package format, kept for completeness).
// Any access beyond the array's end throws ByteArraySupportException (reason 0).
class ByteArrayAccess
{
public:
    explicit ByteArrayAccess(QByteArray &array, bool swapBytes = false);

    void writeUInt32(qsizetype offset, quint32 value);
    void writeBytes(qsizetype offset, const QByteArray &bytes);
    QByteArray readBytes(qsizetype offset, qsizetype count) const;
    quint32 readUInt32(qsizetype offset) const;

private:
    void checkRange(qsizetype offset, qsizetype count) const;
    QByteArray swapped(const QByteArray &bytes) const;

    QByteArray &m_array;
    bool m_swapBytes;
};
