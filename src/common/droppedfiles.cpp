/*
 * Decides whether a drag can be taken, in one pass over its URLs that checks each file and counts
 * projects and load matrices. The kind and the paths are set only after the pass, so every early
 * return hands back None with no paths.
 */
#include "droppedfiles.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

QString suffixOf(const QString &path)
{
    // Only the part after the last dot counts: "a.b.KVN" gives "kvn".
    return QFileInfo(path).suffix().toLower();
}

} // namespace

bool DroppedFiles::isProjectFileName(const QString &path)
{
    return suffixOf(path) == QLatin1String("kvn");
}

bool DroppedFiles::isLoadMatrixFileName(const QString &path)
{
    static const QStringList suffixes = {QStringLiteral("json"), QStringLiteral("p00"), QStringLiteral("p01"),
                                         QStringLiteral("p10"), QStringLiteral("p11")};
    return suffixes.contains(suffixOf(path));
}

DroppedFiles DroppedFiles::classify(const QMimeData *data)
{
    DroppedFiles result;
    if (!data || !data->hasUrls())
        return result;
    QStringList paths;
    int projects = 0;
    int loadMatrices = 0;
    for (const QUrl &url : data->urls()) {
        // One entry that does not fit refuses the whole drag, not just that entry.
        if (!url.isLocalFile())
            return result;
        const QString path = url.toLocalFile();
        if (!QFileInfo(path).isFile())
            return result;
        if (isProjectFileName(path))
            ++projects;
        else if (isLoadMatrixFileName(path))
            ++loadMatrices;
        else
            return result;
        paths.append(path);
    }
    // An empty list of URLs leaves both counts at 0 and is refused as well.
    if (projects == 1 && loadMatrices == 0)
        result.kind = Project;
    else if (projects == 0 && loadMatrices > 0)
        result.kind = LoadMatrices;
    else
        return result;
    result.paths = paths;
    return result;
}
