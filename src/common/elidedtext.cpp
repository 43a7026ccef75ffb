#include "elidedtext.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QWidget>
#include <QtMath>

int fullTextWidth(const QWidget *widget, const QString &text)
{
    return qCeil(QFontMetricsF(widget->font(), widget).horizontalAdvance(text));
}

QString elideToWidth(const QWidget *widget, const QString &text, int width)
{
    if (fullTextWidth(widget, text) <= width)
        return text;
    return QFontMetrics(widget->font(), widget).elidedText(text, Qt::ElideRight, qMax(0, width));
}
