#pragma once

#include <QByteArray>
#include <QObject>

class QIODevice;

// Common ground of the update package segments. Every segment starts with 12 bytes: its
// length (these 12 bytes included) and an 8-byte NUL-padded ASCII tag. Integers are
// unsigned 32-bit little-endian. Readers never trust a length from the file: a segment that
// claims more bytes than the device still holds is declined, and so is one whose length
// is smaller than its own header.
class PackageSegment : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kHeaderBytes = 12;
    static constexpr qint64 kFieldBytes = 8;
    // Larger text, file and hash segments are declined (then skipped as unknown by length).
    static constexpr qint64 kMaxDescriptionBytes = 1024 * 1024;

    explicit PackageSegment(QObject *parent = nullptr);

    // An 8-byte key or tag field: ASCII, NUL padded; an 8-character text fills it entirely.
    static QByteArray field(const QByteArray &text);
    // The text of `bytes` up to its first NUL (all of it when there is none).
    static QByteArray upToNul(const QByteArray &bytes);

protected:
    struct Header
    {
        quint32 length = 0;
        QByteArray tag;
    };

    // Reads the 12-byte header at the current position. False (position unchanged) when 12
    // bytes do not arrive.
    static bool readHeader(QIODevice *device, Header *header);
    // Reads a whole small segment with the given tag whose body (the bytes after the header)
    // holds at least `minBodyBytes` and at most kMaxDescriptionBytes. False, with the
    // position back where it was, for any other segment.
    static bool readSmallSegment(QIODevice *device, const QByteArray &tag, qint64 minBodyBytes, QByteArray *body);
    // Bytes between the current position and the end of the device.
    static qint64 bytesLeft(QIODevice *device);
    // Writes `bytes` whole; the number written, or -1 on a device error.
    static qint64 writeAll(QIODevice *device, const QByteArray &bytes);
};
