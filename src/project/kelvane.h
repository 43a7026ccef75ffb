#pragma once

#include "loadmatrix/slotmatrices.h"

#include <QJsonObject>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QWidget>
#include <vector>

class FleetOverview;
class LoadBar;
class LoadMatrixComparison;
class LoadMatrixJson;
class LoadMatrixLimits;
class LoadMatrixSettings;
class LoadMatrixViewer;
class MenuBarHandler;
class QTranslator;
class TitleDescription;
class SaveLoader;

// The document controller: owns the load matrix slots of the open project, the storage
// object and the translators, carries out every command on the project and keeps track of
// unsaved changes. Never shown; it parents the storage object.
class Kelvane : public QWidget
{
    Q_OBJECT
public:
    // Whether the controller asks the update server at its start, as the user set it (the
    // window program), or never (a run without window, such as the report).
    enum class UpdateCheck { AsSet, Never };

    explicit Kelvane(QWidget *parent = nullptr, UpdateCheck updateCheck = UpdateCheck::AsSet);
    ~Kelvane() override;

    // The number of slots, read once per process from the setting "loadMatrixCount".
    static size_t loadMatrixCount();

    void initialize();

    bool isModified() const { return m_modified; }
    bool hasLoadMatrix() const { return m_hasLoadMatrix; }
    bool hasSecondLoadMatrix() const { return m_hasSecondLoadMatrix; }
    QString projectTabText() const;
    QString windowTitle() const;

    QSharedPointer<LoadMatrixJson> loadMatrix(size_t loadMatrixIndex) const;
    SaveLoader *saveLoader() const { return m_pSaveLoader; }
    // The model of the menu bar: recent projects, export names, language.
    MenuBarHandler *menuBarHandler() const { return m_pMenuBarHandler; }
    // The per-project models; none between reset and initialisation.
    LoadMatrixSettings *loadMatrixSettings() const { return m_pLMSettings; }
    TitleDescription *titleDescription() const { return m_pTitleDescription; }
    LoadBar *loadBar() const { return m_pLoadBar; }
    LoadMatrixViewer *loadMatrixViewer() const { return m_pLmViewer; }
    LoadMatrixComparison *loadMatrixComparison() const { return m_pLmComparison; }
    LoadMatrixLimits *loadMatrixLimits() const { return m_pLmLimit; }
    FleetOverview *fleetOverview() const { return m_pFleetOverview; }

    QJsonObject toJson() const;
    void fromJson(const QJsonObject &object);
    QJsonObject comparableJson() const;

    void loadLanguage(const QString &languageCode);
    bool maybeSave();

signals:
    void showLoadMatrix(size_t loadMatrixIndex);
    void createNew();
    void reset();
    void updateUI();
    void updateTabEnable();
    void modifiedChanged();

public slots:
    void addFileLoadMatrix(size_t loadMatrixIndex);
    // Load matrix files dropped on a slot's import button: into that slot, then the next
    // empty ones, each with its title dialog.
    void importLoadMatrixFiles(size_t loadMatrixIndex, QStringList paths);
    void editLoadMatrixSettings(size_t loadMatrixIndex);
    bool save();
    bool saveAs();
    void openProject();
    void openProject(QString ProjectPath);
    void openSampleProject(QString resourcePath);
    void openLoadMatrix(QString loadMatrixPath, size_t loadMatrixIndex);
    void newProject();
    void changeLanguage(QString languageCode);
    void updateModifiedState();

private:
    void resetProject();
    void setLoadMatrix(size_t loadMatrixIndex, const QJsonObject &matrixJson, const QJsonObject &settingsJson);
    // Puts the matrix into the slot. True for a slot that was empty: its models are still
    // to hear of it (refreshSlot); a filled slot takes the new data and tells them itself.
    bool placeLoadMatrix(size_t loadMatrixIndex, const QJsonObject &matrixJson, const QJsonObject &settingsJson);
    // After a slot was filled: the next slot may be loaded, the tabs follow.
    void noteFilled(size_t loadMatrixIndex);
    void placeImportedLoadMatrices(size_t loadMatrixIndex, const QList<QJsonObject> &files);
    void refreshSlot(size_t loadMatrixIndex);
    // Hands the slots to every model: viewer, slot bar, system ranges, comparison, slot
    // settings, project view, each hearing of all the slots before the next one does.
    void refreshSlots(const SlotMatrices &matrices);
    void refreshMirroredSlot(size_t loadMatrixIndex);
    // A valid matrix, or false after telling the user that the file is none.
    bool acceptLoadMatrix(const LoadMatrixJson &candidate);
    bool askTitle(size_t loadMatrixIndex, const QSharedPointer<LoadMatrixJson> &matrix);
    // Before a new load matrix replaces the one in the slot: warns when the comparisons of
    // the slot hold marks, which the new matrix clears; false when the user keeps them.
    bool confirmReplace(size_t loadMatrixIndex);
    void loadProjectObject(const QJsonObject &object);
    void showNotFound(const QString &path);
    void takeSnapshot();
    void keepStoredGearRatios(const QJsonObject &object);
    void addCurrentFileToRecent();
    // After a save: on success the new snapshot and the recent list; returns `saved`.
    bool recordSave(bool saved);
    // "Could not be saved in file …" with the system's reason, for the last failed write.
    QString failedWriteText() const;
    // After a save command: a write that failed is shown with a warning. Returns `saved`.
    bool warnOfFailedWrite(bool saved);
    // After a failed write while the project is to be closed: saving under another name,
    // discarding the changes (true) or staying with the project (false).
    bool offerAfterFailedWrite();
    // Offers every titled slot in the export menu under its title.
    void updateExportNames();
    void clearSlots();

    std::vector<QSharedPointer<LoadMatrixJson>> m_pLmJson;
    std::vector<QMetaObject::Connection> m_dataConnections;
    std::vector<QMetaObject::Connection> m_mirrorConnections;
    QTranslator *m_appTranslator = nullptr;
    QTranslator *m_baseTranslator = nullptr;
    SaveLoader *m_pSaveLoader = nullptr;
    MenuBarHandler *m_pMenuBarHandler = nullptr;
    LoadMatrixSettings *m_pLMSettings = nullptr;
    TitleDescription *m_pTitleDescription = nullptr;
    LoadBar *m_pLoadBar = nullptr;
    LoadMatrixViewer *m_pLmViewer = nullptr;
    LoadMatrixComparison *m_pLmComparison = nullptr;
    LoadMatrixLimits *m_pLmLimit = nullptr;
    FleetOverview *m_pFleetOverview = nullptr;
    bool m_hasLoadMatrix = false;
    bool m_hasSecondLoadMatrix = false;
    QJsonObject m_savedSnapshot;
    bool m_modified = false;
};
