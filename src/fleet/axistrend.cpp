/*
 * Works out how an axis was used between successive recordings by subtracting the earlier load
 * matrix from the later one. AxisTrend::steps drops empty recordings, groups the rest with
 * sameAxis, sorts each group by recordingDate and hands neighbouring pairs to step. step subtracts
 * cells only after sameGrid has confirmed that both matrices have the same buckets, then has
 * LoadMatrixFigures evaluate the difference. No state is kept between calls.
 */
#include "axistrend.h"

#include "loadmatrix/loadmatrixjson.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// A cell counts as fallen once it lost more than a microsecond, the resolution of the file.
constexpr double kFallTolerance = 1e-6;

// A serial number the file carries: a positive number or a text that is not empty.
QString serialNumber(const LoadMatrixJson &matrix, const char *key)
{
    const QJsonValue value = matrix.json().value(QLatin1String(key));
    if (value.isString())
        return value.toString().trimmed();
    // A number of 0 or below gives an empty text, which sameAxis takes as missing; otherwise two
    // matrices that both hold 0 would match. Without decimals or exponent, the number 30071200
    // equals the text "30071200".
    if (value.isDouble() && value.toDouble() > 0.0 && std::isfinite(value.toDouble()))
        return QString::number(value.toDouble(), 'f', 0);
    return QString();
}

// Unlike serialNumber, this accepts 0 and negative numbers: axis 0 comes back as "0" and can
// identify an axis.
QString axisNumber(const LoadMatrixJson &matrix)
{
    const QJsonValue value = matrix.json().value(QStringLiteral("axis-number"));
    if (value.isDouble() && std::isfinite(value.toDouble()))
        return QString::number(value.toDouble(), 'f', 0);
    if (value.isString())
        return value.toString().trimmed();
    return QString();
}

using Accessor = double (LoadMatrixJson::*)(int) const;

// Compares exactly, without a tolerance, over the first `count` indices; a NaN on either side
// counts as a difference.
bool sameValues(const LoadMatrixJson &a, const LoadMatrixJson &b, int count, Accessor value)
{
    for (int i = 0; i < count; ++i) {
        if ((a.*value)(i) != (b.*value)(i))
            return false;
    }
    return true;
}

// Slots grouped into axes: each group in slot order, groups in the order of their first slot.
QList<QList<int>> axisGroups(const QList<AxisTrend::Recording> &recordings)
{
    const int count = int(recordings.size());
    std::vector<int> parent(static_cast<size_t>(count));
    std::iota(parent.begin(), parent.end(), 0);
    // Finds the representative of a group in a union-find forest, shortening the path on the way.
    // Groups are transitive: if slot 0 matches 1 by motor and 1 matches 2 by gearbox, all three
    // share one root, even when 0 and 2 have nothing in common.
    const auto root = [&parent](int i) {
        while (parent[size_t(i)] != i)
            i = parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
        return i;
    };
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (AxisTrend::sameAxis(*recordings.at(i).matrix, *recordings.at(j).matrix))
                parent[size_t(root(j))] = root(i);
        }
    }
    // The root need not be a group's first member: when 0 matches 2 and then 1 matches 2, the root
    // of all three is 1. Groups are therefore opened as their first member is met, with `roots`
    // parallel to `groups`.
    QList<QList<int>> groups;
    QList<int> roots;
    for (int i = 0; i < count; ++i) {
        const int r = root(i);
        const qsizetype at = roots.indexOf(r);
        if (at < 0) {
            roots.append(r);
            groups.append(QList<int>{i});
        } else {
            groups[at].append(i);
        }
    }
    return groups;
}

} // namespace

QDateTime AxisTrend::recordingDate(const LoadMatrixJson &matrix)
{
    const QString text = matrix.vantorDate().trimmed();
    if (text.isEmpty())
        return QDateTime();
    // Date and time apart, and without a time zone: recordings are compared as written, and
    // a time that daylight saving skips is still a time.
    const QString datePart = text.left(10);
    const QString timePart = text.mid(11).trimmed();
    const QDate date = QDate::fromString(datePart, QStringLiteral("yyyy-MM-dd"));
    // Exactly ten characters are a date alone; the size check keeps at(10) within the text.
    // "2024-02-12T08:30" passes with its "T", and its time is then read by the second format
    // below.
    if (!date.isValid() || (text.size() > 10 && text.at(10) != QLatin1Char(' ') && text.at(10) != QLatin1Char('T')))
        return QDateTime();
    // A missing time means midnight, whereas a time that is present but unreadable makes the whole
    // date invalid.
    QTime time(0, 0);
    if (!timePart.isEmpty()) {
        time = QTime::fromString(timePart, QStringLiteral("HH:mm:ss"));
        if (!time.isValid())
            time = QTime::fromString(timePart, QStringLiteral("HH:mm"));
        if (!time.isValid())
            return QDateTime();
    }
    return QDateTime(date, time, Qt::UTC);
}

// One equal serial number is enough, even if the other differs: motors 5 and 7 with gearbox 12 on
// both sides are the same axis.
bool AxisTrend::sameAxis(const LoadMatrixJson &a, const LoadMatrixJson &b)
{
    bool compared = false;
    for (const char *key : {"motor-serial-number", "gearbox-serial-number"}) {
        const QString first = serialNumber(a, key);
        const QString second = serialNumber(b, key);
        if (first.isEmpty() || second.isEmpty())
            continue;
        if (first == second)
            return true;
        compared = true;
    }
    // Both matrices carried the same kind of serial number and none agreed, so equal drive type
    // and axis number must not join them.
    if (compared)
        return false;
    const QString drive = a.driveControllerType().trimmed();
    const QString axis = axisNumber(a);
    // Checking the texts of `a` for emptiness suffices, since equality carries it over to `b`.
    return !drive.isEmpty() && !axis.isEmpty() && drive == b.driveControllerType().trimmed() && axis == axisNumber(b);
}

