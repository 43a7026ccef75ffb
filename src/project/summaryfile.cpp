/*
 * Reads one file into a list of load matrices, whichever of two formats it has. The first
 * character that is not white space decides: an opening brace leads to the load matrix branch,
 * anything else to the project decoder. The state is reset before the file is opened and filled
 * only after the content is accepted, so a failed read leaves an empty object and not the previous
 * file's entries.
 */
#include "summaryfile.h"

#include "common/boundedread.h"
#include "common/utilities.h"
#include "kelvane.h"
#include "loadmatrix/loadmatrixjson.h"
#include "platform/backupfile.h"
#include "projectdocument.h"
#include "saveloader.h"

#include <QFile>
#include <QJsonArray>
#include <algorithm>

namespace {

// A slot title as the program reads it from a project.
constexpr int kTitleLength = 50;

// Skips the four characters JSON allows as white space, so "\n {" gives true and "[1]" gives
// false. Empty or blank content also gives false and is then judged as a project.
bool startsLikeJson(const QByteArray &bytes)
{
    for (char c : bytes) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        return c == '{';
    }
    return false;
}

} // namespace

bool SummaryFile::read(const QString &path, QString &error)
{
    m_isProject = false;
    m_project = QJsonObject();
    m_entries.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    // The larger of the two readers' limits; each type is held to its own below.
    const qint64 limit = std::max<qint64>(SaveLoader::kMaxLoadMatrixFileBytes, BackupFile::kMaxBytes);
    const QByteArray bytes = readAtMost(file, limit);
    if (bytes.size() > limit) {
        error = QStringLiteral("file too large");
        return false;
    }
    if (startsLikeJson(bytes)) {
        if (bytes.size() > SaveLoader::kMaxLoadMatrixFileBytes) {
            error = QStringLiteral("load matrix file too large");
            return false;
        }
        const QJsonObject matrix = ProjectDocument::parseObject(bytes, path);
        // The LoadMatrixJson is a temporary used for validation; the entry stores the plain JSON
        // object. Slot and title stay empty.
        if (!LoadMatrixJson(matrix).isValid()) {
            error = QStringLiteral("not a valid load matrix");
            return false;
        }
        Entry entry;
        entry.matrix = matrix;
        m_entries.append(entry);
        return true;
    }
    if (bytes.size() > BackupFile::kMaxBytes) {
        error = QStringLiteral("project file too large");
        return false;
    }
    const QJsonObject project = ProjectDocument::decode(bytes, path);
    if (!ProjectDocument::isProject(project)) {
        error = QStringLiteral("neither a Kelvane project nor a load matrix file");
        return false;
    }
    m_isProject = true;
    // Has to be set before readProjectEntries(), which takes its arrays from m_project.
    m_project = project;
    readProjectEntries();
    return true;
}

void SummaryFile::readProjectEntries()
{
    const QJsonArray matrices = m_project.value(QStringLiteral("m_pLmJson")).toArray();
    const QJsonArray settings = m_project.value(QStringLiteral("m_pLmJsonSettings")).toArray();
    const QJsonArray titles =
        m_project.value(QStringLiteral("m_pLMSettings")).toObject().value(QStringLiteral("m_LMTitle")).toArray();
    const QJsonArray rangeSettings = m_project.value(QStringLiteral("m_pLmLimit"))
                                         .toObject()
                                         .value(QStringLiteral("m_pLimitSettingsData"))
                                         .toArray();
    // The arrays run in parallel by slot index, but only the matrices and the slot count bound the
    // loop: 12 matrices with a slot count of 8 give the indices 0 to 7. A shorter title or
    // settings array is harmless, because QJsonArray::at() yields an undefined value past the end,
    // which converts to an empty string or object.
    const qsizetype count = std::min<qsizetype>(matrices.size(), qsizetype(Kelvane::loadMatrixCount()));
    for (qsizetype i = 0; i < count; ++i) {
        Entry entry;
        entry.slot = QString::number(i + 1);
        entry.title = truncateText(titles.at(i).toString(), kTitleLength);
        entry.matrix = matrices.at(i).toObject();
        entry.matrixSettings = settings.at(i).toObject();
        // Tells a missing element from an empty one, as both give an empty object in the next
        // line.
        entry.hasRangeSettings = i < rangeSettings.size();
        entry.rangeSettings = rangeSettings.at(i).toObject();
        m_entries.append(entry);
    }
}
