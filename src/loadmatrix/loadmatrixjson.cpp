/*
 * Holds the JSON of one load matrix and answers questions about its cells, bucket bounds and
 * averages. rebuildCells() copies the arrays into vectors, converts the times to seconds and
 * stores the sum and the maxima; the cell and bucket accessors read these copies, so it must run
 * whenever m_json changes. Incomplete data stays readable, because missing numbers read as 0,
 * while isValid() judges separately and strictly whether the data is well formed. Mirroring
 * changes no stored value: cellSeconds() applies it while reading.
 */
#include "loadmatrixjson.h"

#include "common/numberformat.h"

#include <QJsonArray>
#include <QLocale>
#include <QtDebug>
#include <algorithm>
#include <cmath>

namespace {

// hasRequiredKeys() asks only that these keys are present and looks at the value of "id" alone;
// checkValid() tests types and lengths.
const char *const kRequiredKeys[] = {
    "load-matrix", "n-average", "t-average", "n-limits", "t-limits", "t-reference", "n-average-unit",
    "t-reference-unit", "operating-time-h", "operating-time-m", "operating-time-s", "t-bucket-count",
    "n-bucket-count", "id",
};

// Cell times are stored in microseconds, so 2500000 becomes 2.5 s.
constexpr double kMicrosecondsPerSecond = 1e6;

// A count that is missing, negative or not a whole number becomes 0, so later size comparisons
// meet no negative count.
int countValue(const QJsonObject &json, const char *key)
{
    const int count = json.value(QLatin1String(key)).toInt(0);
    return count > 0 ? count : 0;
}

// An entry that is not a number becomes 0 instead of being skipped, which keeps the values after
// it at their bucket index.
std::vector<double> numbers(const QJsonObject &json, const char *key)
{
    const QJsonArray array = json.value(QLatin1String(key)).toArray();
    std::vector<double> values;
    values.reserve(size_t(array.size()));
    for (const QJsonValue &v : array)
        values.push_back(v.toDouble(0.0));
    return values;
}

} // namespace

LoadMatrixJson::LoadMatrixJson(const QJsonObject &json)
    : m_json(json)
{
    rebuildCells();
    emit dataChanged();
}

void LoadMatrixJson::setJson(const QJsonObject &json)
{
    m_json = json;
    // The value -1 makes isValid() check again. Mirroring, the confirmed ratio and the refusal to
    // confirm one belonged to the previous data and are reset with it.
    m_valid = -1;
    m_mirrored = false;
    m_askGearRatio = true;
    m_userDefinedGearRatio = -1.0;
    rebuildCells();
    // Raised ahead of the signal, so slots already read the new revision.
    ++m_revision;
    emit dataChanged();
}

// m_askGearRatio is not part of the settings, and setSettings() leaves that flag as it stands.
QJsonObject LoadMatrixJson::settingsJson() const
{
    QJsonObject settings;
    settings.insert(QStringLiteral("m_mirrored"), m_mirrored);
    settings.insert(QStringLiteral("m_userDefinedGearRatio"), m_userDefinedGearRatio);
    return settings;
}

void LoadMatrixJson::setSettings(const QJsonObject &settings)
{
    m_mirrored = settings.value(QStringLiteral("m_mirrored")).toBool(false);
    const double ratio = settings.value(QStringLiteral("m_userDefinedGearRatio")).toDouble(-1.0);
    // Anything not above 0 is stored as -1, which gearRatio() takes to mean that no ratio was
    // confirmed. No rebuildCells() is needed here, as neither setting enters the stored sums and
    // maxima.
    m_userDefinedGearRatio = ratio > 0 ? ratio : -1.0;
    ++m_revision;
    emit dataChanged();
}

void LoadMatrixJson::setMirrored(bool mirrored)
{
    // Keeps the revision and the signal for real changes, so a slot that sets the same value again
    // cannot start a loop.
    if (m_mirrored == mirrored)
        return;
    m_mirrored = mirrored;
    ++m_revision;
    emit mirroredChanged();
}

bool LoadMatrixJson::hasRequiredKeys() const
{
    for (const char *key : kRequiredKeys) {
        if (!m_json.contains(QLatin1String(key)))
            return false;
    }
    const QJsonValue id = m_json.value(QStringLiteral("id"));
    return id.isString() && id.toString() == QLatin1String("LoadMatrix");
}

