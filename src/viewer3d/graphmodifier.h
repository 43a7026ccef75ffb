#pragma once

#include "loadmatrix/rescaler.h"
#include "loadmatrix/slotmatrices.h"
#include "loadmatrix/timebase.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <vector>

class LoadMatrixJson;
class LoadMatrixViewerControls;

// What one bar series shows: rows are speed buckets, items torque buckets, values in the
// current time base or in percent of the matrix's own run time.
struct SeriesFill
{
    bool shown = false;  // false: the series stays empty
    std::vector<std::vector<float>> values;
    QStringList rowLabels;     // speed, one per row of `values`
    QStringList columnLabels;  // torque, one per item of a row
    // Buckets of the common grid per bar along each floor axis: 1, or more for a grid too
    // fine to draw bar by bar.
    int coarsening = 1;
};

// One value of the selected bar, for the text below the graph.
struct SelectedBarValue
{
    size_t loadMatrixIndex = 0;
    double value = 0.0;
};

// The model of the 3D bar graph: the load matrix of every slot, the units of the axes, the
// time base and the largest shown value of every slot. Chooses the first time base when the
// first load matrix arrives.
class GraphModifier : public QObject
{
    Q_OBJECT
public:
    GraphModifier(LoadMatrixViewerControls *controls, size_t loadMatrixCount, QObject *parent = nullptr);

    size_t loadMatrixCount() const { return m_loadMatrices.size(); }
    void setLoadMatrix(const QSharedPointer<LoadMatrixJson> &loadMatrix, size_t loadMatrixIndex);
    // Each slot as by setLoadMatrix, in the order given; then one showLoadMatrices for the
    // slots that hold a load matrix.
    void setLoadMatrices(const SlotMatrices &matrices);
    void setLoadMatrixShown(bool shown, size_t loadMatrixIndex);
    // Shows several slots at once (one showLoadMatrices).
    void setLoadMatricesShown(const std::vector<size_t> &loadMatrixIndices);
    QSharedPointer<LoadMatrixJson> loadMatrix(size_t loadMatrixIndex) const;
    QList<QSharedPointer<LoadMatrixJson>> loadMatrices() const;
    double largestTotalSeconds() const;

    bool isInitial() const { return m_initial; }
    QString torqueUnit() const { return m_torqueUnit; }
    QString speedUnit() const { return m_speedUnit; }
    QString timeUnit() const { return m_timeUnit; }
    double timeBaseFactor() const { return m_timeBaseFactor; }
    bool isLogarithmic() const { return m_scaling == 1; }
    // 1 logarithmic, anything else linear (stored as 0).
    void setScaling(int scaling);
    // The largest shown value of a slot, before division by the time base factor.
    double slotMaximum(size_t loadMatrixIndex) const;

    // Takes the factor and unit of the controls' time base (an index outside the table
    // keeps the current ones).
    void syncTimeBase();
    // The series of slot i on the common grid of all slots; updates the slot's maximum.
    SeriesFill fillSeries(size_t loadMatrixIndex);
    ValueAxisRange valueRange() const;
    // The most bars one series draws; a finer grid is drawn with neighbouring buckets
    // merged, as many along each axis as it takes.
    static constexpr size_t maxBarsPerSeries = 1024;
    static int coarseningFor(size_t rows, size_t columns);
    // Merges `factor` × `factor` neighbouring buckets into one bar: their times added, the
    // mean of their label values as its label.
    static void coarsen(SeriesFill &fill, int factor);

    QString valueAxisTitle() const;
    QString rowAxisTitle() const;
    QString columnAxisTitle() const;
    static QString noSelectionText();
    // The text for the bar at (row, column) of the given label lists, with one value per
    // shown slot; the no-selection text for a position outside the labels.
    QString selectedBarText(int row, int column, const QStringList &rowLabels, const QStringList &columnLabels,
                            const QList<SelectedBarValue> &values) const;
    // A value as the selected bar text writes it: the system locale, about three
    // significant digits, with the time unit or as a percentage.
    QString valueText(double value) const;

    // Re-reads the translated time unit (once a time base was chosen); emits updateAxis.
    void updateLanguage();

    QJsonObject toJson() const;
    void fromJson(const QJsonObject &object);

signals:
    void showLoadMatrix(size_t loadMatrixIndex);
    // Several slots shown at once (their series filled once).
    void showLoadMatrices(const std::vector<size_t> &loadMatrixIndices);
    void hideLoadMatrix(size_t loadMatrixIndex);
    void updateAxis();

private:
    // Stores the slot's matrix; true when there is one to show.
    bool store(const QSharedPointer<LoadMatrixJson> &loadMatrix, size_t loadMatrixIndex);
    void chooseInitialTimeBase(const QSharedPointer<LoadMatrixJson> &loadMatrix);
    bool normalised() const;
    quint64 revisionOf(const QSharedPointer<LoadMatrixJson> &loadMatrix) const;

    // A slot's matrix on the common grid, kept while neither it nor the matrices whose
    // buckets make the grid are set anew: every series is refilled after any control or
    // slot change, and resampling a fine grid is the costly part of that.
    struct Resampled
    {
        bool valid = false;
        quint64 revision = 0;
        QSharedPointer<LoadMatrixJson> torqueGrid, speedGrid;  // the grid's matrices, as chosen
        quint64 torqueRevision = 0, speedRevision = 0;
        QSharedPointer<LoadMatrixJson> torqueReference, speedReference;  // as the resampling took them
        RescaledMatrix cells;
    };
    const Resampled &resampled(size_t loadMatrixIndex);

    QPointer<LoadMatrixViewerControls> m_controls;
    std::vector<QSharedPointer<LoadMatrixJson>> m_loadMatrices;
    std::vector<double> m_maxima;
    std::vector<quint64> m_revisions;  // a new number each time a slot is set
    quint64 m_nextRevision = 1;
    std::vector<Resampled> m_resampled;
    bool m_initial = true;
    QString m_torqueUnit;
    QString m_speedUnit;
    QString m_timeUnit;
    double m_timeBaseFactor = 1.0;
    int m_scaling = 0;
};
