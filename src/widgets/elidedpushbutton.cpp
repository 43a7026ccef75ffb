/*
 * Cuts the button's text to the width left after the style's frame, padding and icon. overhead()
 * measures that surplus, and both the size hints and elide() build on it, so a button as wide as
 * its size hint has exactly the width of its full text left. Text, size, font and style changes
 * all lead to a new cut.
 */
#include "elidedpushbutton.h"

#include "common/elidedtext.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// A contents width far above any minimum the style enforces, so that the measured
// overhead is the style's own.
constexpr int kProbeWidth = 1000;

} // namespace

ElidedPushButton::ElidedPushButton(QWidget *parent)
    : QPushButton(parent)
{
}

void ElidedPushButton::setFullText(const QString &text)
{
    if (text == m_fullText)
        return;
    m_fullText = text;
    elide();
    updateGeometry();
}

QSize ElidedPushButton::overhead() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = m_fullText;
    int extraWidth = 0;
    int height = fontMetrics().height();
    if (!icon().isNull()) {
        // The icon counts as overhead, with 4 pixels between it and the text.
        extraWidth = iconSize().width() + 4;
        height = qMax(height, iconSize().height());
    }
    const QSize contents(kProbeWidth + extraWidth, height);
    option.rect.setSize(contents);
    const QSize full = style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, this);
    // Subtracting only the probe width leaves the icon in the result. If the style adds 16 to the
    // contents and the icon is 16 wide, the sum is 1000 + 20 + 16 = 1036 and the overhead 36.
    return QSize(full.width() - kProbeWidth, full.height());
}

QSize ElidedPushButton::sizeHint() const
{
    const QSize around = overhead();
    return QSize(around.width() + fullTextWidth(this, m_fullText), around.height());
}

QSize ElidedPushButton::minimumSizeHint() const
{
    const QSize around = overhead();
    return QSize(around.width() + fullTextWidth(this, QStringLiteral("\u2026")), around.height());
}

void ElidedPushButton::elide()
{
    const QString shown = elideToWidth(this, m_fullText, width() - overhead().width());
    QString escaped = shown;
    // Doubled so that QPushButton shows the character instead of underlining the next one.
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QPushButton::setText(escaped);
    setToolTip(shown != m_fullText ? m_fullText : QString());
}

void ElidedPushButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    elide();
}

void ElidedPushButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        elide();
        updateGeometry();
    }
}
