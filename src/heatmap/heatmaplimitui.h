#pragma once

#include "heatmapobjectui.h"
#include "limitlabelplacement.h"

class HeatMapLimit;
class QGraphicsSceneMouseEvent;

// The system range heat map: cells shaded by their time from white to the slot colour, the
// drive controller, motor and gearbox ranges drawn over them as frames with a label each
// (placed where it hides least), and tool tips with the rated values of a range when the
// pointer is on its frame or label.
class HeatMapLimitUI : public HeatMapObjectUI
{
    Q_OBJECT
public:
    explicit HeatMapLimitUI(HeatMapLimit *data, QGraphicsItem *parent = nullptr);

    HeatMapLimit *limitData() const { return m_pLimit; }

    QString cellToolTip(int torqueIndex, int speedIndex) const override;
    QString toolTipAt(const QPointF &position) const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The ranges shown, drive, motor and gearbox, each when switched on.
    QList<LimitOverlayItem> buildOverlays() const;
    // What the last paint drew.
    const QList<LimitOverlayItem> &overlays() const { return m_overlays; }
    const QList<PlacedLabel> &placedLabels() const { return m_placedLabels; }

signals:
    void cellClicked(size_t torqueIndex, size_t speedIndex);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QRectF indexRect(const std::pair<double, double> &torque, const std::pair<double, double> &speed) const;
    QString driveToolTip() const;
    QString motorToolTip() const;
    QString gearBoxToolTip() const;
    void drawLabels(QPainter *painter);
    void drawLegend(QPainter *painter, double longest);

    HeatMapLimit *m_pLimit = nullptr;
    QList<LimitOverlayItem> m_overlays;
    QList<PlacedLabel> m_placedLabels;
};
