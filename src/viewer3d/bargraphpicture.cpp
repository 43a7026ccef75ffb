/*
 * Composes a still picture of a 3D bar graph: the graph's own rendering on white, with a key of
 * swatches and titles below. picture() and pictureAt() return it as an image, while paint() draws
 * the same composition with the caller's painter; both ways end in paintRendered(). keyRects() is
 * the single layout of the key, used for its height and for its drawing, so the measured size and
 * the painted entries agree.
 */
#include "bargraphpicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kMargin = 8.0;      // around the key and between its entries
constexpr double kSwatchGap = 5.0;  // between a swatch and its title

} // namespace

BarGraphPicture::BarGraphPicture(Q3DBars *graph, const QList<BarGraphKeyEntry> &key, const QFont &font)
    : m_graph(graph)
    , m_key(key)
    , m_font(font)
{
}

bool BarGraphPicture::hasPicture() const
{
    // Without a context the graph renders nothing (and must not be asked to).
    return m_graph && m_graph->hasContext() && m_graph->isVisible() && !m_graph->size().isEmpty();
}

QList<QRectF> BarGraphPicture::keyRects(int width) const
{
    // An entry is a square swatch of the text's height, a gap and the title, cut to one line.
    const QFontMetricsF metrics(m_font);
    const double height = metrics.height();
    // Stays at least 1, so that a graph narrower than its two margins still gives entries a
    // positive width.
    const double usable = std::max(1.0, width - 2.0 * kMargin);
    QList<QRectF> rects;
    double x = kMargin;
    double y = kMargin;
    for (const BarGraphKeyEntry &entry : m_key) {
        const double wanted = height + kSwatchGap + metrics.horizontalAdvance(entry.title);
        const double entryWidth = std::min(wanted, usable);
        // The first entry of a line is never wrapped, which would leave an empty line. With a
        // width of 200 the usable part is 184: an entry 100 wide sits at x = 8, the next would
        // start at 124 and end at 224, beyond 192, so it moves down.
        if (x > kMargin && x + entryWidth > kMargin + usable) {
            x = kMargin;
            y += height + kMargin / 2.0;
        }
        rects.append(QRectF(x, y, entryWidth, height));
        x += entryWidth + 2.0 * kMargin;
    }
    return rects;
}

int BarGraphPicture::keyHeight(int width) const
{
    const QList<QRectF> rects = keyRects(width);
    // The last entry is on the lowest line, and rounding up keeps a fractional text height from
    // being cut off.
    return rects.isEmpty() ? 0 : int(std::ceil(rects.last().bottom() + kMargin));
}

QSize BarGraphPicture::pictureSize() const
{
    if (!m_graph)
        return QSize();
    return pictureSizeFor(m_graph->size());
}

QSize BarGraphPicture::pictureSizeFor(const QSize &graphSize) const
{
    return QSize(graphSize.width(), graphSize.height() + keyHeight(graphSize.width()));
}

QImage BarGraphPicture::graphImage() const
{
    return hasPicture() ? m_graph->renderToImage(0, m_graph->size()) : QImage();
}

void BarGraphPicture::paintKey(QPainter &painter, int top, int width) const
{
    const QList<QRectF> rects = keyRects(width);
    const QFontMetricsF metrics(m_font);
    painter.save();
    painter.setFont(m_font);
    for (qsizetype i = 0; i < rects.size(); ++i) {
        const QRectF rect = rects[i].translated(0.0, top);
        const double side = rect.height();
        painter.fillRect(QRectF(rect.left(), rect.top() + side * 0.15, side * 0.7, side * 0.7), m_key[i].colour);
        // An uncut title has 0.3 of the height to spare here, because keyRects() reserves a full
        // square for the swatch; the ellipsis appears when the entry was limited to the usable
        // width.
        const QRectF text(rect.left() + side * 0.7 + kSwatchGap, rect.top(), rect.width() - side * 0.7 - kSwatchGap,
                          side);
        painter.setPen(Qt::black);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(m_key[i].title, Qt::ElideRight, text.width()));
    }
    painter.restore();
}

QImage BarGraphPicture::picture() const
{
    return hasPicture() ? pictureAt(m_graph->size()) : QImage();
}

QImage BarGraphPicture::pictureAt(const QSize &graphSize) const
{
    if (!m_graph || !m_graph->hasContext() || graphSize.isEmpty())
        return QImage();
    const QImage rendered = m_graph->renderToImage(0, graphSize);
    if (rendered.isNull())
        return rendered;
    // A new QImage has undefined pixels; paintRendered() covers them all with white first.
    QImage image(pictureSizeFor(graphSize), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintRendered(painter, rendered, graphSize);
    painter.end();
    return image;
}

void BarGraphPicture::paint(QPainter &painter) const
{
    // A null rendering leaves the painter's target untouched, without even the white ground.
    const QImage rendered = graphImage();
    if (rendered.isNull())
        return;
    paintRendered(painter, rendered, m_graph->size());
}

void BarGraphPicture::paintRendered(QPainter &painter, const QImage &rendered, const QSize &graphSize) const
{
    painter.fillRect(QRect(QPoint(), pictureSizeFor(graphSize)), Qt::white);
    painter.drawImage(QPoint(), rendered);
    paintKey(painter, rendered.height(), graphSize.width());
}
