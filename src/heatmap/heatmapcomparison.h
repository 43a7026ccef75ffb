#pragma once

#include "heatmapobject.h"
#include "loadmatrix/rescaler.h"

#include <QSharedPointer>

// The data of a comparison heat map: two load matrices resampled onto their common grid
// and turned into shares of their own total run time. The main colour stands for cells
// where the first spends a larger share of its time, the second colour for cells where the
// second does.
//
// The bucket counts are those of the two resampled results (the smaller of each), so the
// grid, the hit testing, the marks and the tables agree with what is drawn.
//
// The matrices are resampled when their cells are first asked for, and again only after
// either matrix changed (its revision): a pair that is never shown costs no resampling.
class HeatMapComparison : public HeatMapObject
{
    Q_OBJECT
public:
    HeatMapComparison(const QSharedPointer<LoadMatrixJson> &first, const QSharedPointer<LoadMatrixJson> &second,
                      const QColor &positiveColor, const QColor &negativeColor, QObject *parent = nullptr);

    QSharedPointer<LoadMatrixJson> getLmJson2() const { return m_pLmJson2; }
    QSharedPointer<Rescaler> getRescaler() const { return m_pRescaler; }
    QColor secondColor() const { return m_secondColor; }

    int torqueCount() const override;
    int speedCount() const override;

    // Brings the resampling up to date with both load matrices (when both are there).
    void update();
    // update(), then dataUpdated: for a change of the matrices' cells (mirroring).
    void refresh();

    // Share of the cell in the first / second load matrix's total run time (a fraction; 0
    // when the total is not positive or the cell is off the grid), and their difference.
    // A difference within a few units in the last place of the shares is the rounding of
    // the divisions, not a difference of the duty cycles, and counts as 0.
    double share1(int torqueIndex, int speedIndex) const;
    double share2(int torqueIndex, int speedIndex) const;
    double difference(int torqueIndex, int speedIndex) const;

    // The cell's torque ("t-average" times the reference torque) and speed ("n-average") on
    // the common grid; 0 off the grid.
    double torqueAt(int torqueIndex) const;
    double speedAt(int speedIndex) const;

    // "Differenz Zeitanteil [%]".
    static QString legendTitle();

private:
    static double share(const RescaledMatrix &cells, double total, int torqueIndex, int speedIndex);
    // The resampling of the matrices as they are now; the last one when it still holds.
    void resample() const;

    QSharedPointer<LoadMatrixJson> m_pLmJson2;
    QSharedPointer<Rescaler> m_pRescaler;
    QColor m_secondColor;
    mutable bool m_resampled = false;
    mutable quint64 m_revision1 = 0;
    mutable quint64 m_revision2 = 0;
    mutable RescaledMatrix m_rescaled1;
    mutable RescaledMatrix m_rescaled2;
    mutable double m_total1 = 0.0;
    mutable double m_total2 = 0.0;
};
