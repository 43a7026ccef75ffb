#pragma once

#include <QString>

class SlotSizing;

// The sizing check of every load matrix in project and load matrix files, as CSV for
// scripts: a header line, then one line per load matrix with the six utilisations as
// fractions ("." decimals, empty where an input is missing) and the axis verdict. A
// project's range settings and margins are used as saved; a load matrix file gets the
// settings a new slot starts with and the default margins. The catalogs are those the
// program finds.
class SizingSummary
{
public:
    static QString header();
    // One line per load matrix of the file, like the figures summary. False, with the
    // reason in `error`, for a file that cannot be read or is neither. A run over many files
    // keeps the catalogs open with a CatalogSession.
    static bool rowsOfFile(const QString &path, QString &rows, QString &error);
    static QString row(const QString &file, const QString &slot, const QString &title, const SlotSizing &sizing);
};
