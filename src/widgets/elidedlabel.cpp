/*
 * Keeps the full text beside the shown one and cuts it anew whenever the text, the size, the font
 * or the style changes. The width hints come from the full text and from "…", so the current cut
 * does not influence them.
 */
#include "elidedlabel.h"

#include "common/elidedtext.h"

#include <QEvent>
#include <QFontMetrics>

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    m_fullText = text;
    elide();
}

void ElidedLabel::setFullText(const QString &text)
{
    if (text == m_fullText)
        return;
    m_fullText = text;
    elide();
    updateGeometry();
}

void ElidedLabel::elide()
{
    // The margin lies inside the contents rectangle on both sides: 100 pixels with a margin of 3
    // leave 94.
    const int available = contentsRect().width() - 2 * margin();
    const QString shown = elideToWidth(this, m_fullText, available);
    QLabel::setText(shown);
    setToolTip(shown != m_fullText ? m_fullText : QString());
}

int ElidedLabel::hintWidth(const QString &text) const
{
    const QMargins m = contentsMargins();
    return m.left() + m.right() + 2 * margin() + fullTextWidth(this, text);
}

QSize ElidedLabel::sizeHint() const
{
    // The base class would measure the cut text, so only its height is used.
    return QSize(hintWidth(m_fullText), QLabel::sizeHint().height());
}

QSize ElidedLabel::minimumSizeHint() const
{
    return QSize(hintWidth(QStringLiteral("\u2026")), QLabel::minimumSizeHint().height());
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        elide();
        updateGeometry();
    }
}
