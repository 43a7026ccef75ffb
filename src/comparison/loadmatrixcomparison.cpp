/*
 * Keeps the state of the comparison and announces changes with signals; the view reads details
 * back through the getters. Matrices enter through setLoadMatrices, which stores them, builds the
 * affected heat maps and then reports the selection. Clicks and resets act on the pair the two
 * selectors name. fromJson needs the matrices in place, because marks are read into existing heat
 * maps and a selector must name a filled slot. Listeners must react synchronously, since
 * rebuildPairs deletes a replaced heat map right after announcing its successor.
 */
#include "loadmatrixcomparison.h"

#include "common/utilities.h"
#include "heatmap/heatmapcomparison.h"
#include "loadmatrix/loadmatrixjson.h"

#include <QJsonArray>
#include <QMetaMethod>
#include <QtDebug>
#include <algorithm>

// The tables are sized here and keep that size, so slotCount(), the size of m_pLmJson, bounds them
// all. (0, 1) and (1, 0) are separate entries with their own marks and descriptions.
LoadMatrixComparison::LoadMatrixComparison(LoadMatrixSettings *settings, size_t slotCount, QObject *parent)
    : QObject(parent)
    , m_pLMSettings(settings)
    , m_pLmJson(slotCount)
    , m_notAnnounced(slotCount, true)
    , m_pHeatMaps(slotCount, std::vector<HeatMapComparison *>(slotCount, nullptr))
    , m_pCustomDescription(slotCount, std::vector<QString>(slotCount))
{
}

LoadMatrixComparison::~LoadMatrixComparison()
{
    for (auto &row : m_pHeatMaps) {
        for (HeatMapComparison *&heatMap : row) {
            delete heatMap;
            heatMap = nullptr;
        }
    }
}

QSharedPointer<LoadMatrixJson> LoadMatrixComparison::loadMatrix(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_pLmJson.size() ? m_pLmJson[loadMatrixIndex] : QSharedPointer<LoadMatrixJson>();
}

// True for two different slots in range, filled or not. The accessors rely on it to answer the
// diagonal and outside indices with null or an empty text.
bool LoadMatrixComparison::isPair(size_t index1, size_t index2) const
{
    return index1 < slotCount() && index2 < slotCount() && index1 != index2;
}

HeatMapComparison *LoadMatrixComparison::heatMap(size_t index1, size_t index2) const
{
    return isPair(index1, index2) ? m_pHeatMaps[index1][index2] : nullptr;
}

QString LoadMatrixComparison::description(size_t index1, size_t index2) const
{
    return isPair(index1, index2) ? m_pCustomDescription[index1][index2] : QString();
}

void LoadMatrixComparison::setDescription(size_t index1, size_t index2, const QString &text)
{
    if (isPair(index1, index2))
        m_pCustomDescription[index1][index2] = truncateText(text, kDescriptionLimit);
}

// Both orders are checked, since each has its own marks. The slot paired with itself yields null
// from heatMap and needs no extra case.
bool LoadMatrixComparison::hasMarks(size_t loadMatrixIndex) const
{
    for (size_t i = 0; i < slotCount(); ++i) {
        for (const HeatMapComparison *pair : {heatMap(i, loadMatrixIndex), heatMap(loadMatrixIndex, i)}) {
            if (pair && pair->hasMarks())
                return true;
        }
    }
    return false;
}

// --- Slots and pairs ---------------------------------------------------------------------

void LoadMatrixComparison::setLoadMatrix(const QSharedPointer<LoadMatrixJson> &loadMatrix, size_t loadMatrixIndex)
{
    setLoadMatrices(SlotMatrices{SlotMatrix{loadMatrixIndex, loadMatrix}});
}

void LoadMatrixComparison::setLoadMatrices(const SlotMatrices &matrices)
{
    bool follow = false;
    std::vector<size_t> changed;
    for (const SlotMatrix &s : matrices) {
        const size_t index = s.loadMatrixIndex;
        if (index >= slotCount())
            continue;
        // While both selectors name the same slot, a newly filled slot becomes the other side.
        if (m_notAnnounced[index]) {
            // Dropped at the slot's first matrix, so addLM is sent once per slot and a later
            // replacement only rebuilds pairs.
            m_notAnnounced[index] = false;
            if (m_selector1Index == m_selector2Index && m_selector2Index != index) {
                // With both selectors at 0, filling slot 0 changes nothing, filling slot 1 next
                // selects the pair (0, 1), and slot 2 then finds two different selectors and
                // leaves them.
                m_selector2Index = index;
                follow = true;
            }
            // Sent after the selector has moved, because the view answers by reading both
            // selectors back.
            emit addLM(index);
        }
        m_pLmJson[index] = s.loadMatrix;
        changed.push_back(index);
    }
    // Runs after all matrices are stored, so a pair with two changed slots is built from both new
    // ones. The selection is announced last, when its heat map can exist.
    rebuildPairs(changed);
    if (follow)
        selectorsChanged();
}

