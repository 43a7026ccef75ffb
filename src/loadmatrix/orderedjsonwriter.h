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
// written, so a failed export never leaves a damaged file behind; only where no temporary
// file can be made beside it (a writable file in a read-only folder) is it written in place.
bool writeOrderedJson(const QJsonObject &object, const QStringList &keyOrder, const QString &path,
                      const QHash<QString, int> &precision);
