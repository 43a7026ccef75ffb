/*
 * Draws plain text through QTextLayout, using the same layOut() to measure and to paint, so that
 * for a given width the reported height matches the painted lines. A new text is stored, converted
 * for the layout and followed by textChanged(), which drops the cached height and asks for new
 * geometry and a repaint. Changes of font, style or direction take the same route.
 */
#include "wrappinglabel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace {

// The widest a label asks to be, and the narrowest it lets itself be made, in average
// characters of its font: a short value (a type, a date, most e-mail addresses) stays on one
// line, a longer one wraps.
constexpr int kPreferredCharacters = 40;
constexpr int kNarrowestCharacters = 32;

} // namespace

WrappingLabel::WrappingLabel(QWidget *parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappingLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // Line breaks of the text stay line breaks in the layout.
    m_shown = text;
    // With "\r" removed first, "a\r\nb" gets one break instead of two; a lone "\r" vanishes
    // without a break.
    m_shown.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QChar::LineSeparator);
    textChanged();
}

void WrappingLabel::setCopyText(const QString &text)
{
    m_copyText = text;
    // A flag instead of a test for empty text: an empty copy text can be set on purpose, and then
    // nothing is offered for copying.
    m_hasCopyText = true;
}

QString WrappingLabel::copyText() const
{
    return m_hasCopyText ? m_copyText : m_text;
}

void WrappingLabel::copy() const
{
    if (!copyText().isEmpty())
        QGuiApplication::clipboard()->setText(copyText());
}

void WrappingLabel::textChanged()
{
    m_cachedWidth = -1;
    updateGeometry();
    update();
}

int WrappingLabel::layOut(QTextLayout &layout, int width) const
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width may be zero or negative once the margins are taken off, so a line gets at
        // least one pixel.
        line.setLineWidth(std::max(1, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return qCeil(y);
}

int WrappingLabel::textHeight(int width) const
{
    // Only the width is compared, so whatever else affects the height has to go through
    // textChanged().
    if (width != m_cachedWidth) {
        QTextLayout layout(m_shown, font(), this);
        m_cachedHeight = layOut(layout, width);
        m_cachedWidth = width;
    }
    return m_cachedHeight;
}

int WrappingLabel::naturalWidth() const
{
    const QFontMetricsF metrics(font(), this);
    qreal widest = 0;
    for (const QString &line : m_shown.split(QChar::LineSeparator))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return qCeil(widest);
}

int WrappingLabel::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    return textHeight(width - m.left() - m.right()) + m.top() + m.bottom();
}

QSize WrappingLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    // With an average character width of 7 the limit is 40 * 7 = 280: a text 500 wide asks for 280
    // plus margins and wraps, one 100 wide asks for 100 plus margins.
    const int width =
        std::min(naturalWidth(), fontMetrics().averageCharWidth() * kPreferredCharacters) + m.left() + m.right();
    return QSize(width, heightForWidth(width));
}

QSize WrappingLabel::minimumSizeHint() const
{
    const QMargins m = contentsMargins();
    const int width =
        std::min(naturalWidth(), fontMetrics().averageCharWidth() * kNarrowestCharacters) + m.left() + m.right();
    // One line is enough as the minimum height; the height of the wrapped text comes from
    // heightForWidth().
    return QSize(width, fontMetrics().height() + m.top() + m.bottom());
}

void WrappingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    QTextLayout layout(m_shown, font(), this);
    layOut(layout, area.width());
    layout.draw(&painter, area.topLeft());
}

void WrappingLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::LayoutDirectionChange)
        textChanged();
}

void WrappingLabel::contextMenuEvent(QContextMenuEvent *event)
{
    if (copyText().isEmpty()) {
        // Ignoring the event passes it on to the parent widget, which may have a menu of its own.
        event->ignore();
        return;
    }
    QMenu menu(this);
    QAction *copyAction = menu.addAction(tr("Kopieren", "Menu item"));
    // exec() blocks until the menu closes and returns null when it is dismissed, so nothing is
    // copied then.
    if (menu.exec(event->globalPos()) == copyAction)
        copy();
}
