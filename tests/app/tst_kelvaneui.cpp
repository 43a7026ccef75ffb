/*
 * Drives the complete application window with synthetic input and menu triggers, then checks
 * captions, enabled tabs, files on disk and stored settings. Tests build a controller together
 * with its view and set a ScriptedPrompt beside them, whose queued answers take the place of file
 * dialogs and message boxes. An answer has to be queued before the action that asks for it;
 * afterwards the prompt lists what was asked. Captions are expected in German except where a test
 * switches the language. Much of the interface reacts through events or timers, so tests run the
 * event loop before they read such results.
 */
#include "shellwindow.h"

#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "app/menubarui.h"
#include "widgets/comparisonselectionview.h"
#include "comparison/loadmatrixcomparisonui.h"
#include "common/versiontext.h"
#include "loadmatrix/loadmatrixjson.h"
#include "project/kelvane.h"
#include "project/menubarhandler.h"
#include "project/projectdocument.h"
#include "project/saveloader.h"
#include "projectview/titledescriptionui.h"
#include "projectview/vantorinformation.h"
#include "systemranges/loadmatrixlimitsui.h"
#include "viewer3d/loadmatrixviewerui.h"
#include "widgets/elidedcheckbox.h"
#include "widgets/elidedcombobox.h"
#include "widgets/elidedlabel.h"
#include "widgets/limitedtextedit.h"
#include "widgets/singlevalueselectionview.h"
#include "widgets/whenshown.h"
#include "platform/filefaults.h"
#include "scriptedprompt.h"
#include "testfixtures.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <cerrno>
#include <QWheelEvent>
#include <QtTest>
#include <memory>

namespace {

// The controller with its main window, shown, as after start-up.
struct Window : ShellWindow
{
    void show()
    {
        ui->restoreGeometryAndShow();
        window->activateWindow();
        // Focus can be given only within the active window, and activation may arrive later
        // through the event loop, so this wait has to come before a test sends keys or looks at
        // focusWidget().
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Asked from the view on each call: there is no tab widget between the reset of one project
    // and the start of the next, so a pointer kept across that could go stale.
    QTabWidget *tabs() const { return ui->tabWidget(); }
    QString caption(int i) const { return tabs()->tabText(i); }
    // Takes a position in the file menu; the tests use 0 for new, 1 for open, 2 for save and 3 for
    // save as.
    QAction *fileItem(int i) const { return ui->menuBar()->fileMenu()->actions().at(i); }
};

// Language "de" and name "Sample aging axis.kvn" give ":/ressources/Samples/de/Sample aging
// axis.kvn". Both markers are replaced in one pass, so a percent sign in the first argument would
// not be mistaken for a marker of the second.
QString samplePath(const char *lang, const char *name)
{
    return QString(":/ressources/Samples/%1/%2").arg(lang, name);
}

} // namespace

// Qt Test calls the private slots as test functions in the order declared. A slot ending in _data
// fills the table for the slot of the same name, which then runs once for each row.
class TestKelvaneUI : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("Kelvane"); }
    // Runs before each test function and each data row, so that a language, a recent list or a
    // window geometry stored by one does not reach the next.
    void init() { TestFixtures::clearSettings(); }
    void tabsOfAProject();
    void tabSwitching();
    void tabsBuiltWhenFirstShown_data();
    void tabsBuiltWhenFirstShown();
    void modifiedMarkAfterInput();
    void menuWithoutProject();
    void projectCommandsThroughTheMenu();
    void recentProjectNotFound_data();
    void recentProjectNotFound();
    void exportFromTheMenu();
    void liveLanguageSwitch();
    void languageSwitchReachesHiddenPagesWhenShown();
    void firstStartGeometry();
    void slotTitlesShownWhole();
    void megabyteTextsShownCutAndSavedWhole();
    void closeHandler_data();
    void closeHandler();
};

// Works without show(), since the number of tabs, their captions and their enabled flags can be
// read from a window that was never visible.
void TestKelvaneUI::tabsOfAProject()
{
    Window w;
    QCOMPARE(w.tabs()->count(), 4);
    const QStringList captions{"Projekt", "3D-Last-Matrix", "Systembereiche", "Vergleich"};
    const QStringList helpIds{"ProjectViewTab", "3DViewTab", "2DViewTab", "ComparisonTab"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(w.caption(i), captions.at(i));
        // The property is read by name; if it were not set, the result would be an empty string
        // and the comparison would fail.
        QCOMPARE(w.tabs()->widget(i)->property("HelpId").toString(), helpIds.at(i));
        QVERIFY(!w.tabs()->tabIcon(i).isNull());
        QCOMPARE(w.tabs()->isTabEnabled(i), i == 0);
    }
    // With auto-hide the bar disappears when it holds fewer than two tabs. Disabled tabs count, so
    // a new project still shows the bar.
    QVERIFY(w.tabs()->tabBarAutoHide());
    QCOMPARE(w.window->windowTitle(), QString("Kelvane - "));
    // The character before "Bit" is a no-break space, so an ordinary space in the label fails
    // here. The escape takes exactly four hex digits, which keeps the B out of it.
    QCOMPARE(w.ui->versionLabel()->text(), QString("  V 1.1 (8.0.0.182) 64\u00A0Bit  "));
    // findChildren() searches at every depth, so a second label anywhere in the status bar would
    // be counted.
    QCOMPARE(w.window->statusBar()->findChildren<QLabel *>().size(), 1);

    // A project with two or more load matrices enables every tab; a new project only the first.
    ScriptedPrompt prompt;
    w.controller->openSampleProject(samplePath("de", "Sample fleet comparison.kvn"));
    QVERIFY(prompt.messages.isEmpty());
    QVERIFY(w.controller->hasSecondLoadMatrix());
    for (int i = 0; i < 4; ++i)
        QVERIFY(w.tabs()->isTabEnabled(i));
    w.controller->newProject();
    QCOMPARE(w.tabs()->count(), 4);
    QVERIFY(!w.tabs()->isTabEnabled(1));
}

