/*
 * Prepares the output folder and writes PNG files for the artwork programs, reporting each failure
 * on standard error and returning false so that the caller picks the exit code.
 */
#include "artworkoutput.h"

#include <QDir>
#include <QImage>
#include <QStringList>

#include <cstdio>

bool openOutputFolder(const QStringList &arguments, const char *program, QDir &dir)
{
    // The list starts with the program name, so two entries mean exactly one folder argument.
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", program);
        return false;
    }
    dir = QDir(arguments.at(1));
    // The path "." makes the folder itself with its missing parents, and succeeds when it already
    // exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "could not create %s\n", qPrintable(dir.path()));
        return false;
    }
    return true;
}

bool savePng(const QImage &image, const QDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    return true;
}
