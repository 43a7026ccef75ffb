/*
 * Works out camera positions for the 3D graph: two fixed views and one that faces a selected bar.
 * For that one, the bar's place on the floor gives the target and the turn, and its height gives
 * the zoom.
 */
#include "barcamera.h"

#include <algorithm>
#include <cmath>

CameraView defaultCameraView()
{
    return CameraView();
}

CameraView cornerCameraView()
{
    CameraView view;
    view.xRotation = -45.0f;
    view.yRotation = 30.0f;
    return view;
}

namespace {

// The bar's height as a share of the value axis, 0..1.
double relativeHeight(const BarCameraInput &in)
{
    const double span = in.valueMax - in.valueMin;
    double l = 0.0;
    // An axis without extent comes here too, where the checks leave l at 0 instead of dividing by
    // zero.
    if (in.logarithmic || span == 0.0) {
        const double denominator = std::log(in.valueMax) - std::log(in.valueMin);
        if (in.value > 0.0 && in.valueMin > 0.0 && in.valueMax > 0.0 && denominator != 0.0)
            l = (std::log(in.value) - std::log(in.valueMin)) / denominator;
    } else {
        l = (in.value - in.valueMin) / span;
    }
    return std::isfinite(l) ? std::clamp(l, 0.0, 1.0) : 0.0;
}

} // namespace

CameraView barCameraView(const BarCameraInput &in)
{
    const double columnSpan = in.columnMax - in.columnMin;
    const double rowSpan = in.rowMax - in.rowMin;
    if (!in.hasSelection || in.row < 0 || in.column < 0 || columnSpan == 0.0 || rowSpan == 0.0
        || !std::isfinite(columnSpan) || !std::isfinite(rowSpan))
        return defaultCameraView();

    const double tx = (in.column - in.columnMin) / columnSpan * 2.0 - 1.0;
    const double tz = (in.row - in.rowMin) / rowSpan * 2.0 - 1.0;
    // A bar at tx = -1, tz = 0 gives -270, which wraps to 90 and ends at 97.
    double xRotation = -90.0 - std::atan2(tz, tx) * 180.0 / M_PI;
    if (xRotation < -180.0)
        xRotation += 360.0;
    xRotation += 7.0;
    double yRotation = in.value >= 0.0 ? 30.0 : -30.0;
    if (in.valueAxisReversed)
        yRotation = -yRotation;

    CameraView view;
    view.xRotation = float(xRotation);
    view.yRotation = float(yRotation);
    // A bar of half height gives 0.5 * 150 + 100 = 175 %.
    view.zoomLevel = float((1.0 - relativeHeight(in)) * 150.0 + 100.0);
    view.target = QVector3D(float(tx), 0.0f, float(tz));
    return view;
}
