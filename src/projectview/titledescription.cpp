/*
 * Stores the project's title and description together with a shared load matrix per slot, and
 * fetches slot titles and descriptions from the settings object when asked. New matrices pass
 * through setLoadMatrices(), which stores them first and then emits one signal for the whole call.
 * Changes announced by the settings are passed on under this object's own signal.
 */
#include "titledescription.h"

#include "common/utilities.h"
#include "loadmatrixsettings.h"

TitleDescription::TitleDescription(LoadMatrixSettings *settings, size_t slotCount, QObject *parent)
    : QObject(parent)
    , m_pLMSettings(settings)
    , m_lm(slotCount)
{
    if (m_pLMSettings) {
        // Signal connected to signal: the index is passed on unchanged, and m_lm is not written on
        // this path.
        connect(m_pLMSettings, &LoadMatrixSettings::loadMatrixChanged, this, &TitleDescription::updateLoadMatrix);
    }
}

void TitleDescription::setLoadMatrix(size_t loadMatrixIndex, const QSharedPointer<LoadMatrixJson> &lm)
{
    setLoadMatrices(SlotMatrices{SlotMatrix{loadMatrixIndex, lm}});
}

void TitleDescription::setLoadMatrices(const SlotMatrices &matrices)
{
    std::vector<size_t> changed;
    for (const SlotMatrix &s : matrices) {
        if (s.loadMatrixIndex >= m_lm.size())
            continue;
        m_lm[s.loadMatrixIndex] = s.loadMatrix;
        changed.push_back(s.loadMatrixIndex);
    }
    // All matrices are stored before anything is emitted, so a listener sees the final state of
    // every slot. One valid index gives updateLoadMatrix, two or more give updateLoadMatrices
    // once, and none gives no signal.
    if (changed.size() == 1)
        emit updateLoadMatrix(changed.front());
    else if (!changed.empty())
        emit updateLoadMatrices(changed);
}

QSharedPointer<LoadMatrixJson> TitleDescription::loadMatrix(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_lm.size() ? m_lm[loadMatrixIndex] : QSharedPointer<LoadMatrixJson>();
}

QString TitleDescription::slotTitle(size_t loadMatrixIndex) const
{
    return m_pLMSettings && loadMatrixIndex < m_lm.size() ? m_pLMSettings->title(loadMatrixIndex) : QString();
}

QString TitleDescription::slotDescription(size_t loadMatrixIndex) const
{
    return m_pLMSettings && loadMatrixIndex < m_lm.size() ? m_pLMSettings->description(loadMatrixIndex) : QString();
}

void TitleDescription::updateLMTitleDescription(size_t loadMatrixIndex)
{
    emit updateLMTitleDescriptionUI(loadMatrixIndex);
}

QJsonObject TitleDescription::toJson() const
{
    return QJsonObject{{QStringLiteral("m_pTitle"), m_pTitle}, {QStringLiteral("m_pDescription"), m_pDescription}};
}

void TitleDescription::fromJson(const QJsonObject &object)
{
    // A missing key yields an empty text, which replaces the previous one. The signal waits until
    // both texts are set.
    m_pTitle = truncateWithLog(object.value(QStringLiteral("m_pTitle")).toString(), kTitleLimit,
                               QStringLiteral("project title"));
    m_pDescription = truncateWithLog(object.value(QStringLiteral("m_pDescription")).toString(), kDescriptionLimit,
                                     QStringLiteral("project description"));
    emit titleDescriptionChanged();
}