// The rows differ in whether the later tabs already exist when the file is read. With false they
// are built from the loaded project, with true the existing ones have to take it over.
void TestKelvaneUI::tabsBuiltWhenFirstShown_data()
{
    QTest::addColumn<bool>("shownBeforeOpening");
    QTest::newRow("tabs shown after the project was opened") << false;
    QTest::newRow("tabs shown before") << true;
}

// The tabs other than the first are built when first shown: a tab built after a project
// was read shows that project and changes nothing in it.
void TestKelvaneUI::tabsBuiltWhenFirstShown()
{
    QFETCH(bool, shownBeforeOpening);
    // A grid of 31 rows by 21 columns that is true just in row 1, columns 0 to 2. These three
    // marks are the 3 that rowCount() of the comparison's selection view has to return further
    // down.
    QJsonArray rows;
    for (int t = 0; t < 31; ++t) {
        QJsonArray row;
        for (int n = 0; n < 21; ++n)
            row.append(t == 1 && n < 3);
        rows.append(row);
    }
    const QJsonObject marks{{"m_checkedArray", rows}};
    // Three matrices fill slots 0 to 2, which is the least that makes the selector index 2 in the
    // document valid.
    const QJsonArray matrices{TestFixtures::loadMatrix(3, 4), TestFixtures::loadMatrix(3, 4, 2e6),
                              TestFixtures::loadMatrix(4, 5, 3e6)};
    // The comparison's heat map is indexed by the first selector and then by the second: entry
    // [2][1] holds the marks, to match the stored selector indices 2 and 1. The empty lists at 0
    // and 1 and the 0 at [2][0] merely keep the positions.
    const QJsonObject document{
        {"id", "KelvaneProject"}, {"m_pLmJson", matrices},
        {"m_pLmJsonSettings", QJsonArray{QJsonObject{{"m_mirrored", true}}}},
        {"m_pLmLimit", QJsonObject{{"m_pLmSelector", 2}, {"m_pLmLimitHeatMap", QJsonArray{marks, marks, marks}},
                                   {"m_pCustomDescription", QJsonArray{"a", "b", "c"}}}},
        {"m_pLmComparison", QJsonObject{{"LmSelector1_Index", 2}, {"LmSelector2_Index", 1},
                                        {"m_pLmComparisonHeatMap", QJsonArray{QJsonArray{}, QJsonArray{}, QJsonArray{0, marks}}},
                                        {"m_pCustomDescription", QJsonArray{QJsonArray{}, QJsonArray{}, QJsonArray{"", "pair"}}}}},
        {"m_pLmViewer", QJsonObject{{"m_EnableChecked", QJsonArray{true, false, true}}}}};
    // Declared before the window and so destroyed after it; the project file stays in place for as
    // long as the controller has it open.
    QTemporaryDir dir;
    const QString path = dir.filePath("late.kvn");
    QVERIFY(TestFixtures::writeBytes(path, ProjectDocument::encode(document)));

    Window w;
    w.show();
    // Runs from the last tab down to 0, which leaves the project tab in front. Events are
    // processed after each change so that the page is really shown before the next one takes its
    // place.
    auto showEveryTab = [&w] {
        for (int i = KelvaneUI::TabCount - 1; i >= 0; --i) {
            w.tabs()->setCurrentIndex(i);
            QApplication::processEvents();
        }
    };
    if (shownBeforeOpening)
        showEveryTab();
    ScriptedPrompt prompt;
    w.controller->openProject(path);
    QCOMPARE(w.controller->saveLoader()->projectFileName(), path);
    // The round trip through text gives a snapshot in the form a parsed file would have. The
    // equality further down therefore also requires that the values survive being written and
    // read.
    const QJsonObject opened =
        QJsonDocument::fromJson(QJsonDocument(w.controller->comparableJson()).toJson()).object();
    // In the first data row the other tabs are built only now, after the snapshot. Anything they
    // wrote into the project while being filled would show up in the two comparisons that follow.
    showEveryTab();
    // Called directly, so that the result does not depend on the delayed comparison that input
    // starts.
    w.controller->updateModifiedState();
    QVERIFY(!w.controller->isModified());
    QVERIFY(w.controller->comparableJson() == opened);

    // qobject_cast gives null for a page of another type, so each cast is verified before the
    // pointer is used.
    auto *limits = qobject_cast<LoadMatrixLimitsUI *>(w.ui->page(KelvaneUI::LimitsTab));
    QVERIFY(limits);
    QCOMPARE(limits->selector()->currentIndex(), 2);
    auto *comparison = qobject_cast<LoadMatrixComparisonUI *>(w.ui->page(KelvaneUI::ComparisonTab));
    QVERIFY(comparison);
    QCOMPARE(comparison->selector1()->currentIndex(), 2);
    QCOMPARE(comparison->selector2()->currentIndex(), 1);
    QCOMPARE(comparison->selectionView(2, 1)->rowCount(), 3);
    auto *viewer = qobject_cast<LoadMatrixViewerUI *>(w.ui->page(KelvaneUI::ViewerTab));
    QVERIFY(viewer);
    // The document stores true, false, true. Box 0 and box 1 differ, so a default common to all
    // boxes cannot satisfy both checks.
    QVERIFY(viewer->checkBox(0)->isChecked());
    QVERIFY(!viewer->checkBox(1)->isChecked());
}

