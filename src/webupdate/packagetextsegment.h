#pragma once

#include "webupdate/packagesegment.h"

// "TEXT": an 8-byte key ("VERSION" or "DESC") and a UTF-8 value.
class PackageTextSegment : public PackageSegment
{
    Q_OBJECT
public:
    explicit PackageTextSegment(QObject *parent = nullptr);
    PackageTextSegment(const QByteArray &key, const QString &value, QObject *parent = nullptr);

    QByteArray key() const { return m_key; }
    QString value() const { return m_value; }

    // Appends the segment; the bytes written or -1 on a device error.
    qint64 write(QIODevice *device) const;
    // Accepts a "TEXT" segment at the current position, or declines and leaves the position.
    bool read(QIODevice *device);

private:
    QByteArray m_key;
    QString m_value;
};
