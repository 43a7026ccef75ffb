/*
 * Reads an integer setting as text and accepts it only after a check of its form and then of its
 * range.
 */
#include "rangedsetting.h"

#include <QRegularExpression>
#include <QSettings>
#include <QtDebug>

int readRangedSetting(const QSettings &settings, const QString &key, int minimum, int maximum, int defaultValue)
{
    if (!settings.contains(key))
        return defaultValue;
    const QString stored = settings.value(key).toString();
    // At most nine digits keep toInt() from overflowing, 999999999 being below 2147483647. A sign
    // fails the pattern, so a negative value gives the default even if minimum would allow it.
    static const QRegularExpression unsignedDecimal(QStringLiteral("^[0-9]{1,9}$"));
    if (unsignedDecimal.match(stored).hasMatch()) {
        const int value = stored.toInt();
        if (value >= minimum && value <= maximum)
            return value;
    }
    qWarning().nospace() << "invalid registry value " << key << " = " << stored << ", allowed range " << minimum
                         << " to " << maximum << ", using default " << defaultValue;
    return defaultValue;
}
