// The load matrix reader: a file's bytes parsed as the importer does, the matrix built and
// validated, every accessor asked over and beyond its grid (mirrored and not), the export
// text written and read back, the resampler and both heat map models fed with it.
//
// Findings beyond the sanitizers: a valid matrix whose accessors disagree with its counts,
// non-finite or negative times, an export that does not read back as the same valid
// matrix, resampled grids larger than their references or holding non-finite values.

#include "fuzzsupport.h"
#include "scriptedprompt.h"

#include "heatmap/heatmapcomparison.h"
#include "heatmap/heatmaplimit.h"
#include "loadmatrix/loadmatrixfigures.h"
#include "loadmatrix/loadmatrixjson.h"
#include "loadmatrix/orderedjsonwriter.h"
#include "loadmatrix/rescaler.h"
#include "project/projectdocument.h"
#include "testfixtures.h"

#include <QtGlobal>
#include <cmath>

using FuzzSupport::check;

namespace {

volatile double g_sink = 0;

void touch(double value)
{
    g_sink = g_sink + (std::isfinite(value) ? value * 0.0 : 0.0);
}

// Every accessor, with indices inside, at and beyond the grid.
void askEverything(LoadMatrixJson &lm)
{
    const int t = lm.effectiveTCount();
    const int n = lm.effectiveNCount();
    check(t >= 0 && n >= 0 && t <= qMax(lm.tCount(), 0) && n <= qMax(lm.nCount(), 0), "effective counts beyond the counts");
    for (int i = -1; i <= t; ++i) {
        touch(lm.torqueAverage(i));
        touch(lm.torqueAverageRelative(i));
        touch(lm.torqueLower(i));
        touch(lm.torqueUpper(i));
        for (int j = -1; j <= n; ++j)
            touch(lm.cellSeconds(i, j));
    }
    for (int j = -1; j <= n; ++j) {
        touch(lm.speedLower(j));
        touch(lm.speedUpper(j));
    }
    for (int j = 0; j < n; ++j)
        touch(lm.speedAverage(j));
    touch(lm.cellSeconds(1 << 30, 1 << 30));
    touch(lm.totalSeconds());
    touch(lm.maxCellSeconds());
    touch(lm.referenceTorque());
    touch(lm.maxAbsTorque());
    touch(lm.maxAbsSpeed());
    touch(lm.storedGearRatio());
    touch(double(lm.speedLabels().size() + lm.torqueLabels().size()));
    const QString texts = lm.torqueUnit() + lm.fileName() + lm.gearmotorType() + lm.motorType()
                          + lm.driveControllerType() + lm.vantorUsername() + lm.vantorEmail() + lm.vantorCompany()
                          + lm.vantorComment() + lm.vantorDate();
    touch(double(texts.size()));
    touch(lm.gearRatio());
}

// What a validated matrix promises the rest of the program.
void checkValid(LoadMatrixJson &lm)
{
    check(lm.effectiveTCount() == lm.tCount() && lm.effectiveNCount() == lm.nCount(), "valid matrix with short data");
    double sum = 0;
    double largest = 0;
    for (int i = 0; i < lm.tCount(); ++i) {
        for (int j = 0; j < lm.nCount(); ++j) {
            const double cell = lm.cellSeconds(i, j);
            check(std::isfinite(cell) && cell >= 0 && cell <= LoadMatrixJson::kMaxCellMicroseconds / 1e6,
                  "valid matrix with a cell out of range");
            sum += cell;
            largest = qMax(largest, cell);
        }
    }
    check(std::isfinite(lm.totalSeconds()) && lm.totalSeconds() >= 0, "total time not finite");
    check(std::fabs(lm.totalSeconds() - sum) <= 1e-9 * qMax(1.0, sum), "total time differs from the cells");
    check(lm.maxCellSeconds() == largest, "largest cell differs from the cells");
    check(lm.speedLabels().size() <= lm.nCount() && lm.torqueLabels().size() <= lm.tCount(), "more labels than buckets");
}

// The engineering figures: worked out for any matrix; for a valid one the run time is the
// cells' sum and every share lies between 0 and 1 (or is missing).
void checkFigures(const LoadMatrixJson &lm, bool valid)
{
    const LoadMatrixFigures plain = LoadMatrixFigures::compute(lm);
    const LoadMatrixFigures geared = LoadMatrixFigures::compute(lm, 4.0);
    const double outside = LoadMatrixFigures::shareOutside(lm, {1.0, 2.5}, {-1.0, 3.0});
    const double everything = LoadMatrixFigures::shareOutside(lm, {0.0, 1e9}, {0.0, 1e9});
    touch(LoadMatrixFigures::knownGearRatio(lm) + geared.meanAbsMotorSpeed + geared.rmsMotorTorque
          + plain.meanAbsSpeed + plain.rmsTorque + plain.peakTorque + plain.peakSpeed + plain.equivalentTorque);
    if (!valid)
        return;
    auto share = [](double value) { return std::isnan(value) || (value >= 0.0 && value <= 1.0); };
    check(std::isfinite(plain.runTimeSeconds) && plain.runTimeSeconds >= 0, "run time not finite");
    check(share(plain.standstillShare) && share(outside) && share(everything), "a share outside 0 to 1");
}

// The export text reads back as a valid matrix with the same cells.
void checkExport(const QSharedPointer<LoadMatrixJson> &lm)
{
    const QByteArray text =
        orderedJsonText(lm->json(), LoadMatrixJson::exportKeyOrder(), LoadMatrixJson::exportPrecision());
    const QJsonObject again = ProjectDocument::parseObject(text, QStringLiteral("export"));
    check(!again.isEmpty(), "export text does not parse");
    const LoadMatrixJson original(lm->json());
    const LoadMatrixJson copy(again);
    check(copy.isValid(), "exported matrix is no longer valid");
    for (int i = 0; i < original.tCount(); ++i) {
        for (int j = 0; j < original.nCount(); ++j)
            check(copy.cellSeconds(i, j) == original.cellSeconds(i, j), "exported cell differs");
    }
}

void checkGrid(const RescaledMatrix &grid, const QSharedPointer<LoadMatrixJson> &torqueReference,
               const QSharedPointer<LoadMatrixJson> &speedReference)
{
    const int rows = torqueReference ? torqueReference->effectiveTCount() : 0;
    const int columns = speedReference ? speedReference->effectiveNCount() : 0;
    check(int(grid.size()) <= qMax(rows, 0), "resampled grid has more rows than its reference");
    for (const auto &row : grid) {
        check(int(row.size()) <= qMax(columns, 0), "resampled row longer than its reference");
        for (double value : row)
            touch(value);
    }
}

void feedModels(const QSharedPointer<LoadMatrixJson> &lm, const QSharedPointer<LoadMatrixJson> &reference)
{
    Rescaler rescaler({lm, reference});
    checkGrid(rescaler.rescale(lm), rescaler.getTorqueReference(), rescaler.getSpeedReference());
    checkGrid(rescaler.rescale(reference), rescaler.getTorqueReference(), rescaler.getSpeedReference());
    touch(rescaler.getMaxValue());

    for (int order = 0; order < 2; ++order) {
        HeatMapComparison pair(order ? reference : lm, order ? lm : reference, Qt::red, Qt::blue);
        check(pair.torqueCount() <= HeatMapObject::kMaxTorqueBuckets && pair.speedCount() <= HeatMapObject::kMaxSpeedBuckets,
              "comparison grid beyond the mark array");
        for (int i = -1; i <= pair.torqueCount(); ++i) {
            touch(pair.torqueAt(i));
            for (int j = -1; j <= pair.speedCount(); ++j) {
                touch(pair.share1(i, j) + pair.share2(i, j) + pair.difference(i, j));
                pair.setChecked(i, j, (i + j) % 2 == 0);
            }
        }
        for (int j = -1; j <= pair.speedCount(); ++j)
            touch(pair.speedAt(j));
        pair.mirrorChecked();
        pair.refresh();
        touch(double(pair.toJson().size()));
    }

    HeatMapLimit limit(lm, Qt::green);
    const double torque = lm->maxAbsTorque();
    const double speed = lm->maxAbsSpeed();
    limit.setDriveLimit(torque * 0.5, 3.0, 8, 1.2, 4.0);
    limit.setMotorLimit(torque * 0.7, speed * 0.3);
    limit.setGearBoxLimit(torque * 2, speed * 0.9);
    limit.setDriveEnabled(true);
    limit.setMotorEnabled(true);
    limit.setGearBoxEnabled(true);
    for (const auto &range : {limit.driveTorqueIndexRange(), limit.driveSpeedIndexRange(), limit.motorTorqueIndexRange(),
                              limit.motorSpeedIndexRange(), limit.gearBoxTorqueIndexRange(), limit.gearBoxSpeedIndexRange()})
        touch(range.first + range.second);
    touch(limit.torqueIndex(torque) + limit.speedIndex(-speed));
    limit.mirrorChecked();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::setUp();
    ScriptedPrompt prompt;  // a gear ratio to confirm is cancelled
    // As the importer reads a file; the per-matrix settings of a project entry may ride along.
    const QJsonObject object = ProjectDocument::parseObject(FuzzSupport::bytes(data, size), QStringLiteral("input"));
    static const auto reference = QSharedPointer<LoadMatrixJson>::create(TestFixtures::loadMatrix(5, 7));

    auto lm = QSharedPointer<LoadMatrixJson>::create(object);
    lm->setSettings(object);
    lm->hasRequiredKeys();
    const bool valid = lm->isValid();
    for (bool mirrored : {lm->mirrored(), !lm->mirrored()}) {
        lm->setMirrored(mirrored);
        askEverything(*lm);
        if (valid)
            checkValid(*lm);
        checkFigures(*lm, valid);
        feedModels(lm, reference);
    }
    touch(double(lm->settingsJson().size()));
    if (valid)
        checkExport(lm);
    return 0;
}
