/*
 * Turns each load matrix of one file into a CSV line of sizing results. SummaryFile reads the
 * file, each of its entries becomes a LoadMatrixJson with range settings, SizingCheck evaluates it
 * with the margins shared by the whole file, and row() formats the outcome. The order of names in
 * header() has to match the order in which row() appends its fields, since nothing else ties the
 * two together.
 */
#include "sizingsummary.h"

#include "common/csvwriter.h"
#include "loadmatrix/loadmatrixjson.h"
#include "summaryfile.h"
#include "systemranges/sizingcheck.h"
#include "systemranges/sizingmargins.h"
#include "systemranges/slotranges.h"

#include <QStringList>

namespace {

// Fractions to a tenth of a per mille.
constexpr int kDecimals = 4;

} // namespace

QString SizingSummary::header()
{
    return CsvWriter::line({QStringLiteral("file"), QStringLiteral("slot"), QStringLiteral("title"),
                            QStringLiteral("motor_thermal"), QStringLiteral("drive_current"),
                            QStringLiteral("peak_torque"), QStringLiteral("speed"), QStringLiteral("gearbox_torque"),
                            QStringLiteral("gearbox_speed"), QStringLiteral("verdict")});
}

QString SizingSummary::row(const QString &file, const QString &slot, const QString &title, const SlotSizing &sizing)
{
    QStringList fields{file, slot, title};
    // A figure that is not formed still adds an empty field, so the columns after it keep their
    // place.
    for (const SlotSizing::Figure &figure : sizing.figures())
        fields << (figure.isFormed() ? CsvWriter::number(figure.utilisation, kDecimals) : QString());
    fields << QString::fromLatin1(SlotSizing::verdictKey(sizing.verdict()));
    return CsvWriter::line(fields);
}

bool SizingSummary::rowsOfFile(const QString &path, QString &rows, QString &error)
{
    SummaryFile file;
    if (!file.read(path, error))
        return false;
    const SizingMargins margins =
        SizingMargins::fromJson(file.project().value(QStringLiteral("m_pLmSizing")).toObject());
    // Cleared only after a successful read: a failure leaves the caller's text as it was, a
    // success replaces it.
    rows.clear();
    for (const SummaryFile::Entry &slot : file.entries()) {
        const auto matrix = QSharedPointer<LoadMatrixJson>::create(slot.matrix);
        if (file.isProject())
            matrix->setSettings(slot.matrixSettings);
        // Nobody to ask: a gear ratio that is neither in the file nor confirmed is the one
        // read from the gearmotor type, as after a declined question.
        matrix->setAskGearRatio(false);
        SlotRanges ranges(matrix);
        // Without a saved element, ranges keeps the settings it was constructed with.
        if (slot.hasRangeSettings)
            ranges.readSettings(slot.rangeSettings);
        rows += row(path, slot.slot, slot.title, SizingCheck::evaluate(*matrix, ranges.settings(), margins));
    }
    return true;
}
