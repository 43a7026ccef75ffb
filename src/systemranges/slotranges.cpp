/*
 * Gives the load matrix to all three sources before the settings are reset from them.
 */
#include "slotranges.h"

SlotRanges::SlotRanges(const QSharedPointer<LoadMatrixJson> &matrix)
{
    m_motorCatalog.setLoadMatrix(matrix);
    m_driveCatalog.setLoadMatrix(matrix);
    m_gearBox.setLoadMatrix(matrix);
    m_settings.resetForLoadMatrix(&m_motorCatalog, &m_driveCatalog, &m_gearBox);
}