// Steps through the tabs with Ctrl+PageDown, Ctrl+PageUp and Ctrl+Tab. A single load matrix
// enables tabs 1 and 2 but leaves the comparison, tab 3, disabled, so the stepping has a gap to
// pass over in both directions.
void TestKelvaneUI::tabSwitching()
{
    Window w;
    w.show();
    QTabBar *bar = w.tabs()->tabBar();
    // Only the first tab is enabled: it stays current and the tab bar gets the focus.
    QTest::keyClick(w.window.get(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(w.tabs()->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), bar);

    QTemporaryDir dir;
    QVERIFY(TestFixtures::writeJson(dir.filePath("axis.json"), TestFixtures::loadMatrix()));
    ScriptedPrompt prompt;
    // Queued first, because openLoadMatrix() on the next line asks for a title.
    prompt.titles.enqueue({true, "Achse", ""});
    w.controller->openLoadMatrix(dir.filePath("axis.json"), 0);
    QVERIFY(w.tabs()->isTabEnabled(2));
    QVERIFY(!w.tabs()->isTabEnabled(3));
    // Fetched again, since opening the matrix may have replaced the tab widget; the focus checks
    // in the loop need the bar that is in use now.
    bar = w.tabs()->tabBar();

    struct Step
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int expected;
    };
    // Each expected index starts from the one before it: from 0 the steps lead to 1, 2, 0, 2, 1
    // and 2. Removing or moving a step changes the start of those after it.
    const Step steps[] = {
        {Qt::Key_PageDown, Qt::ControlModifier, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 2},
        {Qt::Key_PageDown, Qt::ControlModifier, 0},  // past the disabled tab, wrapping
        {Qt::Key_PageUp, Qt::ControlModifier, 2},    // backwards over the disabled tab
        {Qt::Key_PageUp, Qt::ControlModifier, 1},
        {Qt::Key_Tab, Qt::ControlModifier, 2},       // the platform's next-window key
    };
    for (const Step &step : steps) {
        // The key goes to whichever widget has the focus, as real input would. The focus check at
        // the end of each round also makes sure that the next round has a widget to send to.
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        QCOMPARE(w.tabs()->currentIndex(), step.expected);
        QCOMPARE(QApplication::focusWidget(), bar);
    }
}

