#pragma once

#include <QString>

class QWidget;

// Text that is cut with "…" to fit a width, measured in a widget's font. Widths are taken
// with their fractions rounded up, so a text given the width it asks for fits whole.

// The width `text` needs to be shown whole in the widget's font.
int fullTextWidth(const QWidget *widget, const QString &text);

// `text` whole when it fits into `width`, else cut with "…" at the end.
QString elideToWidth(const QWidget *widget, const QString &text, int width);
