/*
 * Declares the model behind the project page: the project's own texts, the matrices per slot, and
 * signals by which a view follows both. Slot texts are not copied into it but looked up in the
 * settings.
 */
#pragma once

#include "loadmatrix/slotmatrices.h"

#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <vector>

class LoadMatrixJson;
class LoadMatrixSettings;

// Project title and description, and the relay of the slot titles to the project view.
class TitleDescription : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTitleLimit = 200;
    static constexpr int kDescriptionLimit = 10000;

    TitleDescription(LoadMatrixSettings *settings, size_t slotCount, QObject *parent = nullptr);

    QString title() const { return m_pTitle; }
    // Stores the text as given and emits nothing, so an editor that calls this on every keystroke
    // is not told to reload itself. The length limit is applied in fromJson().
    void setTitle(const QString &text) { m_pTitle = text; }
    QString description() const { return m_pDescription; }
    void setDescription(const QString &text) { m_pDescription = text; }

    size_t slotCount() const { return m_lm.size(); }
    void setLoadMatrix(size_t loadMatrixIndex, const QSharedPointer<LoadMatrixJson> &lm);
    // The same for several slots at once (updateLoadMatrices once).
    void setLoadMatrices(const SlotMatrices &matrices);
    QSharedPointer<LoadMatrixJson> loadMatrix(size_t loadMatrixIndex) const;
    QString slotTitle(size_t loadMatrixIndex) const;
    QString slotDescription(size_t loadMatrixIndex) const;

    QJsonObject toJson() const;
    void fromJson(const QJsonObject &object);

signals:
    // Emitted after fromJson() has replaced both texts.
    void titleDescriptionChanged();
    void updateUI();
    void updateLMTitleDescriptionUI(size_t loadMatrixIndex);
    void updateLoadMatrix(size_t loadMatrixIndex);
    // Several slots received their load matrices at once.
    void updateLoadMatrices(const std::vector<size_t> &loadMatrixIndices);

public slots:
    void updateLMTitleDescription(size_t loadMatrixIndex);

private:
    QString m_pTitle;
    QString m_pDescription;
    // Not owned. Without it the slot titles and descriptions read as empty.
    LoadMatrixSettings *m_pLMSettings = nullptr;
    // One entry per slot, null where the slot is empty; its length is fixed in the constructor and
    // bounds the slot indices accepted here.
    std::vector<QSharedPointer<LoadMatrixJson>> m_lm;
};