bool AxisTrend::sameGrid(const LoadMatrixJson &a, const LoadMatrixJson &b)
{
    const int t = a.effectiveTCount();
    const int n = a.effectiveNCount();
    // The full counts must agree as well as the effective ones; the values are then compared over
    // the effective buckets, the range step walks through.
    if (t != b.effectiveTCount() || n != b.effectiveNCount() || a.tCount() != b.tCount() || a.nCount() != b.nCount())
        return false;
    for (Accessor torque : {&LoadMatrixJson::torqueUpper, &LoadMatrixJson::torqueLower, &LoadMatrixJson::torqueAverage}) {
        if (!sameValues(a, b, t, torque))
            return false;
    }
    for (Accessor speed : {&LoadMatrixJson::speedUpper, &LoadMatrixJson::speedLower, &LoadMatrixJson::speedAverage}) {
        if (!sameValues(a, b, n, speed))
            return false;
    }
    return true;
}

QString AxisTrend::axisText(const LoadMatrixJson &matrix)
{
    const QString motor = serialNumber(matrix, "motor-serial-number");
    if (!motor.isEmpty())
        return QCoreApplication::translate("AxisTrend", "Motor %1", "Label").arg(motor);
    const QString gearbox = serialNumber(matrix, "gearbox-serial-number");
    if (!gearbox.isEmpty())
        return QCoreApplication::translate("AxisTrend", "Getriebe %1", "Label").arg(gearbox);
    // Both texts go into one arg call, so a "%2" inside the controller type is not taken for a
    // placeholder.
    return QCoreApplication::translate("AxisTrend", "%1, Achse %2", "Label")
        .arg(matrix.driveControllerType().trimmed(), axisNumber(matrix));
}

AxisTrend::Step AxisTrend::step(size_t earlierSlot, const LoadMatrixJson &earlier, size_t laterSlot,
                                const LoadMatrixJson &later)
{
    Step step;
    step.earlier = earlierSlot;
    step.later = laterSlot;
    step.earlierDate = recordingDate(earlier);
    step.laterDate = recordingDate(later);
    step.axis = axisText(later);
    // Set before the grid check, so the run time difference is there for every status.
    step.runTimeDifference = later.totalSeconds() - earlier.totalSeconds();
    if (!std::isfinite(step.runTimeDifference))
        step.runTimeDifference = LoadMatrixFigures::kNone;
    if (!sameGrid(earlier, later)) {
        step.status = Step::Status::GridsDiffer;
        return step;
    }
    // The difference as the views show the cells (mirrored where a slot is), written as a
    // matrix on the later recording's axes.
    const int t = later.effectiveTCount();
    const int n = later.effectiveNCount();
    QJsonArray rows;
    for (int i = 0; i < t; ++i) {
        QJsonArray row;
        for (int j = 0; j < n; ++j) {
            const double d = later.cellSeconds(i, j) - earlier.cellSeconds(i, j);
            // A cell that fell by 2 s adds 1 to the count and 2 to the seconds. A fall within the
            // tolerance is not counted and becomes 0 below. The factor 1e6 turns seconds into
            // microseconds: 0.5 becomes 500000.
            if (d < -kFallTolerance) {
                ++step.negativeCells;
                step.negativeSeconds -= d;
            }
            row.append(std::max(d, 0.0) * 1e6);
        }
        rows.append(row);
    }
    if (step.negativeCells > 0) {
        step.status = Step::Status::NegativeCells;
        return step;
    }
    // Works on a copy of the later document: replacing the cells alone keeps its axes and other
    // entries for the figures, and leaves `later` unchanged.
    QJsonObject document = later.json();
    document.insert(QStringLiteral("load-matrix"), rows);
    const LoadMatrixJson difference(document);
    step.figures = LoadMatrixFigures::compute(difference);
    step.status = Step::Status::Difference;
    return step;
}

QList<AxisTrend::Step> AxisTrend::steps(const QList<Recording> &recordings)
{
    QList<Recording> usable;
    for (const Recording &r : recordings) {
        // axisGroups dereferences the matrices without a check, so null pointers must go here.
        // Group members are indices into `usable`; the slot number comes from Recording::slot.
        if (r.matrix && !r.matrix->isEmpty())
            usable.append(r);
    }
    QList<Step> steps;
    for (const QList<int> &group : axisGroups(usable)) {
        // Undated recordings are left out only after grouping, so one of them can still link two
        // dated ones.
        QList<int> dated;
        for (int i : group) {
            if (recordingDate(*usable.at(i).matrix).isValid())
                dated.append(i);
        }
        // By date; equal dates in slot order.
        std::stable_sort(dated.begin(), dated.end(), [&usable](int a, int b) {
            return recordingDate(*usable.at(a).matrix) < recordingDate(*usable.at(b).matrix);
        });
        // Three dated recordings give two steps, first to second and second to third; a group with
        // fewer than two gives none.
        for (qsizetype k = 1; k < dated.size(); ++k) {
            const Recording &earlier = usable.at(dated.at(k - 1));
            const Recording &later = usable.at(dated.at(k));
            steps.append(step(earlier.slot, *earlier.matrix, later.slot, *later.matrix));
        }
    }
    return steps;
}
