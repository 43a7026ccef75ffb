/*
 * Answers for the gearbox from the linked load matrix at each call, keeping no copy of its values;
 * unlinked, the type is empty.
 */
#include "gearboxsource.h"

#include "loadmatrix/loadmatrixjson.h"

void GearBoxSource::setLoadMatrix(const QSharedPointer<LoadMatrixJson> &loadMatrix)
{
    if (!loadMatrix || !loadMatrix->isValid())
        m_loadMatrix.reset();
    else
        m_loadMatrix = loadMatrix;
}

double GearBoxSource::gearRatio() const
{
    return m_loadMatrix ? m_loadMatrix->gearRatio() : 0.0;
}

QString GearBoxSource::gearMotorType() const
{
    return m_loadMatrix ? m_loadMatrix->gearmotorType() : QString();
}
