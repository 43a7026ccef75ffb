#include "projectdocument.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QtDebug>
#include <zlib.h>

namespace {

// zlib's deflate cannot expand data by more than this factor (about 1032:1), so a prefix
// beyond it is a lie.
constexpr quint64 kMaxDeflateRatio = 1100;

quint32 lengthPrefix(const QByteArray &container)
{
    const auto *p = reinterpret_cast<const uchar *>(container.constData());
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

} // namespace

QByteArray ProjectDocument::encode(const QJsonObject &document)
{
    return qCompress(QJsonDocument(document).toJson(QJsonDocument::Indented), -1);
}

QByteArray ProjectDocument::uncompress(const QByteArray &container)
{
    if (container.size() < 4)
        return QByteArray();
    const quint32 expected = lengthPrefix(container);
    const quint64 streamBytes = quint64(container.size() - 4);
    if (expected == 0 || expected > kMaxJsonBytes || expected > streamBytes * kMaxDeflateRatio)
        return QByteArray();

    QByteArray out(qsizetype(expected), Qt::Uninitialized);
    z_stream zs = {};
    if (inflateInit(&zs) != Z_OK)
        return QByteArray();
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(container.constData() + 4));
    zs.avail_in = uInt(streamBytes);
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(expected);
    const int rc = inflate(&zs, Z_FINISH);
    const uLong produced = zs.total_out;
    inflateEnd(&zs);
    if (rc != Z_STREAM_END || produced != expected)
        return QByteArray();
    return out;
}

QJsonObject ProjectDocument::decode(const QByteArray &container, const QString &path)
{
    const QByteArray text = uncompress(container);
    if (text.isEmpty()) {
        qWarning() << "Failed to decompress data from file:" << path;
        return QJsonObject();
    }
    return parseObject(text, path);
}

QJsonObject ProjectDocument::parseObject(const QByteArray &text, const QString &path)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "Failed to create JSON document from file:" << path;
        return QJsonObject();
    }
    if (!doc.isObject()) {
        qWarning() << "JSON is not an object in file:" << path;
        return QJsonObject();
    }
    return doc.object();
}

bool ProjectDocument::isProject(const QJsonObject &document)
{
    const QJsonValue id = document.value(QStringLiteral("id"));
    return id.isString() && id.toString() == QLatin1String("KelvaneProject");
}