// m_valid has three states: -1 for not checked yet, 0 for invalid, 1 for valid. The check visits
// each cell, so its result is kept until setJson() resets it.
bool LoadMatrixJson::isValid() const
{
    if (m_valid < 0)
        m_valid = checkValid() ? 1 : 0;
    return m_valid == 1;
}

bool LoadMatrixJson::checkValid() const
{
    if (!hasRequiredKeys())
        return false;
    const QJsonValue tCountValue = m_json.value(QStringLiteral("t-bucket-count"));
    const QJsonValue nCountValue = m_json.value(QStringLiteral("n-bucket-count"));
    if (!tCountValue.isDouble() || !nCountValue.isDouble())
        return false;
    // The counts stay doubles on purpose of comparison: a fractional count such as 12.5 equals no
    // array length and is refused further down.
    const double t = tCountValue.toDouble();
    const double n = nCountValue.toDouble();
    // Tested before the loops below, whose work is thereby bounded: the matrix must have exactly t
    // rows of n cells.
    if (t > kMaxBucketCount || n > kMaxBucketCount)
        return false;
    const QJsonArray tAverage = m_json.value(QStringLiteral("t-average")).toArray();
    const QJsonArray tLimits = m_json.value(QStringLiteral("t-limits")).toArray();
    const QJsonArray nAverage = m_json.value(QStringLiteral("n-average")).toArray();
    const QJsonArray nLimits = m_json.value(QStringLiteral("n-limits")).toArray();
    const QJsonValue matrixValue = m_json.value(QStringLiteral("load-matrix"));
    // toArray() turns a value of another type into an empty array, which would pass for a matrix
    // of 0 rows if the count is 0 as well.
    if (!matrixValue.isArray())
        return false;
    const QJsonArray matrix = matrixValue.toArray();
    if (tAverage.size() != tLimits.size() || double(tAverage.size()) != t || double(matrix.size()) != t)
        return false;
    for (const QJsonValue &rowValue : matrix) {
        if (!rowValue.isArray() || double(rowValue.toArray().size()) != n)
            return false;
    }
    if (nAverage.size() != nLimits.size() || double(nAverage.size()) != n)
        return false;
    for (const QJsonValue &rowValue : matrix) {
        const QJsonArray row = rowValue.toArray();
        for (const QJsonValue &cell : row) {
            // rebuildCells() reads a cell of another type as 0, so this test is what tells it from
            // a real 0.
            if (!cell.isDouble())
                return false;
            const double us = cell.toDouble();
            if (!std::isfinite(us) || us < 0 || us > kMaxCellMicroseconds)
                return false;
        }
    }
    return true;
}

// Finds the part of the grid that the declared count, the limits, the averages and the matrix all
// cover. A declared 20 torque buckets with 20 limits, 18 averages and 19 rows gives 18. For speeds
// the longest row counts, so shorter rows stay in the grid and their missing cells read as 0. It
// works on plain JSON, which lets exceedsGridBound() judge data without building an object.
void LoadMatrixJson::effectiveCounts(const QJsonObject &json, int &torqueCount, int &speedCount)
{
    const int t = countValue(json, "t-bucket-count");
    const int n = countValue(json, "n-bucket-count");
    auto length = [&json](const char *key) { return json.value(QLatin1String(key)).toArray().size(); };
    const QJsonArray matrix = json.value(QStringLiteral("load-matrix")).toArray();
    const qsizetype rows = qMin<qsizetype>(matrix.size(), t);
    qsizetype longestRow = 0;
    for (qsizetype i = 0; i < rows; ++i)
        longestRow = qMax(longestRow, qMin<qsizetype>(matrix.at(i).toArray().size(), n));
    torqueCount = int(std::min({qsizetype(t), length("t-limits"), length("t-average"), rows}));
    speedCount = int(std::min({qsizetype(n), length("n-limits"), length("n-average"), longestRow}));
}

// A huge declared count alone does not trip this, as the arrays would have to be that long too.
// checkValid() refuses the declared count itself.
bool LoadMatrixJson::exceedsGridBound(const QJsonObject &json)
{
    int t = 0;
    int n = 0;
    effectiveCounts(json, t, n);
    return t > kMaxBucketCount || n > kMaxBucketCount;
}

