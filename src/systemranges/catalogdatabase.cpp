/*
 * Finds, opens and queries the two SQLite catalogs and turns their rows into plain records. An
 * opened handle goes to a lookup, which reads the first matching row, or to a listing, which
 * passes row after row to a callback through listRows(). Each query is preceded by isUsable(),
 * because Qt would otherwise fall back to its default connection. Lookups answer with an empty
 * record on any failure, while listings tell a missing catalog from an unreadable one. Every
 * handle opened here ends in closeCatalogDatabase(), after the queries made on it are gone.
 */
#include "catalogdatabase.h"

#include "motorseries_generated.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>
#include <QtDebug>
#include <cmath>
#include <iterator>

namespace {

// Base names of the Qt connections; freeConnectionName() appends a number when one is taken.
const char kDriveConnection[] = "DrivesSQLProxyConnection";
const char kMotorConnection[] = "MotorSQLProxyConnection";

// Backslash escapes the LIKE wildcards of a prefix read from a load matrix.
const char kDriveQuery[] =
    "SELECT * FROM DriveData WHERE DeviceType LIKE :Device ESCAPE '\\' AND Identifier = :SIZE";
const char kServoQuery[] = "SELECT * FROM ServoData WHERE MOT = :MOT AND nN = :nN";
const char kLeanQuery[] = "SELECT * FROM LeanData WHERE MOT = :mot";
const char kServoListQuery[] = "SELECT * FROM ServoData WHERE M0 >= :M0 AND nN >= :nN";
const char kLeanListQuery[] = "SELECT * FROM LeanData WHERE M0 >= :M0 AND nN >= :nN";
const char kDriveListQuery[] = "SELECT * FROM DriveData WHERE DeviceType LIKE :Device ESCAPE '\\'";

QString besideProgram(const QString &fileName)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
}

// A connection name nobody holds: the catalog's own name, or a numbered one while another
// owner still has it open.
QString freeConnectionName(const QString &name)
{
    // The result holds just as long as nobody else registers the name, so the caller keeps its
    // lock until addDatabase() has taken it.
    if (!QSqlDatabase::contains(name))
        return name;
    // Numbering starts at 2: while "MotorSQLProxyConnection" is open, the next owner gets
    // "MotorSQLProxyConnection#2".
    for (int k = 2;; ++k) {
        const QString numbered = name + QLatin1Char('#') + QString::number(k);
        if (!QSqlDatabase::contains(numbered))
            return numbered;
    }
}

QSqlDatabase openCatalog(const QString &fileName, const QString &connectionName)
{
    const QString path = catalogFilePath(fileName);
    if (path.isEmpty()) {
        qWarning().noquote() << "Database file does not exist:"
                             << QDir::toNativeSeparators(QFileInfo(besideProgram(fileName)).absoluteFilePath());
        // The invalid handle is what listRows() later reports as NoCatalog; a file that exists but
        // fails to open yields a valid, closed handle and so Unreadable.
        return QSqlDatabase();
    }
    // Threads of the scripts' summaries open catalogs at the same time: the name is chosen
    // and taken in one step.
    static QMutex naming;
    // Declared outside the block so that the lock covers only the naming and not the opening of
    // the file.
    QSqlDatabase database;
    {
        const QMutexLocker lock(&naming);
        database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), freeConnectionName(connectionName));
    }
    // Read-only and immutable: opening never creates or changes a file, not even the
    // journal files that a damaged header asking for write-ahead logging would make.
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    // The options follow the path in a URI, so the path is made absolute and fully encoded. A
    // folder name containing "#" or "?" would otherwise cut the path short; "#" becomes "%23".
    database.setDatabaseName(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
                             + QStringLiteral("?mode=ro&immutable=1"));
    // After a failure the connection stays registered, so the closed handle still has to go
    // through closeCatalogDatabase().
    if (!database.open())
        qWarning().noquote() << "Failed to open database:" << database.lastError().text();
    return database;
}

