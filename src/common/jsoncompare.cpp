#include "jsoncompare.h"

#include <QCborArray>
#include <QCborMap>

// Qt's JSON containers are its CBOR containers underneath: the conversion shares the data,
// and two iterators are equal only when they point into the same container.

bool jsonSharesData(const QJsonObject &a, const QJsonObject &b)
{
    return QCborMap::fromJsonObject(a).constBegin() == QCborMap::fromJsonObject(b).constBegin();
}

bool jsonSharesData(const QJsonArray &a, const QJsonArray &b)
{
    return QCborArray::fromJsonArray(a).constBegin() == QCborArray::fromJsonArray(b).constBegin();
}

bool jsonEquals(const QJsonObject &a, const QJsonObject &b)
{
    if (a.size() != b.size())
        return false;
    if (jsonSharesData(a, b))
        return true;
    // Keys are kept sorted, so equal objects list the same keys in the same order.
    for (auto i = a.constBegin(), j = b.constBegin(); i != a.constEnd(); ++i, ++j) {
        if (i.key() != j.key() || !jsonEquals(i.value(), j.value()))
            return false;
    }
    return true;
}

bool jsonEquals(const QJsonArray &a, const QJsonArray &b)
{
    if (a.size() != b.size())
        return false;
    if (jsonSharesData(a, b))
        return true;
    for (qsizetype k = 0; k < a.size(); ++k) {
        if (!jsonEquals(a.at(k), b.at(k)))
            return false;
    }
    return true;
}

bool jsonEquals(const QJsonValue &a, const QJsonValue &b)
{
    if (a.isObject() && b.isObject())
        return jsonEquals(a.toObject(), b.toObject());
    if (a.isArray() && b.isArray())
        return jsonEquals(a.toArray(), b.toArray());
    return a == b;
}
