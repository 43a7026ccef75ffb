/*
 * Joins values, units and symbol indexes into display text; number formatting itself is left to
 * fixedNumber().
 */
#include "unitformat.h"

#include "numberformat.h"

#include <QCoreApplication>

QString valueWithUnit(const QString &value, const QString &unit)
{
    // Both markers are replaced in one call, so a "%1" inside value is not taken for a marker.
    return QCoreApplication::translate("Unit", "%1\u00A0%2", "Value with unit").arg(value, unit);
}

QString percentText(const QString &value)
{
    // The last % is followed by no digit, so arg() leaves it as the percent sign.
    return QCoreApplication::translate("Unit", "%1\u00A0%", "Value with unit").arg(value);
}

QString fixedWithUnit(double value, int decimals, const QString &unit)
{
    if (isDamagedNumber(value))
        return missingNumberText();
    return valueWithUnit(fixedNumber(value, decimals), unit);
}

QString symbolWithIndexHtml(const QString &letter, const QString &index)
{
    return QStringLiteral("%1<sub>%2</sub>").arg(letter.toHtmlEscaped(), index.toHtmlEscaped());
}

QString symbolWithIndexPlain(const QString &letter, const QString &index)
{
    static const char16_t kSubscriptDigits[] = u"₀₁₂₃₄₅₆₇₈₉";
    QString plain = letter;
    for (const QChar c : index) {
        // Subtracting '0' gives the table position: '2' picks entry 2, "₂". Other characters are
        // kept as they are.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            plain.append(QChar(kSubscriptDigits[c.unicode() - '0']));
        else
            plain.append(c);
    }
    return plain;
}
