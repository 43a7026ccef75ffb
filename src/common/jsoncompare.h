#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

// Equality of JSON values with the result of Qt's operator==, but arrays and objects that
// share their data (copies of one another that neither side changed since) count as equal
// without a look inside. Comparing a large document with an earlier copy of itself that
// still shares its big parts thus costs about as much as its changed parts.
bool jsonEquals(const QJsonValue &a, const QJsonValue &b);
bool jsonEquals(const QJsonObject &a, const QJsonObject &b);
bool jsonEquals(const QJsonArray &a, const QJsonArray &b);

// Whether the two share their data: a true answer means equal; a false one means nothing.
bool jsonSharesData(const QJsonObject &a, const QJsonObject &b);
bool jsonSharesData(const QJsonArray &a, const QJsonArray &b);