// Typing x makes the project differ from its stored state and Backspace restores that state, so
// the asterisk has to come and go again. The mark thus tells of a difference in content, not of
// input having taken place.
void TestKelvaneUI::modifiedMarkAfterInput()
{
    Window w;
    // The project page of the project view, bound to the controller's title model (added
    // here while the main window still shows a stand-in page).
    auto *page = qobject_cast<TitleDescriptionUI *>(w.ui->page(KelvaneUI::ProjectTab));
    if (!page) {
        // Adding the page to the layout gives it a parent widget, which deletes it later; this
        // test must not delete it.
        page = new TitleDescriptionUI(w.controller->titleDescription());
        w.ui->page(KelvaneUI::ProjectTab)->layout()->addWidget(page);
    }
    w.show();
    QLineEdit *title = page->titleEdit();
    title->setFocus();
    // The timer is recognised among the view's children by its 100 ms interval and its single-shot
    // setting; if several match, the last one found is taken. A changed interval has to be
    // followed here and in menuWithoutProject().
    QTimer *timer = nullptr;
    for (QTimer *t : w.ui->findChildren<QTimer *>()) {
        if (t->interval() == 100 && t->isSingleShot())
            timer = t;
    }
    QVERIFY(timer);

    QTest::keyClick(title, Qt::Key_X);
    // The comparison waits for the 100 ms timer that the key release started.
    QVERIFY(timer->isActive());
    // Read while the timer is still running, the caption has to be unmarked. QTRY_COMPARE on the
    // next line then runs the event loop until the mark appears.
    QCOMPARE(w.caption(0), QString("Projekt"));
    QTRY_COMPARE(w.caption(0), QString("Projekt*"));
    QVERIFY(w.controller->isModified());

    QTest::keyClick(title, Qt::Key_Backspace);
    QVERIFY(timer->isActive());
    QTRY_COMPARE(w.caption(0), QString("Projekt"));
    QVERIFY(!w.controller->isModified());

    // Mouse button releases and wheel events restart the timer as well.
    QTRY_VERIFY(!timer->isActive());
    QTest::mouseClick(title, Qt::LeftButton);
    QVERIFY(timer->isActive());
    // The timer has to run out before the next input. If it were still active from the mouse
    // click, the check after the wheel event would pass without the wheel having done anything.
    QTRY_VERIFY(!timer->isActive());
    const QPointF at(5, 5);
    // A vertical turn of 120, one notch of a common mouse wheel, at a point given both in the
    // widget's own and in global coordinates.
    QWheelEvent wheel(at, title->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent() delivers at once and takes no ownership, so the event may live on the stack;
    // postEvent() would need one from the heap.
    QApplication::sendEvent(title, &wheel);
    QVERIFY(timer->isActive());
    // Other input, such as a key press alone, does not.
    QTRY_VERIFY(!timer->isActive());
    // Built by hand because keyClick() would add the key release, which starts the timer.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(title, &press);
    QVERIFY(!timer->isActive());
}

// Builds the controller and the view directly instead of through Window, so no project is started
// and tabWidget() is null. Export, the language items, the tab shortcuts and the delayed
// comparison then run in that state and must raise neither a message nor a save request.
void TestKelvaneUI::menuWithoutProject()
{
    // Between the reset of one project and the start of the next the view has no tabs and
    // the controller no models; every menu command and shortcut must cope.
    auto controller = std::make_unique<Kelvane>();
    auto *ui = new KelvaneUI(controller.get());
    std::unique_ptr<MainWindow> window(ui->mainWindow());
    ui->restoreGeometryAndShow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(!ui->tabWidget());
    ScriptedPrompt prompt;

    MenuBarUI *menu = ui->menuBar();
    // The export menu lists just the slots that have a name. Without this call there would be no
    // item 0 to trigger, although no load matrix stands behind it.
    controller->menuBarHandler()->setExportName("Achse", 0);
    menu->exportMenu()->actions().at(0)->trigger();
    const QList<QAction *> languages = menu->languageActions();
    // The items are German, English and French in this order; running through them backwards
    // leaves the texts that the check of "&Datei" expects.
    for (auto it = languages.crbegin(); it != languages.crend(); ++it)
        (*it)->trigger();  // German last
    QTimer *timer = nullptr;
    for (QTimer *t : ui->findChildren<QTimer *>()) {
        if (t->interval() == 100 && t->isSingleShot())
            timer = t;
    }
    QVERIFY(timer);
    // There are no tabs to step through, but the key releases still start the timer, so the
    // comparison runs with no project present.
    QTest::keyClick(window.get(), Qt::Key_PageDown, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_PageUp, Qt::ControlModifier);
    QVERIFY(timer->isActive());
    QTRY_VERIFY(!timer->isActive());  // the change detection has run
    QCOMPARE(ui->menuBar()->fileMenu()->title(), QString("&Datei"));
    QVERIFY(prompt.messages.isEmpty());
    QVERIFY(prompt.saveRequests.isEmpty());

    // A sample opened from here is a complete project.
    menu->sampleMenu()->actions().at(0)->trigger();
    QVERIFY(ui->tabWidget());
    QVERIFY(controller->hasLoadMatrix());
    QVERIFY(ui->tabWidget()->isTabEnabled(KelvaneUI::ViewerTab));
    // The window goes before the controller that its view was built on, and both go while the
    // prompt is still in place. Leaving it to the end of the scope would destroy the prompt first.
    window.reset();
    controller.reset();
}

// Each block builds on the files and the recent list left by the one before, so the order cannot
// be changed. The list is followed from empty over one entry to two.
void TestKelvaneUI::projectCommandsThroughTheMenu()
{
    Window w;
    w.show();
    ScriptedPrompt prompt;
    QTemporaryDir dir;
    const QString path = dir.filePath("Flotte.kvn");

    // A sample opens as an untitled project and enters no recent list.
    QAction *sample = w.ui->menuBar()->sampleMenu()->actions().at(1);
    // Item 1 is the fleet comparison, which fills at least two slots; the check on the next line
    // relies on that.
    sample->trigger();
    QVERIFY(w.controller->hasSecondLoadMatrix());
    QCOMPARE(w.window->windowTitle(), QString("Kelvane - "));
    QVERIFY(w.controller->menuBarHandler()->recentProjects().isEmpty());

    // Saving an untitled project asks for a name; the file enters the recent list.
    prompt.files.enqueue(path);
    w.fileItem(2)->trigger();
    QCOMPARE(prompt.saveRequests.size(), 1);
    QVERIFY(QFile::exists(path));
    // Just the beginning and the end of the title are compared, because the folder between them
    // depends on the machine.
    QVERIFY(w.window->windowTitle().startsWith("Kelvane - "));
    QVERIFY(w.window->windowTitle().endsWith("Flotte.kvn"));
    QCOMPARE(w.controller->menuBarHandler()->recentProjects().size(), 1);
    QCOMPARE(w.ui->menuBar()->recentMenu()->actions().size(), 1);
    QVERIFY(w.ui->menuBar()->recentMenu()->isEnabled());

    // Save as under a second name puts that one in front.
    const QString copy = dir.filePath("Kopie.kvn");
    prompt.files.enqueue(copy);
    w.fileItem(3)->trigger();
    QVERIFY(QFile::exists(copy));
    QVERIFY(w.window->windowTitle().endsWith("Kopie.kvn"));
    QCOMPARE(w.controller->menuBarHandler()->recentProjects().size(), 2);
    QVERIFY(w.controller->menuBarHandler()->recentProjects().first().endsWith("Kopie.kvn"));

    // New: an empty untitled project.
    w.fileItem(0)->trigger();
    QCOMPARE(w.window->windowTitle(), QString("Kelvane - "));
    QVERIFY(!w.tabs()->isTabEnabled(1));

    // The recent item reopens the first file, which moves to the front again.
    QAction *recent = w.ui->menuBar()->recentMenu()->actions().at(1);
    // At this point the list reads Kopie, Flotte, so item 1 is the older file. Opening it changes
    // the order and with it the menu, which is why the action is not used after the trigger.
    QVERIFY(recent->text().endsWith("Flotte.kvn"));
    recent->trigger();
    QVERIFY(w.controller->hasSecondLoadMatrix());
    QVERIFY(w.window->windowTitle().endsWith("Flotte.kvn"));
    QVERIFY(w.controller->menuBarHandler()->recentProjects().first().endsWith("Flotte.kvn"));
    // A separate QSettings object reads the same store as the application, so this shows that the
    // list was stored and not merely kept in memory.
    QCOMPARE(QSettings("Norvik", "Kelvane").value("recentProjects").toStringList(),
             w.controller->menuBarHandler()->recentProjects());

    // Open through the dialog.
    prompt.files.enqueue(copy);
    w.fileItem(1)->trigger();
    QCOMPARE(prompt.openRequests.size(), 1);
    QVERIFY(w.window->windowTitle().endsWith("Kopie.kvn"));
    QVERIFY(prompt.messages.isEmpty());
}

// The list starts with one entry, and "remaining" is its size after the answer: Yes removes the
// entry and leaves 0, No leaves 1. The button travels as int, a type that needs no metatype
// declaration of its own.
void TestKelvaneUI::recentProjectNotFound_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("remaining");
    QTest::newRow("remove") << int(UserPrompt::Yes) << 0;
    QTest::newRow("keep") << int(UserPrompt::No) << 1;
}

