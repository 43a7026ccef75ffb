#pragma once

#include <QLocale>
#include <QString>

// Numbers of the range dialogs as the user reads and types them: the system locale, never
// with group separators (so "1.234" in German is no number instead of 1234).

QLocale rangeNumberLocale();
// `value` rounded half away from zero to `decimals` decimals, in the shortest form that
// represents the rounded value ("12,5", "4", never "-0").
QString shortestNumber(double value, int decimals);
// `value` with up to `digits` significant digits.
QString significantNumber(double value, int digits);
// `value` with exactly `decimals` decimals.
QString decimalNumber(double value, int decimals);
// Reads a number written with rangeNumberLocale().
double parseRangeNumber(const QString &text, bool *ok = nullptr);
