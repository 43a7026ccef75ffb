/*
 * Finds a spot for the label of each range rectangle by trying a list of boxes and keeping the
 * cheapest. placeLimitLabels takes the rectangles by area, gets the boxes from labelCandidates and
 * their price from labelCost, and adds a small price for the position in the list. A chosen box
 * joins those already placed, so it blocks later labels and is not moved again.
 */
#include "limitlabelplacement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double kOutside = 1e9;
constexpr double kBorderCost = 1000.0;
// A hundred covered cells weigh as much as one crossed border, so beyond that a box may cross a
// border to hide fewer cells.
constexpr double kCellCost = 10.0;
constexpr double kPositionCost = 0.1;
// Must equal the number of origins in labelCandidates, as the index alone tells corner places from
// side places.
constexpr size_t kCornerPlaces = 9;
// Corner places add 0 to 0.8 and the first side place adds 0.9 + 9 * 0.0001 = 0.9009, so at equal
// cost a corner place wins, while the 10 of one covered cell outweighs that difference.
constexpr double kSidePlaceCost = 0.9;
constexpr double kSideStepCost = 1e-4;
// A border counts 1.5 units to each side of its line; a box shrunk by a little more than
// that touches it only when it really crosses the line.
constexpr double kBorderHalfWidth = 1.5;
constexpr double kBoxShrink = 1.51;

QRectF shrunk(const QRectF &r, double by)
{
    return r.adjusted(by, by, -by, -by);
}

bool crossesBorder(const QRectF &box, const QRectF &rect)
{
    // A box flush with the border does not count: with both left edges at 100, the shrunk box
    // starts at 101.51 and the strip ends at 101.5.
    const QRectF b = shrunk(box, kBoxShrink);
    if (!b.isValid())
        return false;
    const double w = kBorderHalfWidth;
    const QRectF strips[] = {
        QRectF(QPointF(rect.left() - w, rect.top() - w), QPointF(rect.right() + w, rect.top() + w)),
        QRectF(QPointF(rect.left() - w, rect.bottom() - w), QPointF(rect.right() + w, rect.bottom() + w)),
        QRectF(QPointF(rect.left() - w, rect.top() - w), QPointF(rect.left() + w, rect.bottom() + w)),
        QRectF(QPointF(rect.right() - w, rect.top() - w), QPointF(rect.right() + w, rect.bottom() + w)),
    };
    for (const QRectF &strip : strips) {
        if (b.intersects(strip))
            return true;
    }
    return false;
}

int coveredCellsWithTime(const QRectF &box, const LabelArea &area)
{
    if (!area.hasTime || area.cellWidth <= 0.0 || area.cellHeight <= 0.0)
        return 0;
    const double w = area.cellWidth;
    const double h = area.cellHeight;
    const int firstColumn = std::max(0, int(std::floor((box.left() - area.cells.left()) / w)));
    // The small deduction keeps a box that ends on a cell edge out of the next cell: with cells
    // from 0 and 30 wide, a box from 30 to 60 covers column 1 only.
    const int lastColumn = std::min(area.torqueCount - 1, int(std::floor((box.right() - area.cells.left() - 1e-6) / w)));
    const int firstRow = std::max(0, int(std::floor((box.top() - area.cells.top()) / h)));
    const int lastRow = std::min(area.speedCount - 1, int(std::floor((box.bottom() - area.cells.top() - 1e-6) / h)));
    int count = 0;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        for (int row = firstRow; row <= lastRow; ++row) {
            // Rows run downwards from the highest speed.
            if (area.hasTime(column, area.speedCount - 1 - row))
                ++count;
        }
    }
    return count;
}

} // namespace

std::vector<QRectF> labelCandidates(const QRectF &r, const QSizeF &size, double columnStep, double rowStep)
{
    const double w = size.width();
    const double h = size.height();
    const QPointF origins[] = {
        {r.left(), r.top()},
        {r.right() - w, r.top()},
        {r.left(), r.bottom() - h},
        {r.right() - w, r.bottom() - h},
        {r.left(), r.top() - h},
        {r.right() - w, r.top() - h},
        {r.left(), r.bottom()},
        {r.right() - w, r.bottom()},
        {r.center().x() - w / 2.0, r.top()},
    };
    std::vector<QRectF> boxes;
    for (const QPointF &origin : origins)
        boxes.emplace_back(origin, size);
    // Then along each side, inside and outside, a cell at a time.
    if (columnStep > 0.0) {
        // A width of 150, a label of 60 and a step of 30 give 3 steps, the last box ending at the
        // right edge; a label wider than the rectangle gives a negative count and no boxes.
        const int steps = int(std::floor((r.width() - w) / columnStep));
        for (const double y : {r.top(), r.top() - h, r.bottom() - h, r.bottom()}) {
            for (int k = 1; k <= steps; ++k)
                boxes.emplace_back(QPointF(r.left() + k * columnStep, y), size);
        }
    }
    if (rowStep > 0.0) {
        const int steps = int(std::floor((r.height() - h) / rowStep));
        for (const double x : {r.left(), r.left() - w, r.right() - w, r.right()}) {
            for (int k = 1; k <= steps; ++k)
                boxes.emplace_back(QPointF(x, r.top() + k * rowStep), size);
        }
    }
    return boxes;
}

double labelCost(const QRectF &box, const QList<LimitOverlayItem> &items, const std::vector<QRectF> &placed,
                 const LabelArea &area)
{
    const QRectF allowed = area.cells.adjusted(-0.01, -0.01, 0.01, 0.01);
    if (!allowed.contains(box))
        return kOutside;
    // Shrunk a little so that boxes which merely touch may stand side by side.
    const QRectF inner = shrunk(box, 0.01);
    for (const QRectF &other : placed) {
        if (inner.intersects(other))
            return kOutside;
    }
    double cost = 0.0;
    // The item's own rectangle is among these, so a box across its own border pays too.
    for (const LimitOverlayItem &item : items) {
        if (crossesBorder(box, item.rect))
            cost += kBorderCost;
    }
    return cost + kCellCost * coveredCellsWithTime(box, area);
}

std::vector<std::optional<QRectF>> placeLimitLabels(const QList<LimitOverlayItem> &items,
                                                    const QList<QSizeF> &boxSizes, const LabelArea &area)
{
    std::vector<std::optional<QRectF>> result(size_t(items.size()));
    std::vector<int> order(size_t(items.size()));
    std::iota(order.begin(), order.end(), 0);
    const auto areaOf = [&items](int k) { return items.at(k).rect.width() * items.at(k).rect.height(); };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return areaOf(a) < areaOf(b); });

    std::vector<QRectF> placed;
    for (int k : order) {
        if (k >= boxSizes.size())
            continue;
        const std::vector<QRectF> candidates =
            labelCandidates(items.at(k).rect, boxSizes.at(k), area.cellWidth, area.cellHeight);
        // Starting at the price of a forbidden place, with a strict comparison below, leaves the
        // item without a box when no candidate is allowed, and lets the earlier of two equals win.
        double best = kOutside;
        std::optional<QRectF> chosen;
        for (size_t position = 0; position < candidates.size(); ++position) {
            // The nine places at the corners come first; a place along a side wins only where
            // they all hide more.
            const double order = position < kCornerPlaces ? kPositionCost * double(position)
                                                          : kSidePlaceCost + kSideStepCost * double(position);
            const double cost = labelCost(candidates[position], items, placed, area) + order;
            if (cost < best) {
                best = cost;
                chosen = candidates[position];
            }
        }
        if (chosen) {
            placed.push_back(*chosen);
            result[size_t(k)] = chosen;
        }
    }
    return result;
}
