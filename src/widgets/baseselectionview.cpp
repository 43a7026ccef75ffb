/*
 * Shows rows of numbers in a table that sorts through a proxy, and shares the table's width
 * between the shown columns. appendRow() and setHeaders() raise the widths in m_valueWidths and
 * then call fitColumns(), which sets the column widths and ends in elideHeaders(), where header
 * texts are cut to fit. Resizes of the viewport, a new sort column and a new header font or style
 * lead to the same path. m_fitting marks widths set by this code, so that sectionResized does not
 * take them for a drag by the user. Until setHeaders() has supplied headers, fitColumns() does
 * nothing.
 */
#include "baseselectionview.h"

#include "common/csvwriter.h"
#include "common/numberformat.h"
#include "common/unitformat.h"
#include "common/utilities.h"
#include "numericsortproxymodel.h"

#include <QEvent>
#include <QStyle>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

// columnCount counts the two hidden key columns and the torque and speed columns too, so a variant
// with three value columns passes 7.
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
    // The columns share the width themselves (fitColumns); the last one takes what is left.
    m_pTableView->horizontalHeader()->setStretchLastSection(false);
    m_pTableView->verticalHeader()->hide();
    // Rows of one line of text: more of them in the little height the panels leave.
    m_pTableView->verticalHeader()->setDefaultSectionSize(m_pTableView->fontMetrics().height() + 6);
    m_pTableView->setAlternatingRowColors(true);
    m_pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTableView->setTabKeyNavigation(false);
    // The key columns are hidden in the view but stay in the model, where rowHasKeys() reads them.
    m_pTableView->setColumnHidden(TorqueIndexColumn, true);
    m_pTableView->setColumnHidden(SpeedIndexColumn, true);
    m_pTableView->setStyleSheet(tableViewStyle());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTableView);
    setFocusProxy(m_pTableView);

    // One entry per model column, hidden ones included, so a column number is the index. The
    // entries of the two keys stay 0.
    m_valueWidths = QList<int>(columnCount, 0);
    // Three objects are watched because the events arrive at different ones: resizes at the
    // table's viewport, font and style changes at the header, mouse buttons at the header's own
    // viewport.
    m_pTableView->viewport()->installEventFilter(this);
    m_pTableView->horizontalHeader()->installEventFilter(this);
    QHeaderView *header = m_pTableView->horizontalHeader();
    header->viewport()->installEventFilter(this);  // sees the user drag a section's edge
    // Also emitted for widths set by code. Those from fitColumns() are dropped by the m_fitting
    // test, because fitColumns() cuts the headers itself once all widths are set.
    connect(header, &QHeaderView::sectionResized, this, [this] {
        if (m_fitting)
            return;
        // Dragged by the user; other changes (the last section stretching) are the table's.
        if (m_headerPressed)
            m_userWidths = true;
        elideHeaders();
    });
    // The sorted column draws its indicator and needs room for it.
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this] {
        fitColumns();
        emit widthsChanged();
    });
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
    // Removing the rows rather than clearing the model keeps the columns and headers.
    // m_valueWidths stays as well, so the columns do not shrink when the table is emptied.
    m_pModel->removeRows(0, m_pModel->rowCount());
}

namespace {

// Rows are counted in the source model, in the order they were appended, whatever order the proxy
// shows. A row without key items matches nothing.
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
    // Searches from the end and stops at the first match, so when a cell was appended twice, the
    // earlier row stays.
    for (int row = m_pModel->rowCount() - 1; row >= 0; --row) {
        if (rowHasKeys(m_pModel, row, torqueIndex, speedIndex)) {
            m_pModel->removeRow(row);
            return;
        }
    }
}

// appendRow() does not look for duplicates itself; a caller that wants one row per cell has to ask
// here first.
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

// Changes the display texts alone: raw numbers and CSV texts stay, so sorting and export are
// unaffected. Value columns from FirstValueColumn on are not touched here.
void BaseSelectionView::reformat()
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        if (QStandardItem *item = m_pModel->item(row, TorqueColumn))
            item->setText(torqueText(item->data(NumericSortProxyModel::RawValueRole).toDouble()));
        if (QStandardItem *item = m_pModel->item(row, SpeedColumn))
            item->setText(speedText(item->data(NumericSortProxyModel::RawValueRole).toDouble()));
    }
}

