/*
 * Builds the main window's content and ties it to the Kelvane controller. The constructor makes
 * what outlasts a project: menus, shortcuts, timer, drop filter and status bar. The controller's
 * createNew signal then adds the slot bar and tabs, and its reset signal removes them, so code
 * that touches these must cope with null in between. Three of the four pages are DeferredPage
 * wrappers whose views are built on demand. The menu's exports reach the view through the
 * current...() getters, which look up the shown tab on each call.
 */
#include "kelvaneui.h"

#include "common/fileicon.h"
#include "common/versiontext.h"
#include "comparison/loadmatrixcomparison.h"
#include "comparison/loadmatrixcomparisonui.h"
#include "filedropfilter.h"
#include "fleet/fleetwindowui.h"
#include "loadmatrixmenuui.h"
#include "mainwindow.h"
#include "menubarui.h"
#include "platform/programmodule.h"
#include "project/kelvane.h"
#include "project/menubarhandler.h"
#include "projectview/loadbarui.h"
#include "projectview/loadmatrixsettings.h"
#include "projectview/titledescriptionui.h"
#include "report/reportexportui.h"
#include "systemranges/loadmatrixlimits.h"
#include "systemranges/loadmatrixlimitsui.h"
#include "viewer3d/loadmatrixviewer.h"
#include "viewer3d/viewer3dmodule.h"
#include "widgets/deferredpage.h"
#include "widgets/picturesource.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char kTabIcon[] = ":/ressources/Empty_16x16.png";

QList<QKeySequence> tabKeys(QKeySequence::StandardKey standard, const QKeySequence &extra)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (!keys.contains(extra))
        keys.append(extra);
    return keys;
}

// The layout is needed even while empty: createViewerNotice() adds its label through
// page->layout().
QWidget *emptyPage()
{
    auto *page = new QWidget;
    new QVBoxLayout(page);
    return page;
}

} // namespace

KelvaneUI::KelvaneUI(Kelvane *controller)
    : m_controller(controller)
{
    m_changeTimer = new QTimer(this);
    m_mainWindow = new MainWindow;
    m_mainWindow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_mainWindow->setWindowTitle(controller->windowTitle());
    // The window becomes this view's parent here and deletes it along with itself.
    m_mainWindow->setCentralWidget(this);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    m_menuBar = new MenuBarUI(m_mainWindow, controller->menuBarHandler(), this);
    connect(m_menuBar, &MenuBarUI::saveClicked, controller, &Kelvane::save);
    connect(m_menuBar, &MenuBarUI::saveAsClicked, controller, &Kelvane::saveAs);
    connect(m_menuBar, &MenuBarUI::exportReportClicked, this, &KelvaneUI::exportReport);
    connect(m_menuBar, &MenuBarUI::openClicked, controller, qOverload<>(&Kelvane::openProject));
    connect(m_menuBar, &MenuBarUI::closeClicked, m_mainWindow, &QWidget::close);
    connect(m_menuBar, &MenuBarUI::newClicked, controller, &Kelvane::newProject);
    connect(m_menuBar, &MenuBarUI::recentProjectSelected, controller, qOverload<QString>(&Kelvane::openProject));
    connect(m_menuBar, &MenuBarUI::sampleProjectSelected, controller, &Kelvane::openSampleProject);
    connect(m_menuBar, &MenuBarUI::languageChanged, controller, &Kelvane::changeLanguage);

    m_mainWindow->setCloseHandler([controller] { return controller->maybeSave(); });
    // The getters may run while no tab exists, which currentPage() covers by returning nullptr.
    m_loadMatrixMenu = new LoadMatrixMenuUI(
        m_mainWindow, m_menuBar->settingsMenu(), [this] { return currentPicture(); }, [this] { return currentTable(); },
        [this] { return currentExportName(); }, this);
    m_loadMatrixMenu->setFleetEnabled([controller] { return controller->hasLoadMatrix(); });
    connect(m_loadMatrixMenu, &LoadMatrixMenuUI::fleetOverviewRequested, this, &KelvaneUI::showFleetOverview);

    auto *next = new QShortcut(m_mainWindow);
    next->setKeys(tabKeys(QKeySequence::NextChild, QKeySequence(Qt::CTRL | Qt::Key_PageDown)));
    connect(next, &QShortcut::activated, this, [this] { switchTab(+1); });
    auto *previous = new QShortcut(m_mainWindow);
    previous->setKeys(tabKeys(QKeySequence::PreviousChild, QKeySequence(Qt::CTRL | Qt::Key_PageUp)));
    connect(previous, &QShortcut::activated, this, [this] { switchTab(-1); });

    connect(controller, &Kelvane::createNew, this, &KelvaneUI::createNewProject);
    connect(controller, &Kelvane::reset, this, &KelvaneUI::resetProject);
    connect(controller, &Kelvane::updateUI, this, &KelvaneUI::updateUIText);
    connect(controller, &Kelvane::updateTabEnable, this, &KelvaneUI::updateTabEnable);
    connect(controller, &Kelvane::modifiedChanged, this, &KelvaneUI::updateModifiedMark);

    // Each input event restarts the timer, so a burst leads to one check: events at 0, 40 and 80
    // ms give a single updateModifiedState() at about 180 ms.
    m_changeTimer->setSingleShot(true);
    m_changeTimer->setInterval(100);
    connect(m_changeTimer, &QTimer::timeout, controller, &Kelvane::updateModifiedState);
    // Installed on the application, the filter also sees input in dialogs and other windows, which
    // would not pass through this widget.
    qApp->installEventFilter(this);

    // Files dropped from a file manager: a project anywhere, load matrices on a slot button.
    m_mainWindow->setAcceptDrops(true);
    auto *drops = new FileDropFilter(m_mainWindow, this);
    // m_slotBar is replaced with each project, so it is read on every lookup instead of being
    // captured.
    drops->setSlotLookup([this](const QWidget *widget) {
        const auto *bar = qobject_cast<LoadBarUI *>(m_slotBar);
        return bar ? bar->importSlotOf(widget) : -1;
    });
    connect(drops, &FileDropFilter::projectDropped, controller, qOverload<QString>(&Kelvane::openProject),
            Qt::QueuedConnection);
    connect(drops, &FileDropFilter::loadMatricesDropped, controller, &Kelvane::importLoadMatrixFiles,
            Qt::QueuedConnection);
    // Qt asks the filter installed last first, so drags reach this one before the view's own
    // filter.
    qApp->installEventFilter(drops);

    auto *statusBar = new QStatusBar;
    m_versionLabel = new QLabel(QStringLiteral("  %1  ").arg(kelvaneVersionText()));
    m_versionLabel->setFrameStyle(QFrame::NoFrame);
    statusBar->addPermanentWidget(m_versionLabel);
    m_mainWindow->setStatusBar(statusBar);
}

