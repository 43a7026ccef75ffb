#pragma once

#include "axistrend.h"
#include "fleetfigures.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class LoadMatrixLimits;
class LoadMatrixSettings;

// The model of the fleet overview: every filled slot's figures beside the others with the
// fleet median and the outliers, and the trend between successive recordings of one axis.
// The figures are worked out when asked for, from the slots' load matrices, their titles,
// the system ranges switched on and the sizing verdicts; `changed` tells that they would come out differently.
// The outlier factor is a user setting ("fleetOutlierFactor").
class FleetOverview : public QObject
{
    Q_OBJECT
public:
    static const char *const kFactorKey;

    // Neither model is owned; both belong to the same project.
    FleetOverview(LoadMatrixSettings *settings, LoadMatrixLimits *limits, QObject *parent = nullptr);

    FleetFigures figures() const;
    QList<AxisTrend::Step> trend() const;
    // The slot titles, index = slot.
    QStringList titles() const;

    double outlierFactor() const { return m_factor; }
    // Stores the factor (kept within the allowed range) for later sessions too.
    void setOutlierFactor(double factor);
    static double storedOutlierFactor();

public slots:
    // A slot's load matrix or its mirroring changed.
    void slotChanged(size_t loadMatrixIndex);

signals:
    void changed();

private:
    QPointer<LoadMatrixSettings> m_pLMSettings;
    QPointer<LoadMatrixLimits> m_pLmLimit;
    double m_factor = FleetFigures::kDefaultFactor;
};
