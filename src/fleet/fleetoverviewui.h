#pragma once

#include "axistrend.h"
#include "fleetfigures.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class FleetChartUI;
class FleetOverview;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSplitter;
class QStandardItemModel;
class QTableView;

// The fleet overview: the table of every filled slot's figures with its outliers marked,
// the small-multiples chart beside the median, and the trend between successive
// recordings of one axis. The outlier factor is set here; the fleet table can be copied
// and saved as CSV, the trend table too through its context menu.
class FleetOverviewUI : public QWidget
{
    Q_OBJECT
public:
    explicit FleetOverviewUI(FleetOverview *model, QWidget *parent = nullptr);

    // The background of an outlier cell, in the table and in the report alike: it stands
    // out from the alternating rows.
    static QColor outlierBackground();

    QTableView *fleetTable() const { return m_table; }
    QTableView *trendTable() const { return m_trendTable; }
    FleetChartUI *chart() const { return m_chart; }
    QDoubleSpinBox *factorEdit() const { return m_factor; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *saveButton() const { return m_save; }
    QLabel *emptyTrendLabel() const { return m_trendEmpty; }

    // The tables as CSV (plain numbers, units in the headers), the rows in the order shown.
    QString fleetCsv() const;
    QString trendCsv() const;

public slots:
    void updateUIText();
    // Reads the figures from the model again (at once; changes are gathered otherwise).
    void refresh();
    void copyFleetTable();
    void saveFleetTable();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void scheduleRefresh();
    void shareSplitter();
    void fillFleetTable();
    void fillTrendTable();
    void copyTrendTable();
    void saveTrendTable();

    QPointer<FleetOverview> m_model;
    FleetFigures m_fleet;
    QList<AxisTrend::Step> m_steps;
    QStringList m_titles;
    bool m_refreshPending = false;
    bool m_splitterSized = false;

    QLabel *m_factorLabel = nullptr;
    QDoubleSpinBox *m_factor = nullptr;
    QLabel *m_legend = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_save = nullptr;
    QSplitter *m_splitter = nullptr;
    QTableView *m_table = nullptr;
    QStandardItemModel *m_items = nullptr;
    FleetChartUI *m_chart = nullptr;
    QLabel *m_trendLabel = nullptr;
    QLabel *m_trendEmpty = nullptr;
    QTableView *m_trendTable = nullptr;
    QStandardItemModel *m_trendItems = nullptr;
};
