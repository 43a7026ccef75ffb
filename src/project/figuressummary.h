#pragma once

#include <QString>

class LoadMatrixFigures;

// The engineering figures of every load matrix in project and load matrix files, as CSV
// for scripts: a header line, then one line per load matrix with "." as decimal separator
// and shares as fractions from 0 to 1. A missing figure is an empty field.
class FiguresSummary
{
public:
    static QString header();
    // One line per load matrix of the file (a project: each slot up to the slot count, with
    // its number from 1 and title; a load matrix file: one line without slot and title).
    // False, with the reason in `error`, for a file that cannot be read or is neither.
    static bool rowsOfFile(const QString &path, QString &rows, QString &error);
    static QString row(const QString &file, const QString &slot, const QString &title,
                       const LoadMatrixFigures &figures);
};
