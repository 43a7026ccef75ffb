// The catalog lookups over a damaged SQLite file: the input is written as both catalog
// databases where the program finds them (the application's data folder), then the drive
// and motor of every matrix of the sample generator's ten-slot fixture are looked up as
// the system ranges tab does, with the candidates of the sizing check ("what would fit"),
// and each motor series is asked directly.
//
// Findings beyond the sanitizers: a record with a number that is not finite, a candidate
// list that is too long, out of order or beyond the margin, a file that the read-only
// lookups changed, a connection left open.

#include "fuzzsupport.h"

#include "loadmatrix/loadmatrixjson.h"
#include "systemranges/catalogdatabase.h"
#include "systemranges/drivecatalog.h"
#include "systemranges/motorcatalog.h"
#include "systemranges/sizingcandidates.h"
#include "systemranges/sizingcheck.h"
#include "systemranges/sizingmargins.h"
#include "systemranges/slotranges.h"
#include "testfixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <cmath>
#include <vector>

using FuzzSupport::check;

namespace {

std::vector<QSharedPointer<LoadMatrixJson>> &matrices()
{
    // Built on first use and kept for the life of the process, so the matrices are read once and
    // shared by every input.
    static std::vector<QSharedPointer<LoadMatrixJson>> list;
    return list;
}

QString catalogFolder()
{
    // Qt derives this path from the organisation and application names, so both entry points ask
    // for it only after setUp().
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Truncating keeps the tail of a longer earlier input out of a shorter one. A failed or short
    // write returns a count other than the size and so gives false.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray digestOf(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // An unreadable file gives an empty array. An empty file still gives a 32-byte digest, so the
    // two cases stay distinct.
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

void checkFinite(double value, const char *what)
{
    check(std::isfinite(value), what);
}

void checkCandidates(const QSharedPointer<LoadMatrixJson> &lm)
{
    const SlotRanges ranges(lm);
    const SizingMargins margins;
    // The same margins serve the evaluation, the search and the checks below; with different ones
    // the utilisation bound would not match the list.
    const SlotSizing sizing = SizingCheck::evaluate(*lm, ranges.settings(), margins);
    const SizingCandidates found = SizingCandidates::find(sizing, ranges.settings(), margins);
    const QList<SizingCandidates::Motor> &motors = found.motorList().motors;
    check(motors.size() <= SizingCandidates::kMaxListed, "too many motors listed");
    for (qsizetype k = 0; k < motors.size(); ++k) {
        // A NaN in either value fails as well, because comparisons with NaN are false.
        check(motors.at(k).utilisation <= margins.tight() && motors.at(k).stallTorque > 0.0, "motor does not fit");
        // Equal neighbours are allowed: torques 2.0, 2.0, 3.5 pass, while 3.5, 2.0 fails at k = 1.
        // The k == 0 test comes first so that at(-1) is never reached.
        check(k == 0 || motors.at(k - 1).stallTorque <= motors.at(k).stallTorque, "motors out of order");
    }
    const QList<SizingCandidates::Drive> &drives = found.driveList().drives;
    check(drives.size() <= SizingCandidates::kMaxListed, "too many drives listed");
    for (qsizetype k = 0; k < drives.size(); ++k) {
        check(drives.at(k).utilisation <= margins.tight() && drives.at(k).current > 0.0, "drive does not fit");
        check(k == 0 || drives.at(k - 1).current <= drives.at(k).current, "drives out of order");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::setUp();
    // QFile does not create missing folders, so the path must exist before the first catalog is
    // written.
    QDir().mkpath(catalogFolder());
    QFile fixture(QStringLiteral(KELVANE_SAMPLE_FIXTURES "/ten-slots.json"));
    if (fixture.open(QIODevice::ReadOnly)) {
        for (const QJsonValue &v : QJsonDocument::fromJson(fixture.readAll()).array())
            matrices().push_back(QSharedPointer<LoadMatrixJson>::create(v.toObject()));
    }
    // A fixture that is missing, does not parse or holds no array leaves the list empty. One
    // built-in matrix then keeps the lookups running.
    if (matrices().empty())
        matrices().push_back(QSharedPointer<LoadMatrixJson>::create(TestFixtures::loadMatrix()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::setUp();
    // Covers a driver that does not call the initializer. Its arguments are unused, so null is
    // fine, and it always leaves at least one matrix behind.
    if (matrices().empty())
        LLVMFuzzerInitialize(nullptr, nullptr);
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const QDir folder(catalogFolder());
    // Kept in name order, because the folder listing at the end is sorted by name and compared
    // with this list as a whole.
    const QStringList files = {QStringLiteral("GeraeteV6Export.db"), QStringLiteral("MotordatenExport.db")};
    for (const QString &name : files)
        check(writeFile(folder.filePath(name), bytes), "cannot write the catalog");
    // Taken after writing and before any connection opens, as the reference for the comparison
    // after the lookups.
    const QByteArray digest = digestOf(folder.filePath(files.at(0)));

    for (const QSharedPointer<LoadMatrixJson> &lm : matrices()) {
        // Fresh catalog objects for each matrix, so no record found for the previous one can carry
        // over.
        DriveCatalog drive;
        drive.setLoadMatrix(lm);
        for (int clock : {4, 8, 16})
            checkFinite(drive.nominalCurrent(clock), "drive current not finite");
        MotorCatalog motor;
        motor.setLoadMatrix(lm);
        checkFinite(motor.motorCurrent(), "motor current not finite");
        // One NaN or infinity makes the whole sum non-finite, so a single check covers all three
        // fields.
        checkFinite(motor.record().stallTorque + motor.record().nominalSpeed + motor.record().torqueConstant,
                    "motor record not finite");
        // The answer is not judged; the call is made only so that its code runs on the damaged
        // data.
        motor.hasNominalCurrentRating();
        checkCandidates(lm);
    }
    {
        // The enclosing block ends the life of both connections before the check for open
        // connection names.
        CatalogConnection motors(CatalogConnection::Motors);
        for (const QString &series : servoMotorSeries() + leanMotorSeries()) {
            const MotorCatalogRecord record = lookUpMotor(motors.database(), series + QStringLiteral("3"), 3000);
            checkFinite(record.current + record.stallTorque + record.nominalSpeed + record.torqueConstant,
                        "motor record not finite");
        }
        CatalogConnection drives(CatalogConnection::Drives);
        // Percent and underscore are wildcards in SQL LIKE, so this type text doubles as a
        // pattern.
        const DriveCatalogRecord record = lookUpDrive(drives.database(), QStringLiteral("%_"), QStringLiteral("A"));
        checkFinite(record.nominalCurrent4kHz + record.nominalCurrent8kHz + record.nominalCurrent16kHz,
                    "drive record not finite");
    }
    check(QSqlDatabase::connectionNames().isEmpty(), "a catalog connection was left open");
    check(digestOf(folder.filePath(files.at(0))) == digest, "a lookup changed the catalog file");
    // Hidden files are listed too, so a leftover such as an SQLite journal makes the lists differ.
    // Both catalogs must still be there, which is why they are removed only afterwards.
    check(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name) == files, "a lookup left a file beside the catalogs");
    for (const QString &name : files)
        QFile::remove(folder.filePath(name));
    return 0;
}
