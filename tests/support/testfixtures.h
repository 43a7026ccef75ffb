#pragma once

#include <QJsonObject>
#include <QString>

// Small load matrix documents built in code, for tests that need one of a given shape.
namespace TestFixtures {

// A valid matrix of t torque × n speed buckets. Cell (i, j) holds
// (i * n + j + 1) * cellStep microseconds; the axes are symmetric around zero.
QJsonObject loadMatrix(int t = 3, int n = 4, double cellStep = 1e6);
// `matrix` with its bucket counts ("t-bucket-count", "n-bucket-count") set to t and n,
// whatever its arrays hold: a document as a damaged project file may bring it.
QJsonObject withCounts(QJsonObject matrix, double t, double n);
// A matrix on axes of 40 torque and 30 speed buckets with 35 ragged rows of 3 to 24 cells,
// row 5 not an array: more buckets than any heat map shows, and rows that disagree.
QJsonObject raggedLoadMatrix();

// Empties the settings store of the test, keeping German as the chosen language, as the
// test runner sets the store up: the tests read the program's texts in German.
void clearSettings();

// Writes the compact JSON of `object` to `path`; false on failure.
bool writeJson(const QString &path, const QJsonObject &object);
// Saves `object` as a new project file through a SaveLoader of its own (answering its save
// dialog with `path`) and releases the file again; false when the save failed.
bool saveProjectAs(const QString &path, const QJsonObject &object);
// Writes raw bytes to `path`; false on failure.
bool writeBytes(const QString &path, const QByteArray &bytes);

} // namespace TestFixtures
