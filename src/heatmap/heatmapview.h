#pragma once

#include <QGraphicsView>

class QResizeEvent;

// Hosts one heat map item: no scroll bars, no focus, and only the item's own tool tips.
// Connect wasResized to HeatMapObjectUI::resize so the item fills the view.
class HeatMapView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit HeatMapView(QWidget *parent = nullptr);
    explicit HeatMapView(QGraphicsScene *scene, QWidget *parent = nullptr);

    QSize sizeHint() const override;

signals:
    void wasResized(QResizeEvent *event);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void setUp();
};