QStandardItem *BaseSelectionView::valueItem(const QString &text, const QVariant &raw, const QString &exportText)
{
    auto *item = new QStandardItem(text);
    item->setData(raw, NumericSortProxyModel::RawValueRole);
    item->setData(exportText, ExportTextRole);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setEditable(false);
    return item;
}

void BaseSelectionView::appendRow(size_t torqueIndex, size_t speedIndex, double torque, double speed,
                                  const QList<QStandardItem *> &values)
{
    // The order must follow the Column enum, since items are found by position: torque key, speed
    // key, torque, speed, then the variant's values. A damaged number goes to the CSV text as NaN,
    // while its raw value is kept as given.
    QList<QStandardItem *> row;
    row << valueItem(QString::number(torqueIndex), QVariant::fromValue<qulonglong>(torqueIndex),
                     QString::number(torqueIndex))
        << valueItem(QString::number(speedIndex), QVariant::fromValue<qulonglong>(speedIndex),
                     QString::number(speedIndex))
        << valueItem(torqueText(torque), torque, CsvWriter::number(isDamagedNumber(torque) ? qQNaN() : torque, 1))
        << valueItem(speedText(speed), speed, CsvWriter::number(isDamagedNumber(speed) ? qQNaN() : speed, 1));
    row << values;
    // The model takes ownership of the items. `values` must not hold more items than the variant
    // has value columns, because m_valueWidths is not extended here. The new row is last in the
    // source model but may be sorted to any place in the view, hence the mapping through the proxy
    // before it is measured.
    m_pModel->appendRow(row);
    // Columns grow to show a new value in full; a width the user chose is never reduced.
    // Only the new row is measured (as the view measures a column: its cells and the grid
    // line), so filling a table of many rows costs the rows, not their square.
    const QModelIndex added = m_pProxy->mapFromSource(m_pModel->index(m_pModel->rowCount() - 1, 0));
    const int grid = m_pTableView->showGrid() ? 1 : 0;
    bool wider = false;
    for (int column = TorqueColumn; column < m_pModel->columnCount(); ++column) {
        const int wanted = m_pTableView->sizeHintForIndex(added.siblingAtColumn(column)).width() + grid;
        if (wanted > m_valueWidths[column]) {
            m_valueWidths[column] = wanted;
            wider = true;
        }
        // Compared with the column's present width, not with m_valueWidths: if the widest value so
        // far took 80 pixels and the user narrowed the column to 60, a new value of 72 widens it
        // to 72 although m_valueWidths stays at 80.
        if (m_userWidths && column < m_pModel->columnCount() - 1 && wanted > m_pTableView->columnWidth(column))
            m_pTableView->setColumnWidth(column, wanted);
    }
    if (wider) {
        fitColumns();
        emit widthsChanged();
    }
}

QString BaseSelectionView::exportHeader(const QString &name, const QString &unit)
{
    // Both places are filled in one call, so a "%2" inside the name would not be replaced by the
    // unit.
    return tr("%1 [%2]", "Column header").arg(name, unit);
}

QString BaseSelectionView::sampleText(int column) const
{
    // Sign, three digits and one decimal stand for a wide value. Other columns give an empty text,
    // which textWidth() counts as 0, so they reserve no room unless a variant overrides this.
    if (column == TorqueColumn)
        return torqueText(-999.9);
    if (column == SpeedColumn)
        return speedText(-999.9);
    return QString();
}

void BaseSelectionView::setHeaders(const QList<Header> &headers)
{
    // With equal headers nothing is measured and widthsChanged() is not emitted.
    if (headers == m_headers)
        return;
    // The whole texts are kept here because elideHeaders() overwrites the display texts in the
    // model with shortened ones.
    m_headers = headers;
    QStringList labels;
    for (const Header &h : headers)
        labels << h.text;
    m_pModel->setHorizontalHeaderLabels(labels);
    for (int c = 0; c < headers.size(); ++c)
        m_pModel->setHeaderData(c, Qt::Horizontal, headers.at(c).exportText, ExportTextRole);
    // The samples, in the texts of the language shown.
    for (int c = TorqueColumn; c < m_pModel->columnCount(); ++c)
        m_valueWidths[c] = std::max(m_valueWidths[c], textWidth(sampleText(c)));
    fitColumns();
    emit widthsChanged();
}

