/*
 * Checks how drives and motors are looked up in the SQLite catalogs: which row a type text
 * selects, which folder the file is taken from, and what a missing or damaged file leads to. The
 * lookup tests build a load matrix from an Axis, hand it to a catalog object and read the record
 * it found. The catalogs are installed anew before each test and data row, so a test may delete or
 * replace them freely. Afterwards they are removed, and no database connection may be left.
 */
#include "catalogtestsupport.h"
#include "logcapture.h"
#include "testfixtures.h"
#include "systemranges/catalogdatabase.h"
#include "systemranges/drivecatalog.h"
#include "systemranges/gearboxsource.h"
#include "systemranges/motorcatalog.h"
#include "loadmatrix/loadmatrixjson.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using CatalogTest::Axis;

class TestCatalogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void driveLookup_data();
    void driveLookup();
    void driveTypeWithoutLetterKeepsTheRecord_data();
    void driveTypeWithoutLetterKeepsTheRecord();
    void nominalCurrentByClockFrequency_data();
    void nominalCurrentByClockFrequency();
    void motorLookup_data();
    void motorLookup();
    void unknownMotorSeriesAsksNothing();
    void invalidMatrixDropsTheLinkOnly();
    void missingCatalogsWarnOnceAndNeverUseTheDefaultConnection();
    void workingFolderIsTheLastPlace();
    void dataFolderComesBeforeWorkingFolder();
    void damagedCatalogFailsTheQuery_data();
    void damagedCatalogFailsTheQuery();
    void writeAheadHeaderWritesNothing();
    void connectionsAreRemovedAfterUse();
};

namespace {

Axis axisWithDrive(const QString &driveType)
{
    Axis axis;
    axis.driveType = driveType;
    return axis;
}

} // namespace

// Qt Test calls this before each test function and before each row of a data-driven one. A failed
// copy skips the test instead of letting it run without catalogs.
void TestCatalogs::init()
{
    QVERIFY(CatalogTest::installCatalogs(CatalogTest::testCatalogDir()));
}

// The connection check runs after each row, so a connection that outlives its lookup fails the
// very test that opened it. A test that adds a connection itself has to remove it before it
// returns.
void TestCatalogs::cleanup()
{
    CatalogTest::removeInstalledCatalogs();
    QVERIFY2(QSqlDatabase::connectionNames().isEmpty(), qPrintable(QSqlDatabase::connectionNames().join(", ")));
}

void TestCatalogs::driveLookup_data()
{
    QTest::addColumn<QString>("driveType");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<double>("current4");

    // The type is split at its last letter: VD4A04 gives the device type VD4 and the identifier
    // A04. The catalog's device type may be longer than VD4 as long as it begins with it.
    QTest::newRow("prefix matches a longer device type") << "VD4A04" << "A04" << 4.0;
    QTest::newRow("identifier from the last letter") << "VD4A08" << "A08" << 8.0;
    // The last letter also ends the text, so no digits follow it for the identifier, and the
    // record stays empty.
    QTest::newRow("last letter is the final character") << "VD4A" << "" << 0.0;
    // In a plain LIKE pattern, "%_" would match other device types that have an A04 row. The empty
    // result shows that both characters are compared as they are.
    QTest::newRow("percent and underscore are no wildcards") << "%_A04" << "" << 0.0;
    QTest::newRow("underscore is taken literally") << "Q_C05" << "C05" << 5.0;
    // The C++ literal holds one backslash: the text is B\1E07, split into B\1 and E07.
    QTest::newRow("backslash is taken literally") << "B\\1E07" << "E07" << 7.0;
    QTest::newRow("several rows: the first") << "WXD10" << "D10" << 10.0;
    // The row is found, as the identifier shows; only its current is not a number. An unknown
    // drive also gives 0, but with an empty identifier.
    QTest::newRow("no number reads as 0") << "NN1F01" << "F01" << 0.0;
    QTest::newRow("unknown drive") << "VD9X99" << "" << 0.0;
}

// The type text is expected back in every row, even where no record was found, because it comes
// from the matrix and not from the catalog.
void TestCatalogs::driveLookup()
{
    QFETCH(QString, driveType);
    QFETCH(QString, identifier);
    QFETCH(double, current4);
    DriveCatalog catalog;
    catalog.setLoadMatrix(CatalogTest::matrix(axisWithDrive(driveType)));
    QCOMPARE(catalog.record().identifier, identifier);
    QCOMPARE(catalog.record().nominalCurrent4kHz, current4);
    QCOMPARE(catalog.driveControllerType(), driveType);
}

void TestCatalogs::driveTypeWithoutLetterKeepsTheRecord_data()
{
    QTest::addColumn<QString>("driveType");
    QTest::newRow("empty") << "";
    QTest::newRow("digits only") << "123";
}

