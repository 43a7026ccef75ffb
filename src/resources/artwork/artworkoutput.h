#pragma once

// What the build-time artwork programs share: their output folder and how a picture is
// written into it.

#include <QStringList>

class QDir;
class QImage;

// The output folder named as the only argument, created when missing. False, with a usage
// line naming `program` on standard error, for a wrong command line or a folder that cannot
// be made.
bool openOutputFolder(const QStringList &arguments, const char *program, QDir &dir);

// The image as a PNG file `name` in `dir`; false, with the path on standard error, when it
// cannot be written.
bool savePng(const QImage &image, const QDir &dir, const QString &name);
