#pragma once

#include <QJsonObject>
#include <QString>

// Small load matrix documents built in code, for tests that need one of a given shape.
namespace TestFixtures {

// A valid matrix of t torque × n speed buckets. Cell (i, j) holds
// (i * n + j + 1) * cellStep microseconds; the axes are symmetric around zero.
QJsonObject loadMatrix(int t = 3, int n = 4, double cellStep = 1e6);

// Writes the compact JSON of `object` to `path`; false on failure.
bool writeJson(const QString &path, const QJsonObject &object);
// Saves `object` as a new project file through a SaveLoader of its own (answering its save
// dialog with `path`) and releases the file again; false when the save failed.
bool saveProjectAs(const QString &path, const QJsonObject &object);
// Writes raw bytes to `path`; false on failure.
bool writeBytes(const QString &path, const QByteArray &bytes);

} // namespace TestFixtures
