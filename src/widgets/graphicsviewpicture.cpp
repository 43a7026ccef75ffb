/*
 * Renders the part of the scene the view currently shows, on white and at the size of the
 * viewport. picture() makes an image and lets paint() fill it, so both ways of output give the
 * same drawing.
 */
#include "graphicsviewpicture.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

GraphicsViewPicture::GraphicsViewPicture(QGraphicsView *view)
    : m_view(view)
{
}

bool GraphicsViewPicture::hasPicture() const
{
    return m_view && m_view->scene() && !m_view->scene()->items().isEmpty() && !pictureSize().isEmpty();
}

QSize GraphicsViewPicture::pictureSize() const
{
    return m_view ? m_view->viewport()->size() : QSize();
}

QImage GraphicsViewPicture::picture() const
{
    if (!hasPicture())
        return QImage();
    QImage image(pictureSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter);
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

void GraphicsViewPicture::paint(QPainter &painter) const
{
    if (!hasPicture())
        return;
    const QRect viewport = m_view->viewport()->rect();
    painter.fillRect(QRectF(QPointF(), QSizeF(viewport.size())), Qt::white);
    // Target and source have the same size, so nothing is scaled.
    m_view->render(&painter, QRectF(QPointF(), QSizeF(viewport.size())), viewport, Qt::IgnoreAspectRatio);
}
