/*
 * Shows the fleet figures as a table and a chart, with the trend between recordings below, and
 * lets the user set the outlier factor and export the tables. A change of the factor goes to the
 * model, whose changed() signal comes back through scheduleRefresh() and ends in refresh(). That
 * method takes one snapshot of figures, steps and titles, from which the tables, the chart and the
 * CSV texts are all produced, so they agree with each other. While the widget is hidden the
 * refresh is put off until it is shown. Row numbers in the item models equal those in the
 * snapshot; the views sort through a proxy, so a view row must be mapped back before it is used.
 */
#include "fleetoverviewui.h"

#include "common/numberformat.h"
#include "common/utilities.h"
#include "fleetchartui.h"
#include "fleetoverview.h"
#include "fleettexts.h"
#include "widgets/exportmenuui.h"
#include "widgets/numericsortproxymodel.h"
#include "widgets/viewexport.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The view sits on a sorting proxy, not on the items themselves, so table->model() returns the
// proxy. The proxy belongs to the table and goes with it, while the items stay with their own
// parent.
QTableView *makeTable(QStandardItemModel *items, QWidget *parent)
{
    auto *table = new QTableView(parent);
    auto *proxy = new NumericSortProxyModel(table);
    proxy->setSourceModel(items);
    table->setModel(proxy);
    table->setSortingEnabled(true);
    table->sortByColumn(0, Qt::AscendingOrder);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setAlternatingRowColors(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setHighlightSections(false);
    table->setStyleSheet(tableViewStyle());
    return table;
}

// The text is what the user reads, the raw value what the proxy sorts by. Formatted text would
// sort 10.0 before 9.0.
QStandardItem *cell(const QString &text, double sortValue, Qt::Alignment alignment)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    // A missing number sorts before every value.
    item->setData(std::isfinite(sortValue) ? sortValue : -std::numeric_limits<double>::infinity(),
                  NumericSortProxyModel::RawValueRole);
    return item;
}

// A column header on two lines, the unit under the name: the columns take the width of
// their numbers rather than of their names.
QString shownHeader(QString header)
{
    // "Laufzeit [h]" becomes "Laufzeit" with "[h]" on the second line. A header without " [" is
    // left as it is. The CSV takes its headers straight from FleetTexts and so keeps them on one
    // line.
    return header.replace(QStringLiteral(" ["), QStringLiteral("\n["));
}

// The tool tip repeats the text so that it can still be read when the column is too narrow for it.
// No raw sort value is set here.
QStandardItem *textCell(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    item->setToolTip(text);
    return item;
}

} // namespace

