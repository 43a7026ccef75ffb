#pragma once

#include <QFontMetrics>
#include <QString>
#include <QWidget>
#include <functional>

class NumericSortProxyModel;
class QStandardItem;
class QStandardItemModel;
class QTableView;

// A sortable table of the cells marked in a heat map, one row per cell. Columns 0 and 1
// (hidden) hold the torque and speed index that key a row; column 2 the torque and column 3
// the speed of the cell; the variants add their value columns. Every item keeps its raw
// number in NumericSortProxyModel::RawValueRole, so sorting is numeric and the texts can be
// rebuilt after a change of language, and its text for a CSV file (a plain number with "."
// decimals) in ExportTextRole; the headers keep theirs (name and unit) there too.
//
// The columns share the table's width: every value shows whole as long as the table is as
// wide as leastWidth(); the headers show whole from fullWidth() on, the names of the fixed
// columns before the titles of the value columns. A header cut short ends in "…" and shows
// its full text as tool tip (headerText() gives it). Once the user drags a column's edge,
// the widths are the user's and only grow to show a new value.
//
// A variant passes its column count, fills its rows through appendRow() and sets its
// header texts in retranslate().
class BaseSelectionView : public QWidget
{
    Q_OBJECT
public:
    enum Column { TorqueIndexColumn = 0, SpeedIndexColumn = 1, TorqueColumn = 2, SpeedColumn = 3, FirstValueColumn = 4 };
    // Item and header roles beside NumericSortProxyModel::RawValueRole.
    enum Role { ExportTextRole = Qt::UserRole + 2 };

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

    // The header text of a column as given, however it is shown.
    QString headerText(int column) const;
    // The width the table needs to show every value whole; every value and the names of the
    // fixed columns (the titles cut short); every value and header.
    int leastWidth() const;
    int namesWidth() const;
    int fullWidth() const;

    // "%1 [%2]": a column name with its unit, for the header of a CSV file.
    static QString exportHeader(const QString &name, const QString &unit);

signals:
    // leastWidth() or fullWidth() changed (new headers, a wider value).
    void widthsChanged();

protected:
    BaseSelectionView(int columnCount, QWidget *parent);

    // One column header: the text shown, the text of a CSV file, and whether it is a title
    // (cut before the names of the fixed columns when room is short).
    struct Header
    {
        QString text;
        QString exportText;
        bool title = false;

        bool operator==(const Header &other) const
        {
            return text == other.text && exportText == other.exportText && title == other.title;
        }
    };

    // Appends a row: the two keys, torque and speed (with their units), then `values`, each
    // an item with its text and raw number.
    void appendRow(size_t torqueIndex, size_t speedIndex, double torque, double speed,
                   const QList<QStandardItem *> &values);
    // A right-aligned item with a text, its raw number and its CSV text.
    static QStandardItem *valueItem(const QString &text, const QVariant &raw, const QString &exportText);
    void setHeaders(const QList<Header> &headers);
    // Texts as wide as the widest value a column is expected to hold, so an empty table
    // already has room for its first rows (none for the hidden keys).
    virtual QString sampleText(int column) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString torqueText(double torque) const;
    QString speedText(double speed) const;
    // The width a cell text takes in the table (as the view measures an item, with the grid).
    int textWidth(const QString &text) const;
    // The width a header takes with its whole text.
    int headerWidth(int column) const;
    // The sum of `columnWidth` over the shown columns, with the table's scroll bar and frame.
    int shownColumnsWidth(const std::function<int(int column)> &columnWidth) const;
    // Takes the header's font and what a section adds to its text (once after each polish).
    void measureHeader() const;
    // Shares the viewport's width between the shown columns and cuts their header texts.
    void fitColumns();
    void elideHeaders();

    QList<Header> m_headers;
    QList<int> m_valueWidths;  // per column: the widest value or sample
    bool m_userWidths = false;
    bool m_headerPressed = false;
    mutable int m_headerPadding = -1;  // unknown until measured
    mutable int m_indicatorWidth = 0;
    mutable QFontMetrics m_headerMetrics{QFont()};
    bool m_fitting = false;

    QTableView *m_pTableView = nullptr;
    QStandardItemModel *m_pModel = nullptr;
    NumericSortProxyModel *m_pProxy = nullptr;
};