void LoadMatrixComparison::rebuildPairs(const std::vector<size_t> &loadMatrixIndices)
{
    // Only the pairs of the slots: the others compare what they compared before and keep
    // their marks.
    const auto changed = [&loadMatrixIndices](size_t index) {
        return std::find(loadMatrixIndices.begin(), loadMatrixIndices.end(), index) != loadMatrixIndices.end();
    };
    for (size_t i = 0; i < slotCount(); ++i) {
        for (size_t j = 0; j < slotCount(); ++j) {
            if (i == j || (!changed(i) && !changed(j)) || !m_pLmJson[i] || !m_pLmJson[j])
                continue;
            // The view lets go of the old heat map when it hears of the new one.
            HeatMapComparison *old = m_pHeatMaps[i][j];
            // The new heat map must be in the table before the signal, because the view fetches it
            // through heatMap(). The old one must outlive the signal, because the view's item
            // refers to it until then.
            m_pHeatMaps[i][j] = new HeatMapComparison(m_pLmJson[i], m_pLmJson[j], slotColor(i), slotColor(j));
            emit graphAdded(i, j);
            delete old;
        }
    }
}

// Walks the fixed maximum bucket counts instead of the pair's current ones, so marks are found
// whatever the present grid size. The removals are sent before clearChecked, which wipes the marks
// they are derived from.
void LoadMatrixComparison::clearPair(size_t index1, size_t index2)
{
    HeatMapComparison *pair = heatMap(index1, index2);
    if (!pair)
        return;
    for (int t = 0; t < HeatMapComparison::kMaxTorqueBuckets; ++t) {
        for (int n = 0; n < HeatMapComparison::kMaxSpeedBuckets; ++n) {
            if (pair->isChecked(t, n))
                emit removeCheckedViewRow(index1, index2, size_t(t), size_t(n));
        }
    }
    pair->clearChecked();
}

void LoadMatrixComparison::updateMirrored(size_t loadMatrixIndex)
{
    if (loadMatrixIndex >= slotCount())
        return;
    for (size_t i = 0; i < slotCount(); ++i) {
        if (i == loadMatrixIndex)
            continue;
        // Clearing comes before refresh, so that the table rows are withdrawn by the same bucket
        // indices they were added with.
        clearPair(i, loadMatrixIndex);
        clearPair(loadMatrixIndex, i);
        for (HeatMapComparison *pair : {heatMap(i, loadMatrixIndex), heatMap(loadMatrixIndex, i)}) {
            if (pair)
                pair->refresh();
        }
    }
}

// --- Selection and marks -----------------------------------------------------------------

void LoadMatrixComparison::setLmSelector1Index(int comboBoxIndex)
{
    // A combo box reports -1 when nothing is selected, which leaves the selector unchanged.
    // Otherwise the entry number is taken as the slot index.
    if (comboBoxIndex < 0 || size_t(comboBoxIndex) >= slotCount())
        return;
    m_selector1Index = size_t(comboBoxIndex);
    selectorsChanged();
}

void LoadMatrixComparison::setLmSelector2Index(int comboBoxIndex)
{
    if (comboBoxIndex < 0 || size_t(comboBoxIndex) >= slotCount())
        return;
    m_selector2Index = size_t(comboBoxIndex);
    selectorsChanged();
}

void LoadMatrixComparison::selectorsChanged()
{
    // With 3 slots and selectors 1 and 2 the page is 1 × 3 + 2 = 5. Equal selectors give a
    // diagonal page without a heat map; the view switches to it before the warning is raised.
    emit changeView(m_selector1Index * slotCount() + m_selector2Index);
    if (m_selector1Index == m_selector2Index)
        emit showErrorPopUp();
}

void LoadMatrixComparison::refreshCheckedRows(size_t index1, size_t index2)
{
    const HeatMapComparison *pair = heatMap(index1, index2);
    if (!pair)
        return;
    for (int t = 0; t < pair->torqueCount(); ++t) {
        for (int n = 0; n < pair->speedCount(); ++n) {
            if (pair->isChecked(t, n))
                announceRow(index1, index2, t, n);
        }
    }
}

void LoadMatrixComparison::announceRow(size_t index1, size_t index2, int torqueIndex, int speedIndex)
{
    const HeatMapComparison *pair = heatMap(index1, index2);
    if (!pair)
        return;
    // The heat map's shares are fractions, the rows carry percent: 0.125 becomes 12.5.
    emit addCheckedViewRow(index1, index2, size_t(torqueIndex), size_t(speedIndex), pair->torqueAt(torqueIndex),
                           pair->speedAt(speedIndex), pair->share1(torqueIndex, speedIndex) * 100.0,
                           pair->share2(torqueIndex, speedIndex) * 100.0);
}

// The heat map passed along is ignored: the click counts for the pair the selectors name. Indices
// outside that pair's current grid have no effect.
void LoadMatrixComparison::handleCellClick(size_t torqueIndex, size_t speedIndex, HeatMapComparison *)
{
    const size_t s1 = m_selector1Index;
    const size_t s2 = m_selector2Index;
    if (s1 >= slotCount()) {
        qDebug() << "Invalid m_selector1Index:" << s1;
        return;
    }
    if (s2 >= slotCount()) {
        qDebug() << "Invalid m_selector2Index:" << s2;
        return;
    }
    HeatMapComparison *pair = heatMap(s1, s2);
    if (!pair || torqueIndex >= size_t(pair->torqueCount()) || speedIndex >= size_t(pair->speedCount()))
        return;
    const int t = int(torqueIndex);
    const int n = int(speedIndex);
    pair->setChecked(t, n, !pair->isChecked(t, n));
    if (pair->isChecked(t, n))
        announceRow(s1, s2, t, n);
    else
        emit removeCheckedViewRow(s1, s2, torqueIndex, speedIndex);
}

