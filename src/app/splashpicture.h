#pragma once

#include <QImage>

// The splash screen's picture, drawn at build time and kept uncompressed in the resources
// (":/ressources/Splashscreen.raw"), so that showing it decodes nothing. A null image when
// the resource is missing or damaged.
QImage splashPicture();

// The picture stored in that form: little-endian 32-bit words width, height and the number
// of colours (1 to 256), the colours (0xAARRGGBB, taken opaque), then one palette index per
// pixel, row by row; as an opaque 32-bit image. A null image for anything else.
QImage splashPictureFrom(const uchar *data, qint64 size);
