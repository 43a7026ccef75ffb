/*
 * Turns fleet figures and trend steps into the texts, sort values and CSV lines that the tables
 * show and export. Columns are described as data: fleetColumns() decides which exist for a given
 * fleet, and the header, cell, CSV and sort functions each take one of those columns, so that
 * screen and export stay aligned. Values pass through shownValue() on their way out, which makes
 * percent of shares, so the text, the sort value and the CSV number use one unit. The trend
 * functions follow the same pattern with a fixed set of columns and borrow names, units and
 * formats from the fleet figures. No state is kept between calls.
 */
#include "fleettexts.h"

#include "common/csvwriter.h"
#include "common/numberformat.h"
#include "common/unitformat.h"
#include "systemranges/sizingtexts.h"

#include <cmath>

namespace {

const QString kNone = missingNumberText();
const QString kAbove = QStringLiteral("\u25B2");
const QString kBelow = QStringLiteral("\u25BC");

// Only the day is given; an invalid date yields an empty text.
QString dateText(const QDateTime &date)
{
    return date.isValid() ? date.date().toString(Qt::ISODate) : QString();
}

// Falls back to the number counted from 1 when the title is blank or the list is too short: slot 2
// without a title reads "3".
QString slotName(size_t slot, const QStringList &titles)
{
    const QString title = qsizetype(slot) < titles.size() ? titles.at(qsizetype(slot)).trimmed() : QString();
    return title.isEmpty() ? QString::number(slot + 1) : title;
}

} // namespace

QString FleetTexts::title()
{
    return tr("Flottenübersicht", "Window title");
}

QString FleetTexts::trendTitle()
{
    return tr("Verlauf zwischen Auslesungen einer Achse", "Label");
}

QString FleetTexts::noTrendText()
{
    return tr("Keine Achse mit zwei oder mehr datierten Auslesungen im Projekt.", "Label");
}

QString FleetTexts::figureName(FleetFigures::Figure figure)
{
    switch (figure) {
    case FleetFigures::RunTime:
        return tr("Laufzeit", "Column header");
    case FleetFigures::Standstill:
        return tr("Stillstand", "Column header");
    case FleetFigures::MeanSpeed:
        return tr("Mittlere Drehzahl", "Column header");
    case FleetFigures::RmsTorque:
        return tr("Effektivmoment", "Column header");
    case FleetFigures::PeakTorque:
        return tr("Spitzenmoment", "Column header");
    case FleetFigures::PeakSpeed:
        return tr("Spitzendrehzahl", "Column header");
    case FleetFigures::EquivalentTorque:
        return tr("Äquivalentmoment", "Column header");
    case FleetFigures::OutsideDrive:
        return tr("Außerhalb Antriebsregler", "Column header");
    case FleetFigures::OutsideMotor:
        return tr("Außerhalb Motor", "Column header");
    case FleetFigures::OutsideGearBox:
        return tr("Außerhalb Getriebe", "Column header");
    // The count is no figure and ends in the empty text below.
    case FleetFigures::FigureCount:
        break;
    }
    return QString();
}

QString FleetTexts::figureUnit(FleetFigures::Figure figure)
{
    // Shares are dealt with first, so among the real figures only the torques reach the default
    // branch of the switch.
    if (FleetFigures::isShare(figure))
        return QStringLiteral("%");
    switch (figure) {
    case FleetFigures::RunTime:
        return QStringLiteral("h");
    case FleetFigures::MeanSpeed:
    case FleetFigures::PeakSpeed:
        return QStringLiteral("min\u207B\u00B9");
    default:
        return QStringLiteral("Nm");
    }
}

QString FleetTexts::figureHeader(FleetFigures::Figure figure)
{
    // The blank before the bracket matters: the overview table breaks its headers at " [".
    return tr("%1 [%2]", "Column header").arg(figureName(figure), figureUnit(figure));
}

double FleetTexts::shownValue(FleetFigures::Figure figure, double value)
{
    // Shares are stored from 0 to 1 and shown in percent, so 0.25 becomes 25. Not-a-number stays
    // not-a-number.
    return FleetFigures::isShare(figure) ? value * 100.0 : value;
}

QString FleetTexts::valueText(FleetFigures::Figure figure, double value)
{
    if (!std::isfinite(value))
        return kNone;
    const double shown = shownValue(figure, value);
    // One decimal for every figure, as the figures panels show them: hours, percent, min⁻¹
    // and Nm.
    return fixedNumber(shown, 1);
}