void LoadMatrixComparison::resetMarked()
{
    clearPair(m_selector1Index, m_selector2Index);
}

void LoadMatrixComparison::retranslate()
{
    emit updateUI();
}

// --- Project section ---------------------------------------------------------------------

QJsonObject LoadMatrixComparison::toJson() const
{
    // Both tables are written as full squares, so the position alone names the pair. A pair
    // without a heat map becomes the number 0, which readMarks skips because it is not an object.
    QJsonArray descriptions;
    QJsonArray heatMaps;
    for (size_t i = 0; i < slotCount(); ++i) {
        QJsonArray descriptionRow;
        QJsonArray heatMapRow;
        for (size_t j = 0; j < slotCount(); ++j) {
            descriptionRow.append(i == j ? QString() : m_pCustomDescription[i][j]);
            const HeatMapComparison *pair = heatMap(i, j);
            heatMapRow.append(pair ? QJsonValue(pair->toJson()) : QJsonValue(0));
        }
        descriptions.append(descriptionRow);
        heatMaps.append(heatMapRow);
    }
    QJsonObject section;
    section.insert(QStringLiteral("m_pCustomDescription"), descriptions);
    section.insert(QStringLiteral("m_pLmComparisonHeatMap"), heatMaps);
    section.insert(QStringLiteral("LmSelector1_Index"), qint64(m_selector1Index));
    section.insert(QStringLiteral("LmSelector2_Index"), qint64(m_selector2Index));
    return section;
}

void LoadMatrixComparison::readDescriptions(const QJsonValue &value)
{
    const QJsonArray outer = value.toArray();
    // A file with another slot count is read as far as the sizes overlap: 5 rows for 3 slots give
    // 3. A value that is no array counts as empty.
    const size_t rows = std::min(size_t(outer.size()), slotCount());
    for (size_t i = 0; i < rows; ++i) {
        const QJsonArray inner = outer.at(qsizetype(i)).toArray();
        const size_t columns = std::min(size_t(inner.size()), slotCount());
        for (size_t j = 0; j < columns; ++j) {
            if (i == j)
                continue;
            m_pCustomDescription[i][j] = truncateWithLog(inner.at(qsizetype(j)).toString(), kDescriptionLimit,
                                                         QStringLiteral("comparison description"));
            emit descriptionChanged(i, j);
        }
    }
}

void LoadMatrixComparison::readMarks(const QJsonValue &value)
{
    const QJsonArray outer = value.toArray();
    const size_t rows = std::min(size_t(outer.size()), slotCount());
    for (size_t i = 0; i < rows; ++i) {
        const QJsonArray inner = outer.at(qsizetype(i)).toArray();
        const size_t columns = std::min(size_t(inner.size()), slotCount());
        for (size_t j = 0; j < columns; ++j) {
            HeatMapComparison *pair = heatMap(i, j);
            const QJsonValue element = inner.at(qsizetype(j));
            if (!pair || !element.isObject())
                continue;
            // Withdraws the rows of the old marks before the loaded ones arrive. Pairs without a
            // stored object keep their marks.
            clearPair(i, j);
            pair->fromJson(element.toObject());
            // The rows go to a view that shows the pair; a view made later asks for them
            // itself (refreshCheckedRows). Without a listener the pair is not resampled yet.
            if (isSignalConnected(QMetaMethod::fromSignal(&LoadMatrixComparison::addCheckedViewRow))) {
                pair->update();
                refreshCheckedRows(i, j);
            }
        }
    }
}

size_t LoadMatrixComparison::readSelector(const QJsonValue &value, size_t current) const
{
    if (value.isUndefined())
        return current;
    // A value that is not an integer reads as 0. With 3 slots, a stored 5 also ends at 0, and so
    // does 2 while slot 2 is empty.
    const int index = value.toInt(0);
    if (index < 0 || size_t(index) >= slotCount() || !m_pLmJson[size_t(index)])
        return 0;
    return size_t(index);
}

void LoadMatrixComparison::fromJson(const QJsonObject &object)
{
    readDescriptions(object.value(QStringLiteral("m_pCustomDescription")));
    readMarks(object.value(QStringLiteral("m_pLmComparisonHeatMap")));
    // Set without selectorsChanged: the view learns of both selectors together through
    // updateLMSelectors, and a file with two equal selectors raises no warning.
    m_selector1Index = readSelector(object.value(QStringLiteral("LmSelector1_Index")), m_selector1Index);
    m_selector2Index = readSelector(object.value(QStringLiteral("LmSelector2_Index")), m_selector2Index);
    emit updateLMSelectors();
}
