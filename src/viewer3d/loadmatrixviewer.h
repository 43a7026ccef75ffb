#pragma once

#include "loadmatrix/slotmatrices.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <vector>

class GraphModifier;
class LoadMatrixJson;
class LoadMatrixSettings;
class LoadMatrixViewerControls;

// The model of the "3D-Last-Matrix" tab: which slots are offered (their check box is
// visible) and which are shown in the graph. Owns the control state and the graph model.
class LoadMatrixViewer : public QObject
{
    Q_OBJECT
public:
    LoadMatrixViewer(LoadMatrixSettings *settings, size_t loadMatrixCount, QObject *parent = nullptr);

    size_t loadMatrixCount() const { return m_EnableEnable.size(); }
    LoadMatrixViewerControls *controls() const { return m_pLmViewerControls; }
    GraphModifier *modifier() const { return m_pModifier; }
    LoadMatrixSettings *settings() const { return m_settings; }
    // The title of the slot's load matrix, the text of its check box.
    QString title(size_t loadMatrixIndex) const;

    // A slot received a load matrix, or its matrix changed: it is offered and shown.
    void setLoadMatrix(const QSharedPointer<LoadMatrixJson> &loadMatrix, size_t loadMatrixIndex);
    // The same for several slots at once: the graph fills its series once for all of them.
    void setLoadMatrices(const SlotMatrices &matrices);
    void setLoadMatrixChecked(bool checked, size_t loadMatrixIndex);
    bool isLoadMatrixEnabled(size_t loadMatrixIndex) const;
    bool isLoadMatrixChecked(size_t loadMatrixIndex) const;

    QJsonObject toJson() const;
    void fromJson(const QJsonObject &object);

    // After a language change: the graph's texts, then updateUI.
    void updateLanguage();

signals:
    void updateLoadMatrix(size_t loadMatrixIndex);
    void updateAllLoadMatrix();
    void updateUI();

private:
    LoadMatrixViewerControls *m_pLmViewerControls = nullptr;
    GraphModifier *m_pModifier = nullptr;
    QPointer<LoadMatrixSettings> m_settings;
    std::vector<bool> m_EnableEnable;
    std::vector<bool> m_EnableChecked;
};