// Without a letter the type cannot be split, so no query is made and the record of the previous
// matrix stays. The type text does follow the new matrix. The catalogs are removed between the two
// matrices so that a query could not go unnoticed: it would leave a log entry.
void TestCatalogs::driveTypeWithoutLetterKeepsTheRecord()
{
    QFETCH(QString, driveType);
    DriveCatalog catalog;
    catalog.setLoadMatrix(CatalogTest::matrix(axisWithDrive(QStringLiteral("VD4A08"))));
    QCOMPARE(catalog.record().nominalCurrent4kHz, 8.0);
    CatalogTest::removeInstalledCatalogs();  // a query would now log a failure
    LogCapture log;
    catalog.setLoadMatrix(CatalogTest::matrix(axisWithDrive(driveType)));
    QCOMPARE(catalog.record().nominalCurrent4kHz, 8.0);
    QCOMPARE(catalog.driveControllerType(), driveType);
    QVERIFY(log.entries().isEmpty());
}

void TestCatalogs::nominalCurrentByClockFrequency_data()
{
    QTest::addColumn<int>("kHz");
    QTest::addColumn<double>("current");
    QTest::newRow("4") << 4 << 4.0;
    QTest::newRow("8") << 8 << 3.4;
    QTest::newRow("16") << 16 << 2.2;
    // Values other than 4 and 16 take the 8 kHz column, so 12 and 0 both give 3.4 A.
    QTest::newRow("12 reads as 8") << 12 << 3.4;
    QTest::newRow("0 reads as 8") << 0 << 3.4;
}

void TestCatalogs::nominalCurrentByClockFrequency()
{
    QFETCH(int, kHz);
    QFETCH(double, current);
    DriveCatalog catalog;
    catalog.setLoadMatrix(CatalogTest::matrix(axisWithDrive(QStringLiteral("VD4A04"))));
    QCOMPARE(catalog.nominalCurrent(kHz), current);
}

void TestCatalogs::motorLookup_data()
{
    QTest::addColumn<QString>("motorType");
    QTest::addColumn<double>("gearRatio");
    QTest::addColumn<double>("firstSpeed");
    QTest::addColumn<double>("current");
    QTest::addColumn<bool>("nominalCurrent");
    QTest::addColumn<double>("torqueConstant");

    // Rated motor speed i |n0| / 1.5: 12 × 375 / 1.5 = 3000.
    QTest::newRow("servo at its rated speed") << "KS071L" << 12.0 << -375.0 << 4.7 << false << 1.4;
    // 12 × 380 / 1.5 = 3040 min⁻¹ has no row. The lookup neither interpolates nor takes the
    // nearest speed, so the record stays empty.
    QTest::newRow("servo at another speed") << "KS071L" << 12.0 << -380.0 << 0.0 << false << 0.0;
    // 1 × 899.4 / 1.5 = 599.6, looked up as 600.
    QTest::newRow("servo speed rounded to 600") << "KT600X" << 1.0 << -899.4 << 2.0 << false << 1.5;
    // 1 × 900.6 / 1.5 = 600.4, which is rounded down to the 600 row; the row before covers
    // rounding up.
    QTest::newRow("servo speed 600.4 rounded to 600") << "KT600X" << 1.0 << -900.6 << 2.0 << false << 1.5;
    // For this series the row does not depend on the speed. Its current is a nominal one, which
    // the flag reports, and it has no torque constant.
    QTest::newRow("lean motor, speed ignored") << "KL080M" << 12.5 << -1.0 << 4.9 << true << 0.0;
    QTest::newRow("series is case-sensitive") << "ks071L" << 12.0 << -375.0 << 0.0 << false << 0.0;
}

void TestCatalogs::motorLookup()
{
    QFETCH(QString, motorType);
    QFETCH(double, gearRatio);
    QFETCH(double, firstSpeed);
    QFETCH(double, current);
    QFETCH(bool, nominalCurrent);
    QFETCH(double, torqueConstant);
    Axis axis;
    axis.motorType = motorType;
    axis.gearRatio = gearRatio;
    axis.firstSpeed = firstSpeed;
    MotorCatalog catalog;
    catalog.setLoadMatrix(CatalogTest::matrix(axis));
    QCOMPARE(catalog.motorCurrent(), current);
    QCOMPARE(catalog.hasNominalCurrentRating(), nominalCurrent);
    QCOMPARE(catalog.record().torqueConstant, torqueConstant);
    QCOMPARE(catalog.motorType(), motorType);
}

