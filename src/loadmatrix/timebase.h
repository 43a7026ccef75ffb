#pragma once

#include <QString>
#include <QStringList>

// The time bases in which cell times are shown, and the display arithmetic the viewers
// share: the first time base, an automatic unit, normalisation to a matrix's own run time
// and the range of the value axis.
enum TimeBaseIndex {
    TimeBaseSeconds = 0,
    TimeBaseMinutes,
    TimeBaseHours,
    TimeBaseDays,
    TimeBaseMonths,
    TimeBaseYears,
    TimeBaseCount
};

// Seconds per unit of the time base `index`, or `current` for an index outside the table.
double timeBaseFactor(int index, double current);
// The unit text of the time base ("s", "min", "h"; the day, month and year units are
// translated), or `current` for an index outside the table.
QString timeBaseUnit(int index, const QString &current);
// The translated combo box items "Sekunden" ... "Jahre", in index order.
QStringList timeBaseItems();
// The translated scaling items "Linear" and "Logarithmisch".
QStringList scalingItems();

// The time base chosen when the first load matrix arrives, from its longest cell.
int initialTimeBaseIndex(double longestSeconds);

struct TimeValue
{
    double value = 0.0;
    QString unit;
};
// `seconds` in the unit chosen for the reference duration (years above 730 days, months
// above 60 days, days above 48 h, hours above 2 h, minutes above 120 s; strict comparisons).
TimeValue autoTimeUnit(double seconds, double referenceSeconds);

// Multiplier from seconds to shown values: 100 / total when normalised and total > 0,
// else 1.
double shareFactor(double totalSeconds, bool normalised);

struct ValueAxisRange
{
    double minimum = 0.0;
    double maximum = 1.0;
};
// The value axis for the largest shown value: 0..c linear, 0.01..10^ceil(log10 c)
// logarithmic, with c the largest value limited to 1..1e30 (1 for NaN).
ValueAxisRange valueAxisRange(double largest, bool logarithmic);
