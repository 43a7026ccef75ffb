#pragma once

#include <QJsonObject>
#include <cstddef>
#include <QList>
#include <QString>

class LoadMatrixLimits;

// Projects for the tests of the fleet overview and the report: slots of 2 × 2 matrices
// (torque ±330.5 Nm, speed ±375 min⁻¹, speed bucket 0 holding standstill) whose cells hold
// the given hours, row by row.
namespace FleetFixture {

struct Recording
{
    QList<double> hours;  // cells (0,0) (0,1) (1,0) (1,1)
    QString title;
    QString date;             // "vantor-date"; none when empty
    double motorSerial = 0;   // left out when 0
    double gearboxSerial = 0;
    int axis = 1;
};

QJsonObject matrix(const Recording &recording);
// A project of the recordings in slot order, titled "Fleet".
QJsonObject project(const QList<Recording> &recordings);
// `count` machines of one type, each its own axis, with the same distribution and the
// run times `hours` (a quarter of them in each cell).
QList<Recording> machines(const QList<double> &hours);
// Manual motor and drive ratings for slot `index`, both ranges on: its sizing check forms a
// verdict.
void rateManually(LoadMatrixLimits *limits, size_t index);

} // namespace FleetFixture