FleetOverviewUI::FleetOverviewUI(FleetOverview *model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
    setProperty("HelpId", QStringLiteral("FleetOverview"));
    auto *layout = new QVBoxLayout(this);

    auto *controls = new QHBoxLayout;
    m_factorLabel = new QLabel(this);
    m_factor = new QDoubleSpinBox(this);
    m_factor->setLocale(numberLocale());
    m_factor->setDecimals(2);
    m_factor->setRange(FleetFigures::kMinFactor, FleetFigures::kMaxFactor);
    m_factor->setSingleStep(0.1);
    // Set before valueChanged is connected below, so that filling the box does not write back to
    // the model. The range has to be set first, as the box would otherwise limit the value to its
    // default range.
    m_factor->setValue(model ? model->outlierFactor() : FleetFigures::kDefaultFactor);
    m_factorLabel->setBuddy(m_factor);
    m_legend = new QLabel(this);
    m_legend->setWordWrap(true);
    m_copy = new QPushButton(this);
    m_save = new QPushButton(this);
    controls->addWidget(m_factorLabel);
    controls->addWidget(m_factor);
    controls->addSpacing(12);
    controls->addWidget(m_legend, 1);
    controls->addWidget(m_copy);
    controls->addWidget(m_save);
    layout->addLayout(controls);

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setChildrenCollapsible(false);
    m_items = new QStandardItemModel(this);
    m_table = makeTable(m_items, m_splitter);
    m_chart = new FleetChartUI(m_splitter);
    auto *trend = new QWidget(m_splitter);
    auto *trendLayout = new QVBoxLayout(trend);
    trendLayout->setContentsMargins(0, 4, 0, 0);
    m_trendLabel = new QLabel(trend);
    m_trendLabel->setStyleSheet(formLabelStyle());
    m_trendEmpty = new QLabel(trend);
    m_trendEmpty->setWordWrap(true);
    m_trendItems = new QStandardItemModel(this);
    m_trendTable = makeTable(m_trendItems, trend);
    trendLayout->addWidget(m_trendLabel);
    trendLayout->addWidget(m_trendEmpty);
    trendLayout->addWidget(m_trendTable, 1);
    // The widgets are already children of the splitter; adding them in this order fixes the
    // positions 0, 1 and 2 that the stretch factors and shareSplitter() rely on.
    m_splitter->addWidget(m_table);
    m_splitter->addWidget(m_chart);
    m_splitter->addWidget(trend);
    m_splitter->setStretchFactor(0, 3);
    m_splitter->setStretchFactor(1, 3);
    m_splitter->setStretchFactor(2, 1);
    layout->addWidget(m_splitter, 1);

    // The new factor is not applied to the tables here. The model limits and stores it, and its
    // changed() signal then triggers the refresh.
    connect(m_factor, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (m_model)
            m_model->setOutlierFactor(value);
    });
    connect(m_copy, &QPushButton::clicked, this, &FleetOverviewUI::copyFleetTable);
    connect(m_save, &QPushButton::clicked, this, &FleetOverviewUI::saveFleetTable);
    ExportMenuUI::attach(m_table, [this](QMenu *menu) {
        menu->addAction(tr("Tabelle kopieren", "Menu item"), this, &FleetOverviewUI::copyFleetTable);
        menu->addAction(tr("Tabelle als CSV-Datei speichern…", "Menu item"), this, &FleetOverviewUI::saveFleetTable);
    });
    ExportMenuUI::attach(m_trendTable, [this](QMenu *menu) {
        // Counted when the callback runs rather than when it is attached, since the trend table is
        // still empty during construction.
        const bool rows = m_trendItems->rowCount() > 0;
        menu->addAction(tr("Tabelle kopieren", "Menu item"), this, &FleetOverviewUI::copyTrendTable)->setEnabled(rows);
        menu->addAction(tr("Tabelle als CSV-Datei speichern…", "Menu item"), this, &FleetOverviewUI::saveTrendTable)
            ->setEnabled(rows);
    });
    if (model)
        connect(model, &FleetOverview::changed, this, &FleetOverviewUI::scheduleRefresh);

    // Comes last, because it ends in refresh(), which uses the labels, buttons, item models,
    // tables and chart created above.
    updateUIText();
}

QColor FleetOverviewUI::outlierBackground()
{
    return QColor(255, 222, 214);
}

void FleetOverviewUI::updateUIText()
{
    m_factorLabel->setText(tr("Ausreißer ab Faktor", "Label"));
    m_factor->setToolTip(tr("Eine Last-Matrix gilt als Ausreißer, wenn ein Kennwert mehr als diesen Faktor über "
                            "oder unter dem Median der Flotte liegt.",
                            "Tooltip"));
    m_copy->setText(tr("Tabelle kopieren", "Button"));
    m_save->setText(tr("Als CSV speichern…", "Button"));
    m_trendLabel->setText(FleetTexts::trendTitle());
    m_trendEmpty->setText(FleetTexts::noTrendText() + QLatin1Char(' ')
                          + tr("Auslesungen gehören zu einer Achse, wenn sie dieselbe Motor- oder "
                               "Getriebeseriennummer tragen, sonst denselben Antriebsregler und dieselbe Achsnummer.",
                               "Label"));
    // Headers, cell texts, tool tips and the legend are translated too, and they are only produced
    // while the tables are filled, so a change of language needs a full refresh.
    refresh();
}

