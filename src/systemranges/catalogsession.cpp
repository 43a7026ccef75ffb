/*
 * Keeps both catalogs open for the life of one object and answers repeated lookups from memory.
 * Sessions nest within a thread: the constructor makes the new one current and the destructor
 * brings back the previous one, so they must end in reverse order on the thread that created them.
 */
#include "catalogsession.h"

#include "catalogdatabase.h"

#include <cmath>

namespace {

thread_local CatalogSession *t_current = nullptr;

// Two texts as one key; the separator cannot stand in either.
QString key(const QString &first, const QString &second)
{
    return first + QChar(0) + second;
}

} // namespace

CatalogSession::CatalogSession()
    : m_drives(openDriveDatabase())
    , m_motors(openMotorDatabase())
    , m_previous(t_current)
{
    t_current = this;
}

CatalogSession::~CatalogSession()
{
    t_current = m_previous;
    closeCatalogDatabase(m_drives);
    closeCatalogDatabase(m_motors);
}

CatalogSession *CatalogSession::current()
{
    return t_current;
}

DriveCatalogRecord CatalogSession::drive(const QString &devicePrefix, const QString &identifier)
{
    const QString k = key(devicePrefix, identifier);
    const auto found = m_driveRecords.constFind(k);
    if (found != m_driveRecords.constEnd())
        return *found;
    // Empty records are stored as well, so a miss or a failed query is not tried again in this
    // session.
    return *m_driveRecords.insert(k, lookUpDrive(m_drives, devicePrefix, identifier));
}

MotorCatalogRecord CatalogSession::motor(const QString &motorType, double ratedMotorSpeed)
{
    // The servo lookup matches the speed rounded to whole min⁻¹.
    const QString k = key(motorType, QString::number(std::round(ratedMotorSpeed), 'f', 0));
    const auto found = m_motorRecords.constFind(k);
    if (found != m_motorRecords.constEnd())
        return *found;
    return *m_motorRecords.insert(k, lookUpMotor(m_motors, motorType, ratedMotorSpeed));
}