// A series that is not known ends the lookup before a query is built. The only trace is the
// warning about the absent file, which shows that the catalog was still asked for.
void TestCatalogs::unknownMotorSeriesAsksNothing()
{
    CatalogTest::removeInstalledCatalogs();  // a query would log its failure
    Axis axis;
    axis.motorType = QStringLiteral("ZZ071L");
    LogCapture log;
    MotorCatalog catalog;
    // The expected warning has to be announced before the call that causes it; Qt Test fails the
    // test if it never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Database file does not exist:"));
    catalog.setLoadMatrix(CatalogTest::matrix(axis));
    QCOMPARE(catalog.record().motorType, QString());
    QCOMPARE(log.count(QStringLiteral("Failed to execute query")), 0);
    QCOMPARE(log.count(QStringLiteral("No record")), 0);
}

// Losing the matrix clears what is read from the matrix (type texts, rated output speed, gear
// ratio) but leaves the catalog records of the last valid one. So 8.0 A and 4.7 A stay, while the
// gear ratio falls from 12 to 0.
void TestCatalogs::invalidMatrixDropsTheLinkOnly()
{
    DriveCatalog drive;
    MotorCatalog motor;
    GearBoxSource gearbox;
    const auto lm = CatalogTest::matrix(Axis());
    drive.setLoadMatrix(lm);
    motor.setLoadMatrix(lm);
    gearbox.setLoadMatrix(lm);
    QCOMPARE(gearbox.gearRatio(), 12.0);

    const auto invalid = QSharedPointer<LoadMatrixJson>::create(QJsonObject{{"id", "LoadMatrix"}});
    // The first pass uses a matrix that has only an id, the second a null pointer; both have to
    // lead to the same state.
    for (const auto &m : {invalid, QSharedPointer<LoadMatrixJson>()}) {
        drive.setLoadMatrix(m);
        motor.setLoadMatrix(m);
        gearbox.setLoadMatrix(m);
        QVERIFY(!drive.hasLoadMatrix() && !motor.hasLoadMatrix() && !gearbox.hasLoadMatrix());
        QCOMPARE(drive.record().nominalCurrent4kHz, 8.0);
        QCOMPARE(motor.motorCurrent(), 4.7);
        QCOMPARE(drive.driveControllerType(), QString());
        QCOMPARE(motor.motorType(), QString());
        QCOMPARE(motor.ratedOutputSpeed(), 0.0);
        QCOMPARE(gearbox.gearRatio(), 0.0);
        QCOMPARE(gearbox.gearMotorType(), QString());
    }
}

void TestCatalogs::missingCatalogsWarnOnceAndNeverUseTheDefaultConnection()
{
    CatalogTest::removeInstalledCatalogs();
    {
        // A default connection that would answer the query if it were used.
        QSqlDatabase fallback = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        // An in-memory database lives as long as its connection. The registered default connection
        // stays open after the local handle leaves the scope, so the table is still there during
        // the lookup.
        fallback.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(fallback.open());
        QSqlQuery q(fallback);
        QVERIFY(q.exec("CREATE TABLE DriveData (DeviceType TEXT, Identifier TEXT, INenn4 REAL, INenn8 REAL, "
                       "INenn16 REAL)"));
        // 99 A matches no catalog value used here, so a lookup that fell back to this connection
        // would be recognised at once.
        QVERIFY(q.exec("INSERT INTO DriveData VALUES ('VD4', 'A08', 99, 99, 99)"));
    }
    LogCapture log;
    DriveCatalog catalog;
    catalog.setLoadMatrix(CatalogTest::matrix(Axis()));
    QCOMPARE(catalog.record().nominalCurrent4kHz, 0.0);
    QCOMPARE(log.count(QStringLiteral("Database file does not exist:")), 1);
    // The warning names the file in the program's own folder, although other places are searched
    // as well.
    QVERIFY(log.contains(QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/GeraeteV6Export.db")));
    QCOMPARE(log.count(QStringLiteral("Failed to execute query:")), 1);
    // SQLite creates a missing file when it opens it for writing, so neither the program folder
    // nor the working folder may have gained one.
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + "/GeraeteV6Export.db"));
    QVERIFY(!QFile::exists(QStringLiteral("GeraeteV6Export.db")));

    // The motor catalog is a different file and gives one warning and one failed query of its own.
    log.clear();
    MotorCatalog motor;
    motor.setLoadMatrix(CatalogTest::matrix(Axis()));
    QCOMPARE(log.count(QStringLiteral("Database file does not exist:")), 1);
    QCOMPARE(log.count(QStringLiteral("Failed to execute query:")), 1);

    // Only possible now that the handle and the query of the inner scope are gone. Without it,
    // cleanup() would find the default connection still registered.
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

void TestCatalogs::workingFolderIsTheLastPlace()
{
    CatalogTest::removeInstalledCatalogs();
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Characters that mean something in an address are taken literally.
    QDir dir(root.filePath(QStringLiteral("catalogs 100%25 #1?ü")));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    for (const char *name : {"GeraeteV6Export.db", "MotordatenExport.db"})
        QVERIFY(QFile::copy(QDir(CatalogTest::testCatalogDir()).filePath(name), dir.filePath(name)));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // For the working folder the bare file name is returned, not an absolute path, so it is only
    // valid while that folder is current.
    QCOMPARE(catalogFilePath(QStringLiteral("GeraeteV6Export.db")), QStringLiteral("GeraeteV6Export.db"));
    DriveCatalog catalog;
    catalog.setLoadMatrix(CatalogTest::matrix(Axis()));
    // Restored before the record is compared, because a failing QCOMPARE returns at once and would
    // leave later tests in a folder that is about to be deleted.
    QDir::setCurrent(previous);
    QCOMPARE(catalog.record().nominalCurrent4kHz, 8.0);
}

void TestCatalogs::dataFolderComesBeforeWorkingFolder()
{
    // The program's catalogs in the working folder know no "Q_9" drive; the data folder
    // holds the test catalogs, which do.
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QDir(CatalogTest::programCatalogDir()).filePath("GeraeteV6Export.db"),
                        dir.filePath("GeraeteV6Export.db")));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    DriveCatalog catalog;
    catalog.setLoadMatrix(CatalogTest::matrix(axisWithDrive(QStringLiteral("Q_C05"))));
    QDir::setCurrent(previous);
    // Taken from the working folder, the lookup would find no row and give 0.
    QCOMPARE(catalog.record().nominalCurrent4kHz, 5.0);
    QCOMPARE(catalogFilePath(QStringLiteral("GeraeteV6Export.db")),
             QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("GeraeteV6Export.db"));
}

