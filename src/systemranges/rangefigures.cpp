/*
 * Turns the load matrix of a heat map into the rows of figures for one slot. rows() takes the
 * engineering figures computed with the map's gear ratio, then appends one row per range that
 * outsideShares() reports. Both read the map afresh on each call and keep no state.
 */
#include "rangefigures.h"

#include "heatmap/heatmaplimit.h"
#include "loadmatrix/loadmatrixfigures.h"
#include "loadmatrix/loadmatrixjson.h"

namespace {

LoadMatrixFigures::IndexRange indexRange(const HeatMapLimit::Range &range)
{
    return {range.first, range.second};
}

} // namespace

QList<RangeFigures::Share> RangeFigures::outsideShares(const HeatMapLimit &map)
{
    QList<Share> shares;
    const QSharedPointer<LoadMatrixJson> lm = map.getLmJson();
    // Without a load matrix there is no run time to divide, so the list stays empty whatever
    // ranges are shown.
    if (!lm)
        return shares;
    if (map.driveRangeShown()) {
        shares.append({FigureRows::DriveRange,
                       LoadMatrixFigures::shareOutside(*lm, indexRange(map.driveTorqueIndexRange()),
                                                       indexRange(map.driveSpeedIndexRange()))});
    }
    if (map.motorRangeShown()) {
        shares.append({FigureRows::MotorRange,
                       LoadMatrixFigures::shareOutside(*lm, indexRange(map.motorTorqueIndexRange()),
                                                       indexRange(map.motorSpeedIndexRange()))});
    }
    if (map.gearBoxRangeShown()) {
        shares.append({FigureRows::GearBoxRange,
                       LoadMatrixFigures::shareOutside(*lm, indexRange(map.gearBoxTorqueIndexRange()),
                                                       indexRange(map.gearBoxSpeedIndexRange()))});
    }
    return shares;
}

QList<FigureRow> RangeFigures::rows(const HeatMapLimit &map)
{
    const QSharedPointer<LoadMatrixJson> lm = map.getLmJson();
    if (!lm || lm->isEmpty())
        return {};
    QList<FigureRow> rows = FigureRows::rows(LoadMatrixFigures::compute(*lm, map.gearRatio()));
    bool first = true;
    for (const Share &share : outsideShares(map)) {
        FigureRow row = FigureRows::outsideRow(share.range, share.share);
        // Only the first outside row is set off from the figures above: with the drive range
        // hidden and the other two shown, the motor row gets the separator and the gearbox row
        // none.
        row.separatorBefore = first;
        first = false;
        rows.append(row);
    }
    return rows;
}