QString BaseSelectionView::headerText(int column) const
{
    return column >= 0 && column < m_headers.size() ? m_headers.at(column).text : QString();
}

int BaseSelectionView::textWidth(const QString &text) const
{
    if (text.isEmpty())
        return 0;
    // As an item delegate measures a line of text: the text and a margin at both ends.
    const int margin = m_pTableView->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_pTableView) + 1;
    // A text of 50 pixels with a margin of 3 takes 50 + 6 + 1 = 57 with the grid shown.
    return m_pTableView->fontMetrics().horizontalAdvance(text) + 2 * margin + (m_pTableView->showGrid() ? 1 : 0);
}

void BaseSelectionView::measureHeader() const
{
    if (m_headerPadding >= 0)
        return;
    // What a section adds to its text: padding, border and, in every section while the sort
    // indicator is shown, room for it (only the sorted section draws it).
    QHeaderView *header = m_pTableView->horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    m_headerMetrics = QFontMetrics(bold);
    // Read from the model and not from m_headers: the size hints below belong to the text now
    // shown, which may be cut short.
    const QString shown = m_pModel->headerData(TorqueColumn, Qt::Horizontal).toString();
    const int withIndicator = header->sectionSizeHint(TorqueColumn);
    int withoutIndicator = withIndicator;
    if (header->isSortIndicatorShown()) {
        // The indicator is switched off for one measurement and then on again; with signals
        // blocked, no slot reacts to the change in between.
        const QSignalBlocker blocker(header);
        header->setSortIndicatorShown(false);
        withoutIndicator = header->sectionSizeHint(TorqueColumn);
        header->setSortIndicatorShown(true);
    }
    // If the section hints 95 pixels with the indicator and 80 without, and its text takes 60, the
    // padding is 20 and the indicator 15. The padding must not be negative, as that means "not
    // measured" and would repeat the measurement at each call.
    m_headerPadding = std::max(withoutIndicator - m_headerMetrics.horizontalAdvance(shown), 0);
    m_indicatorWidth = std::max(withIndicator - withoutIndicator, 0);
}

int BaseSelectionView::headerWidth(int column) const
{
    // Must come first: it sets the font metrics, the padding and the indicator width used below.
    // With the numbers there, a text of 60 pixels needs 80, or 95 in the sorted column.
    measureHeader();
    const QHeaderView *header = m_pTableView->horizontalHeader();
    const bool sorted = header->isSortIndicatorShown() && column == header->sortIndicatorSection();
    return m_headerMetrics.horizontalAdvance(headerText(column)) + m_headerPadding + (sorted ? m_indicatorWidth : 0);
}

namespace {

// The scroll bar and frame around the columns.
int chrome(const QTableView *table)
{
    // Room for the scroll bar is counted whether or not it is visible.
    return table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table) + 2 * table->frameWidth();
}

} // namespace

int BaseSelectionView::shownColumnsWidth(const std::function<int(int column)> &columnWidth) const
{
    int width = 0;
    for (int c = TorqueColumn; c < m_pModel->columnCount(); ++c) {
        if (!m_pTableView->isColumnHidden(c))
            width += columnWidth(c);
    }
    return width + chrome(m_pTableView);
}

int BaseSelectionView::leastWidth() const
{
    return shownColumnsWidth([this](int c) { return m_valueWidths[c]; });
}

int BaseSelectionView::namesWidth() const
{
    // A title counts with its values' width alone, so the result lies between leastWidth() and
    // fullWidth().
    return shownColumnsWidth([this](int c) {
        return m_headers.value(c).title ? m_valueWidths[c] : std::max(m_valueWidths[c], headerWidth(c));
    });
}

int BaseSelectionView::fullWidth() const
{
    return shownColumnsWidth([this](int c) { return std::max(m_valueWidths[c], headerWidth(c)); });
}

