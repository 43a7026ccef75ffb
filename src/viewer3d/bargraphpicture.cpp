#include "bargraphpicture.h"

#include <QPainter>

BarGraphPicture::BarGraphPicture(Q3DBars *graph)
    : m_graph(graph)
{
}

bool BarGraphPicture::hasPicture() const
{
    // Without a context the graph renders nothing (and must not be asked to).
    return m_graph && m_graph->hasContext() && m_graph->isVisible() && !pictureSize().isEmpty();
}

QSize BarGraphPicture::pictureSize() const
{
    return m_graph ? m_graph->size() : QSize();
}

QImage BarGraphPicture::picture() const
{
    if (!hasPicture())
        return QImage();
    QImage rendered = m_graph->renderToImage(0, pictureSize());
    if (rendered.isNull())
        return rendered;
    QImage image(pictureSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(QPoint(), rendered);
    painter.end();
    return image;
}

void BarGraphPicture::paint(QPainter &painter) const
{
    const QImage image = picture();
    if (!image.isNull())
        painter.drawImage(QPoint(), image);
}