void TestKelvaneUI::recentProjectNotFound()
{
    QFETCH(int, answer);
    QFETCH(int, remaining);
    QTemporaryDir dir;
    const QString missing = dir.filePath("weg.kvn");
    // Written before the window is made, because the recent list is taken from the settings at
    // start-up. The file itself is never created.
    QSettings("Norvik", "Kelvane").setValue("recentProjects", QStringList{missing});
    Window w;
    ScriptedPrompt prompt;
    prompt.buttons.enqueue(UserPrompt::Button(answer));
    w.ui->menuBar()->recentMenu()->actions().at(0)->trigger();
    QCOMPARE(prompt.messages.size(), 1);
    // The reference points into the list of messages and is used just until the next message is
    // added, as a growing list may move its elements.
    const UserPrompt::Message &box = prompt.messages.first();
    QCOMPARE(box.icon, UserPrompt::Icon::Warning);
    QVERIFY(box.text.startsWith("Projekt " + missing + " wurde nicht gefunden."));
    QCOMPARE(box.informativeText,
             QString("Soll der Eintrag aus der Liste der zuletzt verwendeten Projekte entfernt werden?"));
    QCOMPARE(box.buttons, UserPrompt::Yes | UserPrompt::No);
    QCOMPARE(box.defaultButton, UserPrompt::Yes);
    QCOMPARE(w.controller->menuBarHandler()->recentProjects().size(), remaining);
    // The submenu may be brought up to date through the event loop, so pending events run before
    // its state is read.
    QCoreApplication::processEvents();
    QCOMPARE(w.ui->menuBar()->recentMenu()->isEnabled(), remaining > 0);

    // A path outside the list gets the plain box with OK.
    prompt.buttons.enqueue(UserPrompt::Ok);
    w.controller->openProject(dir.filePath("other.kvn"));
    QCOMPARE(prompt.messages.size(), 2);
    QVERIFY(prompt.messages.last().informativeText.isEmpty());
    QCOMPARE(prompt.messages.last().buttons, int(UserPrompt::Ok));
}

// Exports slot 0 with a file name and an OK queued, then reads the file back as JSON, so that the
// target path and the kind of content are both covered.
void TestKelvaneUI::exportFromTheMenu()
{
    Window w;
    ScriptedPrompt prompt;
    w.controller->openSampleProject(samplePath("de", "Sample aging axis.kvn"));
    QVERIFY(w.controller->hasLoadMatrix());
    MenuBarHandler *handler = w.controller->menuBarHandler();
    handler->setExportName("Achse", 0);
    QCoreApplication::processEvents();
    QMenu *menu = w.ui->menuBar()->exportMenu();
    QVERIFY(menu->isEnabled());
    QTemporaryDir dir;
    const QString target = dir.filePath("Achse.json");
    prompt.files.enqueue(target);
    prompt.buttons.enqueue(UserPrompt::Ok);
    menu->actions().at(0)->trigger();
    QCOMPARE(prompt.saveRequests.size(), 1);
    // Despite its name the field "folder" carries a suggested file name as well, hence the check
    // on the suffix.
    QVERIFY(prompt.saveRequests.first().folder.endsWith(".json"));
    QVERIFY(QFile::exists(target));
    // Declared after the directory, the file is closed before the directory is removed, which
    // matters on systems where an open file cannot be deleted.
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QJsonObject object = QJsonDocument::fromJson(written.readAll()).object();
    QCOMPARE(object.value("id").toString(), QString("LoadMatrix"));

    // A new project offers nothing for export.
    w.controller->newProject();
    QCoreApplication::processEvents();
    // The pointer was fetched before the new project started, so this relies on the menu object
    // being kept while its items change.
    QVERIFY(!menu->isEnabled());
}

