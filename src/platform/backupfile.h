#pragma once

#include <QByteArray>
#include <QString>

// Backup copies of project files. They live in a folder private to the user (created 0700,
// refused when it is a link or belongs to someone else), in the user's cache folder, so
// that no other user can plant, read or redirect a backup. Files are opened without
// following links.
class BackupFile
{
public:
    // Files above this size are never read.
    static constexpr qint64 kMaxBytes = 300ll * 1024 * 1024;

    // "<cache>/Kelvane/backup".
    static QString folder();

    // Creates the folder when missing; true when it is a real folder owned by this user that
    // no one else may enter (a too open mode of the user's own folder is tightened).
    static bool ensureFolder(const QString &folder);

    // Creates or truncates, writes everything, flushes to disk. Logs "Failed to open backup
    // file:" or "Failed to write backup file:" (and removes the torn file) on failure.
    static bool write(const QString &path, const QByteArray &bytes);

    // A regular file of this user at `path` in a sound backup folder.
    static bool exists(const QString &path);

    // The whole file; logs "Failed to open backup file:" on failure.
    static bool read(const QString &path, QByteArray &bytes);

    static bool remove(const QString &path);
};
