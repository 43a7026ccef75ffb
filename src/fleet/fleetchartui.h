#pragma once

#include "fleetfigures.h"

#include <QList>
#include <QRectF>
#include <QWidget>

class QPainter;

// Small multiples of the fleet: one tile per figure the fleet has, one bar per slot in the
// slot's colour, the fleet median as a dashed line, outliers framed and marked with ▲ or ▼.
// The drawing serves the overview and the report alike.
class FleetChartUI : public QWidget
{
    Q_OBJECT
public:
    struct Bar
    {
        QRectF rect;  // the bar; for a missing value the place of its foot
        int row = 0;  // in FleetFigures::slotList()
        FleetFigures::Figure figure = FleetFigures::RunTime;
    };

    explicit FleetChartUI(QWidget *parent = nullptr);

    void setFigures(const FleetFigures &fleet);
    const FleetFigures &figures() const { return m_fleet; }

    // Draws the tiles into `area` with the painter's font; returns the bars drawn.
    static QList<Bar> draw(QPainter &painter, const QRectF &area, const FleetFigures &fleet);
    // The height the tiles want for `width`.
    static double preferredHeight(double width, const FleetFigures &fleet);
    // The figures that get a tile.
    static QList<FleetFigures::Figure> shownFigures(const FleetFigures &fleet);
    // The tool tip of a bar: slot, value, and why it is an outlier.
    static QString barToolTip(const FleetFigures &fleet, const Bar &bar);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    FleetFigures m_fleet;
    QList<Bar> m_bars;
};