QString FleetTexts::valueWithUnitText(FleetFigures::Figure figure, double value)
{
    // Tested here although valueText() does it too, since otherwise a unit would be put behind the
    // text for a missing value.
    if (!std::isfinite(value))
        return kNone;
    return FleetFigures::isShare(figure) ? percentText(valueText(figure, value)) : valueWithUnit(valueText(figure, value), figureUnit(figure));
}

QString FleetTexts::factorText(double factor)
{
    return shortestNumber(factor, 2);
}

QString FleetTexts::legendText(double factor)
{
    // The marks are taken from deviationMark(), so the legend cannot drift from the symbols in the
    // cells.
    return tr("%1 / %2: mehr als Faktor %3 über / unter dem Median der Flotte (gestrichelte Linie im Diagramm)",
              "Label")
        .arg(deviationMark(FleetFigures::Deviation::Above), deviationMark(FleetFigures::Deviation::Below),
             factorText(factor));
}

QString FleetTexts::deviationMark(FleetFigures::Deviation deviation)
{
    switch (deviation) {
    case FleetFigures::Deviation::Above:
        return kAbove;
    case FleetFigures::Deviation::Below:
        return kBelow;
    case FleetFigures::Deviation::None:
        break;
    }
    return QString();
}

QString FleetTexts::outlierToolTip(const FleetFigures &fleet, int row, FleetFigures::Figure figure)
{
    // This call also guards the row: deviation() answers None for a row out of range, so the
    // at(row) below is reached with a valid one only.
    const FleetFigures::Deviation deviation = fleet.deviation(row, figure);
    if (deviation == FleetFigures::Deviation::None)
        return QString();
    const QString value = valueWithUnitText(figure, fleet.slotList().at(row).values[figure]);
    const QString median = valueWithUnitText(figure, fleet.median(figure));
    const QString factor = factorText(fleet.factor());
    return deviation == FleetFigures::Deviation::Above
               ? tr("Ausreißer: %1 bei einem Median der Flotte von %2, mehr als Faktor %3 darüber", "Tooltip")
                     .arg(value, median, factor)
               : tr("Ausreißer: %1 bei einem Median der Flotte von %2, mehr als Faktor %3 darunter", "Tooltip")
                     .arg(value, median, factor);
}

QString FleetTexts::outlierList(const FleetFigures &fleet, int row)
{
    QStringList names;
    for (int f = 0; f < FleetFigures::FigureCount; ++f) {
        const auto figure = FleetFigures::Figure(f);
        const FleetFigures::Deviation deviation = fleet.deviation(row, figure);
        // The no-break space keeps a name and its mark on one line when the list wraps.
        if (deviation != FleetFigures::Deviation::None)
            names.append(figureName(figure) + QChar(0x00A0) + deviationMark(deviation));
    }
    return names.join(QStringLiteral(", "));
}

// Builds the columns from the content of the fleet. The verdict appears as soon as one slot has
// one, and the range shares appear only if some slot has them. Every function that walks the
// columns must be given the same fleet, or headers and cells would no longer line up.
QList<FleetTexts::Column> FleetTexts::fleetColumns(const FleetFigures &fleet)
{
    QList<Column> columns = {{Column::Slot}, {Column::Title}, {Column::Date}, {Column::DriveType}, {Column::MotorType}};
    // The verdict beside the axis it judges.
    for (const FleetFigures::Slot &slot : fleet.slotList()) {
        if (!slot.verdict.isEmpty()) {
            columns.append(Column{Column::Verdict});
            break;
        }
    }
    for (int f = 0; f < FleetFigures::FigureCount; ++f) {
        // The test below relies on the order of FleetFigures::Figure: the figures up to
        // EquivalentTorque come first and the range shares follow. A new figure placed after
        // EquivalentTorque is shown only when some slot has it.
        const auto figure = FleetFigures::Figure(f);
        // The load figures always; a range's share while some slot has the range on.
        if (f <= FleetFigures::EquivalentTorque || fleet.hasFigure(figure))
            columns.append(Column{Column::Value, figure});
    }
    columns.append(Column{Column::Outliers});
    return columns;
}

QString FleetTexts::header(const Column &column)
{
    switch (column.kind) {
    case Column::Slot:
        return tr("Nr.", "Column header");
    case Column::Title:
        return tr("Last-Matrix", "Column header");
    case Column::Date:
        return tr("Datum", "Column header");
    case Column::DriveType:
        return tr("Antriebsregler", "Column header");
    case Column::MotorType:
        return tr("Motor", "Column header");
    case Column::Value:
        return figureHeader(column.figure);
    case Column::Verdict:
        return SizingTexts::title();
    case Column::Outliers:
        return tr("Ausreißer", "Column header");
    }
    return QString();
}

