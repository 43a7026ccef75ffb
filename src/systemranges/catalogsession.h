#pragma once

#include "catalogrecords.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

// Keeps both catalogs open while it lives (on the thread that made it), and remembers every
// drive and motor looked up in the meantime: the slots' catalogs ask it instead of opening a
// catalog for each lookup. For runs over many load matrices, such as the scripts'
// summaries; the program otherwise opens a catalog for each lookup and closes it again.
class CatalogSession
{
public:
    CatalogSession();
    ~CatalogSession();
    CatalogSession(const CatalogSession &) = delete;
    CatalogSession &operator=(const CatalogSession &) = delete;

    // The session in force, or nullptr.
    static CatalogSession *current();

    // lookUpDrive and lookUpMotor on the open catalogs, each key asked once.
    DriveCatalogRecord drive(const QString &devicePrefix, const QString &identifier);
    MotorCatalogRecord motor(const QString &motorType, double ratedMotorSpeed);

private:
    QSqlDatabase m_drives;
    QSqlDatabase m_motors;
    QHash<QString, DriveCatalogRecord> m_driveRecords;
    QHash<QString, MotorCatalogRecord> m_motorRecords;
    CatalogSession *m_previous = nullptr;
};
