/*
 * Answers the layout's size questions from kept results and asks QLabel only for what is not kept
 * yet. Each question first goes through checkMeasured, which drops everything once the text or a
 * setting differs; changeEvent drops it for changes that leave no trace in those values.
 */
#include "richtextlabel.h"

#include <QEvent>

namespace {

// Widths a layout tries while it settles; more are measured again.
constexpr qsizetype kKeptHeights = 16;

} // namespace

RichTextLabel::RichTextLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
}

void RichTextLabel::checkMeasured() const
{
    // QLabel's setters are not virtual, so a change is noticed here, at the next question, by
    // comparing with the values the kept sizes belong to.
    const Measured now{text(), alignment(), wordWrap(), margin(), indent()};
    if (!(now == m_measured)) {
        forget();
        m_measured = now;
    }
}

void RichTextLabel::forget() const
{
    m_sizeHint = QSize();
    m_minimumSizeHint = QSize();
    m_heights.clear();
}

QSize RichTextLabel::sizeHint() const
{
    checkMeasured();
    if (!m_sizeHint.isValid())
        m_sizeHint = QLabel::sizeHint();
    return m_sizeHint;
}

QSize RichTextLabel::minimumSizeHint() const
{
    checkMeasured();
    if (!m_minimumSizeHint.isValid())
        m_minimumSizeHint = QLabel::minimumSizeHint();
    return m_minimumSizeHint;
}

int RichTextLabel::heightForWidth(int width) const
{
    checkMeasured();
    const auto kept = m_heights.constFind(width);
    if (kept != m_heights.constEnd())
        return *kept;
    // A seventeenth width empties the whole table, which keeps it small without tracking which
    // entry is oldest.
    if (m_heights.size() >= kKeptHeights)
        m_heights.clear();
    const int height = QLabel::heightForWidth(width);
    m_heights.insert(width, height);
    return height;
}

void RichTextLabel::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
    case QEvent::LayoutDirectionChange:
        forget();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}
