#include "projectdocument.h"

#include "common/boundedinflate.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QtDebug>

QByteArray ProjectDocument::encode(const QJsonObject &document)
{
    return qCompress(QJsonDocument(document).toJson(QJsonDocument::Indented), -1);
}

QByteArray ProjectDocument::uncompress(const QByteArray &container)
{
    return boundedInflate(container, kMaxJsonBytes);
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
