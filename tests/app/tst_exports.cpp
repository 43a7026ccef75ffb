/*
 * Opens the sample project in the real main window and checks when the export entries are offered,
 * in the menu bar and in context menus, and what they act on. Window adds showing and loading to
 * ShellWindow and gives short ways to the pages and menu entries. Each test creates a
 * ScriptedPrompt before the window, so the prompt outlives it; it supplies queued file names and
 * records the save requests.
 */
#include "shellwindow.h"

#include "app/kelvaneui.h"
#include "app/loadmatrixmenuui.h"
#include "app/mainwindow.h"
#include "app/menubarui.h"
#include "comparison/loadmatrixcomparisonui.h"
#include "widgets/singlevalueselectionview.h"
#include "heatmap/heatmaplimit.h"
#include "heatmap/heatmaplimitui.h"
#include "heatmap/heatmapview.h"
#include "project/kelvane.h"
#include "projectview/loadmatrixsettings.h"
#include "scriptedprompt.h"
#include "testfixtures.h"
#include "systemranges/loadmatrixlimits.h"
#include "systemranges/loadmatrixlimitsui.h"
#include "widgets/picturesource.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

struct Window : ShellWindow
{
    Window()
    {
        // The base constructor has finished by now, so the controller is initialised and the main
        // window exists.
        ui->restoreGeometryAndShow();
        controller->openSampleProject(":/ressources/Samples/de/Sample system ranges.kvn");
    }
    // Null when the page of that tab has another type.
    LoadMatrixLimitsUI *limits() const { return qobject_cast<LoadMatrixLimitsUI *>(ui->page(KelvaneUI::LimitsTab)); }
    LoadMatrixComparisonUI *comparison() const
    {
        return qobject_cast<LoadMatrixComparisonUI *>(ui->page(KelvaneUI::ComparisonTab));
    }
    QMenu *menu() const { return ui->loadMatrixMenu()->menu(); }
    // Updates the entries before the search, so the caller sees them as they are for the current
    // tab and marks. Null when no entry has exactly this text.
    QAction *entry(const QString &text) const
    {
        ui->loadMatrixMenu()->updateEntries();
        for (QAction *action : menu()->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
};

// These have to match the entries character for character, including the ellipsis, which is one
// character and not three dots.
const QString kCopy = QStringLiteral("Bild kopieren");
const QString kPng = QStringLiteral("Als PNG-Bild speichern…");
const QString kCsv = QStringLiteral("Tabelle als CSV-Datei speichern…");

} // namespace

class TestExports : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this before every test function, so that settings stored by one test do not
    // reach the next.
    void init() { TestFixtures::clearSettings(); }
    void menuBetweenFileAndSettings();
    void menuActsOnTheTabShown();
    void contextMenusOfTheRangesTab();
    void rightClickMarksNothing();
    void comparisonPairShown();

private:
    QTemporaryDir m_dir;
};

void TestExports::initTestCase()
{
    // A QSettings created without arguments takes its location from this name, and initTestCase()
    // runs before the first init().
    QApplication::setApplicationName("Kelvane");
    QVERIFY(m_dir.isValid());
}

void TestExports::menuBetweenFileAndSettings()
{
    ScriptedPrompt prompt;
    Window w;
    const QList<QAction *> menus = w.window->menuBar()->actions();
    // The order matters as well as the number: file, load matrix, settings. The fourth menu is
    // counted but not looked at.
    QCOMPARE(menus.size(), 4);
    QCOMPARE(menus.at(0)->menu(), w.ui->menuBar()->fileMenu());
    QCOMPARE(menus.at(1)->menu(), w.menu());
    QCOMPARE(menus.at(1)->text(), QString("&Last-Matrix"));
    QCOMPARE(menus.at(2)->menu(), w.ui->menuBar()->settingsMenu());
}