void FleetOverviewUI::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The refresh precedes the sizing below, as shareSplitter() measures by the row counts of the
    // filled tables.
    if (m_refreshPending)
        refresh();
    // Sized on the first show only, so that a division the user has dragged survives hiding and
    // showing again.
    if (!m_splitterSized) {
        m_splitterSized = true;
        shareSplitter();
    }
}

void FleetOverviewUI::shareSplitter()
{
    // The whole table where it fits in two fifths of the height, the trend in a fifth; the
    // chart takes the rest.
    const int height = m_splitter->height();
    // The height a table needs to show the given rows without scrolling: header, rows, a
    // horizontal scroll bar and the frame on both sides.
    const auto rowsHeight = [](const QTableView *table, int rows) {
        return table->horizontalHeader()->sizeHint().height() + rows * table->verticalHeader()->defaultSectionSize()
               + table->horizontalScrollBar()->sizeHint().height() + 2 * table->frameWidth();
    };
    // Room for three rows is reckoned even when fewer exist. With a splitter height of 1000 the
    // table gets at most 400 and the trend at most 200, which leaves the chart 400 or more.
    const int table = std::min(rowsHeight(m_table, std::max(m_items->rowCount(), 3)), height * 2 / 5);
    const int trend = std::min(m_trendLabel->sizeHint().height()
                                   + rowsHeight(m_trendTable, std::max(m_trendItems->rowCount(), 1)) + 8,
                               height / 5);
    m_splitter->setSizes({table, std::max(height - table - trend, 0), trend});
}

// Gathers changes through m_refreshPending. The first change starts a timer that fires once
// control is back in the event loop; further ones return at once. If the widget is hidden at that
// moment the flag stays set, and showEvent() does the work later.
void FleetOverviewUI::scheduleRefresh()
{
    // Opening a project reports every slot, range and title one by one: one refresh after them.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        // The flag is tested again because a direct call of refresh() may have done the work in
        // the meantime.
        if (m_refreshPending && isVisible())
            refresh();
    });
}

void FleetOverviewUI::refresh()
{
    // Cleared first, so that a timer still waiting finds nothing to do and a change arriving later
    // can schedule a new refresh.
    m_refreshPending = false;
    // Copies are kept rather than asked for again later: the CSV methods use these members and
    // must match the rows on display even if the model has changed since.
    m_fleet = m_model ? m_model->figures() : FleetFigures();
    m_steps = m_model ? m_model->trend() : QList<AxisTrend::Step>();
    m_titles = m_model ? m_model->titles() : QStringList();
    m_legend->setText(FleetTexts::legendText(m_fleet.factor()));
    fillFleetTable();
    fillTrendTable();
    m_chart->setFigures(m_fleet);
    m_copy->setEnabled(!m_fleet.slotList().isEmpty());
    m_save->setEnabled(!m_fleet.slotList().isEmpty());
}

void FleetOverviewUI::fillFleetTable()
{
    const QList<FleetTexts::Column> columns = FleetTexts::fleetColumns(m_fleet);
    // clear() removes the headers and columns along with the rows. That is needed here, as the set
    // of columns depends on the fleet: a range or verdict column can come and go between two
    // refreshes.
    m_items->clear();
    QStringList headers;
    for (const FleetTexts::Column &column : columns)
        headers.append(shownHeader(FleetTexts::header(column)));
    m_items->setHorizontalHeaderLabels(headers);
    for (int row = 0; row < m_fleet.slotList().size(); ++row) {
        QList<QStandardItem *> items;
        for (const FleetTexts::Column &column : columns) {
            const QString text = FleetTexts::cellText(m_fleet, row, column);
            QStandardItem *item = nullptr;
            // The slot number and the figures carry a numeric sort value; all other columns are
            // compared without one.
            if (column.kind == FleetTexts::Column::Value || column.kind == FleetTexts::Column::Slot) {
                item = cell(text, FleetTexts::sortValue(m_fleet, row, column), Qt::AlignRight);
            } else if (column.kind == FleetTexts::Column::Date) {
                // The day of the read-out; the time in the tool tip.
                item = textCell(text.section(QLatin1Char(' '), 0, 0));
                item->setToolTip(text);
            } else {
                item = textCell(text);
            }
            // The outlier text replaces any tool tip set above, and it doubles as the test: it is
            // empty exactly when the value is not flagged.
            if (column.kind == FleetTexts::Column::Value) {
                const QString outlier = FleetTexts::outlierToolTip(m_fleet, row, column.figure);
                if (!outlier.isEmpty()) {
                    item->setBackground(outlierBackground());
                    item->setToolTip(outlier);
                }
            }
            // The colour follows the slot index, not the row, so a slot keeps its colour when
            // empty slots before it are skipped.
            if (column.kind == FleetTexts::Column::Title)
                item->setForeground(QColor(slotLabelColor(m_fleet.slotList().at(row).index)));
            items.append(item);
        }
        m_items->appendRow(items);
    }
    m_table->resizeColumnsToContents();
}