QString FleetTexts::cellText(const FleetFigures &fleet, int row, const Column &column)
{
    // The row is an index into slotList(), not a slot number; out of range it gives an empty text.
    if (row < 0 || row >= fleet.slotList().size())
        return QString();
    const FleetFigures::Slot &slot = fleet.slotList().at(row);
    switch (column.kind) {
    case Column::Slot:
        // Slots are counted from 0 inside and from 1 for the user.
        return QString::number(slot.index + 1);
    case Column::Title:
        return slot.title;
    case Column::Date:
        return slot.date;
    case Column::DriveType:
        return slot.driveType;
    case Column::MotorType:
        return slot.motorType;
    case Column::Value: {
        // The mark stands before the number, so right-aligned digits stay in line whether or not a
        // value is flagged.
        const QString mark = deviationMark(fleet.deviation(row, column.figure));
        const QString value = valueText(column.figure, slot.values[column.figure]);
        return mark.isEmpty() ? value : mark + QChar(0x00A0) + value;
    }
    case Column::Verdict:
        return slot.verdict;
    case Column::Outliers:
        return outlierList(fleet, row);
    }
    return QString();
}

// Differs from cellText() for the figures only: the number goes out without the mark and without
// the rounding to one decimal used on screen. Which figures are flagged can still be read from the
// outlier column.
QString FleetTexts::csvText(const FleetFigures &fleet, int row, const Column &column)
{
    if (column.kind != Column::Value)
        return cellText(fleet, row, column);
    if (row < 0 || row >= fleet.slotList().size())
        return QString();
    return CsvWriter::number(shownValue(column.figure, fleet.slotList().at(row).values[column.figure]), 3);
}

// Gives numbers for the slot column and the figures, the latter in the unit shown. Not-a-number
// stands for a text column, a missing value or a row out of range.
double FleetTexts::sortValue(const FleetFigures &fleet, int row, const Column &column)
{
    if (row < 0 || row >= fleet.slotList().size())
        return LoadMatrixFigures::kNone;
    const FleetFigures::Slot &slot = fleet.slotList().at(row);
    if (column.kind == Column::Slot)
        return double(slot.index + 1);
    if (column.kind == Column::Value)
        return shownValue(column.figure, slot.values[column.figure]);
    return LoadMatrixFigures::kNone;
}

QString FleetTexts::fleetCsv(const FleetFigures &fleet, const QList<int> &order)
{
    const QList<Column> columns = fleetColumns(fleet);
    QStringList header;
    // The local list hides the function of the same name, hence the qualified call in the loop.
    for (const Column &column : columns)
        header.append(FleetTexts::header(column));
    QString csv = CsvWriter::line(header);
    QList<int> rows = order;
    // An empty order stands for all rows in fleet order. A caller that wants no rows at all cannot
    // say so with an empty list.
    if (rows.isEmpty()) {
        for (int row = 0; row < fleet.slotList().size(); ++row)
            rows.append(row);
    }
    // The rows are taken as given: a repeated row is written twice, and one out of range becomes a
    // line of empty fields.
    for (int row : rows) {
        QStringList fields;
        for (const Column &column : columns)
            fields.append(csvText(fleet, row, column));
        csv += CsvWriter::line(fields);
    }
    return csv;
}

// --- Trend -------------------------------------------------------------------------------

QString FleetTexts::trendHeader(TrendColumn column)
{
    switch (column) {
    case TrendAxis:
        return tr("Achse", "Column header");
    case TrendFrom:
        return tr("Von", "Column header");
    case TrendTo:
        return tr("Bis", "Column header");
    case TrendDays:
        return tr("Zeitraum [d]", "Column header");
    case TrendRunTime:
        // Taking the header from the fleet figures keeps name and unit the same in both tables.
        return figureHeader(FleetFigures::RunTime);
    case TrendStandstill:
        return figureHeader(FleetFigures::Standstill);
    case TrendMeanSpeed:
        return figureHeader(FleetFigures::MeanSpeed);
    case TrendRmsTorque:
        return figureHeader(FleetFigures::RmsTorque);
    case TrendPeakTorque:
        return figureHeader(FleetFigures::PeakTorque);
    case TrendPeakSpeed:
        return figureHeader(FleetFigures::PeakSpeed);
    case TrendEquivalentTorque:
        return figureHeader(FleetFigures::EquivalentTorque);
    case TrendNote:
        return tr("Bemerkung", "Column header");
    case TrendColumnCount:
        break;
    }
    return QString();
}

