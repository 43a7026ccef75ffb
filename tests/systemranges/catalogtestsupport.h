#pragma once

#include <QJsonObject>
#include <QSharedPointer>
#include <QString>

class LoadMatrixJson;

// Catalogs and load matrices for the system range tests.
namespace CatalogTest {

// The catalogs made from the test data file, and those of the program.
QString testCatalogDir();
QString programCatalogDir();
// The catalogs of the sizing tests.
QString sizingCatalogDir();

// Copies both catalogs of `dir` into the application's data folder (the test's own home),
// where the program finds them; removes them again.
bool installCatalogs(const QString &dir);
void removeInstalledCatalogs();

struct Axis
{
    QString driveType = QStringLiteral("VD4A08");
    QString motorType = QStringLiteral("KS071L");
    QString gearmotorType = QStringLiteral("KG48-0120-KS071L");
    double gearRatio = 12.0;
    double referenceTorque = 73.0;
    // First speed average (min⁻¹ at the output): the rated output speed is |n0| / 1.5.
    double firstSpeed = -375.0;
};

// A valid 3 × 4 load matrix of that axis.
QJsonObject matrixJson(const Axis &axis);
QSharedPointer<LoadMatrixJson> matrix(const Axis &axis);

} // namespace CatalogTest
