/*
 * Orders two rows by comparing them cell by cell, from the sorted column onwards, until one pair
 * differs. compareCells gives a three-way result, so lessThan can tell a tie, which moves on to
 * the next column, from a decision.
 */
#include "numericsortproxymodel.h"

#include "common/numberformat.h"

namespace {

// -1, 0 or 1 as a is less than, equal to or greater than b in one column.
int compareCells(const QModelIndex &a, const QModelIndex &b)
{
    const QVariant rawA = a.data(NumericSortProxyModel::RawValueRole);
    const QVariant rawB = b.data(NumericSortProxyModel::RawValueRole);
    if (rawA.isValid() && rawB.isValid()) {
        const double x = rawA.toDouble();
        const double y = rawB.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // Reached when either raw number is missing, so a raw number is not set against a text. Of
    // "12.5 Nm" only "12.5", the part before the first space, is parsed.
    const QString textA = a.data(Qt::DisplayRole).toString();
    const QString textB = b.data(Qt::DisplayRole).toString();
    bool okA = false;
    bool okB = false;
    const double x = parseNumber(textA.section(QLatin1Char(' '), 0, 0), &okA);
    const double y = parseNumber(textB.section(QLatin1Char(' '), 0, 0), &okB);
    if (okA && okB)
        return x < y ? -1 : (y < x ? 1 : 0);
    const int c = textA.compare(textB, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

bool NumericSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QAbstractItemModel *model = left.model();
    if (!model)
        return false;
    const int columns = model->columnCount(left.parent());
    const int first = left.column();
    for (int i = 0; i < columns; ++i) {
        // With four columns and column 2 sorted, the order is 2, 3, 0, 1.
        const int column = (first + i) % columns;
        const int c = compareCells(model->index(left.row(), column, left.parent()),
                                   model->index(right.row(), column, right.parent()));
        if (c != 0)
            return c < 0;
    }
    // Rows equal in every column are not less either way, as a sort requires.
    return false;
}