void LoadMatrixJson::rebuildCells()
{
    m_tCount = countValue(m_json, "t-bucket-count");
    m_nCount = countValue(m_json, "n-bucket-count");
    m_tLimits = numbers(m_json, "t-limits");
    m_nLimits = numbers(m_json, "n-limits");
    m_tAverage = numbers(m_json, "t-average");
    m_nAverage = numbers(m_json, "n-average");
    // The sign is dropped here, so the sign of a torque comes from the stored limits and averages
    // alone.
    m_referenceTorque = std::fabs(m_json.value(QStringLiteral("t-reference")).toDouble(0.0));

    m_cells.clear();
    const QJsonArray matrix = m_json.value(QStringLiteral("load-matrix")).toArray();
    const int rows = int(qMin<qsizetype>(matrix.size(), m_tCount));
    m_cells.resize(size_t(rows));
    for (int i = 0; i < rows; ++i) {
        const QJsonArray row = matrix.at(i).toArray();
        const int columns = int(qMin<qsizetype>(row.size(), m_nCount));
        // Each row keeps its own length, cut to the declared count, so m_cells may be ragged.
        // storedCellSeconds() has to check the row length for that reason.
        std::vector<double> &cells = m_cells[size_t(i)];
        cells.resize(size_t(columns));
        for (int j = 0; j < columns; ++j)
            cells[size_t(j)] = row.at(j).toDouble(0.0) / kMicrosecondsPerSecond;
    }
    effectiveCounts(m_json, m_effectiveTCount, m_effectiveNCount);
    // What every view and every resampling asks of the whole matrix again and again, kept
    // until the data changes (mirroring maps the grid onto itself and changes none of it).
    m_totalSeconds = sumOfCells();
    // These calls must stay last: largestCell() needs the cells and both counts, and the two
    // maxima after it need the averages and the reference torque.
    m_maxCellSeconds = largestCell();
    m_maxAbsTorque = largestShownMagnitude(m_tAverage, m_referenceTorque);
    m_maxAbsSpeed = largestShownMagnitude(m_nAverage, 1.0);
}

double LoadMatrixJson::storedCellSeconds(int torqueIndex, int speedIndex) const
{
    if (torqueIndex < 0 || speedIndex < 0 || size_t(torqueIndex) >= m_cells.size())
        return 0.0;
    const std::vector<double> &row = m_cells[size_t(torqueIndex)];
    return size_t(speedIndex) < row.size() ? row[size_t(speedIndex)] : 0.0;
}

// Mirroring reverses both axes: in a grid of 4 by 6, cell (0, 1) reads stored cell (3, 4). Only
// the times move; the averages and bounds keep their index. The indices are checked against the
// full grid first, and a cell that the data lacks still reads as 0.
double LoadMatrixJson::cellSeconds(int torqueIndex, int speedIndex) const
{
    const int t = tCount();
    const int n = nCount();
    if (torqueIndex < 0 || speedIndex < 0 || torqueIndex >= t || speedIndex >= n)
        return 0.0;
    if (m_mirrored)
        return storedCellSeconds(t - 1 - torqueIndex, n - 1 - speedIndex);
    return storedCellSeconds(torqueIndex, speedIndex);
}

// Mirroring maps the grid onto itself, so the sum and the maximum over the stored cells
// are those of the mirrored view as well. The sum carries the rounding error of every
// addition along (compensated summation): shares of two matrices with the same duty cycle
// then agree to the last bits instead of drifting apart by the error of hundreds of
// additions.
double LoadMatrixJson::sumOfCells() const
{
    double sum = 0.0;
    double compensation = 0.0;
    for (const auto &row : m_cells) {
        for (double cell : row) {
            const double next = sum + cell;
            // Recovers what the addition lost, working from the larger operand. With a sum of 1e16
            // and a cell of 1, next stays 1e16, and (sum - next) + cell gives back the 1.
            compensation += std::fabs(sum) >= std::fabs(cell) ? (sum - next) + cell : (cell - next) + sum;
            sum = next;
        }
    }
    // After an overflow, adding the compensation would turn the infinity into not-a-number, so the
    // sum is returned alone.
    return std::isfinite(sum) ? sum + compensation : sum;
}

