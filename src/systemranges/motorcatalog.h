#pragma once

#include "catalogrecords.h"

#include <QSharedPointer>
#include <QString>

class LoadMatrixJson;

// The motor catalog values of one slot's load matrix, and the rated values the load matrix
// itself gives (from its first speed average and its reference torque).
class MotorCatalog
{
public:
    // Links the slot's load matrix and looks its motor up at the rated motor speed. An
    // absent or invalid matrix drops the link and keeps the record.
    void setLoadMatrix(const QSharedPointer<LoadMatrixJson> &loadMatrix);

    const MotorCatalogRecord &record() const { return m_record; }
    bool hasLoadMatrix() const { return !m_loadMatrix.isNull(); }
    double motorCurrent() const { return m_record.current; }
    // A lean motor: its catalog current is a nominal one, not a stall current.
    bool hasNominalCurrentRating() const;
    QString motorType() const;

    // Rated values, 0 without a load matrix.
    double ratedOutputSpeed() const;  // n2N = |n0| / 1.5
    double ratedMotorSpeed() const;   // nN = i |n0| / 1.5
    double ratedOutputTorque() const; // M2,0 = |T_ref|
    double ratedMotorTorque() const;  // M0 = |T_ref| / i, 0 for i = 0

private:
    QSharedPointer<LoadMatrixJson> m_loadMatrix;
    MotorCatalogRecord m_record;
};