// Switches one running window to English, French and back to German. The window starts in German,
// so with German in first place that round would find its texts there without any switch.
void TestKelvaneUI::liveLanguageSwitch()
{
    Window w;
    w.show();
    // "item" is the position in the language menu, "code" the value stored in the settings, and
    // "limit" the tooltip pattern whose %1 takes the number of characters.
    struct Expected
    {
        int item;
        QString code;
        QString file;
        QString project;
        QString viewer;
        QString comparison;
        QString sample;
        QString limit;
    };
    const Expected languages[] = {
        {1, "en_EN", "&File", "Project", "3D load matrix", "Comparison", "Axis over time (ageing)", "max. %1 characters"},
        {2, "fr_FR", "&Fichier", "Projet", "Matrice de charge 3D", "Comparaison", "Axe au fil du temps (vieillissement)",
         "%1 caractères max."},
        {0, "de_DE", "&Datei", "Projekt", "3D-Last-Matrix", "Vergleich", "Achse über die Zeit (Alterung)",
         "max. %1 Zeichen"},
    };
    MenuBarUI *menu = w.ui->menuBar();
    for (const Expected &e : languages) {
        menu->languageActions().at(e.item)->trigger();
        QCOMPARE(QSettings("Norvik", "Kelvane").value("language").toString(), e.code);
        QCOMPARE(w.window->menuBar()->actions().at(0)->text(), e.file);
        QCOMPARE(menu->fileMenu()->title(), e.file);
        QCOMPARE(w.caption(0), e.project);
        QCOMPARE(w.caption(1), e.viewer);
        QCOMPARE(w.caption(3), e.comparison);
        QCOMPARE(menu->sampleMenu()->actions().at(0)->text(), e.sample);
        // The length limits of the project page follow, the title's as the description's
        // (which follows the posted language change event).
        QCoreApplication::processEvents();
        auto *page = qobject_cast<TitleDescriptionUI *>(w.ui->page(KelvaneUI::ProjectTab));
        // The number is formatted by the system locale and not by the chosen language: under an
        // American English system 10000 reads 10,000 in the French tooltip too.
        QCOMPARE(page->titleEdit()->toolTip(), e.limit.arg(QLocale::system().toString(200)));
        QCOMPARE(page->descriptionEdit()->toolTip(), e.limit.arg(QLocale::system().toString(10000)));
        QVERIFY(menu->languageActions().at(e.item)->isChecked());
        QCOMPARE(w.ui->versionLabel()->text(), QStringLiteral("  %1  ").arg(kelvaneVersionText()));
        // A tab in a menu text moves what follows it into the shortcut column, so the F1 behind it
        // has to be kept in each translation.
        const QString help = menu->helpMenu()->actions().at(0)->text();
        QVERIFY2(help.endsWith("\tF1") && help.contains("KVN"), qPrintable(help));
    }
    // The marked caption follows the language too.
    menu->languageActions().at(1)->trigger();
    ScriptedPrompt prompt;
    w.controller->openSampleProject(samplePath("en", "Sample aging axis.kvn"));
    QCOMPARE(w.caption(2), QString("System ranges"));
    // Ends on German, the language whose captions the other tests expect.
    menu->languageActions().at(0)->trigger();
}

// A language switch puts what is in sight into the new language at once; the pages out of
// sight follow when they are shown.
void TestKelvaneUI::languageSwitchReachesHiddenPagesWhenShown()
{
    Window w;
    w.show();
    ScriptedPrompt prompt;
    w.controller->openSampleProject(samplePath("de", "Sample fleet comparison.kvn"));
    // Visiting each tab builds its page; only a page that already exists can be left with texts in
    // the old language.
    for (int i = KelvaneUI::TabCount - 1; i >= 0; --i) {
        w.tabs()->setCurrentIndex(i);
        QApplication::processEvents();
    }
    auto *limits = qobject_cast<LoadMatrixLimitsUI *>(w.ui->page(KelvaneUI::LimitsTab));
    auto *comparison = qobject_cast<LoadMatrixComparisonUI *>(w.ui->page(KelvaneUI::ComparisonTab));
    QVERIFY(limits && comparison);
    // Column 2 of these tables carries the torque heading, the one text by which this test tells
    // the language of a table.
    const auto torqueHeader = [](BaseSelectionView *table) { return table->headerText(2); };
    const size_t shownSlot = size_t(limits->selector()->currentIndex());
    // Picks a slot that is not in front: 1 when slot 0 is shown, otherwise 0. The sample has at
    // least two load matrices, so both slots are in use.
    const size_t otherSlot = shownSlot == 0 ? 1 : 0;
    const size_t first = size_t(comparison->selector1()->currentIndex());
    const size_t second = size_t(comparison->selector2()->currentIndex());
    QCOMPARE(torqueHeader(limits->table(shownSlot)), QString("Drehmoment"));
    // The other slot's page is built here, when asked for, so that it stands out of sight
    // during the switches.
    QCOMPARE(torqueHeader(limits->table(otherSlot)), QString("Drehmoment"));

    struct Step
    {
        int language;   // item of the language menu
        int tab;        // in front while the language changes
        QString torque;
    };
    // Each language is chosen with another tab in front, which gives three cases: both kinds of
    // table hidden, the system ranges in sight, and the comparison in sight.
    const Step steps[] = {{1, KelvaneUI::ProjectTab, "Torque"}, {2, KelvaneUI::LimitsTab, "Couple"},
                          {0, KelvaneUI::ComparisonTab, "Drehmoment"}};
    for (const Step &step : steps) {
        w.tabs()->setCurrentIndex(step.tab);
        QApplication::processEvents();
        w.ui->menuBar()->languageActions().at(step.language)->trigger();
        QApplication::processEvents();
        const bool rangesInFront = step.tab == KelvaneUI::LimitsTab;
        // A table out of sight waits for its new texts, one in sight does not. With the ranges in
        // front, shownSlot is up to date while otherSlot still waits, because its page lies behind
        // the selector.
        QCOMPARE(WhenShown::isWaiting(limits->table(shownSlot)), !rangesInFront);
        QVERIFY(WhenShown::isWaiting(limits->table(otherSlot)));
        QCOMPARE(WhenShown::isWaiting(comparison->selectionView(first, second)), step.tab != KelvaneUI::ComparisonTab);
        // Read before the tab is changed, so that the new heading can only come from the switch
        // itself and not from a later showing.
        if (rangesInFront)
            QCOMPARE(torqueHeader(limits->table(shownSlot)), step.torque);

        w.tabs()->setCurrentIndex(KelvaneUI::LimitsTab);
        QApplication::processEvents();
        QCOMPARE(torqueHeader(limits->table(shownSlot)), step.torque);
        // Moving the selector brings the other slot into sight, which is what delivers its waiting
        // texts. It is set back afterwards so that the next step finds shownSlot in front again.
        limits->selector()->setCurrentIndex(int(otherSlot));
        QApplication::processEvents();
        QCOMPARE(torqueHeader(limits->table(otherSlot)), step.torque);
        limits->selector()->setCurrentIndex(int(shownSlot));
        w.tabs()->setCurrentIndex(KelvaneUI::ComparisonTab);
        QApplication::processEvents();
        QCOMPARE(torqueHeader(comparison->selectionView(first, second)), step.torque);
    }
}

