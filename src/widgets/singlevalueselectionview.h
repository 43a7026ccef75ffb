#pragma once

#include "baseselectionview.h"

// The marked cells of a heat map with one value each: a time (unit "s") shown as
// h:mm:ss, or a value with its unit.
class SingleValueSelectionView : public BaseSelectionView
{
    Q_OBJECT
public:
    enum { ValueColumn = 4, ColumnCount = 5 };

    explicit SingleValueSelectionView(QWidget *parent = nullptr);

    // Ignored when the cell is listed already. With the unit "s" the value is a duration.
    void addRow(size_t torqueIndex, size_t speedIndex, double torque, double speed, double value,
                const QString &unit);

    // Whole seconds of `seconds` (truncated, sign dropped) as "%1:%2:%3": the hours right-
    // aligned in `hourWidth` characters (0: as many as needed), minutes and seconds with two
    // digits.
    static QString durationText(double seconds, int hourWidth = 6);

    void retranslate() override;

protected:
    QString sampleText(int column) const override;

private:
    QString m_unit = QStringLiteral("s");  // of the values, for the CSV header
};
