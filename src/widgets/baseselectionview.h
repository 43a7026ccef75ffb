#pragma once

#include <QString>
#include <QWidget>

class NumericSortProxyModel;
class QStandardItem;
class QStandardItemModel;
class QTableView;

// A sortable table of the cells marked in a heat map, one row per cell. Columns 0 and 1
// (hidden) hold the torque and speed index that key a row; column 2 the torque and column 3
// the speed of the cell; the variants add their value columns. Every item keeps its raw
// number in NumericSortProxyModel::RawValueRole, so sorting is numeric and the texts can be
// rebuilt after a change of language.
//
// A variant passes its column count, fills its rows through appendRow() and sets its
// header texts in retranslate().
class BaseSelectionView : public QWidget
{
    Q_OBJECT
public:
    enum Column { TorqueIndexColumn = 0, SpeedIndexColumn = 1, TorqueColumn = 2, SpeedColumn = 3, FirstValueColumn = 4 };

    ~BaseSelectionView() override;

    // 1. / 2. The units of the torque and speed columns.
    virtual QString torqueUnit() const;
    virtual QString speedUnit() const;
    // 3. Header texts, then reformat().
    virtual void retranslate() = 0;

    void clear();
    // Removes the last row keyed by the cell; nothing when there is none.
    void removeRow(size_t torqueIndex, size_t speedIndex);
    // True when no row is keyed by the cell.
    bool isNew(size_t torqueIndex, size_t speedIndex) const;
    // Rewrites the torque and speed texts from their raw numbers.
    void reformat();

    QTableView *tableView() const { return m_pTableView; }
    QStandardItemModel *model() const { return m_pModel; }
    NumericSortProxyModel *proxy() const { return m_pProxy; }
    int rowCount() const;

protected:
    BaseSelectionView(int columnCount, QWidget *parent);

    // Appends a row: the two keys, torque and speed (with their units), then `values`, each
    // an item with its text and raw number.
    void appendRow(size_t torqueIndex, size_t speedIndex, double torque, double speed,
                   const QList<QStandardItem *> &values);
    // A right-aligned item with a text and its raw number.
    static QStandardItem *valueItem(const QString &text, const QVariant &raw);
    void setHeaders(const QStringList &labels);

private:
    QString torqueText(double torque) const;
    QString speedText(double speed) const;

    QTableView *m_pTableView = nullptr;
    QStandardItemModel *m_pModel = nullptr;
    NumericSortProxyModel *m_pProxy = nullptr;
};
