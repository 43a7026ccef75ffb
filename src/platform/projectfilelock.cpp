/*
 * Keeps a project file open under an exclusive flock and does its reading and writing through that
 * one descriptor. Opening refuses anything but a regular file and takes the lock before the
 * descriptor is stored, so a stored descriptor is a locked one. Saving overwrites the file in
 * place, which keeps its inode and therefore the lock. Whether a path still means the open file is
 * decided by comparing device and inode numbers, since a name can be moved to another file while
 * the descriptor stays on the old one.
 */
#include "projectfilelock.h"

#include "filefaults.h"
#include "filesystemcase.h"

#include <QFile>
#include <QtDebug>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ProjectFileLock::OpenResult mapError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENXIO:
    case ENODEV:
    case ENAMETOOLONG:
        return ProjectFileLock::NotFound;
    case EACCES:
    case EPERM:
    // A read-only file system counts as denied access, so openExisting() goes on to try a
    // read-only open.
    case EROFS:
        return ProjectFileLock::AccessDenied;
    // flock locks belong to the open file description, so a second open of the same file conflicts
    // even within this process.
    case EWOULDBLOCK:
        return ProjectFileLock::InUse;
    default:
        return ProjectFileLock::OtherError;
    }
}

// Opens without blocking (a FIFO must not hang the program), refuses anything but a regular
// file and takes the exclusive lock. Returns the descriptor, or -1 with errno set.
int openLocked(const QString &path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0)
        return -1;
    struct stat st;
    int error = 0;
    // The first failing step decides the error. The type is checked before locking, and
    // O_NONBLOCK, needed only for the open itself, is cleared last.
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (S_ISDIR(st.st_mode))
        error = EISDIR;
    else if (!S_ISREG(st.st_mode))
        error = EINVAL;
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        error = errno;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;
    if (error != 0) {
        ::close(fd);
        // Set after close(), which may change errno itself.
        errno = error;
        return -1;
    }
    return fd;
}

// stat follows links, so a link to the open file counts as naming it. Inode numbers are unique
// only within one device, hence both are compared.
bool namesFile(int fd, const QString &path)
{
    struct stat mine;
    struct stat named;
    return ::fstat(fd, &mine) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0
           && mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
}

} // namespace

ProjectFileLock::ProjectFileLock() = default;

ProjectFileLock::~ProjectFileLock()
{
    close();
}

bool ProjectFileLock::isOpen() const
{
    return m_fd >= 0;
}

void ProjectFileLock::close()
{
    if (m_fd >= 0)
        ::close(m_fd); // also releases the lock
    m_fd = -1;
    m_path.clear();
    m_readOnly = false;
    m_created = false;
}

ProjectFileLock::OpenResult ProjectFileLock::open(const QString &path, int flags)
{
    // An empty path fails as ENOENT without a system call and so comes out as NotFound.
    const int fd = path.isEmpty() ? (errno = ENOENT, -1) : openLocked(path, flags);
    if (fd < 0) {
        const int error = errno;
        qWarning() << "Failed to open project file:" << path << "errno:" << error;
        m_lastError = error;
        return mapError(error);
    }
    m_lastError = 0;
    m_fd = fd;
    m_path = path;
    m_readOnly = false;
    return Opened;
}

ProjectFileLock::OpenResult ProjectFileLock::openExisting(const QString &path)
{
    // Releases the old lock first; otherwise reopening the same path would collide with this
    // object's own lock.
    close();
    OpenResult result = open(path, O_RDWR);
    if (result == AccessDenied) {
        result = open(path, O_RDONLY);
        // Set after open(), which resets the flag to false on success.
        if (result == Opened)
            m_readOnly = true;
    }
    return result;
}

ProjectFileLock::OpenResult ProjectFileLock::openAlways(const QString &path)
{
    close();
    // Creating exclusively first tells a file made here from one that was there before.
    // A name that is taken but cannot be opened as it is (a link to nowhere, or a file
    // removed in between) falls back to the plain create.
    if (!path.isEmpty()) {
        // The second round serves a file that vanished between the two opens: EEXIST, then ENOENT,
        // then a fresh exclusive create.
        for (int attempt = 0; attempt < 2; ++attempt) {
            int fd = openLocked(path, O_RDWR | O_CREAT | O_EXCL);
            bool made = fd >= 0;
            if (fd < 0 && errno == EEXIST)
                fd = openLocked(path, O_RDWR);
            if (fd < 0 && errno == ENOENT)
                continue;
            // Other errors are not reported here; the plain open below repeats the attempt, logs
            // it and records the error.
            if (fd < 0)
                break;
            m_fd = fd;
            m_path = path;
            m_readOnly = false;
            m_created = made;
            m_lastError = 0;
            return Opened;
        }
    }
    // Without O_TRUNC, because cutting the file at this point would happen before the lock is
    // held. `m_created` stays false on this route, so removeCreatedFile() will not delete the
    // file.
    return open(path, O_RDWR | O_CREAT);
}