void FleetOverviewUI::fillTrendTable()
{
    m_trendItems->clear();
    QStringList headers;
    for (int c = 0; c < FleetTexts::TrendColumnCount; ++c)
        headers.append(shownHeader(FleetTexts::trendHeader(FleetTexts::TrendColumn(c))));
    m_trendItems->setHorizontalHeaderLabels(headers);
    for (const AxisTrend::Step &step : m_steps) {
        QList<QStandardItem *> items;
        for (int c = 0; c < FleetTexts::TrendColumnCount; ++c) {
            const auto column = FleetTexts::TrendColumn(c);
            const QString text = FleetTexts::trendText(step, column, m_titles);
            const double sort = FleetTexts::trendSortValue(step, column);
            // A not-a-number sort value marks a text column. TrendDays is exempt: with a missing
            // date it still gets a right-aligned cell that sorts before every number.
            items.append(std::isnan(sort) && column != FleetTexts::TrendDays ? textCell(text)
                                                                             : cell(text, sort, Qt::AlignRight));
        }
        m_trendItems->appendRow(items);
    }
    m_trendTable->resizeColumnsToContents();
    const bool any = !m_steps.isEmpty();
    // The table and the explanatory label take turns; one of them is visible at any time.
    m_trendTable->setVisible(any);
    m_trendEmpty->setVisible(!any);
}

QString FleetOverviewUI::fleetCsv() const
{
    // The rows as the table shows them, sorted or not.
    QList<int> order;
    const auto *shown = qobject_cast<const QSortFilterProxyModel *>(m_table->model());
    // The proxy row is mapped to the item row, which equals the row in m_fleet because
    // fillFleetTable() appends in that order. Sorted by run time, the first line shown may be row
    // 4, and the list then starts with 4.
    for (int r = 0; r < shown->rowCount(); ++r)
        order.append(shown->mapToSource(shown->index(r, 0)).row());
    return FleetTexts::fleetCsv(m_fleet, order);
}

QString FleetOverviewUI::trendCsv() const
{
    QList<AxisTrend::Step> ordered;
    const auto *shown = qobject_cast<const QSortFilterProxyModel *>(m_trendTable->model());
    // Rows of m_trendItems match m_steps one to one, so the mapped row picks the step directly.
    for (int r = 0; r < shown->rowCount(); ++r)
        ordered.append(m_steps.at(shown->mapToSource(shown->index(r, 0)).row()));
    return FleetTexts::trendCsv(ordered, m_titles);
}

void FleetOverviewUI::copyFleetTable()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(fleetCsv());
}

void FleetOverviewUI::saveFleetTable()
{
    ViewExport::saveCsv(fleetCsv(), FleetTexts::title());
}

void FleetOverviewUI::copyTrendTable()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(trendCsv());
}

void FleetOverviewUI::saveTrendTable()
{
    ViewExport::saveCsv(trendCsv(), FleetTexts::trendTitle());
}