void TestKelvaneUI::firstStartGeometry()
{
    Window w;
    w.ui->restoreGeometryAndShow();
    const QRect available = w.window->screen()->availableGeometry();
    // The minimum is the one named size, within the screen's free room.
    QCOMPARE(w.window->minimumSize(), MainWindow::kMinimumSize.boundedTo(available.size()));
    // On a free area of 1920 by 1040 the wanted size is 1536 by 832. It is raised to the size
    // hint, cut to the free area and raised to the minimum size; that last step cannot exceed the
    // screen, because the minimum is itself bounded by it.
    const QSize expected = QSize(qRound(available.width() * 0.8), qRound(available.height() * 0.8))
                               .expandedTo(w.window->minimumSizeHint())
                               .boundedTo(available.size())
                               .expandedTo(w.window->minimumSize());
    QCOMPARE(w.window->geometry().size(), expected);
    QCOMPARE(w.window->geometry().center(), QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, expected, available).center());

    // Closing stores the geometry; the next window takes it.
    w.window->setGeometry(QRect(available.topLeft() + QPoint(10, 20), QSize(500, 400)).intersected(available));
    // Read back instead of taken from the request, since the minimum size or the window system may
    // have changed the 500 by 400 asked for.
    const QRect stored = w.window->geometry();
    // Nothing in the project has changed, so closing has no question to ask and needs no prompt.
    QVERIFY(w.window->close());
    QVERIFY(QSettings("Norvik", "Kelvane").contains("mainWindowGeometry"));
    Window second;
    second.ui->restoreGeometryAndShow();
    QCOMPARE(second.window->geometry().size(), stored.size());
}

// The slot titles of the project page are cut only when they do not fit.
void TestKelvaneUI::slotTitlesShownWhole()
{
    Window w;
    w.show();
    ScriptedPrompt prompt;
    for (const char *sample : {"Sample fleet comparison.kvn", "Sample aging axis.kvn"}) {
        w.controller->openSampleProject(samplePath("de", sample));
        // Runs the event loop for a moment, so that the labels have their final width before their
        // texts are compared.
        QTest::qWait(50);
        const auto labels = w.ui->page(KelvaneUI::ProjectTab)->findChildren<ElidedLabel *>();
        QCOMPARE(labels.size(), 4);
        for (const ElidedLabel *label : labels) {
            QVERIFY(!label->fullText().isEmpty());
            // The label keeps its whole text apart from the displayed one; equal strings mean that
            // nothing was cut.
            QCOMPARE(label->text(), label->fullText());
        }
    }
}

