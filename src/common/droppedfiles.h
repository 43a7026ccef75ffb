#pragma once

#include <QStringList>

class QMimeData;

// What a drag from a file manager carries, as far as Kelvane can take it: one project, or
// load matrix files. Anything else (a folder, a remote or missing file, several projects,
// a project among load matrices, other file types) is refused.
struct DroppedFiles
{
    enum Kind { None, Project, LoadMatrices };

    Kind kind = None;
    QStringList paths;  // local paths in the order of the drag

    static DroppedFiles classify(const QMimeData *data);
    // By name, as the file dialogs filter: ".kvn" for a project; ".json", ".P00", ".P01",
    // ".P10", ".P11" for a load matrix (in any letter case).
    static bool isProjectFileName(const QString &path);
    static bool isLoadMatrixFileName(const QString &path);
};
