/*
 * Builds load matrix documents as JSON and writes them, or raw bytes, to disk. The valid matrix is
 * the base that the ragged variant cuts down, while the count override can make any document
 * disagree with its own arrays. Saving a project goes through the real SaveLoader, with a scripted
 * prompt answering its file dialog.
 */
#include "testfixtures.h"

#include "project/saveloader.h"
#include "scriptedprompt.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

namespace TestFixtures {

namespace {

// Divides the range from -span to span into count equal buckets and gives each one's upper limit
// or its centre. For count 4 and span 750 the step is 375: the limits are -375, 0, 375, 750 and
// the centres -562.5, -187.5, 187.5, 562.5. A count of zero gives an empty axis without dividing
// by it.
QJsonArray symmetricAxis(int count, double span, bool limits)
{
    QJsonArray axis;
    const double step = count > 0 ? 2.0 * span / count : 0.0;
    for (int i = 0; i < count; ++i) {
        const double lower = -span + i * step;
        axis.append(limits ? lower + step : lower + step / 2.0);
    }
    return axis;
}

} // namespace

QJsonObject loadMatrix(int t, int n, double cellStep)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), QStringLiteral("LoadMatrix"));
    o.insert(QStringLiteral("version"), QStringLiteral("1.1"));
    o.insert(QStringLiteral("gearmotor-type"), QStringLiteral("TGM 40-3.2 i=4"));
    o.insert(QStringLiteral("drive-controller-type"), QStringLiteral("TDC 2400"));
    o.insert(QStringLiteral("motor-type"), QStringLiteral("TSM 40-3.2"));
    o.insert(QStringLiteral("gear-ratio"), 4);
    o.insert(QStringLiteral("operating-time-h"), 1200);
    o.insert(QStringLiteral("operating-time-m"), 30);
    o.insert(QStringLiteral("operating-time-s"), 15);
    o.insert(QStringLiteral("t-reference"), 264.4);
    o.insert(QStringLiteral("t-reference-unit"), QStringLiteral("Nm"));
    o.insert(QStringLiteral("t-limits"), symmetricAxis(t, 2.5, true));
    o.insert(QStringLiteral("t-limit-unit"), QStringLiteral("%"));
    o.insert(QStringLiteral("t-average"), symmetricAxis(t, 2.5, false));
    o.insert(QStringLiteral("t-average-unit"), QStringLiteral("%"));
    o.insert(QStringLiteral("n-limits"), symmetricAxis(n, 750.0, true));
    o.insert(QStringLiteral("n-limit-unit"), QStringLiteral("rpm"));
    o.insert(QStringLiteral("n-average"), symmetricAxis(n, 750.0, false));
    o.insert(QStringLiteral("n-average-unit"), QStringLiteral("rpm"));
    o.insert(QStringLiteral("t-bucket-count"), t);
    o.insert(QStringLiteral("n-bucket-count"), n);
    o.insert(QStringLiteral("time-resolution"), QStringLiteral("1us"));
    QJsonArray rows;
    for (int i = 0; i < t; ++i) {
        QJsonArray row;
        // With the defaults the last cell (2, 3) holds (2 * 4 + 3 + 1) * 1e6 = 12e6. Counting from
        // 1 keeps every cell distinct and non-zero as long as cellStep is not zero.
        for (int j = 0; j < n; ++j)
            row.append(double(i * n + j + 1) * cellStep);
        rows.append(row);
    }
    o.insert(QStringLiteral("load-matrix"), rows);
    return o;
}

// The matrix is taken by value, so the caller's document keeps its counts; double parameters also
// allow fractional or huge ones.
QJsonObject withCounts(QJsonObject matrix, double t, double n)
{
    matrix.insert(QStringLiteral("t-bucket-count"), t);
    matrix.insert(QStringLiteral("n-bucket-count"), n);
    return matrix;
}

QJsonObject raggedLoadMatrix()
{
    QJsonObject o = loadMatrix(40, 30);
    const QJsonArray rows = o.value(QStringLiteral("load-matrix")).toArray();
    QJsonArray ragged;
    for (int i = 0; i < 35; ++i) {
        QJsonArray row = rows.at(i).toArray();
        // Row lengths repeat as 3, 10, 17, 24: row 3 keeps 3 + 21 % 28 = 24 cells, row 4 is back
        // at 3 + 28 % 28 = 3.
        while (row.size() > 3 + (i * 7) % 28)
            row.removeLast();
        ragged.append(row);
    }
    ragged[5] = QStringLiteral("no row");
    o.insert(QStringLiteral("load-matrix"), ragged);
    return o;
}

bool saveProjectAs(const QString &path, const QJsonObject &object)
{
    ScriptedPrompt prompt;
    // Must be queued before saveAs asks, since an empty queue answers with an empty path.
    prompt.files.enqueue(path);
    SaveLoader loader;
    return loader.saveAs(object);
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // The flush brings out buffered bytes while the result can still report a failure, such as a
    // full disk.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

void clearSettings()
{
    QSettings settings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
    settings.clear();
    // Set after clear(), which would remove it again.
    settings.setValue(QStringLiteral("language"), QStringLiteral("de_DE"));
}

bool writeJson(const QString &path, const QJsonObject &object)
{
    return writeBytes(path, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace TestFixtures
