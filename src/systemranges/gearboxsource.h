#pragma once

#include <QSharedPointer>
#include <QString>

class LoadMatrixJson;

// The gearbox of one slot's load matrix: its gear ratio and gearmotor type.
class GearBoxSource
{
public:
    // An absent or invalid load matrix drops the link.
    void setLoadMatrix(const QSharedPointer<LoadMatrixJson> &loadMatrix);
    bool hasLoadMatrix() const { return !m_loadMatrix.isNull(); }

    // The gear ratio i, 0 without a load matrix.
    double gearRatio() const;
    QString gearMotorType() const;

private:
    QSharedPointer<LoadMatrixJson> m_loadMatrix;
};
