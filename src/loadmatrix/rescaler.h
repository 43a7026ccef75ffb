#pragma once

#include <QList>
#include <QSharedPointer>
#include <vector>

class LoadMatrixJson;

// One cell of a resampling grid: a torque and a speed interval (each stored with the
// smaller bound first) and a time in seconds.
struct BucketCell
{
    BucketCell() = default;
    BucketCell(double torqueA, double torqueB, double speedA, double speedB, double value = 0.0);

    double torqueMin = 0.0;
    double torqueMax = 0.0;
    double speedMin = 0.0;
    double speedMax = 0.0;
    double value = 0.0;
};

// Rows are torque buckets, columns speed buckets; times in seconds.
using RescaledMatrix = std::vector<std::vector<double>>;

// Resamples the load matrices of one set onto a common bucket grid: the torque buckets of
// the matrix with the largest absolute mean torque and the speed buckets of the one with
// the largest absolute mean speed. Of matrices that tie with different buckets, the one
// with the most buckets (then the earliest in the set) gives the grid for all of them. A bucket's time is spread evenly over its interval and
// handed to the target buckets in proportion to their overlap; a bucket of zero width gives
// its whole time to the first target bucket that contains its position.
class Rescaler
{
public:
    explicit Rescaler(const QList<QSharedPointer<LoadMatrixJson>> &loadMatrices);

    // The cells of `loadMatrix` (mirrored when it is) on the grid of the references chosen
    // for it; updates both references and the maximum value.
    RescaledMatrix rescale(const QSharedPointer<LoadMatrixJson> &loadMatrix);

    // The references of the last rescale; before the first, chosen starting from the first
    // list entry (empty when the list or its first entry is empty).
    QSharedPointer<LoadMatrixJson> getTorqueReference();
    QSharedPointer<LoadMatrixJson> getSpeedReference();
    // The largest cell of the last rescale result, in seconds.
    double getMaxValue() const { return m_maxValue; }

private:
    void chooseReferences(const QSharedPointer<LoadMatrixJson> &candidate);

    QList<QSharedPointer<LoadMatrixJson>> m_loadMatrices;
    QSharedPointer<LoadMatrixJson> m_torqueReference;
    QSharedPointer<LoadMatrixJson> m_speedReference;
    double m_maxValue = 0.0;
};
