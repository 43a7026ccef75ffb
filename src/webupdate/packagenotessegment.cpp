/*
 * Packs a help collection (".qhc") and its content file (".qch") into one compressed segment per
 * language, and unpacks such a segment into a folder. write() checks both files and the name
 * before it sends a single byte, so notes that cannot be packed leave the device untouched. read()
 * checks the lengths, the name and the unpacking budget before it creates files, and goes back to
 * the segment's start if it declines after the header.
 */
#include "webupdate/packagenotessegment.h"

#include "common/boundedinflate.h"
#include "webupdate/bytearrayaccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

namespace {

const QByteArray kTag = QByteArrayLiteral("NOTES");

QByteArray readWhole(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = false;
    // Larger files could not be read back (and their lengths could wrap the 32-bit fields).
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0
        || file.size() > PackageNotesSegment::kMaxBlobBytes)
        return QByteArray();
    // Catches a read that came up short, or a file whose size changed meanwhile.
    const QByteArray bytes = file.readAll();
    *ok = bytes.size() == file.size();
    return bytes;
}

// A qCompress blob: 4 bytes big-endian uncompressed length, then a zlib stream. The
// announced length is checked against the cap before anything is allocated.
QByteArray uncompressBlob(const QByteArray &blob)
{
    return boundedInflate(blob, quint32(PackageNotesSegment::kMaxBlobBytes));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    // flush() stands first so that it runs even after a short write; buffered bytes may fail only
    // at this point.
    return file.flush() && written;
}

} // namespace

PackageNotesSegment::PackageNotesSegment(QObject *parent) : PackageSegment(parent) {}

PackageNotesSegment::PackageNotesSegment(const QString &collectionPath, quint32 language,
                                         QObject *parent)
    : PackageSegment(parent), m_collectionPath(collectionPath), m_language(language)
{
}

// The name becomes part of a path below the extraction folder, so it must not lead out of it. Both
// kinds of slash are refused on every platform.
bool PackageNotesSegment::isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QChar(0));
}

qint64 PackageNotesSegment::write(QIODevice *device) const
{
    const QFileInfo info(m_collectionPath);
    const QString baseName = info.completeBaseName();
    // The content file is expected beside the collection under the same base name. Only the last
    // suffix is dropped: "notes.en.qhc" leads to "notes.en.qch".
    const QString contentPath = QDir(info.canonicalPath()).filePath(baseName + QLatin1String(".qch"));
    bool collectionOk = false;
    bool contentOk = false;
    const QByteArray collection = readWhole(m_collectionPath, &collectionOk);
    const QByteArray content = collectionOk ? readWhole(contentPath, &contentOk) : QByteArray();
    // A result of 0 means that no segment was written, which is different from a failure of the
    // device.
    if (!collectionOk || !contentOk || info.canonicalPath().isEmpty())
        return 0;

    const QByteArray name = baseName.toUtf8();
    const QByteArray collectionBlob = qCompress(collection);
    const QByteArray contentBlob = qCompress(content);
    // The same limits apply in read(), so a segment beyond them could be written but not read
    // back.
    if (collectionBlob.isEmpty() || contentBlob.isEmpty() || collectionBlob.size() > kMaxBlobBytes
        || contentBlob.size() > kMaxBlobBytes || name.size() > kMaxNameBytes || !isPlainFileName(baseName))
        return 0;
    QByteArray header(kFixedBytes, '\0');
    ByteArrayAccess access(header);
    // A name of 5 bytes and blobs of 1000 and 2000 bytes give kFixedBytes + 3005.
    access.writeUInt32(0, quint32(kFixedBytes + name.size() + collectionBlob.size() + contentBlob.size()));
    access.writeBytes(4, field(kTag));
    access.writeUInt32(12, m_language);
    access.writeUInt32(16, quint32(name.size()));
    access.writeUInt32(20, quint32(collectionBlob.size()));
    access.writeUInt32(24, quint32(contentBlob.size()));
    return writeAll(device, header + name + collectionBlob + contentBlob);
}

bool PackageNotesSegment::read(QIODevice *device, const QString &extractionFolder, qint64 *unpackBudget)
{
    const qint64 start = device->pos();
    auto decline = [&] {
        device->seek(start);
        return false;
    };
    Header header;
    if (!readHeader(device, &header))
        return false;
    if (header.tag != kTag || extractionFolder.isEmpty())
        return decline();
    QByteArray counts = device->read(16);
    if (counts.size() != 16)
        return decline();
    ByteArrayAccess access(counts);
    const quint32 language = access.readUInt32(0);
    // The lengths are widened to 64 bits so that their sum below cannot wrap around.
    const qint64 nameBytes = access.readUInt32(4);
    const qint64 collectionBytes = access.readUInt32(8);
    const qint64 contentBytes = access.readUInt32(12);
    if (nameBytes > kMaxNameBytes || collectionBytes > kMaxBlobBytes || contentBytes > kMaxBlobBytes
        || nameBytes + collectionBytes + contentBytes > bytesLeft(device))
        return decline();

    const QString baseName = QString::fromUtf8(device->read(nameBytes));
    if (!isPlainFileName(baseName))
        return decline();
    // The three parts have no offsets of their own, so they must be read in the order written:
    // name, collection, content.
    const QByteArray collection = uncompressBlob(device->read(collectionBytes));
    if (collection.isEmpty())
        return decline();
    const QByteArray content = uncompressBlob(device->read(contentBytes));
    if (content.isEmpty())
        return decline();
    const qint64 unpacked = collection.size() + content.size();
    // The budget is shared by the calls that pass the same counter; a null pointer means no common
    // limit. With 10 MB left, a segment of 6 MB leaves 4 MB, and a following one of 5 MB is
    // declined.
    if (unpackBudget && unpacked > *unpackBudget)
        return decline();

    // One folder per language: the collection refers to its content by file name, so both
    // keep the base name, and languages sharing a base name must not overwrite each other.
    QDir folder(extractionFolder);
    const QString languageFolder = QString::number(language);
    // A folder left from an earlier extraction is reused. Language 7 goes into the subfolder "7".
    if (!folder.exists(languageFolder) && !folder.mkdir(languageFolder))
        return decline();
    if (!folder.cd(languageFolder))
        return decline();
    const QString collectionPath = folder.filePath(baseName + QLatin1String(".qhc"));
    if (!writeFile(collectionPath, collection)
        || !writeFile(folder.filePath(baseName + QLatin1String(".qch")), content))
        return decline();

    // Charged only after both files are written, so a declined segment costs nothing. The members
    // also change only now and keep their previous values after a failure.
    if (unpackBudget)
        *unpackBudget -= unpacked;
    m_language = language;
    m_baseName = baseName;
    m_collectionPath = collectionPath;
    return true;
}
