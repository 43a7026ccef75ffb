#pragma once

#include "heatmapobjectui.h"

#include <QPointer>

class HeatMapComparison;

// The comparison heat map item: each cell shows the difference of the two load matrices'
// time shares in percentage points, white for none, towards the first slot's colour where
// the first spends more of its time and towards the second's where the second does.
class HeatMapComparisonUI : public HeatMapObjectUI
{
    Q_OBJECT
public:
    explicit HeatMapComparisonUI(HeatMapComparison *data, QGraphicsItem *parent = nullptr);

    HeatMapComparison *comparison() const { return m_pHMCData.data(); }
    // The load matrices' titles, named in the tool tip.
    void setTitles(const QString &title1, const QString &title2);
    QString title1() const { return m_title1; }
    QString title2() const { return m_title2; }

    QString cellToolTip(int torqueIndex, int speedIndex) const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The colour of a cell for difference d and the largest absolute difference g.
    static QColor cellColor(double d, double g, const QColor &positive, const QColor &negative);
    // The legend texts from top (+100 g) to bottom (-100 g) for `steps` steps each way.
    static QStringList legendLabels(double largest, int steps);

signals:
    void cellClicked(size_t torqueIndex, size_t speedIndex, HeatMapComparison *data);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QPointer<HeatMapComparison> m_pHMCData;
    QString m_title1;
    QString m_title2;
};
