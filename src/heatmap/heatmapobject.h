#pragma once

#include <QColor>
#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>
#include <array>

class LoadMatrixJson;

// The data side of a heat map: the load matrix it shows, its main colour and the cells the
// user marked. A heat map covers at most kMaxTorqueBuckets × kMaxSpeedBuckets cells; buckets
// beyond that are neither drawn nor marked.
//
// Subclasses (the comparison and the system range heat maps) add their own data and may
// define the bucket counts differently (torqueCount(), speedCount()); every mark operation,
// the drawing and the hit testing of HeatMapObjectUI use those counts, which never exceed
// the mark array.
class HeatMapObject : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxTorqueBuckets = 31;
    static constexpr int kMaxSpeedBuckets = 21;

    HeatMapObject(const QSharedPointer<LoadMatrixJson> &loadMatrix, const QColor &mainColor,
                  QObject *parent = nullptr);

    QSharedPointer<LoadMatrixJson> getLmJson() const { return m_pLmJson; }
    QColor mainColor() const { return m_mainColor; }

    // The buckets shown: the load matrix's (bounded by its data), 31 × 21 without one; never
    // more than the mark array holds.
    virtual int torqueCount() const;
    virtual int speedCount() const;

    // The mark of a cell; false outside the mark array.
    bool isChecked(int torqueIndex, int speedIndex) const;
    // Stores a mark of a shown cell and emits dataUpdated; ignored outside torqueCount() ×
    // speedCount().
    void setChecked(int torqueIndex, int speedIndex, bool checked);
    // Whether any mark of the whole array is set.
    bool hasMarks() const;
    // Clears every mark of the array (emits dataUpdated once when one was set).
    void clearChecked();
    // Point-mirrors the marks of the shown cells; marks outside them stay. Emits dataUpdated.
    void mirrorChecked();

    // {"m_checkedArray": 31 arrays of 21 bools, torque index outer}. Built again only when
    // the marks differ from those of the last call, so the change check after every click
    // costs a comparison of the marks, and unchanged sections share their data.
    QJsonObject toJson() const;
    // Reads the marks of the common prefix of the stored arrays and the mark array (non-bool
    // elements read as false); others keep their value. Emits dataUpdated.
    void fromJson(const QJsonObject &object);

    // Rich-text axis titles: "Drehmoment am Getriebeabtrieb M₂ [Nm]", "Drehzahl am
    // Getriebeabtrieb n₂ [min⁻¹]", and "Zeit [unit]".
    static QString torqueAxisTitle();
    static QString speedAxisTitle();
    static QString timeAxisTitle(const QString &unit);

signals:
    void dataUpdated();

private:
    QSharedPointer<LoadMatrixJson> m_pLmJson;
    QColor m_mainColor;
    // Indexed [torque][speed].
    using MarkArray = std::array<std::array<bool, kMaxSpeedBuckets>, kMaxTorqueBuckets>;
    MarkArray m_checkedArray{};
    // The last toJson() result and the marks it was built from.
    mutable QJsonObject m_json;
    mutable MarkArray m_jsonMarks{};
};
