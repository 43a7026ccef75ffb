/*
 * Turns the stored palette picture into a 32-bit image. The sizes in the header are checked
 * against the data's length before any colour or pixel is read, so the loops stay within the
 * buffer.
 */
#include "splashpicture.h"

#include <QResource>
#include <QtEndian>

namespace {

constexpr qint64 kHeaderWords = 3;
constexpr quint32 kMaxSide = 4096;

} // namespace

QImage splashPictureFrom(const uchar *data, qint64 size)
{
    if (!data || size < kHeaderWords * 4)
        return QImage();
    const quint32 width = qFromLittleEndian<quint32>(data);
    const quint32 height = qFromLittleEndian<quint32>(data + 4);
    const quint32 colours = qFromLittleEndian<quint32>(data + 8);
    // The limit of 256 colours also keeps the loop below within the table.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || colours == 0 || colours > 256)
        return QImage();
    // With 2 colours the pixels start at (3 + 2) * 4 = 20; a 4 by 3 picture must then be exactly
    // 32 bytes long.
    const qint64 pixelsAt = (kHeaderWords + colours) * 4;
    if (size != pixelsAt + qint64(width) * height)
        return QImage();
    QRgb table[256];
    for (quint32 i = 0; i < colours; ++i)
        table[i] = qFromLittleEndian<quint32>(data + (kHeaderWords + i) * 4) | 0xff000000u;
    // Straight into the screen's format, so that the pixmap made from it takes it as it is.
    QImage image(int(width), int(height), QImage::Format_RGB32);
    const uchar *pixels = data + pixelsAt;
    for (quint32 y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        const uchar *indices = pixels + qint64(y) * width;
        for (quint32 x = 0; x < width; ++x) {
            // Table entries from colours upwards are never set, so such an index rejects the
            // picture.
            if (indices[x] >= colours)
                return QImage();
            line[x] = table[indices[x]];
        }
    }
    return image;
}

QImage splashPicture()
{
    const QResource resource(QStringLiteral(":/ressources/Splashscreen.raw"));
    // For a compressed resource data() would give the packed bytes, not the picture.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QImage();
    return splashPictureFrom(resource.data(), resource.size());
}
