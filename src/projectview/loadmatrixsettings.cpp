/*
 * Keeps one title, one description and one shared load matrix per slot in three parallel vectors
 * that the constructor sizes once. Getters answer an index past the end with an empty value and
 * setters ignore it; a setter that stores something emits a signal with the slot index. The mirror
 * state is not kept here but read from and written to the slot's matrix. Only the titles and
 * descriptions travel through toJson() and fromJson().
 */
#include "loadmatrixsettings.h"

#include "common/utilities.h"
#include "loadmatrix/loadmatrixjson.h"

#include <QJsonArray>

LoadMatrixSettings::LoadMatrixSettings(size_t slotCount, QObject *parent)
    : QObject(parent)
    , m_LMTitle(slotCount)
    , m_LMDescription(slotCount)
    , m_lm(slotCount)
{
}

QString LoadMatrixSettings::title(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_LMTitle.size() ? m_LMTitle[loadMatrixIndex] : QString();
}

QString LoadMatrixSettings::description(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_LMDescription.size() ? m_LMDescription[loadMatrixIndex] : QString();
}

void LoadMatrixSettings::setTitle(const QString &text, size_t loadMatrixIndex)
{
    if (loadMatrixIndex >= m_LMTitle.size())
        return;
    m_LMTitle[loadMatrixIndex] = text;
    emit titleDescriptionChanged(loadMatrixIndex);
}

void LoadMatrixSettings::setDescription(const QString &text, size_t loadMatrixIndex)
{
    if (loadMatrixIndex >= m_LMDescription.size())
        return;
    m_LMDescription[loadMatrixIndex] = text;
    emit titleDescriptionChanged(loadMatrixIndex);
}

QSharedPointer<LoadMatrixJson> LoadMatrixSettings::loadMatrix(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_lm.size() ? m_lm[loadMatrixIndex] : QSharedPointer<LoadMatrixJson>();
}

void LoadMatrixSettings::setLoadMatrix(size_t loadMatrixIndex, const QSharedPointer<LoadMatrixJson> &lm)
{
    if (loadMatrixIndex >= m_lm.size())
        return;
    m_lm[loadMatrixIndex] = lm;
    emit loadMatrixChanged(loadMatrixIndex);
}

bool LoadMatrixSettings::isMirrored(size_t loadMatrixIndex) const
{
    const auto lm = loadMatrix(loadMatrixIndex);
    return lm && lm->mirrored();
}

// A slot without a matrix ignores the call. No signal of this class reports the change.
void LoadMatrixSettings::setMirrored(bool on, size_t loadMatrixIndex)
{
    if (const auto lm = loadMatrix(loadMatrixIndex))
        lm->setMirrored(on);
}

QJsonObject LoadMatrixSettings::toJson() const
{
    QJsonArray titles;
    QJsonArray descriptions;
    // One index serves both vectors, which holds because they get the same length in the
    // constructor and are never resized.
    for (size_t i = 0; i < m_LMTitle.size(); ++i) {
        titles.append(m_LMTitle[i]);
        descriptions.append(m_LMDescription[i]);
    }
    return QJsonObject{{QStringLiteral("m_LMTitle"), titles}, {QStringLiteral("m_LMDescription"), descriptions}};
}

void LoadMatrixSettings::fromJson(const QJsonObject &object)
{
    const QJsonArray titles = object.value(QStringLiteral("m_LMTitle")).toArray();
    const QJsonArray descriptions = object.value(QStringLiteral("m_LMDescription")).toArray();
    // With 5 slots and 3 stored titles, slots 0 to 2 are filled and slots 3 and 4 keep the title
    // they had; with 8 stored titles the last three are ignored.
    const size_t titleCount = qMin(size_t(titles.size()), m_LMTitle.size());
    const size_t descriptionCount = qMin(size_t(descriptions.size()), m_LMDescription.size());
    // The members are written directly instead of through setTitle(), so that each slot is
    // announced once, after both of its texts are in place. An entry that is not a string is read
    // as an empty text.
    for (size_t i = 0; i < titleCount; ++i)
        m_LMTitle[i] = truncateWithLog(titles.at(qsizetype(i)).toString(), kTitleLimit, QStringLiteral("load matrix title"));
    for (size_t i = 0; i < descriptionCount; ++i)
        m_LMDescription[i] = truncateWithLog(descriptions.at(qsizetype(i)).toString(), kDescriptionLimit,
                                             QStringLiteral("load matrix description"));
    // Every slot whose title or description was read is announced, so its views and the
    // export menu follow even when the file holds titles without descriptions.
    for (size_t i = 0; i < qMax(titleCount, descriptionCount); ++i)
        emit titleDescriptionChanged(i);
}
