/*
 * Decides whether letter case matters for a path by asking several sources in order, from the most
 * specific to the least. An existing entry is probed under its swapped-case name first; then the
 * nearest existing folder is judged by its casefold flag, its file system type and finally a probe
 * of its entries. The first clear verdict wins, and without one the answer is case-sensitive. Path
 * comparison rests on this and goes to the disk only for two paths that differ in case alone. A
 * process-wide override bypasses all the probing.
 */
#include "filesystemcase.h"

#include <QDir>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#ifndef FS_CASEFOLD_FL
#define FS_CASEFOLD_FL 0x40000000
#endif

namespace {

FileSystemCase::TypeVerdict s_override = FileSystemCase::Undecided;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

bool hasCasedLetter(const QString &name)
{
    // Digits, punctuation and scripts without case are the same in both forms, so a name such as
    // "2024-01" cannot serve as a probe.
    for (const QChar c : name) {
        if (c.toUpper() != c.toLower())
            return true;
    }
    return false;
}

QString swapCase(const QString &name)
{
    QString out = name;
    // Swapping each letter rather than folding them gives a name that differs from the original:
    // "Readme.txt" becomes "rEADME.TXT".
    for (QChar &c : out)
        c = c.isUpper() ? c.toLower() : c.toUpper();
    return out;
}

// Looks the entry up under its name with swapped letter case: finding the same inode proves
// that the folder ignores case, finding nothing or another entry proves that it does not.
int probeEntry(const QString &folder, const QString &name)
{
    if (!hasCasedLetter(name))
        return FileSystemCase::Undecided;
    struct stat original;
    // lstat looks at the entry itself, so a link is compared by its own inode and not by its
    // target's.
    if (::lstat(native(folder + QLatin1Char('/') + name).constData(), &original) != 0)
        return FileSystemCase::Undecided;
    const QString swapped = swapCase(name);
    if (swapped == name)
        return FileSystemCase::Undecided;
    struct stat other;
    // Only ENOENT proves that the swapped name is absent; an error such as EACCES says nothing
    // about case.
    if (::lstat(native(folder + QLatin1Char('/') + swapped).constData(), &other) != 0)
        return errno == ENOENT ? FileSystemCase::Sensitive : FileSystemCase::Undecided;
    return (other.st_dev == original.st_dev && other.st_ino == original.st_ino) ? FileSystemCase::Insensitive
                                                                                : FileSystemCase::Sensitive;
}

// Probes a few entries of the folder itself.
int probeFolder(const QString &folder)
{
    DIR *dir = ::opendir(native(folder).constData());
    if (!dir)
        return FileSystemCase::Undecided;
    int verdict = FileSystemCase::Undecided;
    int looked = 0;
    // The limit of 64 entries, "." and ".." included, bounds the cost in a large folder whose
    // names give no verdict.
    while (verdict == FileSystemCase::Undecided && looked < 64) {
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        ++looked;
        const QString name = QFile::decodeName(entry->d_name);
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        verdict = probeEntry(folder, name);
    }
    ::closedir(dir);
    return verdict;
}

bool folderFoldsCase(const QString &folder)
{
    // O_DIRECTORY makes the open fail on anything but a folder. Any failure here counts as "does
    // not fold", which leaves the decision to the later checks.
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    const bool folds = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL);
    ::close(fd);
    return folds;
}

} // namespace

QString FileSystemCase::normalizedPath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    // A relative path is resolved against the current directory. The cleaning works on the text
    // alone, so links are not followed.
    return QDir::cleanPath(QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

FileSystemCase::TypeVerdict FileSystemCase::verdictForType(qint64 fsType)
{
    // The cast keeps the low 32 bits, so a magic such as 0xff534d42 still matches when a signed
    // 32-bit f_type was sign-extended on its way to qint64.
    switch (quint32(fsType)) {
    case 0x4d44u:     // FAT (msdos, vfat)
    case 0x2011bab0u: // exFAT
    case 0xff534d42u: // CIFS
    case 0xfe534d42u: // SMB2
    case 0x517bu:     // SMB
        return Insensitive;
    case 0x65735546u: // FUSE: depends on the program behind it
    case 0x482bu:     // HFS+: both variants exist
    case 0x9660u:     // ISO 9660: depends on the extensions
    case 0x5346544eu: // NTFS
    case 0x7366746eu: // NTFS3
    case 0x6e667364u: // NFS can export any of the above
    case 0x6969u:     // NFS
        return Undecided;
    default:
        return Sensitive;
    }
}

void FileSystemCase::setOverride(TypeVerdict verdict)
{
    s_override = verdict;
}

bool FileSystemCase::isCaseSensitive(const QString &path)
{
    if (s_override != Undecided)
        return s_override == Sensitive;
    const QString absolute = normalizedPath(path);
    if (absolute.isEmpty())
        return true;

    // The entry itself, when it exists, answers for its folder.
    const QFileInfo info(absolute);
    const QString folder = info.path();
    struct stat st;
    // The root is left out because it has no file name whose case could be swapped.
    if (::lstat(native(absolute).constData(), &st) == 0 && absolute != QLatin1String("/")) {
        const int verdict = probeEntry(folder, info.fileName());
        if (verdict != Undecided)
            return verdict == Sensitive;
    }

    // Otherwise the nearest existing folder.
    QString existing = folder;
    // Climbs until a real folder is found: for "/a/b/c.txt" with only "/a" present, it tries
    // "/a/b" and then stops at "/a". The path of "/" is "/" again, which ends the climb.
    while (::stat(native(existing).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        const QString up = QFileInfo(existing).path();
        if (up == existing)
            return true;
        existing = up;
    }
    // Must come before the type check: ext4 falls under the default there and would be called
    // case-sensitive even for a folder that folds case.
    if (folderFoldsCase(existing))
        return false;
    struct statfs fs;
    if (::statfs(native(existing).constData(), &fs) != 0)
        return true;
    const TypeVerdict byType = verdictForType(qint64(fs.f_type));
    if (byType != Undecided)
        return byType == Sensitive;
    const int probed = probeFolder(existing);
    // An undecided probe counts as case-sensitive, so two names that differ in case are not merged
    // on a guess.
    return probed != Insensitive;
}

bool FileSystemCase::samePath(const QString &a, const QString &b)
{
    const QString na = normalizedPath(a);
    const QString nb = normalizedPath(b);
    if (na.isEmpty() || nb.isEmpty())
        return false;
    if (na == nb)
        return true;
    // Paths that differ in more than case are unequal on either kind of file system, so no probe
    // is needed.
    if (na.compare(nb, Qt::CaseInsensitive) != 0)
        return false;
    return !isCaseSensitive(na);
}
