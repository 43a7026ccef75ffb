/*
 * Keeps two flags per slot and signals when one is set; no method here clears a flag again. At the
 * start only slot 0 can load. An index out of range is ignored by the setters and answered with
 * false by the queries.
 */
#include "loadbar.h"

LoadBar::LoadBar(size_t slotCount, QWidget *parent)
    : QWidget(parent)
    , m_loadEnabled(slotCount, false)
    , m_settingsEnabled(slotCount, false)
{
    if (slotCount > 0)
        m_loadEnabled[0] = true;
}

void LoadBar::enableSettings(size_t loadMatrixIndex)
{
    if (loadMatrixIndex >= m_settingsEnabled.size())
        return;
    m_settingsEnabled[loadMatrixIndex] = true;
    emit buttonsEnabledChanged();
}

void LoadBar::showLoadButton(size_t loadMatrixIndex)
{
    if (loadMatrixIndex >= m_loadEnabled.size())
        return;
    m_loadEnabled[loadMatrixIndex] = true;
    // Emitted even if the flag was already set.
    emit buttonsEnabledChanged();
}

bool LoadBar::isLoadEnabled(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_loadEnabled.size() && m_loadEnabled[loadMatrixIndex];
}

bool LoadBar::isSettingsEnabled(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_settingsEnabled.size() && m_settingsEnabled[loadMatrixIndex];
}
