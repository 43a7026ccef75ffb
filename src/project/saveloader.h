#pragma once

#include <QJsonObject>
#include <QList>
#include <QSharedPointer>
#include <QWidget>
#include <memory>

class LoadMatrixJson;
class ProjectFileLock;
class QSettings;

// All file work of the document controller: the lock on the open project, reading and
// the protected writing of projects, samples, load matrix import and export, and the
// file dialogs of these commands.
class SaveLoader : public QWidget
{
    Q_OBJECT
public:
    enum ProjectOpenStatus {
        Success = 0,
        InUseElsewhere = 1,
        NotFound = 2,
        AccessDenied = 3,
        ReadError = 4,
        NoValidProject = 5,
    };

    explicit SaveLoader(QWidget *parent = nullptr);
    ~SaveLoader() override;

    QString projectFileName() const;
    bool isProjectOpen(const QString &path) const;
    void closeProject();
    void adoptLock(std::unique_ptr<ProjectFileLock> lock);
    void setPartiallyLoaded();
    bool isPartiallyLoaded() const { return m_partiallyLoaded; }

    ProjectOpenStatus openProjectFile(const QString &path, std::unique_ptr<ProjectFileLock> &lock,
                                      QJsonObject &object);
    QJsonObject readSampleProject(const QString &resourcePath);
    QString askProjectToOpen();
    QJsonObject readLoadMatrixFile(const QString &path);
    QJsonObject readCheckedLoadMatrixFile(const QString &path);
    bool importLoadMatrixFiles(QList<QJsonObject> &list);
    bool save(const QJsonObject &object);
    bool saveAs(const QJsonObject &object);

    // Load matrix files larger than this are not read.
    static constexpr qint64 kMaxLoadMatrixFileBytes = 64ll * 1024 * 1024;

    // The backup of a project file, in the user's private backup folder. The name follows
    // the file system's letter case rule: folded only where the file system folds names.
    static QString backupPath(const QString &projectPath);
    static QString sanitizeFileName(const QString &name, const QString &fallback);

signals:
    void projectFileNameChanged();

public slots:
    void exportLoadMatrix(QString loadMatrixName, QSharedPointer<LoadMatrixJson> pLmJson);

private:
    QSettings &settings();
    QString startFolder(const char *key, const QString &fallback);
    void rememberFolder(const char *key, const QString &file);
    QString askSingleFile(bool save, const char *key, const QString &title, const QString &filter);
    QJsonObject recoverFromBackup(const QString &path, ProjectFileLock &lock);
    // The protected write: backup of the previous content, write, restore on failure.
    bool writeProject(ProjectFileLock &lock, const QJsonObject &object);

    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<ProjectFileLock> m_lock;
    bool m_partiallyLoaded = false;
};
