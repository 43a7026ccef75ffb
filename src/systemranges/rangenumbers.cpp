/*
 * Formats and reads numbers through one locale without group separators, so that text written here
 * can be read back by parseRangeNumber(). The formatting functions write NaN and infinity as 0.
 */
#include "rangenumbers.h"

#include <cmath>

namespace {

double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

QLocale rangeNumberLocale()
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

QString shortestNumber(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(finiteOrZero(value) * scale) / scale;
    // Scaling can overflow for huge values, and such a result becomes 0 as well. In the normal
    // case 12.46 with one decimal goes through 124.6 and 125 to 12.5.
    if (rounded == 0.0 || !std::isfinite(rounded))
        rounded = 0.0;  // also turns -0 into 0
    return rangeNumberLocale().toString(rounded, 'f', QLocale::FloatingPointShortest);
}

QString significantNumber(double value, int digits)
{
    return rangeNumberLocale().toString(finiteOrZero(value), 'g', digits);
}

QString decimalNumber(double value, int decimals)
{
    const QLocale locale = rangeNumberLocale();
    QString text = locale.toString(finiteOrZero(value), 'f', decimals);
    // A small negative value can round to a signed zero: -0.001 with two decimals would read
    // "-0.00" and is written again as "0.00".
    if (value < 0.0 && locale.toDouble(text) == 0.0)
        text = locale.toString(0.0, 'f', decimals);
    return text;
}

double parseRangeNumber(const QString &text, bool *ok)
{
    return rangeNumberLocale().toDouble(text, ok);
}
