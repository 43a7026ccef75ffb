#include "motorcatalog.h"

#include "catalogdatabase.h"
#include "catalogsession.h"
#include "loadmatrix/loadmatrixjson.h"

#include <cmath>

namespace {

// The load matrix's speed grid spans one and a half times the rated speed.
constexpr double kSpeedSpan = 1.5;

} // namespace

void MotorCatalog::setLoadMatrix(const QSharedPointer<LoadMatrixJson> &loadMatrix)
{
    if (!loadMatrix || !loadMatrix->isValid()) {
        m_loadMatrix.reset();
        return;
    }
    m_loadMatrix = loadMatrix;
    // The rated speed needs the gear ratio, which may ask the user: that happens before the
    // catalog is opened, so no connection is held while a dialog is open.
    const double speed = ratedMotorSpeed();
    if (CatalogSession *session = CatalogSession::current()) {
        m_record = session->motor(loadMatrix->motorType(), speed);
        return;
    }
    const CatalogConnection catalog(CatalogConnection::Motors);
    m_record = lookUpMotor(catalog.database(), loadMatrix->motorType(), speed);
}

bool MotorCatalog::hasNominalCurrentRating() const
{
    return m_record.torqueConstant == 0.0 && m_record.current > 0.0;
}

QString MotorCatalog::motorType() const
{
    return m_loadMatrix ? m_loadMatrix->motorType() : QString();
}

double MotorCatalog::ratedOutputSpeed() const
{
    return m_loadMatrix ? std::fabs(m_loadMatrix->speedAverage(0)) / kSpeedSpan : 0.0;
}

double MotorCatalog::ratedMotorSpeed() const
{
    return m_loadMatrix ? m_loadMatrix->gearRatio() * ratedOutputSpeed() : 0.0;
}

double MotorCatalog::ratedOutputTorque() const
{
    return m_loadMatrix ? std::fabs(m_loadMatrix->referenceTorque()) : 0.0;
}

double MotorCatalog::ratedMotorTorque() const
{
    if (!m_loadMatrix)
        return 0.0;
    const double i = m_loadMatrix->gearRatio();
    return i == 0.0 ? 0.0 : ratedOutputTorque() / i;
}
