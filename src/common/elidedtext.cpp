/*
 * Measures and shortens texts for display, either by their width in a widget's font or by their
 * number of UTF-16 units, which needs no layout.
 */
#include "elidedtext.h"

#include "utilities.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextDocument>
#include <QWidget>
#include <QtMath>

int fullTextWidth(const QWidget *widget, const QString &text)
{
    // An advance of 10.2 becomes 11; rounding down would cut off a text that was given its own
    // width.
    return qCeil(QFontMetricsF(widget->font(), widget).horizontalAdvance(text));
}

QString elideToWidth(const QWidget *widget, const QString &text, int width)
{
    if (fullTextWidth(widget, text) <= width)
        return text;
    return QFontMetrics(widget->font(), widget).elidedText(text, Qt::ElideRight, qMax(0, width));
}

QString elideToLength(const QString &text, int length)
{
    if (text.size() <= length)
        return text;
    // The ellipsis comes on top, so the result can be `length` + 1 units long.
    return truncateText(text, length) + QChar(0x2026);
}

QString longTextToolTip(const QString &text, int length)
{
    if (text.isEmpty())
        return QString();
    return Qt::convertFromPlainText(elideToLength(text, length), Qt::WhiteSpaceNormal);
}
