#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// One range drawn over the system range heat map: its short label, its description and its
// rectangle in item coordinates (normalised).
struct LimitOverlayItem
{
    QString label;
    QString toolTip;
    QRectF rect;
    Qt::PenStyle penStyle = Qt::SolidLine;
};

// A label box that was drawn, with the description of its range.
struct PlacedLabel
{
    QRectF rect;
    QString toolTip;
};

// The cells the labels are placed over: their area, the cell size, the counts, and which
// cells hold time (a label hides as few of them as it can).
struct LabelArea
{
    QRectF cells;
    double cellWidth = 30.0;
    double cellHeight = 30.0;
    int torqueCount = 0;
    int speedCount = 0;
    std::function<bool(int torqueIndex, int speedIndex)> hasTime;
};

// Places one label box per item, smallest rectangle first: of the places at the corners,
// beside and above its rectangle and then along its sides, the one inside the cells that
// crosses the fewest range borders and covers the fewest cells with time (the corners win
// ties, earlier places among them). Entry k is the box of item k, or none when no place lies
// inside the cells without overlapping a box placed before.
std::vector<std::optional<QRectF>> placeLimitLabels(const QList<LimitOverlayItem> &items,
                                                    const QList<QSizeF> &boxSizes, const LabelArea &area);

// The candidate boxes of size `size` for a range rectangle, in order of preference: nine at
// its corners, beside and above it; then, with steps given, along its top and bottom edges
// (inside and outside) a column at a time and along its left and right edges a row at a time.
std::vector<QRectF> labelCandidates(const QRectF &rect, const QSizeF &size, double columnStep = 0.0,
                                    double rowStep = 0.0);
// What a box costs: 1e9 outside the cells or over a placed box, else 1000 per range border
// it crosses and 10 per covered cell with time.
double labelCost(const QRectF &box, const QList<LimitOverlayItem> &items, const std::vector<QRectF> &placed,
                 const LabelArea &area);
