#pragma once

#include "webupdate/packagesegment.h"

#include <QString>

// "NOTES": one language's release notes as a help collection (".qhc") and its help content
// (".qch") of one base name, each as a qCompress blob.
class PackageNotesSegment : public PackageSegment
{
    Q_OBJECT
public:
    static constexpr qint64 kFixedBytes = 28;
    // Longest base name accepted from a file (a file name of the usual file systems).
    static constexpr qint64 kMaxNameBytes = 255;
    // Larger blobs, and blobs that announce more uncompressed bytes, are refused unread.
    static constexpr qint64 kMaxBlobBytes = 256 * 1024 * 1024;

    explicit PackageNotesSegment(QObject *parent = nullptr);
    PackageNotesSegment(const QString &collectionPath, quint32 language = 2, QObject *parent = nullptr);

    QString collectionPath() const { return m_collectionPath; }
    quint32 language() const { return m_language; }
    QString baseName() const { return m_baseName; }

    // Writes nothing and returns 0 when the collection file or its ".qch" companion is
    // missing, empty or unreadable, or when the segment could not be read back (a file or
    // blob above kMaxBlobBytes, a base name the reader declines); otherwise the bytes
    // written, or -1 on a device error.
    qint64 write(QIODevice *device) const;
    // Extracts the two files into the sub-folder named by the language of
    // `extractionFolder` and sets collectionPath() to the ".qhc" file. Declines a base name
    // that is not a plain file name, lengths beyond the data, blobs that do not decompress
    // within the cap, and files that cannot be written. With `unpackBudget`, a segment
    // whose files would unpack to more than the bytes left in it is declined as well, and
    // an extracted one takes its bytes off the budget.
    bool read(QIODevice *device, const QString &extractionFolder, qint64 *unpackBudget = nullptr);

    // Not empty, no folder separator, not "." or "..", no NUL.
    static bool isPlainFileName(const QString &name);

private:
    QString m_collectionPath;
    quint32 m_language = 2;
    QString m_baseName;
};
