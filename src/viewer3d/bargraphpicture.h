#pragma once

#include "widgets/picturesource.h"

#include <QPointer>

#include <QtDataVisualization/Q3DBars>

// The picture of the 3D bar graph as it is shown: rendered by the graph itself at its
// size; an SVG document holds it as an image.
class BarGraphPicture : public PictureSource
{
public:
    explicit BarGraphPicture(Q3DBars *graph);

    bool hasPicture() const override;
    QSize pictureSize() const override;
    QImage picture() const override;
    void paint(QPainter &painter) const override;

private:
    QPointer<Q3DBars> m_graph;
};
