/*
 * Keeps the full text apart from the text QCheckBox shows: elide() cuts the full text to the room
 * the style leaves and sets the result. This is repeated on every resize and on font or style
 * changes. The size hints are worked out from the full and the shortest text, never from the shown
 * one, so a cut text does not make the box ask for less room.
 */
#include "elidedcheckbox.h"

#include "common/elidedtext.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

ElidedCheckBox::ElidedCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(parent)
    , m_shortestText(QStringLiteral("\u2026"))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed, QSizePolicy::CheckBox);
    setSizePolicy(policy);
    m_fullText = text;
    elide();
}

void ElidedCheckBox::setFullText(const QString &text)
{
    if (text == m_fullText)
        return;
    m_fullText = text;
    elide();
    updateGeometry();
}

void ElidedCheckBox::setShortestText(const QString &text)
{
    if (text == m_shortestText)
        return;
    m_shortestText = text;
    updateGeometry();
}

void ElidedCheckBox::elide()
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // initStyleOption() fills in the text shown so far, which may be cut already; the full text
    // has to replace it before measuring.
    option.text = m_fullText;
    const int available = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).width();
    QString shown = elideToWidth(this, m_fullText, available);
    // Where the full text begins with the shortest text, the shortest text always shows.
    if (shown != m_fullText && m_fullText.startsWith(m_shortestText) && !shown.startsWith(m_shortestText))
        shown = m_shortestText;
    QString escaped = shown;
    // A single "&" would mark a mnemonic, so "A&B" is set as "A&&B" and appears as "A&B".
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QCheckBox::setText(escaped);
    // Compares the unescaped text, so an "&" alone does not bring up a tool tip.
    setToolTip(shown != m_fullText ? m_fullText : QString());
}

QSize ElidedCheckBox::hintFor(const QString &text) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = text;  // the style leaves room beside a text only when there is one
    const QFontMetrics metrics = fontMetrics();
    const QSize contents(fullTextWidth(this, text), metrics.height());
    return style()->sizeFromContents(QStyle::CT_CheckBox, &option, contents, this);
}

QSize ElidedCheckBox::sizeHint() const
{
    return hintFor(m_fullText);
}

QSize ElidedCheckBox::minimumSizeHint() const
{
    return hintFor(m_shortestText);
}

void ElidedCheckBox::resizeEvent(QResizeEvent *event)
{
    QCheckBox::resizeEvent(event);
    elide();
}

void ElidedCheckBox::changeEvent(QEvent *event)
{
    QCheckBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        elide();
}