void KelvaneUI::restoreGeometryAndShow()
{
    m_mainWindow->restoreWindowGeometry();
    m_mainWindow->show();
}

// The filter runs before the receiver has handled the event, so a check made right here would miss
// the change; the timer puts it afterwards. The event itself is not consumed.
bool KelvaneUI::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        m_changeTimer->start();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Walks at most count - 1 steps, so it looks at the other tabs once and leaves the selection alone
// if none of them is enabled. Adding count keeps the sum from going negative: with 4 tabs, index 0
// and d = -1 it gives 3, then 2 if tab 3 is disabled.
void KelvaneUI::switchTab(int d)
{
    if (!m_tabs)
        return;
    const int count = m_tabs->count();
    int index = m_tabs->currentIndex();
    if (count > 0 && index >= 0) {
        for (int step = 0; step < count - 1; ++step) {
            index = (index + d + count) % count;
            if (m_tabs->isTabEnabled(index)) {
                m_tabs->setCurrentIndex(index);
                break;
            }
        }
    }
    m_tabs->tabBar()->setFocus(Qt::ShortcutFocusReason);
}

QWidget *KelvaneUI::createSlotBar()
{
    auto *bar = new LoadBarUI(m_controller->loadBar(), m_controller->loadMatrixSettings(), this);
    connect(bar, &LoadBarUI::loadClicked, m_controller, &Kelvane::addFileLoadMatrix);
    connect(bar, &LoadBarUI::settingsClicked, m_controller, &Kelvane::editLoadMatrixSettings);
    return bar;
}

QWidget *KelvaneUI::createProjectPage()
{
    return new TitleDescriptionUI(m_controller->titleDescription());
}

// The other tabs are disabled in a new project and never the first one shown: their views
// (the 3D graph with its OpenGL context above all) are made when first shown.
// The 3D views come from their module (with Qt Data Visualization and its OpenGL chain),
// loaded when the tab is first shown.
QWidget *KelvaneUI::createViewerPage()
{
    // The page may be built long after this call, so the model is held in a QPointer: if it is
    // gone by then, an empty page appears instead of a dangling access.
    return new DeferredPage(
        [this, model = QPointer<LoadMatrixViewer>(m_controller->loadMatrixViewer())]() -> QWidget * {
            if (!model)
                return emptyPage();
            Viewer3DModule *views = Viewer3DModule::load();
            if (!views)
                return createViewerNotice();
            // Set only once the module is loaded; the picture getters take null to mean that there
            // is no 3D view. It is kept across resetProject().
            m_viewer3d = views;
            return views->createPage(model);
        });
}