double LoadMatrixJson::largestCell() const
{
    const size_t t = size_t(tCount());
    const size_t n = size_t(nCount());
    if (t == 0 || n == 0)
        return 0.0;
    // Cells the data does not hold are part of the grid and read as 0.
    bool complete = m_cells.size() == t;
    double largest = 0.0;
    bool any = false;
    for (const auto &row : m_cells) {
        complete = complete && row.size() == n;
        for (double cell : row) {
            // The first cell replaces the starting 0 whatever its sign, so a grid of negative
            // values is not reported as 0.
            if (!any || cell > largest)
                largest = cell;
            any = true;
        }
    }
    if (!any)
        return 0.0;
    // With stored cells -3 and -1, a complete grid gives -1, but one with gaps gives 0, because a
    // missing cell reads as 0 and is then the largest.
    return complete ? largest : qMax(largest, 0.0);
}

// The lists may be shorter than the declared count, so an index past the end gives 0 instead of
// reading beyond the vector.
double LoadMatrixJson::numberAt(const std::vector<double> &values, int index)
{
    if (index < 0 || size_t(index) >= values.size())
        return 0.0;
    return values[size_t(index)];
}

// A missing key or a value of another type gives an empty string, so the text getters further down
// need no check of their own.
QString LoadMatrixJson::text(const QString &key) const
{
    return m_json.value(key).toString();
}

double LoadMatrixJson::referenceTorque() const
{
    return m_referenceTorque;
}

QString LoadMatrixJson::torqueUnit() const
{
    return text(QStringLiteral("t-reference-unit"));
}

// Averages are stored relative to the reference torque: 0.5 with a reference of 200 gives 100.
// torqueAverageRelative() returns the 0.5 itself.
double LoadMatrixJson::torqueAverage(int torqueIndex) const
{
    if (torqueIndex < 0 || torqueIndex >= tCount())
        return 0.0;
    return numberAt(m_tAverage, torqueIndex) * referenceTorque();
}

double LoadMatrixJson::torqueAverageRelative(int torqueIndex) const
{
    if (torqueIndex < 0 || torqueIndex >= tCount())
        return 0.0;
    return numberAt(m_tAverage, torqueIndex);
}

// Limits are upper bounds, so a bucket starts where the one before it ends. The first has no
// predecessor and is taken to be as wide as the second: limits of -80 and -60 put its lower bound
// at -100.
double LoadMatrixJson::lowerBound(const std::vector<double> &limits, int index)
{
    if (index > 0)
        return numberAt(limits, index - 1);
    const double first = numberAt(limits, 0);
    return first - (numberAt(limits, 1) - first);
}

double LoadMatrixJson::torqueLower(int torqueIndex) const
{
    if (torqueIndex < 0 || torqueIndex >= tCount())
        return 0.0;
    return lowerBound(m_tLimits, torqueIndex) * referenceTorque();
}

// Torque limits are relative like the averages, hence the scaling; speedUpper() returns its limit
// unscaled.
double LoadMatrixJson::torqueUpper(int torqueIndex) const
{
    if (torqueIndex < 0 || torqueIndex >= tCount())
        return 0.0;
    return numberAt(m_tLimits, torqueIndex) * referenceTorque();
}

double LoadMatrixJson::speedAverage(int speedIndex) const
{
    if (speedIndex < 0 || speedIndex >= nCount())
        return 0.0;
    return numberAt(m_nAverage, speedIndex);
}

double LoadMatrixJson::speedLower(int speedIndex) const
{
    if (speedIndex < 0 || speedIndex >= nCount())
        return 0.0;
    return lowerBound(m_nLimits, speedIndex);
}

double LoadMatrixJson::speedUpper(int speedIndex) const
{
    if (speedIndex < 0 || speedIndex >= nCount())
        return 0.0;
    return numberAt(m_nLimits, speedIndex);
}

double LoadMatrixJson::largestShownMagnitude(const std::vector<double> &values, double factor)
{
    double largest = 0.0;
    for (double v : values) {
        // The product is tested rather than the raw value, so a number that is damaged only after
        // scaling is left out as well. If none remains, the result is 0.
        const double magnitude = std::fabs(v * factor);
        if (!isDamagedNumber(magnitude))
            largest = qMax(largest, magnitude);
    }
    return largest;
}

double LoadMatrixJson::totalSeconds() const
{
    return m_totalSeconds;
}

double LoadMatrixJson::maxCellSeconds() const
{
    return m_maxCellSeconds;
}

double LoadMatrixJson::maxAbsTorque() const
{
    return m_maxAbsTorque;
}

double LoadMatrixJson::maxAbsSpeed() const
{
    return m_maxAbsSpeed;
}

