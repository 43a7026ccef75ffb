/*
 * Turns texts and numbers into CSV. line() passes each text through field(), while the number()
 * overloads give plain text that the caller puts into the list of fields.
 */
#include "csvwriter.h"

#include <QLocale>
#include <cmath>

QString CsvWriter::field(const QString &text)
{
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
                       || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))
                       || (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quote)
        return text;
    QString escaped = text;
    // The text a"b becomes "a""b" once the outer quotation marks are added.
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString CsvWriter::line(const QStringList &fields)
{
    QStringList escaped;
    escaped.reserve(fields.size());
    for (const QString &f : fields)
        escaped.append(field(f));
    return escaped.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString CsvWriter::number(double value, int decimals)
{
    // Otherwise the file would hold words such as "nan" or "inf".
    if (!std::isfinite(value))
        return QString();
    QString text = QString::number(value, 'f', decimals);
    // A value that rounds to zero is "0.000", never "-0.000".
    if (text.startsWith(QLatin1Char('-'))) {
        bool zero = true;
        // With 3 decimals, -0.0004 is first "-0.000" and loses its sign; "-0.012" stops the loop
        // at the 1 and keeps it.
        for (qsizetype i = 1; i < text.size() && zero; ++i)
            zero = text.at(i) == QLatin1Char('0') || text.at(i) == QLatin1Char('.');
        if (zero)
            text.remove(0, 1);
    }
    return text;
}

QString CsvWriter::number(double value)
{
    if (!std::isfinite(value))
        return QString();
    if (value == 0.0)
        return QStringLiteral("0");  // also for -0
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}
