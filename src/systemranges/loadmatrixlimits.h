#pragma once

#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <memory>
#include <vector>

class HeatMapLimit;
class LmLimitSettings;
class LoadMatrixJson;
class LoadMatrixSettings;
class LoadMatrixSizing;

// The model of the "Systembereiche" tab: per slot the heat map with its three system ranges,
// the catalogs and range settings behind them, the marked cells and a description; and the
// slot shown. Its state is the project section "m_pLmLimit".
class LoadMatrixLimits : public QObject
{
    Q_OBJECT
public:
    // `lmSettings` gives the slot titles to the view; not owned.
    LoadMatrixLimits(size_t loadMatrixCount, LoadMatrixSettings *lmSettings, QObject *parent = nullptr);
    ~LoadMatrixLimits() override;

    size_t count() const { return m_slots.size(); }
    LoadMatrixSettings *loadMatrixSettings() const { return m_pLMSettings; }

    // A load matrix was placed into slot `loadMatrixIndex` (indices beyond the slots are
    // ignored): catalogs looked up, settings reset, a new heat map without marks.
    void setLoadMatrix(size_t loadMatrixIndex, const QSharedPointer<LoadMatrixJson> &loadMatrix);

    QJsonObject toJson() const;
    void fromJson(const QJsonObject &object);

    QString description(size_t index) const;
    // Stores only; no signal.
    void setDescription(size_t index, const QString &text);
    size_t selectorIndex() const { return m_selectorIndex; }
    // The slot's heat map; none before its first load matrix.
    HeatMapLimit *heatMap(size_t index) const;
    LmLimitSettings *settings(size_t index) const;
    LmLimitSettings *selectedSettings() const { return settings(m_selectorIndex); }
    // The sizing check of every slot, kept current with the ranges; owned.
    LoadMatrixSizing *sizing() const { return m_pLmSizing; }

    // The mirroring of a slot's load matrix changed: its marks are mirrored with it and its
    // table is rebuilt.
    void refreshMirrored(size_t index);
    // Announces every marked cell of the slot to the view.
    void refreshCheckedRows(size_t index);

signals:
    void graphAdded(size_t index);
    void graphRemoved(size_t index);
    void addLm(size_t loadMatrixIndex);
    void removeLm(size_t loadMatrixIndex);
    void changeView(size_t index);
    void descriptionChanged(size_t index);
    void addCheckedViewRow(size_t index, size_t torqueIndex, size_t speedIndex, double torque, double speed,
                           double value, QString unit);
    void removeCheckedViewRow(size_t index, size_t torqueIndex, size_t speedIndex);
    void updateLMSelector();
    void updateUI();
    void limitEnableChanged(size_t index);

public slots:
    void setLmSelectorIndex(size_t comboBoxIndex);
    void handleCellClick(size_t torqueIndex, size_t speedIndex);
    void markOutOfBounds();
    void resetMarked();
    void updateLimits(size_t loadMatrixIndex);
    void setDriveLimitEnable(bool enable);
    void setMotorLimitEnable(bool enable);
    void setGearBoxLimitEnable(bool enable);

private:
    struct Slot;

    void updateCheckedRow(size_t index, int torqueIndex, int speedIndex);

    std::vector<std::unique_ptr<Slot>> m_slots;
    LoadMatrixSettings *m_pLMSettings = nullptr;
    LoadMatrixSizing *m_pLmSizing = nullptr;
    size_t m_selectorIndex = 0;
};
