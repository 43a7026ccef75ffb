#pragma once

#include <QImage>
#include <QSize>

class QPainter;

// A view that can be given away as a picture: copied, saved as PNG or as SVG.
class PictureSource
{
public:
    virtual ~PictureSource() = default;

    // Whether there is anything to show (a heat map in the view, a graph with a context).
    virtual bool hasPicture() const = 0;
    // The size of the picture: the view's size on the screen.
    virtual QSize pictureSize() const = 0;
    // The picture as the view shows it, pictureSize() large, on white.
    virtual QImage picture() const = 0;
    // Draws the picture onto a device of pictureSize() (an SVG document): vector drawing
    // where the view draws so, otherwise the picture itself.
    virtual void paint(QPainter &painter) const = 0;
};
