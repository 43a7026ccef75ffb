/*
 * Provides the folder and the files that update downloads are written to. createTemporaryFile()
 * calls ensure(), which takes the location from path() and lets checkFolder() create and check it
 * at every call. A failed check gives an empty path and then a null file, so callers have to test
 * the result.
 */
#include "webupdate/updatefolder.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString kFolderName = QStringLiteral("Kelvane");

bool checkFolder(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    // An existing entry is no error yet; the checks below decide whether it can be used.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat status;
    // lstat: a link is judged as a link, not by what it points to.
    if (::lstat(native.constData(), &status) != 0 || !S_ISDIR(status.st_mode)
        || status.st_uid != ::geteuid())
        return false;
    // An existing folder of mode 0755 gives 0755 & 0077 = 0055, so it is narrowed to 0700.
    if ((status.st_mode & 0077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
#else
    return QDir().mkpath(path) && QFileInfo(path).isDir();
#endif
}

} // namespace

namespace UpdateFolder {

QString path()
{
    return QDir(QDir::tempPath()).filePath(kFolderName);
}

QString ensure()
{
    const QString folder = path();
    if (!checkFolder(folder)) {
        qWarning() << "Unable to use update folder:" << folder;
        return QString();
    }
    return folder;
}

std::unique_ptr<QTemporaryFile> createTemporaryFile()
{
    const QString folder = ensure();
    if (folder.isEmpty())
        return nullptr;
    auto file = std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral("KVNSTD_XXXXXX.tmp")));
    if (!file->open())
        return nullptr;
    return file;
}

} // namespace UpdateFolder
