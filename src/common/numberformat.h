#pragma once

#include <QLocale>
#include <QString>

// Numbers as the user reads and types them: the system locale, but never with group
// separators. Written without them, and read refusing them, so that "1.234" in German is
// no number instead of being taken for 1234.

// The system locale with the group separator left out on output and refused on input.
QLocale numberLocale();

// A value no drive axis can have: not a number, infinite, or of a magnitude of 1e15 or more
// (there a double no longer holds the decimal the views show, and the text would be
// longer than any label). Such values come from damaged files and are shown as "–".
bool isDamagedNumber(double value);
// The text shown in place of a damaged or missing number: "–".
QString missingNumberText();

// `value` in fixed notation with `decimals` decimals; a value that rounds to zero is "0"
// (or "0,0" ...), never "-0". A damaged value is written as missingNumberText().
QString fixedNumber(double value, int decimals);

// `value` rounded half away from zero to `decimals` decimals, in the shortest fixed form
// that represents the rounded value ("12,5", "4", never "-0"; not-a-number reads as 0).
QString shortestNumber(double value, int decimals);

// `value` in general notation with `digits` significant digits, no group separator.
QString generalNumber(double value, int digits);

// Reads a number written with numberLocale(); false in *ok (when given) for anything else.
double parseNumber(const QString &text, bool *ok = nullptr);
