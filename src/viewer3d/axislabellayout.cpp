#include "axislabellayout.h"

#include <algorithm>
#include <cmath>

namespace AxisLabelLayout {

namespace {

// Measured on the graph's renderings (labels of the 8 point theme font, bar spacing 0.25,
// the longer floor axis of 31 buckets): a label takes 0.8 of a bucket's spacing along a
// broadside axis; seen at a slant it takes a little more than the foreshortening alone
// says, which the exponent covers.
constexpr double kLabelExtent = 0.8;
constexpr int kReferenceBuckets = 31;
constexpr double kSlantExponent = 1.18;
// Below this a title along the axis reads as a streak.
constexpr double kTitleReadable = 0.6;

double radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

} // namespace

double foreshortening(FloorAxis axis, double xRotationDegrees, double yRotationDegrees)
{
    // The angle between the axis and the screen, seen from above: the columns run across
    // the front view, the rows into its depth.
    double psi = radians(xRotationDegrees);
    if (axis == FloorAxis::Rows)
        psi -= M_PI / 2.0;
    const double elevation = std::sin(radians(yRotationDegrees));
    const double across = std::cos(psi);
    const double along = std::sin(psi);
    return std::sqrt(across * across + along * along * elevation * elevation);
}

int labelStep(FloorAxis axis, int columnCount, int rowCount, double xRotationDegrees, double yRotationDegrees)
{
    const int longest = std::max({columnCount, rowCount, 1});
    const double seen = std::max(foreshortening(axis, xRotationDegrees, yRotationDegrees), 1e-3);
    const double needed = kLabelExtent * double(longest) / kReferenceBuckets / std::pow(seen, kSlantExponent);
    const int count = axis == FloorAxis::Columns ? columnCount : rowCount;
    return std::clamp(int(std::ceil(needed - 1e-9)), 1, std::max(count, 1));
}

QStringList thinned(const QStringList &labels, int step)
{
    if (step <= 1)
        return labels;
    QStringList result = labels;
    const qsizetype middle = labels.size() / 2;
    for (qsizetype i = 0; i < result.size(); ++i) {
        if ((i - middle) % step != 0)
            result[i].clear();
    }
    return result;
}

int labelSide(FloorAxis axis, double xRotationDegrees)
{
    const double angle = radians(xRotationDegrees);
    if (axis == FloorAxis::Rows)
        return std::sin(angle) > 1e-9 ? -1 : 1;
    return std::cos(angle) >= 0.0 ? 1 : -1;
}

bool titleEndOn(FloorAxis axis, double xRotationDegrees, double yRotationDegrees)
{
    return foreshortening(axis, xRotationDegrees, yRotationDegrees) < kTitleReadable;
}

} // namespace AxisLabelLayout