// The label is remembered in a QPointer so that updateUIText() can translate it again; the pointer
// turns null by itself when the page is deleted.
QWidget *KelvaneUI::createViewerNotice()
{
    auto *page = emptyPage();
    m_viewerNotice = new QLabel(viewerNoticeText(), page);
    m_viewerNotice->setObjectName(QStringLiteral("moduleNotice"));
    m_viewerNotice->setAlignment(Qt::AlignCenter);
    m_viewerNotice->setWordWrap(true);
    page->layout()->addWidget(m_viewerNotice);
    return page;
}

// Both values go in through one arg() call, so a percent sign followed by a digit in the path is
// not taken as a placeholder.
QString KelvaneUI::viewerNoticeText() const
{
    // The reason (the loader's English text) is in the log.
    return tr("Die 3D-Ansicht kann nicht geladen werden: Die Datei %1 fehlt oder ist beschädigt. "
              "Installieren Sie %2 erneut.",
              "Label")
        .arg(QDir::toNativeSeparators(ProgramModule::filePath(QStringLiteral("viewer3d"))), QStringLiteral("Kelvane"));
}

QWidget *KelvaneUI::createLimitsPage()
{
    return new DeferredPage([model = QPointer<LoadMatrixLimits>(m_controller->loadMatrixLimits())]() -> QWidget * {
        return model ? new LoadMatrixLimitsUI(model) : emptyPage();
    });
}

QWidget *KelvaneUI::createComparisonPage()
{
    return new DeferredPage(
        [model = QPointer<LoadMatrixComparison>(m_controller->loadMatrixComparison())]() -> QWidget * {
            return model ? new LoadMatrixComparisonUI(model) : emptyPage();
        });
}

// For a deferred page content() builds the view, so calling this can have a cost and a side
// effect; shownViewerPicture() avoids that. The result is null between resetProject() and
// createNewProject().
QWidget *KelvaneUI::page(Tab tab) const
{
    auto *deferred = qobject_cast<DeferredPage *>(m_pages[tab]);
    return deferred ? deferred->content() : m_pages[tab];
}

// Only adds to the layout, so what an earlier project put there must have been removed by
// resetProject(). The pages bind to the models the controller holds at this moment.
void KelvaneUI::createNewProject()
{
    m_slotBar = createSlotBar();
    m_tabs = new QTabWidget(this);
    m_tabs->setTabBarAutoHide(true);
    if (m_slotBar)
        m_layout->addWidget(m_slotBar);
    m_layout->addWidget(m_tabs);

    m_pages[ProjectTab] = createProjectPage();
    m_pages[ViewerTab] = createViewerPage();
    m_pages[LimitsTab] = createLimitsPage();
    m_pages[ComparisonTab] = createComparisonPage();
    // Indexed by Tab; a new tab needs its entry here at the matching position.
    static const char *const helpIds[TabCount] = {"ProjectViewTab", "3DViewTab", "2DViewTab", "ComparisonTab"};
    for (int i = 0; i < TabCount; ++i)
        m_pages[i]->setProperty("HelpId", QString::fromLatin1(helpIds[i]));

    const QIcon icon = fileIcon(QString::fromLatin1(kTabIcon));
    // Added in enum order, which makes a tab's index equal to its Tab value; currentPage(),
    // setTabCaptions() and updateTabEnable() rely on that.
    for (int i = 0; i < TabCount; ++i)
        m_tabs->addTab(m_pages[i], QString());
    setTabCaptions();
    for (int i = 0; i < TabCount; ++i)
        m_tabs->setTabIcon(i, icon);
    updateTabEnable();
    // The fleet window outlives a project, so it is given the new model here; resetProject() took
    // the old one away.
    if (m_fleetWindow)
        m_fleetWindow->setModel(m_controller->fleetOverview());
}

// Takes down what createNewProject() built. Updates are off meanwhile, so the half-emptied view is
// not painted.
void KelvaneUI::resetProject()
{
    setUpdatesEnabled(false);
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            // Unparented at once and deleted later: the widget leaves the view now, yet a handler
            // of its own that led here can still return.
            w->setParent(nullptr);
            w->deleteLater();
        } else if (QLayout *nested = item->layout()) {
            nested->deleteLater();
        }
        delete item;
    }
    m_tabs = nullptr;
    m_pages.fill(nullptr);
    m_slotBar = nullptr;
    if (m_fleetWindow)
        m_fleetWindow->setModel(nullptr);
    setUpdatesEnabled(true);
}

