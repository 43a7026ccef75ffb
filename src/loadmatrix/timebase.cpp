/*
 * Keeps one table of time bases and answers lookups from it, along with the arithmetic for units,
 * shares and axis ranges. Nothing is stored between calls: texts are translated on every call, so
 * a change of language shows the next time they are fetched.
 */
#include "timebase.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

struct Text
{
    const char *source;
    const char *comment;
};

struct Row
{
    Text item;
    double factor;
    Text unit;  // translated when it has a comment
};

// Rows must stay in TimeBaseIndex order, since the index addresses them directly. A month counts
// as 30 days (2592000 s) and a year as 365 days (31536000 s).
const Row kRows[TimeBaseCount] = {
    {QT_TRANSLATE_NOOP3("TimeBase", "Sekunden", "Combo box item"), 1.0, {"s", nullptr}},
    {QT_TRANSLATE_NOOP3("TimeBase", "Minuten", "Combo box item"), 60.0, {"min", nullptr}},
    {QT_TRANSLATE_NOOP3("TimeBase", "Stunden", "Combo box item"), 3600.0, {"h", nullptr}},
    {QT_TRANSLATE_NOOP3("TimeBase", "Tage", "Combo box item"), 86400.0, QT_TRANSLATE_NOOP3("Unit", "d", "Unit")},
    {QT_TRANSLATE_NOOP3("TimeBase", "Monate", "Combo box item"), 2592000.0, QT_TRANSLATE_NOOP3("Unit", "m", "Unit")},
    {QT_TRANSLATE_NOOP3("TimeBase", "Jahre", "Combo box item"), 31536000.0, QT_TRANSLATE_NOOP3("Unit", "a", "Unit")},
};

bool inTable(int index)
{
    return index >= 0 && index < TimeBaseCount;
}

QString unitText(const Row &row)
{
    // A null comment marks a unit that reads the same in every language.
    return row.unit.comment ? QCoreApplication::translate("Unit", row.unit.source, row.unit.comment)
                            : QString::fromLatin1(row.unit.source);
}

} // namespace

double timeBaseFactor(int index, double current)
{
    return inTable(index) ? kRows[index].factor : current;
}

QString timeBaseUnit(int index, const QString &current)
{
    return inTable(index) ? unitText(kRows[index]) : current;
}

QStringList timeBaseItems()
{
    QStringList items;
    for (const Row &row : kRows)
        items.append(QCoreApplication::translate("TimeBase", row.item.source, row.item.comment));
    return items;
}

QStringList scalingItems()
{
    return {QCoreApplication::translate("TimeBase", "Linear", "Combo box item"),
            QCoreApplication::translate("TimeBase", "Logarithmisch", "Combo box item")};
}

int initialTimeBaseIndex(double b)
{
    // Each limit is two units of the next base, such as 120 s for minutes. A value exactly on a
    // limit already takes the larger base, unlike in autoTimeUnit, and NaN fails every comparison
    // and ends at years.
    if (b < 120.0)
        return TimeBaseSeconds;
    if (b < 7200.0)
        return TimeBaseMinutes;
    if (b < 172800.0)
        return TimeBaseHours;
    if (b < 5184000.0)
        return TimeBaseDays;
    if (b < 63072000.0)
        return TimeBaseMonths;
    return TimeBaseYears;
}

TimeValue autoTimeUnit(double seconds, double referenceSeconds)
{
    // The unit follows the reference's magnitude, so values sharing a reference share a unit: 1800
    // s with reference 10800 s gives 0.5 h. A NaN reference stays at seconds.
    const double v = std::fabs(referenceSeconds);
    int index = TimeBaseSeconds;
    if (v > 63072000.0)
        index = TimeBaseYears;
    else if (v > 5184000.0)
        index = TimeBaseMonths;
    else if (v > 172800.0)
        index = TimeBaseDays;
    else if (v > 7200.0)
        index = TimeBaseHours;
    else if (v > 120.0)
        index = TimeBaseMinutes;
    return TimeValue{seconds / kRows[index].factor, unitText(kRows[index])};
}

double shareFactor(double totalSeconds, bool normalised)
{
    // The test on the total also prevents a division by zero. With a total of 200 s the factor is
    // 0.5, so a 50 s cell shows as 25.
    return normalised && totalSeconds > 0.0 ? 100.0 / totalSeconds : 1.0;
}

ValueAxisRange valueAxisRange(double largest, bool logarithmic)
{
    // NaN is tested first because clamp would pass it through.
    const double c = std::isnan(largest) ? 1.0 : std::clamp(largest, 1.0, 1e30);
    if (!logarithmic)
        return ValueAxisRange{0.0, c};
    // The top is rounded up to a full decade: 350 gives 1000. As c is at least 1, the top stays
    // above 0.01.
    return ValueAxisRange{0.01, std::pow(10.0, std::ceil(std::log10(c)))};
}
