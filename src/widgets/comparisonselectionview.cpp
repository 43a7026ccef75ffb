/*
 * Turns marked cells into table rows whose last two columns hold the two shares, and heads those
 * columns with the current titles. The constructor and a changed title both go through
 * retranslate(), which sets the six headers again and then calls reformat(). A cell that is listed
 * already is dropped before a row is built.
 */
#include "comparisonselectionview.h"

#include "common/csvwriter.h"
#include "common/numberformat.h"
#include "common/unitformat.h"

#include <QStandardItem>

ComparisonSelectionView::ComparisonSelectionView(QWidget *parent)
    : BaseSelectionView(ColumnCount, parent)
{
    // Inside the constructor this runs this class's own version. Both titles are still empty, so
    // the fallback headers appear.
    retranslate();
}

void ComparisonSelectionView::addRow(size_t torqueIndex, size_t speedIndex, double torque, double speed,
                                     double value1, double value2)
{
    if (!isNew(torqueIndex, speedIndex))
        return;
    // Each share is handed over as display text, as the unrounded number and as CSV text.
    appendRow(torqueIndex, speedIndex, torque, speed,
              {valueItem(percentText(fixedNumber(value1, 3)), value1, CsvWriter::number(value1, 3)),
               valueItem(percentText(fixedNumber(value2, 3)), value2, CsvWriter::number(value2, 3))});
}

void ComparisonSelectionView::setTitles(const QString &title1, const QString &title2)
{
    if (title1 == m_title1 && title2 == m_title2)
        return;
    m_title1 = title1;
    m_title2 = title2;
    retranslate();
}

QString ComparisonSelectionView::sampleText(int column) const
{
    if (column == FirstShareColumn || column == SecondShareColumn)
        return percentText(fixedNumber(99.999, 3));
    return BaseSelectionView::sampleText(column);
}

void ComparisonSelectionView::retranslate()
{
    const QString torque = tr("Drehmoment", "Column header");
    const QString speed = tr("Drehzahl", "Column header");
    const QString value1 = m_title1.isEmpty() ? tr("Wert\u00A0" "1", "Column header") : m_title1;
    const QString value2 = m_title2.isEmpty() ? tr("Wert\u00A0" "2", "Column header") : m_title2;
    const QString percent = QStringLiteral("%");
    // The order must match the column enum: the two shares have to stay at index 4 and 5.
    setHeaders({{QStringLiteral("0"), QStringLiteral("0")},
                {QStringLiteral("1"), QStringLiteral("1")},
                {torque, exportHeader(torque, torqueUnit())},
                {speed, exportHeader(speed, speedUnit())},
                {value1, exportHeader(value1, percent), true},
                {value2, exportHeader(value2, percent), true}});
    reformat();
}
