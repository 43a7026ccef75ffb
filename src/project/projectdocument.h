#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The .kvn container: the length of the JSON text as 4 bytes big-endian, then its zlib
// stream (default level). The same container holds sample projects and backups.
class ProjectDocument
{
public:
    // Length prefixes above this are refused without allocating them.
    static constexpr quint32 kMaxJsonBytes = 256u * 1024u * 1024u;

    // The longest JSON text a container may hold, for writing and reading alike:
    // kMaxJsonBytes unless a test lowered it with setJsonLimit (0 restores it). Nothing
    // in the program itself changes it.
    static quint32 jsonLimit();
    static void setJsonLimit(quint32 bytes);

    // Indented JSON text (sorted keys) in the compressed container. A document whose text
    // is longer than jsonLimit() would not open again: it gives an empty array (logged).
    static QByteArray encode(const QJsonObject &document);

    // The JSON text of a container, or an empty array when the container is damaged: too
    // short, a length that the data cannot hold or above jsonLimit(), a broken stream,
    // or a stream that does not inflate to exactly the announced length.
    static QByteArray uncompress(const QByteArray &container);

    // Decompresses and parses. Logs "Failed to decompress data from file:",
    // "Failed to create JSON document from file:" or "JSON is not an object in file:"
    // with `path` and returns an empty object on failure. A document holding a load matrix
    // of more buckets than a matrix may have is refused the same way (logged).
    static QJsonObject decode(const QByteArray &container, const QString &path);

    // Parses JSON text that must hold an object. Logs "Failed to create JSON document from
    // file:" or "JSON is not an object in file:" with `path` and returns an empty object on
    // failure. Text beyond what a JSON document may cost (JsonBudget) is refused unparsed.
    static QJsonObject parseObject(const QByteArray &text, const QString &path);

    // "id" is the string "KelvaneProject".
    static bool isProject(const QJsonObject &document);
};
