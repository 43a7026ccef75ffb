/*
 * Holds the marks set on the cells of a heat map, together with the load matrix and the main
 * colour, and converts the marks to and from JSON. The mark array has a fixed size whatever the
 * load matrix holds: setting and mirroring work on the shown part, while reading, clearing and
 * JSON cover the whole array. Changes are announced through dataUpdated.
 */
#include "heatmapobject.h"

#include "common/unitformat.h"
#include "loadmatrix/loadmatrixjson.h"

#include <QJsonArray>
#include <algorithm>

HeatMapObject::HeatMapObject(const QSharedPointer<LoadMatrixJson> &loadMatrix, const QColor &mainColor,
                             QObject *parent)
    : QObject(parent)
    , m_pLmJson(loadMatrix)
    , m_mainColor(mainColor)
{
}

int HeatMapObject::torqueCount() const
{
    // A larger matrix is cut to the array size, so shown indexes always fit the mark array.
    // Without a matrix the full array size applies.
    return m_pLmJson ? std::clamp(m_pLmJson->effectiveTCount(), 0, kMaxTorqueBuckets) : kMaxTorqueBuckets;
}

int HeatMapObject::speedCount() const
{
    return m_pLmJson ? std::clamp(m_pLmJson->effectiveNCount(), 0, kMaxSpeedBuckets) : kMaxSpeedBuckets;
}

bool HeatMapObject::isChecked(int torqueIndex, int speedIndex) const
{
    // Checked against the array and not the shown counts, so marks loaded for cells outside the
    // shown part can be read, although setChecked() refuses to set them.
    if (torqueIndex < 0 || speedIndex < 0 || torqueIndex >= kMaxTorqueBuckets || speedIndex >= kMaxSpeedBuckets)
        return false;
    return m_checkedArray[size_t(torqueIndex)][size_t(speedIndex)];
}

void HeatMapObject::setChecked(int torqueIndex, int speedIndex, bool checked)
{
    if (torqueIndex < 0 || speedIndex < 0 || torqueIndex >= torqueCount() || speedIndex >= speedCount())
        return;
    m_checkedArray[size_t(torqueIndex)][size_t(speedIndex)] = checked;
    emit dataUpdated();
}

bool HeatMapObject::hasMarks() const
{
    for (const auto &row : m_checkedArray) {
        if (std::find(row.begin(), row.end(), true) != row.end())
            return true;
    }
    return false;
}

void HeatMapObject::clearChecked()
{
    // Without marks nothing changes, so no signal is sent.
    if (!hasMarks())
        return;
    for (auto &row : m_checkedArray)
        row.fill(false);
    emit dataUpdated();
}

void HeatMapObject::mirrorChecked()
{
    const int t = torqueCount();
    const int n = speedCount();
    // Reading from the old array and writing to a copy keeps marks from being overwritten before
    // they are read. With 8 by 10 cells, (1, 2) moves to (6, 7). Cells outside the shown part keep
    // their marks.
    auto mirrored = m_checkedArray;
    for (int i = 0; i < t; ++i) {
        for (int j = 0; j < n; ++j)
            mirrored[size_t(t - 1 - i)][size_t(n - 1 - j)] = m_checkedArray[size_t(i)][size_t(j)];
    }
    m_checkedArray = mirrored;
    emit dataUpdated();
}

QJsonObject HeatMapObject::toJson() const
{
    // The stored object is reused while the marks equal those it was built from. The empty test
    // covers the first call, when nothing has been built yet.
    if (!m_json.isEmpty() && m_jsonMarks == m_checkedArray)
        return m_json;
    QJsonArray outer;
    for (const auto &row : m_checkedArray) {
        QJsonArray inner;
        for (bool mark : row)
            inner.append(mark);
        outer.append(inner);
    }
    m_json = QJsonObject{{QStringLiteral("m_checkedArray"), outer}};
    m_jsonMarks = m_checkedArray;
    return m_json;
}

void HeatMapObject::fromJson(const QJsonObject &object)
{
    const QJsonArray outer = object.value(QStringLiteral("m_checkedArray")).toArray();
    // Surplus rows and columns are ignored, and cells the input does not cover keep their present
    // mark.
    const qsizetype rows = std::min<qsizetype>(outer.size(), kMaxTorqueBuckets);
    for (qsizetype t = 0; t < rows; ++t) {
        const QJsonArray inner = outer.at(t).toArray();
        const qsizetype columns = std::min<qsizetype>(inner.size(), kMaxSpeedBuckets);
        for (qsizetype n = 0; n < columns; ++n) {
            const QJsonValue v = inner.at(n);
            // Only a JSON true sets a mark; a number such as 1 clears it.
            m_checkedArray[size_t(t)][size_t(n)] = v.isBool() && v.toBool();
        }
    }
    emit dataUpdated();
}

QString HeatMapObject::torqueAxisTitle()
{
    // Only the plain texts are escaped, since the symbol with its index is already HTML.
    return tr("%1 %2 [%3]", "Axis title")
        .arg(tr("Drehmoment am Getriebeabtrieb", "Axis title").toHtmlEscaped(),
             symbolWithIndexHtml(torqueSymbol(), outputIndex()), QStringLiteral("Nm").toHtmlEscaped());
}

QString HeatMapObject::speedAxisTitle()
{
    return tr("%1 %2 [%3]", "Axis title")
        .arg(tr("Drehzahl am Getriebeabtrieb", "Axis title").toHtmlEscaped(),
             symbolWithIndexHtml(speedSymbol(), outputIndex()), QStringLiteral("min⁻¹").toHtmlEscaped());
}

QString HeatMapObject::timeAxisTitle(const QString &unit)
{
    return tr("%1 [%2]", "Axis title").arg(tr("Zeit", "Axis title"), unit);
}
