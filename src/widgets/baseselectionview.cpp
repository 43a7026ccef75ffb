#include "baseselectionview.h"

#include "common/numberformat.h"
#include "common/unitformat.h"
#include "common/utilities.h"
#include "numericsortproxymodel.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

BaseSelectionView::BaseSelectionView(int columnCount, QWidget *parent)
    : QWidget(parent)
{
    m_pModel = new QStandardItemModel(0, columnCount, this);
    m_pProxy = new NumericSortProxyModel(this);
    m_pProxy->setSourceModel(m_pModel);

    m_pTableView = new QTableView(this);
    m_pTableView->setModel(m_pProxy);
    m_pTableView->setSortingEnabled(true);
    m_pTableView->horizontalHeader()->setSortIndicatorShown(true);
    m_pTableView->horizontalHeader()->setSectionsClickable(true);
    m_pTableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_pTableView->horizontalHeader()->setStretchLastSection(true);
    m_pTableView->verticalHeader()->hide();
    // Rows of one line of text: more of them in the little height the panels leave.
    m_pTableView->verticalHeader()->setDefaultSectionSize(m_pTableView->fontMetrics().height() + 6);
    m_pTableView->setAlternatingRowColors(true);
    m_pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTableView->setTabKeyNavigation(false);
    m_pTableView->setColumnHidden(TorqueIndexColumn, true);
    m_pTableView->setColumnHidden(SpeedIndexColumn, true);
    m_pTableView->setStyleSheet(tableViewStyle());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTableView);
    setFocusProxy(m_pTableView);
}

BaseSelectionView::~BaseSelectionView() = default;

QString BaseSelectionView::torqueUnit() const
{
    return QStringLiteral("Nm");
}

QString BaseSelectionView::speedUnit() const
{
    return QStringLiteral("min⁻¹");
}

int BaseSelectionView::rowCount() const
{
    return m_pModel->rowCount();
}

void BaseSelectionView::clear()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
}

namespace {

bool rowHasKeys(const QStandardItemModel *model, int row, size_t torqueIndex, size_t speedIndex)
{
    const QStandardItem *t = model->item(row, BaseSelectionView::TorqueIndexColumn);
    const QStandardItem *n = model->item(row, BaseSelectionView::SpeedIndexColumn);
    return t && n && t->data(NumericSortProxyModel::RawValueRole).toULongLong() == torqueIndex
        && n->data(NumericSortProxyModel::RawValueRole).toULongLong() == speedIndex;
}

} // namespace

void BaseSelectionView::removeRow(size_t torqueIndex, size_t speedIndex)
{
    for (int row = m_pModel->rowCount() - 1; row >= 0; --row) {
        if (rowHasKeys(m_pModel, row, torqueIndex, speedIndex)) {
            m_pModel->removeRow(row);
            return;
        }
    }
}

bool BaseSelectionView::isNew(size_t torqueIndex, size_t speedIndex) const
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        if (rowHasKeys(m_pModel, row, torqueIndex, speedIndex))
            return false;
    }
    return true;
}

QString BaseSelectionView::torqueText(double torque) const
{
    return fixedWithUnit(torque, 1, torqueUnit());
}

QString BaseSelectionView::speedText(double speed) const
{
    return fixedWithUnit(speed, 1, speedUnit());
}

void BaseSelectionView::reformat()
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        if (QStandardItem *item = m_pModel->item(row, TorqueColumn))
            item->setText(torqueText(item->data(NumericSortProxyModel::RawValueRole).toDouble()));
        if (QStandardItem *item = m_pModel->item(row, SpeedColumn))
            item->setText(speedText(item->data(NumericSortProxyModel::RawValueRole).toDouble()));
    }
}

QStandardItem *BaseSelectionView::valueItem(const QString &text, const QVariant &raw)
{
    auto *item = new QStandardItem(text);
    item->setData(raw, NumericSortProxyModel::RawValueRole);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setEditable(false);
    return item;
}

void BaseSelectionView::appendRow(size_t torqueIndex, size_t speedIndex, double torque, double speed,
                                  const QList<QStandardItem *> &values)
{
    QList<QStandardItem *> row;
    row << valueItem(QString::number(torqueIndex), QVariant::fromValue<qulonglong>(torqueIndex))
        << valueItem(QString::number(speedIndex), QVariant::fromValue<qulonglong>(speedIndex))
        << valueItem(torqueText(torque), torque) << valueItem(speedText(speed), speed);
    row << values;
    m_pModel->appendRow(row);
    // Columns grow to show a new value in full; a width the user chose is never reduced.
    // Only the new row is measured (as the view measures a column: its cells and the grid
    // line), so filling a table of many rows costs the rows, not their square.
    const QModelIndex added = m_pProxy->mapFromSource(m_pModel->index(m_pModel->rowCount() - 1, 0));
    const int grid = m_pTableView->showGrid() ? 1 : 0;
    for (int column = TorqueColumn; column < m_pModel->columnCount() - 1; ++column) {
        const int wanted = m_pTableView->sizeHintForIndex(added.siblingAtColumn(column)).width() + grid;
        if (wanted > m_pTableView->columnWidth(column))
            m_pTableView->setColumnWidth(column, wanted);
    }
}

void BaseSelectionView::setHeaders(const QStringList &labels)
{
    m_pModel->setHorizontalHeaderLabels(labels);
    // New header texts: every column as wide as its text, the last one takes the rest.
    m_pTableView->resizeColumnsToContents();
}
