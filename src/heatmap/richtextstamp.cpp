/*
 * Draws a rich text through a cached document, built anew only when the text or the painter's font
 * differs from the last call. The alignment then places the finished layout in the rectangle.
 */
#include "richtextstamp.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRectF>
#include <QTextDocument>

RichTextStamp::RichTextStamp() = default;
// Defined here because the unique pointer needs the complete QTextDocument to delete it.
RichTextStamp::~RichTextStamp() = default;

void RichTextStamp::draw(QPainter *painter, const QRectF &rect, const QString &html, Qt::Alignment alignment)
{
    const QFont font = painter->font();
    if (!m_document || html != m_html || font != m_font) {
        m_document = std::make_unique<QTextDocument>();
        m_document->setDocumentMargin(0.0);
        m_document->setDefaultFont(font);
        m_document->setHtml(html);
        m_document->size();  // lays it out
        m_html = html;
        m_font = font;
        ++m_layouts;
    }
    const QSizeF size = m_document->size();
    double x = rect.left();
    // A text wider than the rectangle overhangs equally: width 100 and text 140 start it 20 left
    // of the edge.
    if (alignment & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - size.width()) / 2.0;
    else if (alignment & Qt::AlignRight)
        x = rect.right() - size.width();
    double y = rect.top();
    if (alignment & Qt::AlignVCenter)
        y = rect.top() + (rect.height() - size.height()) / 2.0;
    else if (alignment & Qt::AlignBottom)
        y = rect.bottom() - size.height();
    QAbstractTextDocumentLayout::PaintContext context;
    // Set on each draw, so a new pen colour needs no new layout.
    context.palette.setColor(QPalette::Text, painter->pen().color());
    painter->save();
    painter->translate(x, y);
    m_document->documentLayout()->draw(painter, context);
    painter->restore();
}
