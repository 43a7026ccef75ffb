/*
 * Finds the catalog record for the drive controller that a load matrix names. The type text is
 * split into two keys, and the record comes from the session in force or, without one, from a
 * connection opened for this single lookup.
 */
#include "drivecatalog.h"

#include "catalogdatabase.h"
#include "catalogsession.h"
#include "loadmatrix/loadmatrixjson.h"

void DriveCatalog::setLoadMatrix(const QSharedPointer<LoadMatrixJson> &loadMatrix)
{
    if (!loadMatrix || !loadMatrix->isValid()) {
        m_loadMatrix.reset();
        return;
    }
    m_loadMatrix = loadMatrix;
    QString prefix;
    QString identifier;
    if (!splitDriveType(loadMatrix->driveControllerType(), prefix, identifier))
        return;
    // With a session, no connection is opened here.
    if (CatalogSession *session = CatalogSession::current()) {
        m_record = session->drive(prefix, identifier);
        return;
    }
    const CatalogConnection catalog(CatalogConnection::Drives);
    m_record = lookUpDrive(catalog.database(), prefix, identifier);
}

bool DriveCatalog::splitDriveType(const QString &type, QString &devicePrefix, QString &identifier)
{
    // Searches backwards, so the last letter starts the identifier: "AB12C034" gives the prefix
    // "AB" and the identifier "C034".
    for (qsizetype i = type.size() - 1; i >= 0; --i) {
        if (type.at(i).isLetter()) {
            devicePrefix = type.left(2);
            identifier = type.mid(i);
            return true;
        }
    }
    return false;
}

double DriveCatalog::nominalCurrent(const DriveCatalogRecord &record, int clockFrequencyKHz)
{
    switch (clockFrequencyKHz) {
    case 4: return record.nominalCurrent4kHz;
    case 16: return record.nominalCurrent16kHz;
    default: return record.nominalCurrent8kHz;
    }
}

QString DriveCatalog::driveControllerType() const
{
    return m_loadMatrix ? m_loadMatrix->driveControllerType() : QString();
}