void TestExports::menuActsOnTheTabShown()
{
    ScriptedPrompt prompt;
    Window w;
    QVERIFY(w.controller->hasLoadMatrix());
    // The project page shows no picture.
    w.ui->tabWidget()->setCurrentIndex(KelvaneUI::ProjectTab);
    QVERIFY(!w.entry(kCopy)->isEnabled());
    QVERIFY(!w.entry(kCsv)->isEnabled());

    // The ranges tab: its heat map; the table once cells are marked.
    w.ui->tabWidget()->setCurrentIndex(KelvaneUI::LimitsTab);
    QVERIFY(w.entry(kCopy)->isEnabled());
    QVERIFY(w.entry(kPng)->isEnabled());
    LoadMatrixLimits *model = w.controller->loadMatrixLimits();
    // Slot 2 is used from here on: for the marks, the proposed file name and the picture.
    model->setLmSelectorIndex(2);
    model->resetMarked();
    QVERIFY(!w.entry(kCsv)->isEnabled());
    model->markOutOfBounds();
    QTableView *table = w.limits()->markedTable();
    // The sample project must have values out of bounds in slot 2, or there would be no rows to
    // save.
    QVERIFY(table->model()->rowCount() > 0);
    QVERIFY(w.entry(kCsv)->isEnabled());

    // Queued before the trigger, because the save request is answered during it. The name has no
    // extension, so opening "ranges.csv" below also proves that the suffix was added.
    prompt.files.enqueue(m_dir.filePath("ranges"));
    w.entry(kCsv)->trigger();
    QCOMPARE(prompt.saveRequests.size(), 1);
    // The proposed name is the slot's title.
    const QString title = w.controller->loadMatrixSettings()->title(2);
    QVERIFY2(prompt.saveRequests.first().folder.endsWith("/" + title + ".csv"), qPrintable(prompt.saveRequests.first().folder));
    QFile file(m_dir.filePath("ranges.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One line for the header and one per row, each ended by a newline: 12 rows give 13.
    QCOMPARE(QString::fromUtf8(file.readAll()).count('\n'), table->model()->rowCount() + 1);

    // The picture of the selected slot, as large as its view.
    const std::unique_ptr<PictureSource> picture = w.ui->currentPicture();
    QVERIFY(picture && picture->hasPicture());
    // The viewport is compared, not the view, whose size would include the frame.
    QCOMPARE(picture->pictureSize(), w.limits()->heatMapView(2)->viewport()->size());
}

void TestExports::contextMenusOfTheRangesTab()
{
    ScriptedPrompt prompt;
    Window w;
    w.ui->tabWidget()->setCurrentIndex(KelvaneUI::LimitsTab);
    HeatMapView *view = w.limits()->heatMapView(0);
    QCOMPARE(view->contextMenuPolicy(), Qt::CustomContextMenu);
    // With this policy Qt emits the signal on a right click; emitting it directly saves the mouse
    // events. The menu has to open without blocking and as a child of the view, or the search
    // below would not find it.
    emit view->customContextMenuRequested(QPoint(20, 20));
    QMenu *menu = view->findChild<QMenu *>();
    QVERIFY(menu);
    // The three picture entries, then the choice of decimals in the cells.
    QCOMPARE(menu->actions().size(), 5);
    // The separator is an action too and enabled by default: three pictures, the separator and the
    // decimals make five.
    for (QAction *action : menu->actions())
        QVERIFY(action->isEnabled());
    QVERIFY(menu->actions().at(3)->isSeparator());
    QCOMPARE(menu->actions().at(4)->text(), QStringLiteral("Zahlen mit einer Nachkommastelle"));
    menu->close();

    QTableView *table = w.limits()->table(0)->tableView();
    QCOMPARE(table->contextMenuPolicy(), Qt::CustomContextMenu);
    emit table->customContextMenuRequested(QPoint(5, 5));
    QMenu *tableMenu = table->findChild<QMenu *>();
    QVERIFY(tableMenu);
    QCOMPARE(tableMenu->actions().size(), 1);
    QCOMPARE(tableMenu->actions().first()->text(), kCsv);
    tableMenu->close();
}

void TestExports::rightClickMarksNothing()
{
    ScriptedPrompt prompt;
    Window w;
    w.ui->tabWidget()->setCurrentIndex(KelvaneUI::LimitsTab);
    w.controller->loadMatrixLimits()->setLmSelectorIndex(0);
    w.controller->loadMatrixLimits()->resetMarked();
    HeatMapView *view = w.limits()->heatMapView(0);
    HeatMapLimitUI *item = w.limits()->heatMapItem(0);
    // The centre of the cell goes from item to scene to view coordinates, since the mouse events
    // below are sent to the viewport.
    const QPoint at = view->mapFromScene(item->mapToScene(item->cellRect(3, 2).center()));
    // Press and release are both sent, so a mark set on either one would be noticed.
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at);
    HeatMapLimit *map = w.controller->loadMatrixLimits()->heatMap(0);
    QVERIFY(!map->isChecked(3, 2));
    // The left click at the same point proves that it lies on cell (3, 2); otherwise the check
    // above could pass simply by missing the cell.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(map->isChecked(3, 2));
}

void TestExports::comparisonPairShown()
{
    ScriptedPrompt prompt;
    Window w;
    w.ui->tabWidget()->setCurrentIndex(KelvaneUI::ComparisonTab);
    const std::unique_ptr<PictureSource> picture = w.comparison()->picture();
    QVERIFY(picture && picture->hasPicture());
    QVERIFY(w.entry(kCopy)->isEnabled());
    // 0x2013 is the en dash; a name with a plain hyphen would fail.
    QVERIFY(w.comparison()->exportName().contains(QChar(0x2013)));
    // Only the table's existence is checked, not whether it has rows.
    QVERIFY(w.comparison()->markedTable());
}

// Creates a QApplication, which the widgets need.
QTEST_MAIN(TestExports)
#include "tst_exports.moc"
