#pragma once

#include "widgets/figurerows.h"

#include <QList>

class HeatMapLimit;

// The figures of the system ranges tab for one slot: the load matrix's engineering
// figures, the motor side with the gear ratio of its ranges, and the share of run time
// outside each range that is switched on and drawn. "Outside" follows the marking of cells
// outside the ranges: a cell the range covers only in part counts as inside.
class RangeFigures
{
public:
    struct Share
    {
        FigureRows::Range range = FigureRows::DriveRange;
        double share = 0.0;
    };

    // In the order drive controller, motor, gearbox; only the ranges shown.
    static QList<Share> outsideShares(const HeatMapLimit &map);
    static QList<FigureRow> rows(const HeatMapLimit &map);
};
