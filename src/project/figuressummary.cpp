/*
 * Turns the load matrices of one file into CSV lines: rowsOfFile reads the file, computes the
 * figures of each entry and lets row format them. The fields in row follow the column order in
 * header, so a change to one needs the same change in the other.
 */
#include "figuressummary.h"

#include "common/csvwriter.h"
#include "loadmatrix/loadmatrixfigures.h"
#include "loadmatrix/loadmatrixjson.h"
#include "summaryfile.h"

QString FiguresSummary::header()
{
    return CsvWriter::line({QStringLiteral("file"), QStringLiteral("slot"), QStringLiteral("title"),
                            QStringLiteral("run_time_h"), QStringLiteral("standstill_share"),
                            QStringLiteral("mean_abs_speed_rpm"), QStringLiteral("rms_torque_Nm"),
                            QStringLiteral("peak_torque_Nm"), QStringLiteral("peak_speed_rpm"),
                            QStringLiteral("equivalent_torque_Nm")});
}

QString FiguresSummary::row(const QString &file, const QString &slot, const QString &title,
                            const LoadMatrixFigures &figures)
{
    // Seconds become hours: 5400 s is written as 1.5 h.
    return CsvWriter::line({file, slot, title, CsvWriter::number(figures.runTimeSeconds / 3600.0, 6),
                            CsvWriter::number(figures.standstillShare, 6), CsvWriter::number(figures.meanAbsSpeed, 3),
                            CsvWriter::number(figures.rmsTorque, 3), CsvWriter::number(figures.peakTorque, 3),
                            CsvWriter::number(figures.peakSpeed, 3), CsvWriter::number(figures.equivalentTorque, 3)});
}

bool FiguresSummary::rowsOfFile(const QString &path, QString &rows, QString &error)
{
    SummaryFile file;
    if (!file.read(path, error))
        return false;
    // Cleared after a successful read, so a failed one leaves the caller's rows as they were.
    rows.clear();
    for (const SummaryFile::Entry &slot : file.entries()) {
        LoadMatrixJson matrix(slot.matrix);
        // The settings go in before compute so that the figures can take account of them.
        if (file.isProject())
            matrix.setSettings(slot.matrixSettings);
        rows += row(path, slot.slot, slot.title, LoadMatrixFigures::compute(matrix));
    }
    return true;
}
