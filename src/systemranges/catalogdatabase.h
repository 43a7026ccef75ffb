#pragma once

#include "catalogrecords.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

// The two read-only catalog databases, "GeraeteV6Export.db" (drive controllers) and
// "MotordatenExport.db" (motors). Each open is paired with one closeCatalogDatabase() in the
// same scope; CatalogConnection does that pairing.
inline constexpr char kDriveCatalogFile[] = "GeraeteV6Export.db";
inline constexpr char kMotorCatalogFile[] = "MotordatenExport.db";

// Where a catalog file is looked for, in this order: beside the program, in the
// application's data folders, then the bare name in the working folder.
QString catalogFilePath(const QString &fileName);

// Opens a catalog read-only under its own connection name. A missing file gives an invalid
// database (and a warning); a file that does not open gives a closed one.
QSqlDatabase openDriveDatabase();
QSqlDatabase openMotorDatabase();
// Closes the database, drops the handle and removes its connection.
void closeCatalogDatabase(QSqlDatabase &database);

// The first DriveData row whose DeviceType begins with `devicePrefix` (taken literally) and
// whose Identifier equals `identifier`; an empty record when there is none or a value is
// empty.
DriveCatalogRecord lookUpDrive(const QSqlDatabase &database, const QString &devicePrefix,
                               const QString &identifier);
// Dispatches on the motor series of `motorType`: servo motors by type and rated speed
// (rounded to whole min⁻¹), lean motors by type. Other types give an empty record.
MotorCatalogRecord lookUpMotor(const QSqlDatabase &database, const QString &motorType, double ratedMotorSpeed);
MotorCatalogRecord lookUpServoMotor(const QSqlDatabase &database, const QString &motorType, double ratedMotorSpeed);
MotorCatalogRecord lookUpLeanMotor(const QSqlDatabase &database, const QString &motorType);

// Listings for the sizing check: every row that passes the bound thresholds, in catalog
// order, handed to `visit`; at most kMaxListedRows rows are read. Listed when the query ran,
// NoCatalog when there is no catalog file, Unreadable when it does not open or the query
// fails (logged).
enum class CatalogListing { Listed, NoCatalog, Unreadable };
constexpr int kMaxListedRows = 100000;
// ServoData rows with M0 >= minStallTorque and nN >= minSpeed.
CatalogListing listServoMotors(const QSqlDatabase &database, double minStallTorque, double minSpeed,
                               const std::function<void(const MotorCatalogRecord &)> &visit);
// LeanData rows with M0 >= minStallTorque and nN >= minSpeed.
CatalogListing listLeanMotors(const QSqlDatabase &database, double minStallTorque, double minSpeed,
                              const std::function<void(const MotorCatalogRecord &)> &visit);
// DriveData rows whose DeviceType begins with `devicePrefix` (taken literally).
CatalogListing listDrives(const QSqlDatabase &database, const QString &devicePrefix,
                          const std::function<void(const DriveCatalogRecord &)> &visit);

// The motor series prefixes of the catalogs.
const QStringList &servoMotorSeries();
const QStringList &leanMotorSeries();

// Owns one open catalog for the length of a scope.
class CatalogConnection
{
public:
    enum Catalog { Drives, Motors };
    explicit CatalogConnection(Catalog catalog);
    ~CatalogConnection();
    CatalogConnection(const CatalogConnection &) = delete;
    CatalogConnection &operator=(const CatalogConnection &) = delete;

    const QSqlDatabase &database() const { return m_database; }

private:
    QSqlDatabase m_database;
};