void BaseSelectionView::fitColumns()
{
    // Setting widths can resize the viewport, which calls this method again through eventFilter();
    // m_fitting ends that second call at once.
    if (m_fitting || m_headers.isEmpty())
        return;
    if (m_userWidths) {
        elideHeaders();
        return;
    }
    m_fitting = true;
    QList<int> columns;
    for (int c = TorqueColumn; c < m_pModel->columnCount(); ++c) {
        if (!m_pTableView->isColumnHidden(c))
            columns << c;
    }
    // Three steps of width: every value whole; then the names of the fixed columns whole;
    // then every header whole. The room between two steps goes to the columns that grow in
    // the next one, as far as each needs.
    QList<int> widths;
    QList<int> names;
    QList<int> full;
    for (int c : columns) {
        const int value = m_valueWidths[c];
        const int header = std::max(value, headerWidth(c));
        widths << value;
        names << (m_headers.value(c).title ? value : header);
        full << header;
    }
    int room = m_pTableView->viewport()->width();
    // A viewport without width gives nothing to share, so the columns get the widths at which all
    // headers are whole.
    if (room <= 0)
        room = std::accumulate(full.begin(), full.end(), 0);
    // Example: values need 50, 50, 40, names 80, 70, 40 and full headers 80, 70, 100, with room
    // for 220. The names' step wants 190 and is taken whole. The full step wants 250, so 30 spare
    // pixels meet 60 missing ones and the last column grows by 60 * 30 / 60 to 70.
    for (const QList<int> *step : {&names, &full}) {
        const int have = std::accumulate(widths.begin(), widths.end(), 0);
        const int want = std::accumulate(step->begin(), step->end(), 0);
        if (want <= room) {
            widths = *step;
            continue;
        }
        // Negative when even the values do not fit; the loop then changes nothing and the widths
        // stay at the values. The division rounds down, and the pixels lost go to the last column.
        const int spare = room - have;
        const int missing = want - have;
        for (int k = 0; k < widths.size() && spare > 0 && missing > 0; ++k)
            widths[k] += int(qint64(step->at(k) - widths[k]) * spare / missing);
        // The next step wants at least as much as this one, so it could not fit either.
        break;
    }
    // The last column takes what is left (unless even the values do not fit: then the table
    // scrolls sideways).
    if (!widths.isEmpty())
        widths.last() = std::max(widths.last(), room - std::accumulate(widths.begin(), widths.end() - 1, 0));
    for (int k = 0; k < columns.size(); ++k)
        m_pTableView->setColumnWidth(columns[k], widths[k]);
    m_fitting = false;
    elideHeaders();
}

void BaseSelectionView::elideHeaders()
{
    measureHeader();
    QHeaderView *header = m_pTableView->horizontalHeader();
    // The former state is put back at the end, so a call from within a fit would not lift the
    // guard early.
    const bool fitting = m_fitting;
    m_fitting = true;
    for (int c = TorqueColumn; c < m_pModel->columnCount() && c < m_headers.size(); ++c) {
        const QString full = m_headers.at(c).text;
        const int whole = headerWidth(c);
        const int width = header->sectionSize(c);
        // What the section adds to its text is taken off first: with 60 pixels of text and 80 for
        // the whole header, a section of 65 leaves 45 for the shortened text.
        const QString shown =
            width >= whole ? full
                           : m_headerMetrics.elidedText(full, Qt::ElideRight,
                                                        width - (whole - m_headerMetrics.horizontalAdvance(full)));
        if (m_pModel->headerData(c, Qt::Horizontal).toString() != shown)
            m_pModel->setHeaderData(c, Qt::Horizontal, shown);
        // An empty tip removes the one left from when the header was cut.
        const QVariant tip = shown == full ? QVariant() : QVariant(full);
        if (m_pModel->headerData(c, Qt::Horizontal, Qt::ToolTipRole) != tip)
            m_pModel->setHeaderData(c, Qt::Horizontal, tip, Qt::ToolTipRole);
    }
    m_fitting = fitting;
}

bool BaseSelectionView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pTableView->viewport() && event->type() == QEvent::Resize) {
        fitColumns();
    } else if (watched == m_pTableView->horizontalHeader()->viewport()
               && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        // True from press to release, which is how the sectionResized slot tells a drag from a
        // resize by the table.
        m_headerPressed = event->type() == QEvent::MouseButtonPress;
    } else if (watched == m_pTableView->horizontalHeader()
               && (event->type() == QEvent::Polish || event->type() == QEvent::FontChange
                   || event->type() == QEvent::StyleChange)) {
        // The style sheet's bold header font and padding arrive with the polish.
        m_headerPadding = -1;
        // The filter runs before the header has handled the event itself. Queued, the fit measures
        // after that, with the new font and padding in place.
        QMetaObject::invokeMethod(this, [this] {
            fitColumns();
            emit widthsChanged();
        }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}
