#include "elidedcheckbox.h"

#include "common/elidedtext.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

ElidedCheckBox::ElidedCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(parent)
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

void ElidedCheckBox::elide()
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = m_fullText;
    const int available = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).width();
    const QString shown = elideToWidth(this, m_fullText, available);
    QString escaped = shown;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QCheckBox::setText(escaped);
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
    return hintFor(QStringLiteral("\u2026"));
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
