/*
 * Turns each marked cell into one row whose value has two forms: the text shown and a plain number
 * for export. The unit decides the shown text and is also part of the exported header, so addRow
 * rebuilds the headers when it changes.
 */
#include "singlevalueselectionview.h"

#include "common/csvwriter.h"
#include "common/numberformat.h"
#include "common/unitformat.h"

#include <QStandardItem>
#include <cmath>

namespace {

// Above this the whole seconds would no longer fit the integer type.
constexpr double kLongestDuration = 9.0e15;

} // namespace

SingleValueSelectionView::SingleValueSelectionView(QWidget *parent)
    : BaseSelectionView(ColumnCount, parent)
{
    retranslate();
}

QString SingleValueSelectionView::durationText(double seconds, int hourWidth)
{
    double magnitude = std::fabs(seconds);
    // Infinity and NaN become 0, as neither can be converted to an integer.
    if (!std::isfinite(magnitude))
        magnitude = 0.0;
    const qint64 whole = qint64(std::min(magnitude, kLongestDuration));
    // 3725.9 seconds are cut to 3725: 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "1:02:05" with
    // five spaces before it at the default width of 6.
    const qint64 hours = whole / 3600;
    const qint64 minutes = (whole / 60) % 60;
    const qint64 rest = whole % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, hourWidth, 10, QLatin1Char(' '))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(rest, 2, 10, QLatin1Char('0'));
}

void SingleValueSelectionView::addRow(size_t torqueIndex, size_t speedIndex, double torque, double speed,
                                      double value, const QString &unit)
{
    // Comes before the unit is looked at, so a cell listed already cannot change the header
    // either.
    if (!isNew(torqueIndex, speedIndex))
        return;
    const QString text =
        unit == QLatin1String("s") ? durationText(value) : valueWithUnit(generalNumber(value, 6), unit);
    if (unit != m_unit) {
        m_unit = unit;
        retranslate();  // the unit of the CSV header
    }
    appendRow(torqueIndex, speedIndex, torque, speed, {valueItem(text, value, CsvWriter::number(value))});
}

QString SingleValueSelectionView::sampleText(int column) const
{
    // Gives "9999:59:59" after two spaces, a duration with four digits of hours.
    if (column == ValueColumn)
        return durationText(9999.0 * 3600.0 + 59 * 60 + 59);
    return BaseSelectionView::sampleText(column);
}

void SingleValueSelectionView::retranslate()
{
    const QString torque = tr("Drehmoment", "Column header");
    const QString speed = tr("Drehzahl", "Column header");
    // Times leave the program in seconds (other values in their own unit).
    const QString value = exportHeader(tr("Zeit", "Column header"), m_unit);
    // Each pair holds the header shown and the one for export; the shown ones carry no unit except
    // the time format.
    setHeaders({{QStringLiteral("0"), QStringLiteral("0")},
                {QStringLiteral("1"), QStringLiteral("1")},
                {torque, exportHeader(torque, torqueUnit())},
                {speed, exportHeader(speed, speedUnit())},
                {tr("Zeit [h:mm:ss]", "Column header"), value}});
    reformat();
}
