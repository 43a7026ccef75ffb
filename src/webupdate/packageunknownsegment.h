#pragma once

#include "webupdate/packagesegment.h"

// A segment no other reader accepted: skipped by its length.
class PackageUnknownSegment : public PackageSegment
{
    Q_OBJECT
public:
    explicit PackageUnknownSegment(QObject *parent = nullptr);

    // Skips the segment at the current position. Declines (position unchanged) when fewer
    // than 4 bytes are left, the length is below 12 or it reaches past the end of the data.
    bool read(QIODevice *device);
};
