/*
 * Sets up a graphics view without scroll bars or focus, reports each resize after the base class
 * has handled it, and stops tool tip events at the viewport.
 */
#include "heatmapview.h"

#include <QEvent>
#include <QResizeEvent>

HeatMapView::HeatMapView(QWidget *parent)
    : QGraphicsView(parent)
{
    setUp();
}

HeatMapView::HeatMapView(QGraphicsScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent)
{
    setUp();
}

void HeatMapView::setUp()
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
}

QSize HeatMapView::sizeHint() const
{
    return QSize(1400, 724);
}

void HeatMapView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    emit wasResized(event);
}

bool HeatMapView::viewportEvent(QEvent *event)
{
    // Taken here, the event never reaches the base class, which would pass it on to the scene.
    if (event->type() == QEvent::ToolTip) {
        event->accept();
        return true;
    }
    return QGraphicsView::viewportEvent(event);
}
