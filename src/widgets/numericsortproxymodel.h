#pragma once

#include <QSortFilterProxyModel>

// Sorts table rows by number: the sorted column first, then the following columns (wrapping
// around) as tie-breakers. A cell compares by its raw number (Qt::UserRole + 1) when both
// have one, else by the number its text starts with, else by its text without case.
class NumericSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // The role that holds a cell's raw number.
    static constexpr int RawValueRole = Qt::UserRole + 1;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};
