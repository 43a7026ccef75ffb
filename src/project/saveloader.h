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
    // Reads every file as importLoadMatrixFiles does after its dialog: all or none, a file
    // that is no load matrix is reported and ends the reading.
    bool readLoadMatrixFiles(const QStringList &files, QList<QJsonObject> &list);
    bool save(const QJsonObject &object);
    bool saveAs(const QJsonObject &object);

    // Why the last save or saveAs wrote nothing: the file that could not be written and the
    // system's error number. Empty after a save that succeeded, was cancelled, or was
    // refused with a message of its own (read-only, in use, partially loaded).
    struct WriteFailure
    {
        QString path;
        int error = 0;
        bool isEmpty() const { return path.isEmpty(); }
    };
    const WriteFailure &lastWriteFailure() const { return m_writeFailure; }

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
    enum WriteResult { Written, WriteFailed, FileMoved };

    // The stored folder when it still exists, else the fallback when it exists, else home.
    QString startFolder(const char *key, const QString &fallback);
    void rememberFolder(const char *key, const QString &file);
    // `proposal`, when given, is the file the save dialog proposes instead of the folder.
    QString askSingleFile(bool save, const char *key, const QString &title, const QString &filter,
                          const QString &proposal = QString());
    QJsonObject recoverFromBackup(const QString &path, ProjectFileLock &lock);
    bool saveAsProposing(const QJsonObject &object, const QString &proposal);
    // The open file is no longer under its name: says so and asks for a name again.
    bool saveMovedProject(const QJsonObject &object);
    // The protected write: backup of the previous content, write, restore on failure. A
    // document too large for the reader, or a file no longer under its name, is refused
    // before anything is written. A failed write is kept as the last write failure.
    WriteResult writeProject(ProjectFileLock &lock, const QJsonObject &object);

    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<ProjectFileLock> m_lock;
    bool m_partiallyLoaded = false;
    WriteFailure m_writeFailure;
};