QString FleetTexts::trendNote(const AxisTrend::Step &step)
{
    // Explains why a step has no cell differences; a step that has them needs no note.
    switch (step.status) {
    case AxisTrend::Step::Status::Difference:
        return QString();
    case AxisTrend::Step::Status::GridsDiffer:
        return tr("Die Klassen der beiden Aufzeichnungen stimmen nicht überein: keine Differenz der Zellen",
                  "Table cell");
    // The lost time is kept in seconds and shown in hours: 5400 s reads as 1.5 h.
    case AxisTrend::Step::Status::NegativeCells:
        return tr("Zellen mit weniger Zeit als in der früheren Aufzeichnung: %1 (zusammen %2 h). Zähler "
                  "zurückgesetzt oder Modul getauscht?",
                  "Table cell")
            .arg(QString::number(step.negativeCells), fixedNumber(step.negativeSeconds / 3600.0, 1));
    }
    return QString();
}

namespace {

// Converts by distance from TrendRunTime. This holds only while the columns from TrendRunTime to
// TrendEquivalentTorque stand in the same order as the figures, with nothing in between; a new
// entry in one enumeration alone would shift every value after it. Other columns must not be
// passed.
FleetFigures::Figure trendFigure(FleetTexts::TrendColumn column)
{
    return FleetFigures::Figure(int(FleetFigures::RunTime) + int(column) - int(FleetTexts::TrendRunTime));
}

double daysBetween(const AxisTrend::Step &step)
{
    if (!step.earlierDate.isValid() || !step.laterDate.isValid())
        return LoadMatrixFigures::kNone;
    // Fractions of a day are kept: 129600 s gives 1.5. The table rounds to whole days, while
    // sorting and CSV use the exact number.
    return double(step.earlierDate.secsTo(step.laterDate)) / 86400.0;
}

} // namespace

double FleetTexts::trendValue(const AxisTrend::Step &step, TrendColumn column)
{
    // The run time comes from the step itself and not from its figures, so it is available for
    // every status, including steps whose grids differ or whose cells went negative.
    if (column == TrendRunTime)
        return step.runTimeDifference / 3600.0;
    // The remaining figures count only when the step holds a proper difference; a column outside
    // the range of figures gives not-a-number instead of reaching trendFigure().
    if (step.status != AxisTrend::Step::Status::Difference || column < TrendStandstill || column > TrendEquivalentTorque)
        return LoadMatrixFigures::kNone;
    return FleetFigures::valuesOf(step.figures)[trendFigure(column)];
}

// Writes one cell of the trend table. The titles are indexed by slot number, not by table row, so
// the full list has to be passed even when few slots take part in a trend.
QString FleetTexts::trendText(const AxisTrend::Step &step, TrendColumn column, const QStringList &titles)
{
    switch (column) {
    case TrendAxis:
        return step.axis;
    case TrendFrom:
        return tr("%1 (%2)", "Table cell").arg(slotName(step.earlier, titles), dateText(step.earlierDate));
    case TrendTo:
        return tr("%1 (%2)", "Table cell").arg(slotName(step.later, titles), dateText(step.laterDate));
    case TrendDays:
        return fixedNumber(daysBetween(step), 0);
    case TrendNote:
        return trendNote(step);
    case TrendColumnCount:
        return QString();
    // Only the figure columns are left here, which is what trendFigure() requires.
    default:
        return valueText(trendFigure(column), trendValue(step, column));
    }
}

// Uses the unit shown, like sortValue(). Not-a-number for axis, from, to and note is also how the
// trend table recognises text columns.
double FleetTexts::trendSortValue(const AxisTrend::Step &step, TrendColumn column)
{
    if (column == TrendDays)
        return daysBetween(step);
    if (column >= TrendRunTime && column <= TrendEquivalentTorque)
        return shownValue(trendFigure(column), trendValue(step, column));
    return LoadMatrixFigures::kNone;
}

// Writes the steps in the order received; sorting is up to the caller. Without steps the result is
// the header line alone.
QString FleetTexts::trendCsv(const QList<AxisTrend::Step> &steps, const QStringList &titles)
{
    QStringList header;
    for (int c = 0; c < TrendColumnCount; ++c)
        header.append(trendHeader(TrendColumn(c)));
    QString csv = CsvWriter::line(header);
    for (const AxisTrend::Step &step : steps) {
        QStringList fields;
        for (int c = 0; c < TrendColumnCount; ++c) {
            const auto column = TrendColumn(c);
            // Days and figures are written as numbers from trendSortValue(), so percent and hours
            // match the headers; the other columns use the same text as the table.
            if (column == TrendDays || (column >= TrendRunTime && column <= TrendEquivalentTorque))
                fields.append(CsvWriter::number(trendSortValue(step, column), 3));
            else
                fields.append(trendText(step, column, titles));
        }
        csv += CsvWriter::line(fields);
    }
    return csv;
}
