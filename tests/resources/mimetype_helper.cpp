// Prints the MIME type name of each file given, one a line, as the desktop's shared MIME
// database (XDG_DATA_DIRS) classifies it by name and content.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QStringList>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList files = app.arguments().mid(1);
    QMimeDatabase database;
    for (const QString &file : files)
        std::printf("%s\n", qPrintable(database.mimeTypeForFile(file).name()));
    return files.isEmpty() ? 2 : 0;
}
