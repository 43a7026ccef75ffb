#include "figuressummary.h"

#include "common/boundedread.h"
#include "common/csvwriter.h"
#include "common/utilities.h"
#include "kelvane.h"
#include "loadmatrix/loadmatrixfigures.h"
#include "loadmatrix/loadmatrixjson.h"
#include "platform/backupfile.h"
#include "projectdocument.h"
#include "saveloader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

// A slot title as the program reads it from a project.
constexpr int kTitleLength = 50;

bool startsLikeJson(const QByteArray &bytes)
{
    for (char c : bytes) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        return c == '{';
    }
    return false;
}

QString projectRows(const QString &path, const QJsonObject &project)
{
    const QJsonArray matrices = project.value(QStringLiteral("m_pLmJson")).toArray();
    const QJsonArray settings = project.value(QStringLiteral("m_pLmJsonSettings")).toArray();
    const QJsonArray titles =
        project.value(QStringLiteral("m_pLMSettings")).toObject().value(QStringLiteral("m_LMTitle")).toArray();
    const qsizetype count = std::min<qsizetype>(matrices.size(), qsizetype(Kelvane::loadMatrixCount()));
    QString rows;
    for (qsizetype i = 0; i < count; ++i) {
        LoadMatrixJson matrix(matrices.at(i).toObject());
        matrix.setSettings(settings.at(i).toObject());
        const QString title = truncateText(titles.at(i).toString(), kTitleLength);
        rows += FiguresSummary::row(path, QString::number(i + 1), title, LoadMatrixFigures::compute(matrix));
    }
    return rows;
}

} // namespace

QString FiguresSummary::header()
{
    return CsvWriter::line({QStringLiteral("file"), QStringLiteral("slot"), QStringLiteral("title"),
                            QStringLiteral("run_time_h"), QStringLiteral("standstill_share"),
                            QStringLiteral("mean_abs_speed_rpm"), QStringLiteral("rms_torque_Nm"),
                            QStringLiteral("peak_torque_Nm"), QStringLiteral("peak_speed_rpm"),
                            QStringLiteral("equivalent_torque_Nm")});
}

QString FiguresSummary::row(const QString &file, const QString &slot, const QString &title,
                            const LoadMatrixFigures &figures)
{
    return CsvWriter::line({file, slot, title, CsvWriter::number(figures.runTimeSeconds / 3600.0, 6),
                            CsvWriter::number(figures.standstillShare, 6), CsvWriter::number(figures.meanAbsSpeed, 3),
                            CsvWriter::number(figures.rmsTorque, 3), CsvWriter::number(figures.peakTorque, 3),
                            CsvWriter::number(figures.peakSpeed, 3), CsvWriter::number(figures.equivalentTorque, 3)});
}

bool FiguresSummary::rowsOfFile(const QString &path, QString &rows, QString &error)
{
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
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
        const LoadMatrixJson matrix(document.object());
        if (document.isNull() || !document.isObject() || !matrix.isValid()) {
            error = QStringLiteral("not a valid load matrix");
            return false;
        }
        rows = row(path, QString(), QString(), LoadMatrixFigures::compute(matrix));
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
    rows = projectRows(path, project);
    return true;
}
