/*
 * Stores backups as files that belong to the current user, in a folder closed to everyone else.
 * Writing, reading and a positive existence test all pass through ensureFolder, which creates the
 * folder if needed and checks its type, owner, parent and mode. Removal goes straight to the file.
 * Failures come back as false, and the reason goes to the log at most, so callers must test the
 * result.
 */
#include "backupfile.h"

#include "filefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

bool folderOf(const QString &path, QString &folder)
{
    // The check applies to the folder of the given path, which need not be the one folder()
    // returns.
    folder = QFileInfo(path).path();
    return BackupFile::ensureFolder(folder);
}

// The parent must not let anyone else swap the folder: the user's own and not writable by
// all others (its group may write: with user-private groups that group is the user alone),
// or root's and writable by nobody else; either may be shared when sticky.
bool parentIsSound(const QString &folder)
{
    struct stat st;
    const QString parent = QFileInfo(folder).path();
    if (::stat(native(parent).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    // In a sticky folder, only an entry's owner, the folder's owner or root may rename or delete
    // the entry, so write access for others does not let them swap it. A root-owned folder with
    // mode 1777 passes.
    if (st.st_mode & S_ISVTX)
        return st.st_uid == ::geteuid() || st.st_uid == 0;
    if (st.st_uid == ::geteuid())
        return (st.st_mode & S_IWOTH) == 0;
    // Mode 0775 is refused here for root's folder, though the user's own folder passes with it.
    return st.st_uid == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Like mkpath, but every folder it makes is private to the user, whatever the umask.
bool makePrivatePath(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    if (clean.isEmpty() || QFileInfo(clean).isDir())
        return true;
    const QString up = QFileInfo(clean).path();
    // The root folder is its own parent, so comparing the two paths ends the recursion there.
    if (up != clean && !makePrivatePath(up))
        return false;
    // EEXIST counts as success because another process may create the folder after the test above.
    return ::mkdir(native(clean).constData(), 0700) == 0 || errno == EEXIST;
}

} // namespace

QString BackupFile::folder()
{
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        cache = QDir::homePath() + QStringLiteral("/.cache");
    return QDir::cleanPath(cache + QStringLiteral("/Kelvane/backup"));
}

bool BackupFile::ensureFolder(const QString &folder)
{
    // The result can be ignored: if the parent is missing, the mkdir below fails and reports it.
    makePrivatePath(QFileInfo(folder).path());
    if (::mkdir(native(folder).constData(), 0700) != 0 && errno != EEXIST) {
        qWarning() << "Failed to create backup folder:" << folder << "errno:" << errno;
        return false;
    }
    struct stat st;
    // lstat looks at the entry itself, so a link to a folder fails the S_ISDIR test below. This
    // also judges whatever mkdir found already present.
    if (::lstat(native(folder).constData(), &st) != 0) {
        qWarning() << "Failed to create backup folder:" << folder << "errno:" << errno;
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || !parentIsSound(folder)) {
        qWarning() << "Backup folder refused, it is a link, no folder or not the user's own:" << folder;
        return false;
    }
    // Any group or other permission bit triggers the change, so a folder with mode 0755 becomes
    // 0700. It comes after the link and owner checks because chmod follows links.
    if ((st.st_mode & 0077) != 0 && ::chmod(native(folder).constData(), 0700) != 0) {
        qWarning() << "Backup folder refused, it cannot be made private:" << folder;
        return false;
    }
    return true;
}

bool BackupFile::write(const QString &path, const QByteArray &bytes)
{
    QString folder;
    int fd = -1;
    // O_NOFOLLOW makes open fail when the last path component is a link. Mode 0600 applies only to
    // a newly created file, and O_TRUNC empties an existing one at once.
    if (FileFaults::check(FileFaults::Step::BackupOpen, path) == 0 && folderOf(path, folder))
        fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        qWarning() << "Failed to open backup file:" << path;
        return false;
    }

    bool ok = true;
    qint64 done = 0;
    while (ok && done < bytes.size()) {
        if (FileFaults::check(FileFaults::Step::BackupWrite, path) != 0) {
            ok = false;
            break;
        }
        // A write may take fewer bytes than offered: if 4096 of 10000 are taken, the next round
        // offers the remaining 5904. An interrupted call is repeated without moving done.
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false;
        else
            done += n;
    }
    // Success is reported only after fsync has pushed the data towards the disk, not merely into
    // the system's cache.
    if (ok && (FileFaults::check(FileFaults::Step::BackupSync, path) != 0 || ::fsync(fd) != 0))
        ok = false;
    ::close(fd);
    // The partial file is deleted so that exists() does not find it later.
    if (!ok) {
        qWarning() << "Failed to write backup file:" << path;
        ::unlink(native(path).constData());
        return false;
    }
    return true;
}

bool BackupFile::exists(const QString &path)
{
    QString folder;
    struct stat st;
    // Testing the file first means that a missing backup returns before folderOf could create the
    // folder.
    if (::lstat(native(path).constData(), &st) != 0)
        return false;
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && folderOf(path, folder);
}

bool BackupFile::read(const QString &path, QByteArray &bytes)
{
    bytes.clear();
    QString folder;
    // O_NONBLOCK keeps open from waiting for a writer if the path is a FIFO; fstat then examines
    // the very file that was opened, and its size is bounded before memory is allocated.
    const int fd = folderOf(path, folder)
                       ? ::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK)
                       : -1;
    struct stat st;
    bool ok = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
              && st.st_size <= kMaxBytes;
    if (ok) {
        QByteArray data(qsizetype(st.st_size), Qt::Uninitialized);
        qint64 done = 0;
        while (done < data.size()) {
            const ssize_t n = ::read(fd, data.data() + done, size_t(data.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            // A return of 0 means the file became shorter than fstat reported; done then falls
            // short and the read fails.
            if (n <= 0)
                break;
            done += n;
        }
        // The caller's array is filled only by a complete read and is otherwise left empty.
        ok = done == data.size();
        if (ok)
            bytes = data;
    }
    if (fd >= 0)
        ::close(fd);
    if (!ok)
        qWarning() << "Failed to open backup file:" << path;
    return ok;
}

bool BackupFile::remove(const QString &path)
{
    // A missing file also gives false, and a link is removed itself, not its target.
    return ::unlink(native(path).constData()) == 0;
}
