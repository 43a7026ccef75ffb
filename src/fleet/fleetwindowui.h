#pragma once

#include <QDialog>

class FleetOverview;
class FleetOverviewUI;
class QVBoxLayout;

// The window of the fleet overview, opened from the "Last-Matrix" menu beside the main
// window. It shows the overview of the open project and follows it when another project
// is opened.
class FleetWindowUI : public QDialog
{
    Q_OBJECT
public:
    explicit FleetWindowUI(QWidget *parent = nullptr);

    // Shows the overview of `model`; none leaves the window empty.
    void setModel(FleetOverview *model);
    FleetOverviewUI *overview() const { return m_overview; }

public slots:
    void updateUIText();

private:
    QVBoxLayout *m_layout = nullptr;
    FleetOverviewUI *m_overview = nullptr;  // a child of the window
};
