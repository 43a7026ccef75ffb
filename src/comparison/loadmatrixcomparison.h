#pragma once

#include "loadmatrix/slotmatrices.h"

#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <vector>

class HeatMapComparison;
class LoadMatrixJson;
class LoadMatrixSettings;

// The model of the comparison tab: one comparison heat map, one set of marks and one free
// description for every ordered pair of distinct filled slots, and the two selectors that
// choose the pair shown. Page index of pair (i, j) in the view: i × slot count + j.
class LoadMatrixComparison : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDescriptionLimit = 10000;

    LoadMatrixComparison(LoadMatrixSettings *settings, size_t slotCount, QObject *parent = nullptr);
    ~LoadMatrixComparison() override;

    size_t slotCount() const { return m_pLmJson.size(); }
    LoadMatrixSettings *loadMatrixSettings() const { return m_pLMSettings; }
    QSharedPointer<LoadMatrixJson> loadMatrix(size_t loadMatrixIndex) const;
    // The heat map of pair (index1, index2); none on the diagonal, for an empty slot or
    // outside the slots.
    HeatMapComparison *heatMap(size_t index1, size_t index2) const;

    size_t selector1Index() const { return m_selector1Index; }
    size_t selector2Index() const { return m_selector2Index; }

    QString description(size_t index1, size_t index2) const;
    // Stores the text of the description edit (cut to kDescriptionLimit); emits nothing.
    void setDescription(size_t index1, size_t index2, const QString &text);

    // Whether any pair of `loadMatrixIndex` with another slot has a marked cell.
    bool hasMarks(size_t loadMatrixIndex) const;
    // Announces every marked cell of the pair as a table row again (addCheckedViewRow), for
    // a view made after the marks were set.
    void refreshCheckedRows(size_t index1, size_t index2);

    QJsonObject toJson() const;
    // Reads the section after all load matrices of the project are set.
    void fromJson(const QJsonObject &object);

public slots:
    // A slot received or changed its load matrix: the pairs of that slot are built anew,
    // without marks; the other pairs keep theirs.
    void setLoadMatrix(const QSharedPointer<LoadMatrixJson> &loadMatrix, size_t loadMatrixIndex);
    // The same for several slots at once; each pair they are part of is built once.
    void setLoadMatrices(const SlotMatrices &matrices);
    // The slot's mirroring changed: the marks of all its pairs are cleared.
    void updateMirrored(size_t loadMatrixIndex);
    void setLmSelector1Index(int comboBoxIndex);
    void setLmSelector2Index(int comboBoxIndex);
    // Toggles the mark of the cell in the selected pair.
    void handleCellClick(size_t torqueIndex, size_t speedIndex, HeatMapComparison *pHeatMapComparison);
    // Clears every mark of the selected pair.
    void resetMarked();
    // The language changed.
    void retranslate();

signals:
    void graphAdded(size_t index1, size_t index2);
    void addLM(size_t loadMatrixIndex);
    void showErrorPopUp();
    void changeView(size_t index);
    void descriptionChanged(size_t index1, size_t index2);
    void updateLMSelectors();
    void addCheckedViewRow(size_t index1, size_t index2, size_t torqueIndex, size_t speedIndex, double torque,
                           double speed, double value1, double value2);
    void removeCheckedViewRow(size_t index1, size_t index2, size_t torqueIndex, size_t speedIndex);
    void updateUI();

private:
    bool isPair(size_t index1, size_t index2) const;
    // Builds anew the pairs of which any of the slots is part.
    void rebuildPairs(const std::vector<size_t> &loadMatrixIndices);
    void clearPair(size_t index1, size_t index2);
    void announceRow(size_t index1, size_t index2, int torqueIndex, int speedIndex);
    void selectorsChanged();
    void readDescriptions(const QJsonValue &value);
    void readMarks(const QJsonValue &value);
    // A selector from the file: `current` when absent, 0 for an index that names no
    // filled slot.
    size_t readSelector(const QJsonValue &value, size_t current) const;

    LoadMatrixSettings *m_pLMSettings = nullptr;
    size_t m_selector1Index = 0;
    size_t m_selector2Index = 0;
    std::vector<QSharedPointer<LoadMatrixJson>> m_pLmJson;
    std::vector<bool> m_notAnnounced;
    // [index1][index2], owned; null on the diagonal and for empty slots.
    std::vector<std::vector<HeatMapComparison *>> m_pHeatMaps;
    std::vector<std::vector<QString>> m_pCustomDescription;
};
