/*
 * Declares the per-slot store of titles, descriptions and load matrices, addressed by a zero-based
 * slot index and announcing changes by that index.
 */
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <vector>

class LoadMatrixJson;

// Titles, descriptions and mirroring of the load matrix slots.
class LoadMatrixSettings : public QObject
{
    Q_OBJECT
public:
    // Both limits are applied when texts are read in fromJson(); the setters store a text at its
    // full length.
    static constexpr int kTitleLimit = 50;
    static constexpr int kDescriptionLimit = 500;

    explicit LoadMatrixSettings(size_t slotCount, QObject *parent = nullptr);

    size_t slotCount() const { return m_LMTitle.size(); }
    QString title(size_t loadMatrixIndex) const;
    QString description(size_t loadMatrixIndex) const;
    void setTitle(const QString &text, size_t loadMatrixIndex);
    void setDescription(const QString &text, size_t loadMatrixIndex);
    // Null for an empty slot and for an index past the end, so callers test the pointer before
    // using it.
    QSharedPointer<LoadMatrixJson> loadMatrix(size_t loadMatrixIndex) const;
    void setLoadMatrix(size_t loadMatrixIndex, const QSharedPointer<LoadMatrixJson> &lm);
    bool isMirrored(size_t loadMatrixIndex) const;
    void setMirrored(bool on, size_t loadMatrixIndex);

    QJsonObject toJson() const;
    void fromJson(const QJsonObject &object);

signals:
    void updateUI();
    void titleDescriptionChanged(size_t loadMatrixIndex);
    void loadMatrixChanged(size_t loadMatrixIndex);

private:
    // The three vectors share the slot index and must keep the same length; slotCount() reports
    // the length of the first.
    std::vector<QString> m_LMTitle;
    std::vector<QString> m_LMDescription;
    std::vector<QSharedPointer<LoadMatrixJson>> m_lm;
};
