#pragma once

#include <QByteArray>

// Inflates a length-prefixed zlib blob (the form qCompress writes: the uncompressed length
// as 4 bytes big-endian, then a zlib stream) without trusting the prefix. Returns an empty
// array when the blob is shorter than its prefix, announces 0 bytes, more than maxBytes or
// more than deflate can produce from the bytes present, holds a broken stream, or does not
// inflate to exactly the announced length. Nothing beyond the announced length is
// allocated.
QByteArray boundedInflate(const QByteArray &blob, quint32 maxBytes);