void KelvaneUI::setTabCaptions()
{
    if (!m_tabs)
        return;
    m_tabs->setTabText(ProjectTab, m_controller->projectTabText());
    m_tabs->setTabText(ViewerTab, tr("3D-Last-Matrix", "Tab"));
    m_tabs->setTabText(LimitsTab, tr("Systembereiche", "Tab"));
    m_tabs->setTabText(ComparisonTab, tr("Vergleich", "Tab"));
}

// Sets again the texts that were fixed when the widgets were made. It may run with no project
// open, because the bar, tabs, notice and fleet window are each checked for null. Texts inside the
// tab pages, apart from the 3D notice, are not touched here.
void KelvaneUI::updateUIText()
{
    if (auto *bar = qobject_cast<LoadBarUI *>(m_slotBar))
        bar->updateUIText();
    m_menuBar->updateUIText();
    m_loadMatrixMenu->updateUIText();
    setTabCaptions();
    if (m_viewerNotice)
        m_viewerNotice->setText(viewerNoticeText());
    m_versionLabel->setText(QStringLiteral("  %1  ").arg(kelvaneVersionText()));
    m_mainWindow->setWindowTitle(m_controller->windowTitle());
    if (m_fleetWindow)
        m_fleetWindow->updateUIText();
}

void KelvaneUI::showFleetOverview()
{
    if (!m_fleetWindow) {
        m_fleetWindow = new FleetWindowUI(m_mainWindow);
        m_fleetWindow->setModel(m_controller->fleetOverview());
    }
    m_fleetWindow->show();
    m_fleetWindow->raise();
    m_fleetWindow->activateWindow();
}

void KelvaneUI::exportReport()
{
    ReportExportUI::exportReport(*m_controller, [this] { return shownViewerPicture(); });
}

QImage KelvaneUI::shownViewerPicture() const
{
    auto *deferred = qobject_cast<DeferredPage *>(m_pages[ViewerTab]);
    // isBuilt() is asked before content(), because content() would build the 3D view just for a
    // picture.
    if (!m_viewer3d || !deferred || !deferred->isBuilt())
        return QImage();
    return m_viewer3d->shownReportPicture(deferred->content());
}

QWidget *KelvaneUI::currentPage() const
{
    const int index = m_tabs ? m_tabs->currentIndex() : -1;
    return index >= 0 && index < TabCount ? page(Tab(index)) : nullptr;
}

std::unique_ptr<PictureSource> KelvaneUI::currentPicture() const
{
    QWidget *page = currentPage();
    // The 3D view is known only through its module, so it is recognised by comparing page
    // pointers, whereas the other two are found by type.
    if (m_viewer3d && page && page == this->page(ViewerTab))
        return m_viewer3d->picture(page);
    if (auto *limits = qobject_cast<LoadMatrixLimitsUI *>(page))
        return limits->picture();
    if (auto *comparison = qobject_cast<LoadMatrixComparisonUI *>(page))
        return comparison->picture();
    return nullptr;
}

QTableView *KelvaneUI::currentTable() const
{
    QWidget *page = currentPage();
    if (auto *limits = qobject_cast<LoadMatrixLimitsUI *>(page))
        return limits->markedTable();
    if (auto *comparison = qobject_cast<LoadMatrixComparisonUI *>(page))
        return comparison->markedTable();
    return nullptr;
}

QString KelvaneUI::currentExportName() const
{
    QWidget *page = currentPage();
    if (auto *limits = qobject_cast<LoadMatrixLimitsUI *>(page))
        return limits->exportName();
    if (auto *comparison = qobject_cast<LoadMatrixComparisonUI *>(page))
        return comparison->exportName();
    // The fallback also covers the project tab and a window without tabs.
    return QStringLiteral("3D");
}

// With one load matrix the 3D and limits tabs are enabled, but the comparison stays disabled until
// there is a second. The project tab is not disabled here, so it remains reachable.
void KelvaneUI::updateTabEnable()
{
    if (!m_tabs)
        return;
    m_tabs->setTabEnabled(ViewerTab, m_controller->hasLoadMatrix());
    m_tabs->setTabEnabled(LimitsTab, m_controller->hasLoadMatrix());
    m_tabs->setTabEnabled(ComparisonTab, m_controller->hasSecondLoadMatrix());
}

void KelvaneUI::updateModifiedMark()
{
    if (m_tabs)
        m_tabs->setTabText(ProjectTab, m_controller->projectTabText());
}
