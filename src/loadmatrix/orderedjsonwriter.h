#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// The export text of a JSON object: keys in the given order (others left out), numbers of
// keys with a precision in fixed-point notation, a matrix one row per line.
QByteArray orderedJsonText(const QJsonObject &object, const QStringList &keyOrder,
                           const QHash<QString, int> &precision);

// Writes orderedJsonText to a file. The file is replaced only once the whole text is
// written, so a failed export never leaves a damaged file behind.
bool writeOrderedJson(const QJsonObject &object, const QStringList &keyOrder, const QString &path,
                      const QHash<QString, int> &precision);
