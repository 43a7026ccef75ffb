/*
 * Turns a project's JSON object into the compressed container and back, with the same length limit
 * applied in both directions. Writing serialises, measures and compresses; reading inflates,
 * parses and then checks each load matrix. Failures are logged and come back as an empty array or
 * object, so callers have to test the result.
 */
#include "projectdocument.h"

#include "common/boundedinflate.h"
#include "common/jsonbudget.h"
#include "loadmatrix/loadmatrixjson.h"
#include "platform/projectfilelock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QtDebug>

namespace {

// zlib never grows data by more than a small fraction: the largest text's container is
// still a file the lock reads.
static_assert(ProjectDocument::kMaxJsonBytes + ProjectDocument::kMaxJsonBytes / 100 + 4096
                  <= ProjectFileLock::kMaxFileBytes,
              "the largest container must stay readable");

quint32 g_jsonLimit = ProjectDocument::kMaxJsonBytes;

} // namespace

quint32 ProjectDocument::jsonLimit()
{
    return g_jsonLimit;
}

// Can lower the limit but not raise it: 1000 gives 1000, while 0 or a value above kMaxJsonBytes
// gives kMaxJsonBytes. It holds for the whole process.
void ProjectDocument::setJsonLimit(quint32 bytes)
{
    g_jsonLimit = bytes == 0 ? kMaxJsonBytes : qMin(bytes, kMaxJsonBytes);
}

QByteArray ProjectDocument::encode(const QJsonObject &document)
{
    const QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Indented);
    if (quint64(text.size()) > jsonLimit()) {
        qWarning() << "Project too large to be saved, JSON bytes:" << text.size() << "allowed:" << jsonLimit();
        return QByteArray();
    }
    return qCompress(text, -1);
}

QByteArray ProjectDocument::uncompress(const QByteArray &container)
{
    return boundedInflate(container, jsonLimit());
}

QJsonObject ProjectDocument::decode(const QByteArray &container, const QString &path)
{
    const QByteArray text = uncompress(container);
    if (text.isEmpty()) {
        qWarning() << "Failed to decompress data from file:" << path;
        return QJsonObject();
    }
    // A failed parse gives an empty object, which has no matrices and passes the loop unchanged.
    const QJsonObject document = parseObject(text, path);
    for (const QJsonValue &matrix : document.value(QStringLiteral("m_pLmJson")).toArray()) {
        if (LoadMatrixJson::exceedsGridBound(matrix.toObject())) {
            qWarning() << "Load matrix with more buckets than allowed in file:" << path;
            return QJsonObject();
        }
    }
    return document;
}

QJsonObject ProjectDocument::parseObject(const QByteArray &text, const QString &path)
{
    // Checked on the raw text, because parsing first would already have spent the memory that the
    // budget limits.
    if (!JsonBudget().admits(text)) {
        qWarning() << "JSON holds more values, arrays or objects, or nests deeper, than a document may:" << path;
        qWarning() << "Failed to create JSON document from file:" << path;
        return QJsonObject();
    }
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

// False for an empty object, so this test also catches every failure of decode().
bool ProjectDocument::isProject(const QJsonObject &document)
{
    const QJsonValue id = document.value(QStringLiteral("id"));
    return id.isString() && id.toString() == QLatin1String("KelvaneProject");
}
