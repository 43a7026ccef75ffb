#pragma once

#include <QFont>
#include <QString>
#include <memory>

class QPainter;
class QRectF;
class QTextDocument;

// A short rich text (an axis title) laid out once for its text and font and then drawn
// wherever it is wanted: laying a text document out costs far more than drawing it, and a
// heat map draws its titles on every paint. A new text (another language) or font lays it
// out again.
class RichTextStamp
{
public:
    RichTextStamp();
    ~RichTextStamp();
    RichTextStamp(const RichTextStamp &) = delete;
    RichTextStamp &operator=(const RichTextStamp &) = delete;

    // Draws `html` (document margin 0, painter font and pen colour) placed in `rect` by
    // `alignment` (horizontally centred or right, vertically centred or bottom, else
    // top-left).
    void draw(QPainter *painter, const QRectF &rect, const QString &html, Qt::Alignment alignment);
    // How often the text was laid out.
    int layoutCount() const { return m_layouts; }

private:
    std::unique_ptr<QTextDocument> m_document;
    QString m_html;
    QFont m_font;
    int m_layouts = 0;
};
