#pragma once

#include <QString>

// How values, units and indexed symbols are written everywhere in the program.

// A value and its unit with a no-break space between them (translatable pattern "%1 %2",
// context "Unit").
QString valueWithUnit(const QString &value, const QString &unit);
// A percentage: the value, a no-break space and "%" (translatable pattern, context "Unit").
QString percentText(const QString &value);
// `value` in fixed notation (fixedNumber) with its unit; a damaged value is "–" alone.
QString fixedWithUnit(double value, int decimals, const QString &unit);

// A letter with an index as rich text, "M<sub>2</sub>"; both parts HTML-escaped.
QString symbolWithIndexHtml(const QString &letter, const QString &index);
// The same as plain text, the index digits as Unicode subscript digits: "M₂".
QString symbolWithIndexPlain(const QString &letter, const QString &index);

// The torque and speed symbols of the gearbox output side.
inline QString torqueSymbol() { return QStringLiteral("M"); }
inline QString speedSymbol() { return QStringLiteral("n"); }
inline QString outputIndex() { return QStringLiteral("2"); }
