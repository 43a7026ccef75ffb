#pragma once

#include "loadmatrix/loadmatrixfigures.h"

#include <QDateTime>
#include <QList>
#include <QSharedPointer>
#include <QString>

class LoadMatrixJson;

// How one axis was used between two of its recordings. A drive's load matrix counts on
// from its last reset, so the cells of the later recording minus those of the earlier one
// are the use in between. Slots hold recordings of the same axis when they carry the same
// motor or gearbox serial number or, where neither matrix carries a serial number both
// have, the same drive controller type and axis number.
class AxisTrend
{
public:
    struct Recording
    {
        size_t slot = 0;
        QSharedPointer<LoadMatrixJson> matrix;
    };

    struct Step
    {
        enum class Status {
            Difference,     // the figures of the difference are there
            GridsDiffer,    // the bucket limits or averages differ: no cell difference
            NegativeCells,  // some cells fell: a reset counter or a swapped module
        };

        size_t earlier = 0;  // slots
        size_t later = 0;
        QDateTime earlierDate;
        QDateTime laterDate;
        // What identifies the axis, as it is shown: "Motor 30071200", ...
        QString axis;
        Status status = Status::Difference;
        // Run time of the later recording minus that of the earlier one, seconds; below 0
        // when the counter fell.
        double runTimeDifference = 0.0;
        // Cells whose time fell, and their time in seconds (a positive number).
        int negativeCells = 0;
        double negativeSeconds = 0.0;
        // The figures of the difference; only for Status::Difference.
        LoadMatrixFigures figures;
    };

    // The steps between successive recordings (by date) of every axis with two or more
    // dated recordings; axes in the order of their first slot.
    static QList<Step> steps(const QList<Recording> &recordings);

    // The date of "vantor-date" ("2024-02-12 08:30:00", also with a "T" or without the
    // time); invalid when it is missing or none.
    static QDateTime recordingDate(const LoadMatrixJson &matrix);
    static bool sameAxis(const LoadMatrixJson &a, const LoadMatrixJson &b);
    // Same bucket counts, limits and averages on both axes.
    static bool sameGrid(const LoadMatrixJson &a, const LoadMatrixJson &b);
    // What identifies the axis of `matrix` for the user.
    static QString axisText(const LoadMatrixJson &matrix);
    // The step from `earlier` to `later`.
    static Step step(size_t earlierSlot, const LoadMatrixJson &earlier, size_t laterSlot, const LoadMatrixJson &later);
};
