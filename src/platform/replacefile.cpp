/*
 * Passes both names to rename(), which fails across file systems; the reason comes from errno, and
 * no copy is attempted instead.
 */
#include "platform/replacefile.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

bool replaceFile(const QString &source, const QString &target, QString *error)
{
    // rename() replaces an existing target atomically.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}
