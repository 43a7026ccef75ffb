#pragma once

#include <QString>
#include <QtGlobal>

// Whether the file system that holds a path tells names apart by letter case. Linux file
// systems usually do; FAT, exFAT, SMB shares and case-folding ext4 folders do not. Paths are
// compared the way their file system compares names, so two files that differ only in case
// on a case-sensitive file system stay two files.
class FileSystemCase
{
public:
    enum TypeVerdict { Insensitive = 0, Sensitive = 1, Undecided = -1 };

    // For a path that need not exist yet: the file system of its nearest existing folder.
    static bool isCaseSensitive(const QString &path);
    static Qt::CaseSensitivity sensitivity(const QString &path)
    {
        return isCaseSensitive(path) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    }

    // Absolute, cleaned ("." and ".." resolved, no doubled separators), forward slashes.
    static QString normalizedPath(const QString &path);

    // Both paths name the same entry by their text: equal normalised forms, ignoring letter
    // case only where the file system does.
    static bool samePath(const QString &a, const QString &b);

    // What a file system type (statfs f_type) says on its own.
    static TypeVerdict verdictForType(qint64 fsType);

    // For tests: answer every question with `sensitive`; Undecided ends the override.
    static void setOverride(TypeVerdict verdict);
};
