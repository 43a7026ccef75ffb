#pragma once

#include <QByteArray>
#include <QString>

// One open project file, held for exclusive use while the project is open.
class ProjectFileLock
{
public:
    enum OpenResult { Opened = 0, InUse = 1, AccessDenied = 2, NotFound = 3, OtherError = 4 };

    // Larger files are not read (a project container never comes near this).
    static constexpr qint64 kMaxFileBytes = 300ll * 1024 * 1024;

    ProjectFileLock();
    ~ProjectFileLock();
    ProjectFileLock(const ProjectFileLock &) = delete;
    ProjectFileLock &operator=(const ProjectFileLock &) = delete;

    // Read-write, existing files only; falls back to read-only when access is denied.
    OpenResult openExisting(const QString &path);
    // Read-write, creating the file when it does not exist.
    OpenResult openAlways(const QString &path);
    void close();
    // The last openAlways made the file (it did not exist before).
    bool created() const { return m_created; }
    // Undoes the creation: removes the file when this lock created it and its path still
    // names this very file, then closes. Any other file is left alone.
    void removeCreatedFile();

    bool readAll(QByteArray &bytes);
    bool writeAll(const QByteArray &bytes);
    // True when `path` names the open file: the open path itself while the file is still
    // found under it, or any other name of the very file (a link, a folded spelling).
    bool isSameFile(const QString &path) const;
    // The open file is still the one found under its path: another program has neither
    // deleted nor renamed it, nor put another file in its place.
    bool isAtItsPath() const;
    // Takes `path` as the file's path when it is another name of the open file (the file
    // was renamed while open). False, and nothing changed, otherwise.
    bool adoptPath(const QString &path);

    bool isOpen() const;
    QString path() const { return m_path; }
    bool readOnly() const { return m_readOnly; }
    // The system's error number of the last open or write that failed (EBADF for a write
    // without a handle or through a read-only one), 0 after one that succeeded.
    int lastError() const { return m_lastError; }

private:
    OpenResult open(const QString &path, int flags);

    int m_fd = -1;
    QString m_path;
    bool m_readOnly = false;
    bool m_created = false;
    int m_lastError = 0;
};
