#pragma once

#include <QByteArray>

class QIODevice;

// Reads from the device's current position until its end, but never more than maxBytes + 1
// bytes, so the caller can tell a device that holds more than maxBytes from one that holds
// exactly that much. Memory grows with what is actually read, not with maxBytes: a small
// file costs a small buffer whatever the limit.
QByteArray readAtMost(QIODevice &device, qint64 maxBytes);
