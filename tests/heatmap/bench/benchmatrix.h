/*
 * Builds synthetic load matrices for benchmarks: matrix() fills a JSON object with the axes from
 * axis() and a bell-shaped field of times, then hands it to LoadMatrixJson; equal arguments give
 * equal numbers, so runs can be compared.
 */
#pragma once

#include "loadmatrix/loadmatrixjson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSharedPointer>
#include <cmath>

// The load matrices of the heat map benchmarks.
namespace BenchMatrix {

// Splits -span..span into count equal buckets and returns their upper limits or their centres.
// Five buckets over 2.5 give limits -1.5 to 2.5 and averages -2 to 2; a count of 0 gives an empty
// array.
inline QJsonArray axis(int count, double span, bool limits)
{
    QJsonArray values;
    const double step = 2.0 * span / count;
    for (int i = 0; i < count; ++i)
        values.append(-span + i * step + (limits ? step : step / 2.0));
    return values;
}

// A load matrix of `torqueCount` x `speedCount` buckets whose time gathers around a point
// that moves with `seed`, every cell holding at least `baseMicroseconds`.
inline QSharedPointer<LoadMatrixJson> matrix(int seed, int torqueCount = 31, int speedCount = 21,
                                             double baseMicroseconds = 0.0)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), QStringLiteral("LoadMatrix"));
    o.insert(QStringLiteral("version"), QStringLiteral("1.1"));
    o.insert(QStringLiteral("t-reference"), 100.0 + seed);
    o.insert(QStringLiteral("t-reference-unit"), QStringLiteral("Nm"));
    o.insert(QStringLiteral("t-limits"), axis(torqueCount, 2.5, true));
    o.insert(QStringLiteral("t-average"), axis(torqueCount, 2.5, false));
    o.insert(QStringLiteral("n-limits"), axis(speedCount, 3000.0 + 10 * seed, true));
    o.insert(QStringLiteral("n-average"), axis(speedCount, 3000.0 + 10 * seed, false));
    o.insert(QStringLiteral("t-bucket-count"), torqueCount);
    o.insert(QStringLiteral("n-bucket-count"), speedCount);
    // Grows with both counts, so a larger matrix gets a wider hump: 62 x 42 gives 120.
    const double spread = 30.0 * (torqueCount / 31.0) * (speedCount / 21.0);
    QJsonArray rows;
    for (int t = 0; t < torqueCount; ++t) {
        QJsonArray row;
        for (int n = 0; n < speedCount; ++n) {
            const double dt = t - torqueCount / 2 - (seed % 5);
            const double dn = n - speedCount / 2 + (seed % 3);
            // The peak is 3.6e9 µs, one hour; with seed 7 it sits at cell (17, 9) of 31 x 21.
            row.append(std::floor(3.6e9 * std::exp(-(dt * dt + dn * dn) / spread)) + baseMicroseconds);
        }
        rows.append(row);
    }
    o.insert(QStringLiteral("load-matrix"), rows);
    return QSharedPointer<LoadMatrixJson>::create(o);
}

} // namespace BenchMatrix
