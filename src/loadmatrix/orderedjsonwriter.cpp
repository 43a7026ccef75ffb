/*
 * Builds export text with a chosen key order and layout, because QJsonObject keeps its own keys
 * sorted. Each listed key's value goes through valueText, which picks the layout for a plain
 * value, a flat array or an array of arrays. The complete text exists in memory before QSaveFile
 * receives a byte of it.
 */
#include "orderedjsonwriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QtDebug>

namespace {

// Compact JSON of one value, as the toolkit writes it inside an array.
QByteArray compact(const QJsonValue &value)
{
    // QJsonDocument takes an object or array at its top level, so the value is wrapped in an array
    // and the two brackets are cut off again. Quotes and escapes thus come from the toolkit.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

QByteArray scalar(const QJsonValue &value, int precision)
{
    // A negative precision means none was asked for. With precision 2 the number 2.5 becomes 2.50;
    // strings, booleans and null ignore it.
    if (precision >= 0 && value.isDouble())
        return QByteArray::number(value.toDouble(), 'f', precision);
    return compact(value);
}

bool isMatrix(const QJsonArray &array)
{
    for (const QJsonValue &v : array) {
        if (!v.isArray())
            return false;
    }
    return true;  // also for an empty array
}

QByteArray joined(const QJsonArray &array, int precision)
{
    QByteArray out;
    bool first = true;
    for (const QJsonValue &v : array) {
        if (!first)
            out += ", ";
        out += scalar(v, precision);
        first = false;
    }
    return out;
}

QByteArray matrixText(const QJsonArray &rows)
{
    QByteArray out = "[\n";
    for (qsizetype i = 0; i < rows.size(); ++i) {
        out += "    [";
        // Matrix cells keep the toolkit's number form, even when their key has a precision.
        out += joined(rows.at(i).toArray(), -1);
        out += "]";
        if (i + 1 < rows.size())
            out += ",";
        out += "\n";
    }
    out += "  ]";
    return out;
}

QByteArray valueText(const QJsonValue &value, int precision)
{
    if (!value.isArray())
        return scalar(value, precision);
    const QJsonArray array = value.toArray();
    // An empty array also takes this path and comes out as two brackets on separate lines.
    if (isMatrix(array))
        return matrixText(array);
    return "[" + joined(array, precision) + "]";
}

} // namespace

QByteArray orderedJsonText(const QJsonObject &object, const QStringList &keyOrder,
                           const QHash<QString, int> &precision)
{
    QByteArray out = "{\n";
    bool first = true;
    for (const QString &key : keyOrder) {
        const auto it = object.constFind(key);
        if (it == object.constEnd())
            continue;
        // The separator goes before an entry, not after it, so skipped keys leave no stray comma.
        if (!first)
            out += ",\n";
        first = false;
        out += "  ";
        out += compact(QJsonValue(key));
        out += ": ";
        out += valueText(it.value(), precision.value(key, -1));
    }
    out += "\n}\n";
    return out;
}

bool writeOrderedJson(const QJsonObject &object, const QStringList &keyOrder, const QString &path,
                      const QHash<QString, int> &precision)
{
    QSaveFile file(path);
    // A writable file in a folder that takes no new files is written in place, as any
    // other program may; the safe replacement needs a temporary file beside it.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Could not open file:" << path << file.errorString();
        return false;
    }
    const QByteArray text = orderedJsonText(object, keyOrder, precision);
    // A short write skips the commit, which is what would replace the existing file.
    if (file.write(text) != text.size() || !file.commit()) {
        qWarning() << "Failed to write JSON file:" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    qDebug() << "JSON successfully written to" << path;
    return true;
}