// Five 1 MB texts in a slot's information fields: the project page shows each cut, the
// project keeps them whole in memory and writes them back unchanged.
void TestKelvaneUI::megabyteTextsShownCutAndSavedWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long-texts.kvn");
    QJsonObject matrix = TestFixtures::loadMatrix(3, 4);
    // The shift gives 1,048,576 characters.
    const QString filler = QString(1 << 20, 'x');
    const QStringList longKeys{"vantor-username", "vantor-comment", "drive-controller-type", "motor-type",
                               "gearmotor-type"};
    // Each text begins with its own key, so values exchanged between two fields would be noticed.
    for (const QString &key : longKeys)
        matrix.insert(key, key + filler);
    matrix.insert("vantor-email", "j.doe@example.com");
    matrix.insert("vantor-company", "Example GmbH");
    matrix.insert("vantor-date", "2026-03-01 10:20:30");
    const QJsonObject document{{"id", "KelvaneProject"}, {"version", "V 1.1"}, {"build", "8.0.0.182"},
                               {"m_pLmJson", QJsonArray{matrix}}};
    QVERIFY(TestFixtures::writeBytes(path, ProjectDocument::encode(document)));

    Window w;
    w.show();
    ScriptedPrompt prompt;
    w.controller->openProject(path);
    QCOMPARE(w.controller->saveLoader()->projectFileName(), path);
    QTest::qWait(50);
    auto *page = qobject_cast<TitleDescriptionUI *>(w.ui->page(KelvaneUI::ProjectTab));
    QVERIFY(page);
    const VantorInformation *info = page->information(0);
    QVERIFY(info->isVisible());
    using R = VantorInformation;
    // A shortened value has one character more than its limit, so these sizes move with the
    // constants. The comment field has a limit of its own.
    for (R::Row row : {R::Username, R::DriveController, R::Motor, R::Gearmotor})
        QCOMPARE(info->value(row).size(), R::kShownLength + 1);
    QCOMPARE(info->value(R::Comment).size(), R::kShownCommentLength + 1);
    QCOMPARE(info->value(R::Email), QString("j.doe@example.com"));
    // Compared with the matrix that went into the file: shortening the display must not reach the
    // model.
    QCOMPARE(w.controller->loadMatrix(0)->json(), matrix);

    // The project was opened from a path, so saving goes back to that file and no file name is
    // queued.
    QVERIFY(w.controller->save());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = ProjectDocument::decode(file.readAll(), path);
    const QJsonObject savedMatrix = saved.value("m_pLmJson").toArray().at(0).toObject();
    for (const QString &key : longKeys)
        QCOMPARE(savedMatrix.value(key).toString(), key + filler);
    // Comparing the whole object also covers the short fields and rules out added or missing keys.
    QCOMPARE(savedMatrix, matrix);
}

// "afterFailedSave" is also a switch: a value other than 0 makes the test install the write fault
// and expect a second message box.
void TestKelvaneUI::closeHandler_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("afterFailedSave"); // the answer when the save fails, or 0
    QTest::addColumn<bool>("closed");
    QTest::newRow("cancel keeps the window") << int(UserPrompt::Cancel) << 0 << false;
    QTest::newRow("discard closes") << int(UserPrompt::No) << 0 << true;
    // Saving onto a full disk: the window stays unless the changes are given up.
    QTest::newRow("save fails, discarding closes") << int(UserPrompt::Yes) << int(UserPrompt::Discard) << true;
    QTest::newRow("save fails, staying keeps the window") << int(UserPrompt::Yes) << int(UserPrompt::Cancel) << false;
}

// Loading a matrix modifies the project, so leaving through the menu has to ask first. Yes leads
// on to saving, which is made to fail, and a second question then decides whether the window goes.
void TestKelvaneUI::closeHandler()
{
    QFETCH(int, answer);
    QFETCH(int, afterFailedSave);
    QFETCH(bool, closed);
    Window w;
    w.show();
    ScriptedPrompt prompt;
    QTemporaryDir dir;
    QVERIFY(TestFixtures::writeJson(dir.filePath("axis.json"), TestFixtures::loadMatrix()));
    prompt.titles.enqueue({true, "Achse", ""});
    w.controller->openLoadMatrix(dir.filePath("axis.json"), 0);
    QVERIFY(w.controller->isModified());
    prompt.buttons.enqueue(UserPrompt::Button(answer));
    if (afterFailedSave != 0) {
        // The buttons are used in the order of asking, first for the question on closing and then
        // for the one after the failed save. The file name waits in a queue of its own.
        prompt.files.enqueue(dir.filePath("project.kvn"));
        prompt.buttons.enqueue(UserPrompt::Button(afterFailedSave));
        // The hook returns an error number for a step, with 0 for no fault. Failing just
        // ProjectWrite simulates a full disk at that point and leaves the other steps alone.
        FileFaults::setHook([](FileFaults::Step step, const QString &) {
            return step == FileFaults::Step::ProjectWrite ? ENOSPC : 0;
        });
    }
    w.ui->menuBar()->fileMenu()->actions().last()->trigger();  // "Beenden"
    // Cleared before the checks, because a failing QCOMPARE returns from the test and would leave
    // the fault in place for the next row.
    FileFaults::clearHook();
    QCOMPARE(prompt.messages.size(), afterFailedSave != 0 ? 2 : 1);
    QCOMPARE(prompt.messages.first().title, QString("Projekt wurde geändert"));
    if (afterFailedSave != 0)
        QCOMPARE(prompt.messages.last().buttons, UserPrompt::Save | UserPrompt::Discard | UserPrompt::Cancel);
    // Holds in each row: in two of them nothing is saved, in the other two the write fails and
    // must leave no file behind.
    QVERIFY(!QFile::exists(dir.filePath("project.kvn")));
    QCOMPARE(w.window->isVisible(), !closed);
    // The settings were cleared before this row, so the key can only come from a closing that
    // really took place.
    QCOMPARE(QSettings("Norvik", "Kelvane").contains("mainWindowGeometry"), closed);
}

// Supplies main() with an application object and runs the class. The .moc file is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestKelvaneUI)
#include "tst_kelvaneui.moc"
