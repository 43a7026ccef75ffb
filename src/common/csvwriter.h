#pragma once

#include <QString>
#include <QStringList>

// Comma-separated text as spreadsheets and Python's csv module read it: fields holding a
// comma, a quotation mark, a line break or surrounding blanks are quoted, quotation marks
// inside doubled; every line ends with "\n".
class CsvWriter
{
public:
    static QString field(const QString &text);
    static QString line(const QStringList &fields);
    // A number with "." as decimal separator and `decimals` decimals; empty for
    // not-a-number and infinities, so that a missing value stays an empty field.
    static QString number(double value, int decimals);
    // The same in the shortest form that reads back as `value` ("91187", "5.9").
    static QString number(double value);
};
