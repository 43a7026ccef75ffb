#pragma once

#include <QStringList>

// Which category labels of the 3D graph's floor axes can be drawn without running into each
// other, for a camera position. The graph draws each label at a fixed size in the scene,
// while the buckets shrink as their count grows (the longer floor axis always spans the
// same length) and an axis seen at a slant shows its buckets foreshortened.
namespace AxisLabelLayout {

enum class FloorAxis { Columns, Rows };  // columns: torque, across; rows: speed, in depth

// How much of a bucket's spacing on the floor an axis shows on the screen, 0..1: 1 seen
// broadside, down to the sine of the elevation seen end-on.
double foreshortening(FloorAxis axis, double xRotationDegrees, double yRotationDegrees);
// Every how many buckets a label can be drawn: 1 draws them all.
int labelStep(FloorAxis axis, int columnCount, int rowCount, double xRotationDegrees, double yRotationDegrees);
// `labels` with all but every step-th one left empty, counted from the middle one, so that
// the zero of an axis symmetric around it keeps its label.
QStringList thinned(const QStringList &labels, int step);
// Which side of the floor a floor axis draws its labels on, towards the camera: for the rows
// +1 or -1 along the columns' direction, for the columns along the rows' direction.
int labelSide(FloorAxis axis, double xRotationDegrees);
// Whether the axis is seen so much end-on that a title lying along it cannot be read.
bool titleEndOn(FloorAxis axis, double xRotationDegrees, double yRotationDegrees);

} // namespace AxisLabelLayout