// A query on an invalid database would run on Qt's default connection instead; a closed
// one fails anyway. Either way the query is not made.
bool isUsable(const QSqlDatabase &database, QString &reason)
{
    if (!database.isValid()) {
        reason = QStringLiteral("no catalog database");
        return false;
    }
    if (!database.isOpen()) {
        reason = QStringLiteral("catalog database is not open: ") + database.lastError().text();
        return false;
    }
    return true;
}

// Makes a text match itself in a LIKE pattern that uses backslash as its escape: "A_1%" becomes
// "A\_1\%". The single pass over the input never sees the backslashes it has added, so nothing is
// escaped twice.
QString escapeLike(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

// A catalog number: anything that is no finite number reads as 0.
double realValue(const QSqlQuery &query, const char *column)
{
    bool ok = false;
    const double value = query.value(QLatin1String(column)).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString textValue(const QSqlQuery &query, const char *column)
{
    return query.value(QLatin1String(column)).toString();
}

// Reads the row the query stands on, so next() must have returned true first. The same goes for
// the two motor readers below.
DriveCatalogRecord driveRecord(const QSqlQuery &query)
{
    DriveCatalogRecord record;
    record.deviceType = textValue(query, "DeviceType");
    record.identifier = textValue(query, "Identifier");
    record.nominalCurrent4kHz = realValue(query, "INenn4");
    record.nominalCurrent8kHz = realValue(query, "INenn8");
    record.nominalCurrent16kHz = realValue(query, "INenn16");
    return record;
}

MotorCatalogRecord servoRecord(const QSqlQuery &query)
{
    MotorCatalogRecord record;
    record.motorType = textValue(query, "MOT");
    record.nominalSpeed = realValue(query, "nN");
    // For servo motors `current` comes from the stall current column I0; leanRecord() fills the
    // same field from IN.
    record.current = realValue(query, "I0");
    record.stallTorque = realValue(query, "M0");
    record.torqueConstant = realValue(query, "KM");
    return record;
}

// Reads no torque constant, so that field keeps its default of 0 and callers must not divide by it
// unchecked.
MotorCatalogRecord leanRecord(const QSqlQuery &query)
{
    MotorCatalogRecord record;
    record.motorType = textValue(query, "MOT");
    record.nominalSpeed = realValue(query, "nN");
    record.stallTorque = realValue(query, "M0");
    record.current = realValue(query, "IN");
    return record;
}

// Runs a listing query with its bound values and hands every row (at most kMaxListedRows)
// to `visit`.
CatalogListing listRows(const QSqlDatabase &database, const char *text, const QVariantMap &values,
                        const std::function<void(const QSqlQuery &)> &visit)
{
    // Tested ahead of isUsable() so that a missing catalog gets its own result and no second
    // warning; openCatalog() has already logged it.
    if (!database.isValid())
        return CatalogListing::NoCatalog;
    QString reason;
    if (!isUsable(database, reason)) {
        qWarning().noquote() << "Failed to execute query:" << reason;
        return CatalogListing::Unreadable;
    }
    QSqlQuery query(database);
    // Rows are read once from front to back, so Qt need not cache them. The setting has to come
    // before exec().
    query.setForwardOnly(true);
    query.prepare(QString::fromLatin1(text));
    // The map keys include the colon and must equal the placeholders in the statement.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        query.bindValue(it.key(), it.value());
    if (!query.exec()) {
        qWarning().noquote() << "Failed to execute query:" << query.lastError().text();
        return CatalogListing::Unreadable;
    }
    int rows = 0;
    while (query.next()) {
        // The count goes up before the row is handed out, so exactly kMaxListedRows rows pass
        // without a warning. One more row logs it and ends the loop, and the result is still
        // Listed.
        if (++rows > kMaxListedRows) {
            qWarning().noquote() << "Catalog listing stopped after" << kMaxListedRows << "rows:" << text;
            break;
        }
        visit(query);
    }
    return CatalogListing::Listed;
}

// Both motor listings use these two placeholder names, so renaming one means changing both
// statements as well.
QVariantMap motorThresholds(double minStallTorque, double minSpeed)
{
    return {{QStringLiteral(":M0"), QVariant(minStallTorque)}, {QStringLiteral(":nN"), QVariant(minSpeed)}};
}

QStringList codes(const char *const *begin, const char *const *end)
{
    QStringList list;
    for (auto it = begin; it != end; ++it)
        list.append(QString::fromLatin1(*it));
    return list;
}

// The comparison is case-sensitive, and an empty list matches nothing.
bool startsWithAny(const QString &text, const QStringList &prefixes)
{
    for (const QString &prefix : prefixes) {
        if (text.startsWith(prefix, Qt::CaseSensitive))
            return true;
    }
    return false;
}

} // namespace

// The first hit wins, so a file beside the program hides one of the same name in the data folders.
// A directory with that name does not count. An empty result means the file was found nowhere.
QString catalogFilePath(const QString &fileName)
{
    const QString beside = besideProgram(fileName);
    if (QFileInfo(beside).isFile())
        return beside;
    const QString inDataFolder = QStandardPaths::locate(QStandardPaths::AppDataLocation, fileName);
    if (!inDataFolder.isEmpty())
        return inDataFolder;
    // This returns a path relative to the working folder; openCatalog() makes it absolute before
    // building the URI.
    if (QFileInfo(fileName).isFile())
        return fileName;
    return QString();
}

QSqlDatabase openDriveDatabase()
{
    return openCatalog(QString::fromLatin1(kDriveCatalogFile), QString::fromLatin1(kDriveConnection));
}

QSqlDatabase openMotorDatabase()
{
    return openCatalog(QString::fromLatin1(kMotorCatalogFile), QString::fromLatin1(kMotorConnection));
}

// The order matters. The name is read while the handle still knows it, and the handle is dropped
// before removeDatabase(), since Qt warns about a connection that is still in use. Queries and
// copies of the handle must be gone by then too. An invalid handle has no name, so nothing is
// removed, and a second call does nothing.
void closeCatalogDatabase(QSqlDatabase &database)
{
    const QString name = database.connectionName();
    if (database.isOpen())
        database.close();
    database = QSqlDatabase();
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

DriveCatalogRecord lookUpDrive(const QSqlDatabase &database, const QString &devicePrefix, const QString &identifier)
{
    // An empty prefix would become the pattern "%" and match every device type.
    if (devicePrefix.isEmpty() || identifier.isEmpty())
        return DriveCatalogRecord();
    QString reason;
    if (!isUsable(database, reason)) {
        qWarning().noquote() << "Failed to execute query:" << reason;
        return DriveCatalogRecord();
    }
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.prepare(QString::fromLatin1(kDriveQuery));
    // The wildcard is added after escaping, so it alone acts as one: the prefix "AB_" is bound as
    // "AB\_%".
    query.bindValue(QStringLiteral(":Device"), QVariant(escapeLike(devicePrefix) + QLatin1Char('%')));
    query.bindValue(QStringLiteral(":SIZE"), QVariant(identifier));
    if (!query.exec()) {
        qWarning().noquote() << "Failed to execute query:" << query.lastError().text();
        return DriveCatalogRecord();
    }
    // No match is an ordinary outcome, logged at debug level, whereas a failed query is a warning.
    // The caller gets an empty record for both.
    if (!query.next()) {
        qDebug().noquote() << "No record found for" << devicePrefix << identifier;
        return DriveCatalogRecord();
    }
    return driveRecord(query);
}

// The servo series are tested first, so a type that matched both lists would be looked up as a
// servo motor. The speed plays no part for lean motors.
MotorCatalogRecord lookUpMotor(const QSqlDatabase &database, const QString &motorType, double ratedMotorSpeed)
{
    if (motorType.isEmpty())
        return MotorCatalogRecord();
    if (startsWithAny(motorType, servoMotorSeries()))
        return lookUpServoMotor(database, motorType, ratedMotorSpeed);
    if (startsWithAny(motorType, leanMotorSeries()))
        return lookUpLeanMotor(database, motorType);
    return MotorCatalogRecord();
}

MotorCatalogRecord lookUpServoMotor(const QSqlDatabase &database, const QString &motorType, double ratedMotorSpeed)
{
    // std::round rounds halves away from zero.
    const double speed = std::round(ratedMotorSpeed);
    QString reason;
    if (!isUsable(database, reason)) {
        qWarning().noquote() << "Failed to execute query:" << reason;
        return MotorCatalogRecord();
    }
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.prepare(QString::fromLatin1(kServoQuery));
    query.bindValue(QStringLiteral(":MOT"), QVariant(motorType));
    query.bindValue(QStringLiteral(":nN"), QVariant(speed));
    if (!query.exec()) {
        qWarning().noquote() << "Failed to execute query:" << query.lastError().text();
        return MotorCatalogRecord();
    }
    if (!query.next()) {
        qDebug().noquote() << "No record found for" << motorType << "nN =" << speed;
        return MotorCatalogRecord();
    }
    return servoRecord(query);
}

MotorCatalogRecord lookUpLeanMotor(const QSqlDatabase &database, const QString &motorType)
{
    QString reason;
    if (!isUsable(database, reason)) {
        // No query object exists yet at this point, so the log shows the statement constant and
        // the motor type in place of executedQuery() and boundValues().
        qWarning().noquote() << "Executed query:" << kLeanQuery;
        qWarning() << "Bound values:" << QVariantList{QVariant(motorType)};
        qWarning().noquote() << "Failed to execute query:" << reason;
        return MotorCatalogRecord();
    }
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.prepare(QString::fromLatin1(kLeanQuery));
    query.bindValue(QStringLiteral(":mot"), QVariant(motorType));
    if (!query.exec()) {
        qWarning().noquote() << "Executed query:" << query.executedQuery();
        qWarning() << "Bound values:" << query.boundValues();
        qWarning().noquote() << "Failed to execute query:" << query.lastError().text();
        return MotorCatalogRecord();
    }
    // Lean motors are matched by type alone; if several rows share it, the first one returned is
    // used.
    if (!query.next()) {
        qDebug().noquote() << "No records found for motor:" << motorType;
        return MotorCatalogRecord();
    }
    return leanRecord(query);
}

// The lambda holds `visit` by reference, which works because listRows() finishes all its calls
// before returning.
CatalogListing listServoMotors(const QSqlDatabase &database, double minStallTorque, double minSpeed,
                               const std::function<void(const MotorCatalogRecord &)> &visit)
{
    return listRows(database, kServoListQuery, motorThresholds(minStallTorque, minSpeed),
                    [&visit](const QSqlQuery &query) { visit(servoRecord(query)); });
}

CatalogListing listLeanMotors(const QSqlDatabase &database, double minStallTorque, double minSpeed,
                              const std::function<void(const MotorCatalogRecord &)> &visit)
{
    return listRows(database, kLeanListQuery, motorThresholds(minStallTorque, minSpeed),
                    [&visit](const QSqlQuery &query) { visit(leanRecord(query)); });
}

CatalogListing listDrives(const QSqlDatabase &database, const QString &devicePrefix,
                          const std::function<void(const DriveCatalogRecord &)> &visit)
{
    // An empty prefix lists nothing instead of every drive. It counts as Listed even when the
    // catalog is missing, because the database is not looked at.
    if (devicePrefix.isEmpty())
        return CatalogListing::Listed;
    return listRows(database, kDriveListQuery,
                    {{QStringLiteral(":Device"), QVariant(escapeLike(devicePrefix) + QLatin1Char('%'))}},
                    [&visit](const QSqlQuery &query) { visit(driveRecord(query)); });
}

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid. C++ makes this initialisation happen once even when several threads call at the
// same time.
const QStringList &servoMotorSeries()
{
    static const QStringList series = codes(std::begin(kServoMotorSeries), std::end(kServoMotorSeries));
    return series;
}

const QStringList &leanMotorSeries()
{
    static const QStringList series = codes(std::begin(kLeanMotorSeries), std::end(kLeanMotorSeries));
    return series;
}

// Opening may fail without an exception; the object then holds an invalid or closed handle, which
// the lookups and listings handle themselves.
CatalogConnection::CatalogConnection(Catalog catalog)
    : m_database(catalog == Drives ? openDriveDatabase() : openMotorDatabase())
{
}

CatalogConnection::~CatalogConnection()
{
    // A copy of database() or a query that outlives this object would still hold the connection
    // while it is being removed.
    closeCatalogDatabase(m_database);
}