void TestCatalogs::damagedCatalogFailsTheQuery_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The text begins like the SQLite file header but goes on differently, and is long enough to
    // hold a whole header.
    QTest::newRow("no database") << QByteArray("SQLite format 3 - but not really\n").repeated(200);
    // SQLite takes a file of zero length for a database without tables, so opening succeeds and
    // only the query fails.
    QTest::newRow("empty file") << QByteArray();
}

// Whatever the file holds, the lookup gives an empty record and logs one failed query, and the
// bytes on disk stay as they were. The data folder itself is still there from init(); only the
// catalogs in it were removed.
void TestCatalogs::damagedCatalogFailsTheQuery()
{
    QFETCH(QByteArray, bytes);
    CatalogTest::removeInstalledCatalogs();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString path = QDir(folder).filePath("GeraeteV6Export.db");
    QVERIFY(TestFixtures::writeBytes(path, bytes));
    LogCapture log;
    DriveCatalog catalog;
    catalog.setLoadMatrix(CatalogTest::matrix(Axis()));
    QCOMPARE(catalog.record().nominalCurrent4kHz, 0.0);
    QCOMPARE(log.count(QStringLiteral("Failed to execute query:")), 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    QFile::remove(path);
}

// A header that asks for write-ahead logging would make the database library create its
// journal files beside a catalog opened for reading: the catalogs are opened immutable.
void TestCatalogs::writeAheadHeaderWritesNothing()
{
    CatalogTest::removeInstalledCatalogs();
    QFile source(QDir(CatalogTest::testCatalogDir()).filePath("GeraeteV6Export.db"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    bytes[18] = 2;  // file format write version: WAL
    bytes[19] = 2;  // read version: WAL
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString path = folder.filePath("GeraeteV6Export.db");
    QVERIFY(TestFixtures::writeBytes(path, bytes));
    DriveCatalog catalog;
    catalog.setLoadMatrix(CatalogTest::matrix(Axis()));
    // Hidden files are listed too, and the motor catalog was removed at the start, so any
    // additional name would be a file created by the lookup, such as one ending in -wal or -shm.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"GeraeteV6Export.db"});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    QFile::remove(path);
}

void TestCatalogs::connectionsAreRemovedAfterUse()
{
    {
        const CatalogConnection outer(CatalogConnection::Drives);
        // A second owner while the first holds the catalog gets a connection of its own.
        const CatalogConnection inner(CatalogConnection::Drives);
        QVERIFY(outer.database().connectionName() != inner.database().connectionName());
        // The queries alternate between the two connections, which shows that opening the second
        // did not close or replace the first.
        QCOMPARE(lookUpDrive(inner.database(), "VD", "A04").nominalCurrent4kHz, 4.0);
        QCOMPARE(lookUpDrive(outer.database(), "VD", "A08").nominalCurrent4kHz, 8.0);
        QCOMPARE(QSqlDatabase::connectionNames().size(), 2);
    }
    // Both owners have left the scope, the inner one first, and each has taken its connection name
    // with it.
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
}

QTEST_GUILESS_MAIN(TestCatalogs)
#include "tst_catalogs.moc"
