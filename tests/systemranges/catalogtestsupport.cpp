/*
 * Puts both catalog databases into the writable application data folder, takes them away again,
 * and builds load matrices whose drive, motor, gear ratio and first speed come from an Axis.
 * Installing begins with removing, so catalogs left by an earlier test are replaced and not mixed
 * with the new ones. Both directions walk the same list of file names.
 */
#include "catalogtestsupport.h"

#include "loadmatrix/loadmatrixjson.h"
#include "testfixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QStandardPaths>

namespace CatalogTest {

namespace {

const char *const kFiles[] = {"GeraeteV6Export.db", "MotordatenExport.db"};

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

QString testCatalogDir()
{
    return QStringLiteral(KELVANE_TEST_CATALOG_DIR);
}

QString programCatalogDir()
{
    return QStringLiteral(KELVANE_PROGRAM_CATALOG_DIR);
}

QString sizingCatalogDir()
{
    return QStringLiteral(KELVANE_SIZING_CATALOG_DIR);
}

bool installCatalogs(const QString &dir)
{
    // QFile::copy does not overwrite an existing file, so older copies have to go first.
    removeInstalledCatalogs();
    if (!QDir().mkpath(dataFolder()))
        return false;
    // A failed copy returns at once and can leave the other catalog installed; the next install or
    // removal clears it.
    for (const char *name : kFiles) {
        const QString file = QString::fromLatin1(name);
        if (!QFile::copy(QDir(dir).filePath(file), QDir(dataFolder()).filePath(file)))
            return false;
    }
    return true;
}

void removeInstalledCatalogs()
{
    for (const char *name : kFiles)
        QFile::remove(QDir(dataFolder()).filePath(QString::fromLatin1(name)));
}

QJsonObject matrixJson(const Axis &axis)
{
    QJsonObject o = TestFixtures::loadMatrix(3, 4);
    o.insert(QStringLiteral("drive-controller-type"), axis.driveType);
    o.insert(QStringLiteral("motor-type"), axis.motorType);
    o.insert(QStringLiteral("gearmotor-type"), axis.gearmotorType);
    o.insert(QStringLiteral("gear-ratio"), axis.gearRatio);
    o.insert(QStringLiteral("t-reference"), axis.referenceTorque);
    // value() returns a copy, so the changed array has to be inserted again.
    QJsonArray speeds = o.value(QStringLiteral("n-average")).toArray();
    speeds[0] = axis.firstSpeed;
    o.insert(QStringLiteral("n-average"), speeds);
    return o;
}

QSharedPointer<LoadMatrixJson> matrix(const Axis &axis)
{
    return QSharedPointer<LoadMatrixJson>::create(matrixJson(axis));
}

} // namespace CatalogTest
