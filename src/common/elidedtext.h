#pragma once

#include <QString>

class QWidget;

// Text that is cut with "…" to fit a width, measured in a widget's font. Widths are taken
// with their fractions rounded up, so a text given the width it asks for fits whole.

// The width `text` needs to be shown whole in the widget's font.
int fullTextWidth(const QWidget *widget, const QString &text);

// `text` whole when it fits into `width`, else cut with "…" at the end.
QString elideToWidth(const QWidget *widget, const QString &text, int width);

// `text` whole when it has at most `length` UTF-16 units, else its first `length` units (a
// surrogate pair is never split) followed by "…". For showing texts of any length from a
// file without laying all of them out.
QString elideToLength(const QString &text, int length);

// A tool tip that shows a long text whole, up to `length` units (else cut as above): rich
// text, so that it wraps and markup in the text shows as written. Empty for an empty text.
QString longTextToolTip(const QString &text, int length);
