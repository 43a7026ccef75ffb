/*
 * Sets up a base 10 axis with automatic sub-grid and writes its labels. The graph asks
 * stringForValue(), which ignores the axis's format and uses stepText().
 */
#include "logaxisformatter.h"

#include <cmath>

LogAxisFormatter::LogAxisFormatter(QObject *parent)
    : QLogValue3DAxisFormatter(parent)
{
    setBase(10.0);
    setAutoSubGrid(true);
}

// As a float, 0.01 lies slightly below its value and its logarithm just under -2. Without the
// added 1e-6 the exponent would become -3 and the label 0.010.
QString LogAxisFormatter::stepText(double value, const QLocale &locale)
{
    if (!std::isfinite(value) || value <= 0.0)
        return locale.toString(value, 'g', 3);
    // Steps are powers of ten; round away what the float axis leaves on them.
    const double exponent = std::floor(std::log10(value) + 1e-6);
    if (exponent < -6.0 || exponent > 6.0)
        return locale.toString(value, 'g', 3);
    const int decimals = exponent < 0.0 ? int(-exponent) : 0;
    return locale.toString(value, 'f', decimals);
}

// Copies the graph library makes for itself must be of this class too, or they would lose these
// labels.
QValue3DAxisFormatter *LogAxisFormatter::createNewInstance() const
{
    return new LogAxisFormatter;
}

QString LogAxisFormatter::stringForValue(qreal value, const QString &format) const
{
    Q_UNUSED(format)
    return stepText(value, locale());
}
