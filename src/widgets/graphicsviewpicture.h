#pragma once

#include "picturesource.h"

#include <QPointer>

class QGraphicsView;

// The picture of what a graphics view shows (a heat map): its viewport as seen, drawn as
// vectors into an SVG document.
class GraphicsViewPicture : public PictureSource
{
public:
    explicit GraphicsViewPicture(QGraphicsView *view);

    bool hasPicture() const override;
    QSize pictureSize() const override;
    QImage picture() const override;
    void paint(QPainter &painter) const override;

private:
    QPointer<QGraphicsView> m_view;
};
