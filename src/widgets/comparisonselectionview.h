#pragma once

#include "baseselectionview.h"

// The marked cells of a comparison heat map with both load matrices' time shares (in
// percent). The two value columns are headed with the titles of the load matrices, cut
// short first where the table is narrow.
class ComparisonSelectionView : public BaseSelectionView
{
    Q_OBJECT
public:
    enum { FirstShareColumn = 4, SecondShareColumn = 5, ColumnCount = 6 };

    explicit ComparisonSelectionView(QWidget *parent = nullptr);

    // Ignored when the cell is listed already.
    void addRow(size_t torqueIndex, size_t speedIndex, double torque, double speed, double value1, double value2);
    // The value column headers; an empty title shows "Wert 1" / "Wert 2".
    void setTitles(const QString &title1, const QString &title2);
    QString title1() const { return m_title1; }
    QString title2() const { return m_title2; }

    void retranslate() override;

protected:
    QString sampleText(int column) const override;

private:
    QString m_title1;
    QString m_title2;
};
