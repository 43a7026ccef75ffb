#pragma once

#include "webupdate/packagesegment.h"

#include <QString>

// "FILE": an 8-byte key ("TARGET" or "SOURCE"), a file size and a file name (no folder).
class PackageFileSegment : public PackageSegment
{
    Q_OBJECT
public:
    explicit PackageFileSegment(QObject *parent = nullptr);
    PackageFileSegment(const QByteArray &key, const QString &fileName, quint32 size,
                       QObject *parent = nullptr);

    QByteArray key() const { return m_key; }
    QString fileName() const { return m_fileName; }
    quint32 size() const { return m_size; }

    qint64 write(QIODevice *device) const;
    bool read(QIODevice *device);

private:
    QByteArray m_key;
    QString m_fileName;
    quint32 m_size = 0;
};