// Reads the JSON and not the copied vectors, so an entry that is not a number is skipped here,
// where numbers() would make it 0. With a factor of 200, an average of 0.25 becomes 50 with one
// decimal.
QStringList LoadMatrixJson::labels(const QString &key, double factor) const
{
    QStringList result;
    for (const QJsonValue &v : m_json.value(key).toArray()) {
        if (!v.isDouble()) {
            qDebug() << "Value is not Double";
            continue;
        }
        result.append(fixedNumber(v.toDouble() * factor, 1));
    }
    return result;
}

QStringList LoadMatrixJson::speedLabels() const
{
    return labels(QStringLiteral("n-average"), 1.0);
}

QStringList LoadMatrixJson::torqueLabels() const
{
    return labels(QStringLiteral("t-average"), referenceTorque());
}

QString LoadMatrixJson::fileName() const { return text(QStringLiteral("file-name")); }
QString LoadMatrixJson::gearmotorType() const { return text(QStringLiteral("gearmotor-type")); }
QString LoadMatrixJson::motorType() const { return text(QStringLiteral("motor-type")); }
QString LoadMatrixJson::driveControllerType() const { return text(QStringLiteral("drive-controller-type")); }
QString LoadMatrixJson::vantorUsername() const { return text(QStringLiteral("vantor-username")); }
QString LoadMatrixJson::vantorEmail() const { return text(QStringLiteral("vantor-email")); }
QString LoadMatrixJson::vantorCompany() const { return text(QStringLiteral("vantor-company")); }
QString LoadMatrixJson::vantorComment() const { return text(QStringLiteral("vantor-comment")); }
QString LoadMatrixJson::vantorDate() const { return text(QStringLiteral("vantor-date")); }

// A ratio of 0 stands for none in the file: gearRatio() and LoadMatrixFigures::knownGearRatio()
// then go on to their next source.
double LoadMatrixJson::storedGearRatio() const
{
    return m_json.value(QStringLiteral("gear-ratio")).toDouble(0.0);
}

// The sequence of the entries is the result, so a new key has to go in at its intended place. The
// list is built on the first call and shared by reference afterwards.
const QStringList &LoadMatrixJson::exportKeyOrder()
{
    static const QStringList order = {
        QStringLiteral("version"), QStringLiteral("id"), QStringLiteral("vantor-username"),
        QStringLiteral("vantor-email"), QStringLiteral("vantor-company"), QStringLiteral("vantor-comment"),
        QStringLiteral("vantor-date"), QStringLiteral("database-id"), QStringLiteral("cardex-sn"),
        QStringLiteral("encoder-type"), QStringLiteral("gearmotor-type"), QStringLiteral("drive-controller-type"),
        QStringLiteral("reference"), QStringLiteral("motor-type"), QStringLiteral("axis-number"),
        QStringLiteral("gear-ratio"), QStringLiteral("operating-time-h"), QStringLiteral("operating-time-m"),
        QStringLiteral("operating-time-s"), QStringLiteral("motor-serial-number"),
        QStringLiteral("gearbox-serial-number"), QStringLiteral("encoder-serial-number"),
        QStringLiteral("drive-production-number"), QStringLiteral("t-reference"), QStringLiteral("t-reference-unit"),
        QStringLiteral("t-limits"), QStringLiteral("t-limit-unit"), QStringLiteral("n-limits"),
        QStringLiteral("n-limit-unit"), QStringLiteral("t-average"), QStringLiteral("t-average-unit"),
        QStringLiteral("n-average"), QStringLiteral("n-average-unit"), QStringLiteral("t-bucket-count"),
        QStringLiteral("n-bucket-count"), QStringLiteral("time-resolution"), QStringLiteral("m2>m2not-counter"),
        QStringLiteral("gearmotor-run-time"), QStringLiteral("gearmotor-run-time-unit"),
        QStringLiteral("life-work-indicator"), QStringLiteral("load-matrix"),
    };
    return order;
}

// Look keys up with contains() or an explicit default: QHash::value() gives 0 for a key not
// listed, which looks like a precision of 0.
const QHash<QString, int> &LoadMatrixJson::exportPrecision()
{
    static const QHash<QString, int> precision = {
        {QStringLiteral("gear-ratio"), 6}, {QStringLiteral("t-reference"), 6},
        {QStringLiteral("life-work-indicator"), 6}, {QStringLiteral("t-limits"), 3},
        {QStringLiteral("n-limits"), 3}, {QStringLiteral("t-average"), 3}, {QStringLiteral("n-average"), 3},
    };
    return precision;
}
