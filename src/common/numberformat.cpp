/*
 * Writes doubles as text and reads them back through one shared locale, so both directions agree
 * on the decimal separator. Non-finite input is caught before formatting: fixedNumber() answers
 * with the dash, shortestNumber() and generalNumber() put 0 in its place.
 */
#include "numberformat.h"

#include <cmath>

QLocale numberLocale()
{
    // Taken once: heat maps format hundreds of numbers per paint.
    static const QLocale locale = [] {
        QLocale system = QLocale::system();
        system.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        return system;
    }();
    return locale;
}

bool isDamagedNumber(double value)
{
    // The negation catches NaN, which fails every ordered comparison; a plain value >= 1e15 would
    // let it through.
    return !(std::fabs(value) < 1e15);
}

QString missingNumberText()
{
    return QStringLiteral("\u2013");
}

QString fixedNumber(double value, int decimals)
{
    if (isDamagedNumber(value))
        return missingNumberText();
    const QLocale &locale = numberLocale();
    QString text = locale.toString(value, 'f', decimals);
    if (value < 0.0) {
        // A negative value that rounds to zero keeps its sign in the locale's output.
        const double shown = locale.toDouble(text);
        // -0.04 with one decimal gives "-0.0", which reads back equal to 0.0 and is written anew
        // without the sign.
        if (shown == 0.0)
            text = locale.toString(0.0, 'f', decimals);
    }
    return text;
}

QString shortestNumber(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    double rounded = std::isfinite(value) ? std::round(value * scale) / scale : 0.0;
    // A finite value can still overflow when multiplied by scale; it is then written as 0.
    if (rounded == 0.0 || !std::isfinite(rounded))
        rounded = 0.0;  // also turns -0 into 0
    return numberLocale().toString(rounded, 'f', QLocale::FloatingPointShortest);
}

QString generalNumber(double value, int digits)
{
    if (!std::isfinite(value))
        value = 0.0;
    return numberLocale().toString(value, 'g', digits);
}

double parseNumber(const QString &text, bool *ok)
{
    return numberLocale().toDouble(text, ok);
}
