#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

class FleetWindowUI;
class Kelvane;
class LoadMatrixMenuUI;
class PictureSource;
class MainWindow;
class MenuBarUI;
class QLabel;
class QTabWidget;
class QTableView;
class QTimer;
class QVBoxLayout;
class Viewer3DModule;

// The view of the document controller: the main window's central widget with the menu bar,
// the slot button row, the four tabs, the status bar, keyboard tab switching and the change
// detection after user input.
class KelvaneUI : public QWidget
{
    Q_OBJECT
public:
    enum Tab { ProjectTab = 0, ViewerTab = 1, LimitsTab = 2, ComparisonTab = 3, TabCount = 4 };

    explicit KelvaneUI(Kelvane *controller);

    // Created by this view, without parent; it takes this view as central widget.
    MainWindow *mainWindow() const { return m_mainWindow; }
    void restoreGeometryAndShow();
    QTabWidget *tabWidget() const { return m_tabs; }
    // The view of a tab (made now if its page was not shown yet); the tab widget holds it
    // in a page of its own for the tabs a new window does not show.
    QWidget *page(Tab tab) const;
    MenuBarUI *menuBar() const { return m_menuBar; }
    LoadMatrixMenuUI *loadMatrixMenu() const { return m_loadMatrixMenu; }
    // What the "Last-Matrix" menu acts on: the view of the tab shown, its table of marked
    // cells and the file name to propose.
    std::unique_ptr<PictureSource> currentPicture() const;
    QTableView *currentTable() const;
    QString currentExportName() const;
    // The view of the tab shown, or nullptr.
    QWidget *currentPage() const;
    QLabel *versionLabel() const { return m_versionLabel; }
    // The window of the fleet overview; none until it was first shown.
    FleetWindowUI *fleetWindow() const { return m_fleetWindow; }

    // Selects the next enabled tab in direction d (+1 or -1), wrapping around, and gives the
    // tab bar the keyboard focus.
    void switchTab(int d);

public slots:
    void createNewProject();
    void resetProject();
    void updateUIText();
    void updateTabEnable();
    void updateModifiedMark();
    // Opens the fleet overview of the open project beside the main window.
    void showFleetOverview();
    // File > "Bericht exportieren…".
    void exportReport();

public:
    // The 3D graph as it is shown, for the report; a null image while its tab was never
    // built or has no graph.
    QImage shownViewerPicture() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The row of slot buttons above the tabs; none until the project view provides one.
    QWidget *createSlotBar();
    // The tab pages for the controller's current models.
    QWidget *createProjectPage();
    QWidget *createViewerPage();
    QWidget *createLimitsPage();
    QWidget *createComparisonPage();
    // The page of the 3D tab when its module cannot be loaded.
    QWidget *createViewerNotice();
    QString viewerNoticeText() const;
    void setTabCaptions();

    Kelvane *m_controller = nullptr;
    MainWindow *m_mainWindow = nullptr;
    QVBoxLayout *m_layout = nullptr;
    MenuBarUI *m_menuBar = nullptr;
    LoadMatrixMenuUI *m_loadMatrixMenu = nullptr;
    QTimer *m_changeTimer = nullptr;
    QLabel *m_versionLabel = nullptr;
    QWidget *m_slotBar = nullptr;
    FleetWindowUI *m_fleetWindow = nullptr;
    QTabWidget *m_tabs = nullptr;
    std::array<QWidget *, TabCount> m_pages{};
    // The 3D tab's views, once its page was made by them.
    Viewer3DModule *m_viewer3d = nullptr;
    QPointer<QLabel> m_viewerNotice;
};
