#pragma once

#include <QVector3D>

// A camera position of the 3D graph: rotations in degrees, zoom level in percent and the
// point looked at, in the graph's normalised coordinates (-1..1 across each axis).
struct CameraView
{
    float xRotation = 0.0f;
    float yRotation = 22.5f;
    float zoomLevel = 100.0f;
    QVector3D target;
};

// What the camera looks at to show one bar.
struct BarCameraInput
{
    bool hasSelection = false;
    int row = -1;     // speed bucket
    int column = -1;  // torque bucket
    double rowMin = 0.0, rowMax = 0.0;        // the row (speed) axis range
    double columnMin = 0.0, columnMax = 0.0;  // the column (torque) axis range
    double value = 0.0;                       // height of the selected bar
    double valueMin = 0.0, valueMax = 1.0;    // the value axis range
    bool valueAxisReversed = false;
    bool logarithmic = false;
};

// The default view: from the front, slightly from above, at 100 %.
CameraView defaultCameraView();
// The view from the front left corner, from higher above: both floor axes and the value axis
// are seen at an angle, so that all three read at once.
CameraView cornerCameraView();
// The view that the zoom-to-bar animation ends in: the camera turns to face the bar from
// its side of the graph and comes closer the lower the bar is (100 % for the tallest,
// 250 % for the lowest). Without a selection, or with an axis of no extent, the default.
CameraView barCameraView(const BarCameraInput &input);
