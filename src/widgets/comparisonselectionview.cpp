#include "comparisonselectionview.h"

#include "common/numberformat.h"
#include "common/unitformat.h"

#include <QStandardItem>

ComparisonSelectionView::ComparisonSelectionView(QWidget *parent)
    : BaseSelectionView(ColumnCount, parent)
{
    retranslate();
}

void ComparisonSelectionView::addRow(size_t torqueIndex, size_t speedIndex, double torque, double speed,
                                     double value1, double value2)
{
    if (!isNew(torqueIndex, speedIndex))
        return;
    appendRow(torqueIndex, speedIndex, torque, speed,
              {valueItem(percentText(fixedNumber(value1, 3)), value1),
               valueItem(percentText(fixedNumber(value2, 3)), value2)});
}

void ComparisonSelectionView::setTitles(const QString &title1, const QString &title2)
{
    m_title1 = title1;
    m_title2 = title2;
    retranslate();
}

void ComparisonSelectionView::retranslate()
{
    setHeaders({QStringLiteral("0"), QStringLiteral("1"), tr("Drehmoment", "Column header"),
                tr("Drehzahl", "Column header"),
                m_title1.isEmpty() ? tr("Wert\u00A0" "1", "Column header") : m_title1,
                m_title2.isEmpty() ? tr("Wert\u00A0" "2", "Column header") : m_title2});
    reformat();
}
