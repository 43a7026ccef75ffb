#pragma once

#include "catalogrecords.h"

#include <QSharedPointer>
#include <QString>

class LoadMatrixJson;

// The drive controller catalog values of one slot's load matrix.
class DriveCatalog
{
public:
    // Links the slot's load matrix and looks its drive controller up. An absent or invalid
    // matrix drops the link and keeps the record.
    void setLoadMatrix(const QSharedPointer<LoadMatrixJson> &loadMatrix);

    const DriveCatalogRecord &record() const { return m_record; }
    bool hasLoadMatrix() const { return !m_loadMatrix.isNull(); }
    // The catalog's nominal current at 4 or 16 kHz, at 8 kHz for any other frequency.
    double nominalCurrent(int clockFrequencyKHz) const { return nominalCurrent(m_record, clockFrequencyKHz); }
    static double nominalCurrent(const DriveCatalogRecord &record, int clockFrequencyKHz);
    QString driveControllerType() const;

    // Splits a drive controller type into the catalog's device prefix (its first two
    // characters) and identifier (from its last letter on). False when it has no letter.
    static bool splitDriveType(const QString &type, QString &devicePrefix, QString &identifier);

private:
    QSharedPointer<LoadMatrixJson> m_loadMatrix;
    DriveCatalogRecord m_record;
};