void ProjectFileLock::removeCreatedFile()
{
    if (m_fd >= 0 && m_created) {
        const QByteArray name = QFile::encodeName(m_path);
        struct stat mine;
        struct stat named;
        // lstat with the regular-file test keeps a link at that path from being removed. The
        // unlink comes before close(), while the lock is still held.
        if (::fstat(m_fd, &mine) == 0 && ::lstat(name.constData(), &named) == 0 && S_ISREG(named.st_mode)
            && mine.st_dev == named.st_dev && mine.st_ino == named.st_ino)
            ::unlink(name.constData());
    }
    close();
}

bool ProjectFileLock::readAll(QByteArray &bytes)
{
    bytes.clear();
    if (m_fd < 0)
        return false;
    struct stat st;
    // The size is checked before the buffer is allocated, so a file above 300 MiB costs no memory.
    if (::fstat(m_fd, &st) != 0 || st.st_size < 0 || st.st_size > kMaxFileBytes) {
        qWarning() << "Failed to get size of project file:" << m_path;
        return false;
    }
    if (::lseek(m_fd, 0, SEEK_SET) != 0) {
        qWarning() << "Failed to seek project file:" << m_path << "errno:" << errno;
        return false;
    }
    // The size is fixed here: bytes appended later are not read, and an empty file skips the loop
    // and succeeds with no bytes.
    QByteArray data(qsizetype(st.st_size), Qt::Uninitialized);
    qint64 done = 0;
    int error = FileFaults::check(FileFaults::Step::ProjectRead, m_path);
    while (error == 0 && done < data.size()) {
        const ssize_t n = ::read(m_fd, data.data() + done, size_t(data.size() - done));
        // A signal interrupted the read before any data arrived; `done` is unchanged, so the same
        // range is asked for again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        else if (n == 0)
            error = EIO; // the file became shorter
        else
            done += n;
    }
    if (error != 0) {
        qWarning() << "Failed to read project file:" << m_path << "errno:" << error;
        return false;
    }
    // Assigned only after a complete read; on failure the caller gets an empty array, not a
    // partial file.
    bytes = data;
    return true;
}

bool ProjectFileLock::writeAll(const QByteArray &bytes)
{
    if (m_fd < 0 || m_readOnly) {
        m_lastError = EBADF;
        return false;
    }
    int error = 0;
    if (::lseek(m_fd, 0, SEEK_SET) != 0)
        error = errno;
    // With a limit of 4096, 10000 bytes go out as 4096, 4096 and 1808. Without a limit the first
    // call asks for everything, and the loop picks up after a short write.
    const qint64 chunk = FileFaults::writeChunkBytes() > 0 ? FileFaults::writeChunkBytes() : bytes.size();
    qint64 done = 0;
    while (error == 0 && done < bytes.size()) {
        const qint64 wanted = qMin(chunk, bytes.size() - done);
        const int injected = FileFaults::check(FileFaults::Step::ProjectWrite, m_path);
        if (injected != 0) {
            // A torn write: part of the chunk reaches the file.
            const ssize_t torn = ::write(m_fd, bytes.constData() + done, size_t(wanted / 2));
            Q_UNUSED(torn);
            error = injected;
            break;
        }
        const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(wanted));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        else if (n == 0)
            error = EIO;
        else
            done += n;
    }
    // Cuts off the old tail: after 80 bytes are written over a file of 100, the last 20 would
    // otherwise remain. For empty input this step alone empties the file.
    if (error == 0) {
        error = FileFaults::check(FileFaults::Step::ProjectTruncate, m_path);
        if (error == 0 && ::ftruncate(m_fd, off_t(bytes.size())) != 0)
            error = errno;
    }
    // Comes last so that the flush covers both the data and the new length; true is returned only
    // after it succeeds.
    if (error == 0) {
        error = FileFaults::check(FileFaults::Step::ProjectSync, m_path);
        if (error == 0 && ::fsync(m_fd) != 0)
            error = errno;
    }
    if (error != 0) {
        qWarning() << "Failed to write project file:" << m_path << "errno:" << error;
        m_lastError = error;
        return false;
    }
    m_lastError = 0;
    return true;
}

bool ProjectFileLock::isAtItsPath() const
{
    return m_fd >= 0 && !m_path.isEmpty() && namesFile(m_fd, m_path);
}

bool ProjectFileLock::adoptPath(const QString &path)
{
    if (m_fd < 0 || path.isEmpty() || !namesFile(m_fd, path))
        return false;
    // Changes the stored name only; the descriptor and its lock stay as they are.
    m_path = path;
    return true;
}

bool ProjectFileLock::isSameFile(const QString &path) const
{
    if (m_fd < 0 || path.isEmpty())
        return false;
    // Equal text is not enough: if another file now stands under the stored path, isAtItsPath()
    // returns false.
    if (FileSystemCase::samePath(m_path, path))
        return isAtItsPath();
    // Another name of the very file (a link, or a spelling the file system folds).
    return namesFile(m_fd, path);
}
