// F1 and the help menu on the application side: which collection, which page, which viewer
// start, with a stand-in viewer that records its arguments and input.
#include "app/menubarui.h"
#include "help/helpsystem.h"
#include "help/onlinehelp.h"
#include "logcapture.h"
#include "project/menubarhandler.h"
#include "scriptedprompt.h"
#include "testfixtures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(KELVANE_HELP_FIXTURE_DIR "/") + name;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Asks the /proc folder, so it works on Linux only. A process that has ended but has not been
// collected by its parent still has an entry there; its stat line reads like "123 (sh) Z 1", and
// the state Z after the bracket counts as not alive. A pid of 0, meaning no process, is not alive
// either.
bool processAlive(qint64 pid)
{
    return pid > 0 && QFile::exists(QStringLiteral("/proc/%1").arg(pid))
           && !readAll(QStringLiteral("/proc/%1/stat").arg(pid)).contains(") Z ");
}

// Writes the stored language setting. The temporary QSettings object is destroyed at the end of
// the statement, and a help request made after that finds the new language.
void setLanguage(const QString &code)
{
    QSettings(QStringLiteral("Norvik"), QStringLiteral("Kelvane")).setValue(QStringLiteral("language"), code);
}

// A help folder with the German (1) and/or English (2) test collection and a stand-in
// viewer that writes its arguments to args.txt, one line per start to starts.txt and its
// input to input.txt.
class HelpFolder
{
public:
    // An empty list gives a folder without collections, and `withViewer` false one without a
    // program to start. Each collection number brings two files, the collection (.qhc) and the
    // compressed help (.qch) with the pages.
    explicit HelpFolder(const QList<int> &collections = {1, 2}, bool withViewer = true)
    {
        for (int number : collections) {
            for (const char *ext : {"qhc", "qch"}) {
                const QString name = QStringLiteral("KVNExt%1.%2").arg(number).arg(QLatin1String(ext));
                QFile::copy(fixture(name), m_dir.filePath(name));
            }
        }
        if (withViewer) {
            QFile file(m_dir.filePath(QStringLiteral("VantorHelp")));
            if (file.open(QIODevice::WriteOnly)) {
                // The script finds its folder from its own path, so the working directory does not
                // matter. args.txt is overwritten and describes the latest start only, while
                // starts.txt and input.txt grow over several starts. "exec cat" replaces the
                // shell, so the process id stays the one the application knows, and the process
                // ends when its input is closed.
                file.write("#!/bin/sh\ndir=$(dirname \"$0\")\nprintf '%s\\n' \"$@\" > \"$dir/args.txt\"\n"
                           "echo $$ >> \"$dir/starts.txt\"\nexec cat >> \"$dir/input.txt\"\n");
                file.close();
                // Without the right to execute, the file could not be started as a program.
                file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }
        }
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    QByteArray input() const { return readAll(file(QStringLiteral("input.txt"))); }
    QByteArray args() const { return readAll(file(QStringLiteral("args.txt"))); }
    // Each start adds one line, so the line feeds give the number of starts; it is 0 while the
    // file does not exist.
    int starts() const { return readAll(file(QStringLiteral("starts.txt"))).count('\n'); }

private:
    // The folder is deleted with this object. Tests create the HelpFolder before their OnlineHelp,
    // so it is destroyed after it and the viewer's files outlast the viewer's owner.
    QTemporaryDir m_dir;
};

// A widget that notes the key presses that reach it.
class KeyRecorder : public QLineEdit
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // A press that an event filter consumes does not get this far, so an empty list after F1
        // means the help took the key.
        keys.append(event->key());
        QLineEdit::keyPressEvent(event);
    }
};

// A window like the main window: a tab widget whose pages carry help ids, a button outside.
struct TabbedWindow
{
    // The layouts and the tab widget hand all these widgets to `window`, which deletes them; the
    // raw pointers are valid as long as the struct. Only the two pages carry an id. The window,
    // the tab widget, the line edit and the button have none, so whatever is found for them comes
    // from a page.
    TabbedWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        tabs = new QTabWidget;
        first = new QWidget;
        first->setProperty("HelpId", QStringLiteral("ProjectViewTab"));
        auto *firstLayout = new QVBoxLayout(first);
        edit = new KeyRecorder;
        firstLayout->addWidget(edit);
        second = new QWidget;
        second->setProperty("HelpId", QStringLiteral("2DViewTab"));
        tabs->addTab(first, QStringLiteral("one"));
        tabs->addTab(second, QStringLiteral("two"));
        button = new QPushButton(QStringLiteral("outside"));
        layout->addWidget(button);
        layout->addWidget(tabs);
    }
    QWidget window;
    QTabWidget *tabs;
    QWidget *first;
    QWidget *second;
    KeyRecorder *edit;
    QPushButton *button;
};

} // namespace

class TestOnlineHelp : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void collectionOfTheLanguage_data();
    void collectionOfTheLanguage();
    void helpIdsOfWidgets();
    void helpIdsOfAWindowOfItsOwn();
    void helpIdsFromTheVisibleTabWhenNothingElseHasOne();

    void f1OpensThePageOfTheFocusedTab();
    void unknownIdsFallBackToTheStartPage();
    void shiftF1AndOtherKeysPassOn();
    void autoRepeatIsSwallowed();
    void twoPressesStartOneViewer();
    void languageSwitchRestartsTheViewer();
    void germanWithOnlyEnglishUsesEnglish();
    void missingHelpWarnsAndStartsNothing_data();
    void missingHelpWarnsAndStartsNothing();
    void startPageWithoutDocumentIsOnlyLogged();
    void requestDuringAnOpeningIsIgnored();
    void closingEndsTheViewer();
    void instanceBelongsToTheApplication();
    void helpMenuOpensTheStartPage();
    void nothingRunsAfterTheProgramQuits_data();
    void nothingRunsAfterTheProgramQuits();
};

// Qt Test calls this before every test and every data row, so a language set by one test does not
// reach the next.
void TestOnlineHelp::init()
{
    setLanguage(QStringLiteral("de_DE"));
}

// The rows fix the order of choice. The collection of the language itself comes first, then
// English (2), then German (1). French (3) does not stand in for another language: German with
// only collection 3 present gets none.
void TestOnlineHelp::collectionOfTheLanguage_data()
{
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("expected");  // 0: none
    QTest::newRow("German") << QList<int>{1, 2, 3} << QStringLiteral("de_DE") << 1;
    QTest::newRow("English") << QList<int>{1, 2, 3} << QStringLiteral("en_EN") << 2;
    QTest::newRow("French") << QList<int>{1, 2, 3} << QStringLiteral("fr_FR") << 3;
    QTest::newRow("other language") << QList<int>{1, 2, 3} << QStringLiteral("es_ES") << 2;
    QTest::newRow("system locale C") << QList<int>{1, 2, 3} << QString() << 2;
    QTest::newRow("German, only English") << QList<int>{2} << QStringLiteral("de_DE") << 2;
    QTest::newRow("French, only German") << QList<int>{1} << QStringLiteral("fr_FR") << 1;
    QTest::newRow("French, German and English") << QList<int>{1, 2} << QStringLiteral("fr_FR") << 2;
    QTest::newRow("German, only French") << QList<int>{3} << QStringLiteral("de_DE") << 0;
    QTest::newRow("none") << QList<int>{} << QStringLiteral("de_DE") << 0;
}

void TestOnlineHelp::collectionOfTheLanguage()
{
    QFETCH(QList<int>, present);
    QFETCH(QString, language);
    QFETCH(int, expected);
    QTemporaryDir dir;
    // One byte is enough as content, because the choice goes by the files present and does not
    // open them.
    for (int number : present)
        QVERIFY(TestFixtures::writeBytes(dir.filePath(QStringLiteral("KVNExt%1.qhc").arg(number)), "x"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("KVNExt9.qhc")));  // a folder is no collection
    const QString found = OnlineHelp::collectionFor(dir.path(), language);
    // An expected 0 stands for an empty path.
    QCOMPARE(found, expected ? dir.filePath(QStringLiteral("KVNExt%1.qhc").arg(expected)) : QString());
}

void TestOnlineHelp::helpIdsOfWidgets()
{
    // A dialog whose widgets carry no id, but the window does.
    QWidget outer;
    // `dialog` becomes a child of `outer` further down. Being declared later, it is destroyed
    // first and leaves its parent, so `outer` does not try to delete an object on the stack.
    QWidget dialog;
    dialog.setProperty("HelpId", QStringLiteral("RangeProperties"));
    auto *inner = new QWidget(&dialog);
    auto *edit = new QLineEdit(inner);
    // Neither the line edit nor the widget around it has an id, so the walk up the parents gets as
    // far as the dialog.
    QCOMPARE(OnlineHelp::helpIds(edit), QStringList{QStringLiteral("RangeProperties")});

    // Most specific first, each once, empty ones skipped; the walk stops at the window.
    inner->setProperty("HelpId", QStringLiteral("InfoView"));
    edit->setProperty("HelpId", QString());
    outer.setProperty("HelpId", QStringLiteral("Kelvane"));
    // The Qt::Dialog flag keeps the dialog a window although it now has a parent. Without it the
    // dialog would become a plain child, and the walk would go on to the id "Kelvane" of `outer`.
    dialog.setParent(&outer, Qt::Dialog);
    QCOMPARE(OnlineHelp::helpIds(edit), (QStringList{QStringLiteral("InfoView"), QStringLiteral("RangeProperties")}));
    // The line edit and the dialog now have the same id. It is listed once, at the place of the
    // more specific widget, and so moves ahead of "InfoView".
    edit->setProperty("HelpId", QStringLiteral("RangeProperties"));
    QCOMPARE(OnlineHelp::helpIds(edit), (QStringList{QStringLiteral("RangeProperties"), QStringLiteral("InfoView")}));

    // A tab widget adds its current page.
    TabbedWindow w;
    w.tabs->setCurrentIndex(1);
    // The page lies below the tab widget, so a walk up the parents alone would not meet it.
    QCOMPARE(OnlineHelp::helpIds(w.tabs), QStringList{QStringLiteral("2DViewTab")});
    w.tabs->setCurrentIndex(0);
    // The walk passes the first page and then the tab widget, whose current page is that same one.
    // The id still appears only once.
    QCOMPARE(OnlineHelp::helpIds(w.edit), QStringList{QStringLiteral("ProjectViewTab")});
}

void TestOnlineHelp::helpIdsOfAWindowOfItsOwn()
{
    // The 3D graph is a window of its own inside a container; its key presses arrive there
    // while the focus widget is the container's neighbourhood.
    TabbedWindow w;
    w.window.show();
    QApplication::setActiveWindow(&w.window);
    // The application has a focus widget only while one of its windows is active, so the test
    // waits for that before it sets the focus.
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w.edit);
    QWindow graph;
    graph.setProperty("HelpId", QStringLiteral("3DViewTab"));
    // The window's own id comes first. The ids of the focus widget follow, here the one of the
    // page around the line edit.
    QCOMPARE(OnlineHelp::helpIds(&graph), (QStringList{QStringLiteral("3DViewTab"), QStringLiteral("ProjectViewTab")}));
    // Without an id of its own the focus decides.
    QWindow plain;
    QCOMPARE(OnlineHelp::helpIds(&plain), QStringList{QStringLiteral("ProjectViewTab")});
}

void TestOnlineHelp::helpIdsFromTheVisibleTabWhenNothingElseHasOne()
{
    TabbedWindow w;
    w.window.show();
    // The window is really shown, because only a visible tab widget may lend its page to the
    // button.
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.tabs->setCurrentIndex(1);
    // The button sits beside the tab widget, not in it, and nothing above it has an id. The
    // current page of the visible tab widget in the same window is the last resort.
    QCOMPARE(OnlineHelp::helpIds(w.button), QStringList{QStringLiteral("2DViewTab")});
    w.tabs->hide();
    QVERIFY(OnlineHelp::helpIds(w.button).isEmpty());
}

void TestOnlineHelp::f1OpensThePageOfTheFocusedTab()
{
    HelpFolder folder;
    OnlineHelp help;
    help.setHelpFolder(folder.path());
    // A filter on the application object sees the key press before the widget does, so F1 works
    // wherever the press arrives.
    qApp->installEventFilter(&help);
    TabbedWindow w;
    QTest::keyClick(w.edit, Qt::Key_F1);
    QVERIFY(w.edit->keys.isEmpty());  // consumed
    // The viewer is a separate process and writes the file some time after the key press, so the
    // content is polled.
    QTRY_COMPARE(folder.input(), QByteArray("setSource qthelp://test.de/doc/projekt.html;\n"));
    // The arguments are compared whole, one per line, which fixes their order as well as their
    // number.
    QCOMPARE(folder.args(), "-collectionFile\n" + folder.file(QStringLiteral("KVNExt1.qhc")).toUtf8()
                                + "\n-enableRemoteControl\n");
    QCOMPARE(help.openedCollection(), folder.file(QStringLiteral("KVNExt1.qhc")));
    QCOMPARE(help.helpSystem()->viewerPath(), folder.file(QStringLiteral("VantorHelp")));
    // The Help key does the same.
    QTest::keyClick(w.edit, Qt::Key_Help);
    QTRY_COMPARE(folder.input().count("setSource"), 2);
    qApp->removeEventFilter(&help);
}

void TestOnlineHelp::unknownIdsFallBackToTheStartPage()
{
    HelpFolder folder;
    OnlineHelp help;
    help.setHelpFolder(folder.path());
    // None of the ids has a page, so the start page is sent, and that still counts as success.
    QVERIFY(help.showHelp({QStringLiteral("NoSuchTab"), QStringLiteral("AlsoMissing")}));
    QTRY_COMPARE(folder.input(), QByteArray("setSource qthelp://test.de/doc/start.html;\n"));
    // An id without a page is passed over as long as a later one in the list has one.
    QVERIFY(help.showHelp({QStringLiteral("NoSuchTab"), QStringLiteral("ProjectViewTab")}));
    QVERIFY(help.showStartPage());
    QTRY_COMPARE(folder.input(), QByteArray("setSource qthelp://test.de/doc/start.html;\n"
                                            "setSource qthelp://test.de/doc/projekt.html;\n"
                                            "setSource qthelp://test.de/doc/start.html;\n"));
}

void TestOnlineHelp::shiftF1AndOtherKeysPassOn()
{
    HelpFolder folder;
    OnlineHelp help;
    help.setHelpFolder(folder.path());
    qApp->installEventFilter(&help);
    TabbedWindow w;
    QTest::keyClick(w.edit, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(w.edit, Qt::Key_F1, Qt::ControlModifier);
    QTest::keyClick(w.edit, Qt::Key_F2);
    // Qt Test also sends a press of the modifier key itself. These are taken out so that only the
    // three keys under test remain.
    w.edit->keys.removeAll(Qt::Key_Shift);
    w.edit->keys.removeAll(Qt::Key_Control);
    QCOMPARE(w.edit->keys, (QList<int>{Qt::Key_F1, Qt::Key_F1, Qt::Key_F2}));
    // A key that is passed on must not even open the collection; that waits for the first real
    // help request.
    QVERIFY(help.openedCollection().isEmpty());
    QVERIFY(!help.helpSystem()->isViewerRunning());
    qApp->removeEventFilter(&help);
}

void TestOnlineHelp::autoRepeatIsSwallowed()
{
    HelpFolder folder;
    OnlineHelp help;
    help.setHelpFolder(folder.path());
    TabbedWindow w;
    // The last argument marks the press as a repeat from a key held down. The filter is called
    // directly, and its result says whether the event was consumed.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), true);
    QVERIFY(help.eventFilter(w.edit, &repeated));
    // The repeat is taken from the widget but opens nothing, so holding F1 does not make one
    // request after another.
    QVERIFY(help.openedCollection().isEmpty());
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    // Only presses are handled; the release goes on to the widget.
    QVERIFY(!help.eventFilter(w.edit, &release));
}

void TestOnlineHelp::twoPressesStartOneViewer()
{
    HelpFolder folder;
    OnlineHelp help;
    help.setHelpFolder(folder.path());
    qApp->installEventFilter(&help);
    TabbedWindow w;
    QTest::keyClick(w.edit, Qt::Key_F1);
    w.tabs->setCurrentIndex(1);
    QTest::keyClick(w.tabs, Qt::Key_F1);  // 2DViewTab has no page in the test collection
    QTRY_COMPARE(folder.input(), QByteArray("setSource qthelp://test.de/doc/projekt.html;\n"
                                            "setSource qthelp://test.de/doc/start.html;\n"));
    // Both requests went to the same process: two commands in its input, but a single start.
    QCOMPARE(folder.starts(), 1);
    qApp->removeEventFilter(&help);
}

void TestOnlineHelp::languageSwitchRestartsTheViewer()
{
    HelpFolder folder;
    OnlineHelp help;
    help.setHelpFolder(folder.path());
    QVERIFY(help.showHelp({QStringLiteral("ProjectViewTab")}));
    // The process id is noted now because the language switch replaces the viewer.
    const qint64 first = help.helpSystem()->viewerProcessId();
    // Waiting until the first viewer has written its command makes sure the line is in input.txt
    // before that process is ended.
    QTRY_COMPARE(folder.input().count("setSource"), 1);

    setLanguage(QStringLiteral("en_EN"));
    QVERIFY(help.showHelp({QStringLiteral("ProjectViewTab")}));
    // There is no polling here: the old viewer has to be gone by the time showHelp() returns.
    QVERIFY(!processAlive(first));
    QCOMPARE(help.openedCollection(), folder.file(QStringLiteral("KVNExt2.qhc")));
    QTRY_COMPARE(folder.starts(), 2);
    // args.txt holds the latest start only, so the English name shows that the second viewer got
    // the new collection.
    QTRY_VERIFY(folder.args().contains("KVNExt2.qhc"));
    // The second viewer received only the English page (input.txt is appended to by both).
    QTRY_COMPARE(folder.input(), QByteArray("setSource qthelp://test.de/doc/projekt.html;\n"
                                            "setSource qthelp://test.en/doc/project.html;\n"));
    // The same language again: no restart.
    QVERIFY(help.showHelp({QStringLiteral("Kelvane")}));
    QTRY_COMPARE(folder.input().count("setSource"), 3);
    QCOMPARE(folder.starts(), 2);
}

void TestOnlineHelp::germanWithOnlyEnglishUsesEnglish()
{
    // Only collection 2 is present, so the German setting falls back to it, and the same id leads
    // to the English page.
    HelpFolder folder({2});
    OnlineHelp help;
    help.setHelpFolder(folder.path());
    QVERIFY(help.showHelp({QStringLiteral("ProjectViewTab")}));
    QTRY_COMPARE(folder.input(), QByteArray("setSource qthelp://test.en/doc/project.html;\n"));
}

// A missing viewer or a missing collection is enough on its own to bring the warning.
void TestOnlineHelp::missingHelpWarnsAndStartsNothing_data()
{
    QTest::addColumn<QList<int>>("collections");
    QTest::addColumn<bool>("viewer");
    QTest::newRow("no viewer") << QList<int>{1, 2} << false;
    QTest::newRow("no collection") << QList<int>{} << true;
    QTest::newRow("nothing") << QList<int>{} << false;
}

void TestOnlineHelp::missingHelpWarnsAndStartsNothing()
{
    QFETCH(QList<int>, collections);
    QFETCH(bool, viewer);
    HelpFolder folder(collections, viewer);
    OnlineHelp help;
    help.setHelpFolder(folder.path());
    ScriptedPrompt prompt;
    // The answer is queued before the request, because the warning is shown and answered within
    // showStartPage().
    prompt.buttons.enqueue(UserPrompt::Ok);
    LogCapture log;
    QVERIFY(!help.showStartPage());
    QCOMPARE(prompt.messages.size(), 1);
    const UserPrompt::Message &message = prompt.messages.first();
    QCOMPARE(message.icon, UserPrompt::Icon::Warning);
    QCOMPARE(message.title, QStringLiteral("Hilfe zum KVN"));
    QCOMPARE(message.text, QStringLiteral("Die Online-Hilfe wurde im Verzeichnis %1 nicht gefunden. "
                                          "Installieren Sie den Kelvane erneut.")
                               .arg(QDir::toNativeSeparators(folder.path())));
    QCOMPARE(message.buttons, UserPrompt::Buttons(UserPrompt::Ok));
    QVERIFY(log.contains(QStringLiteral("Online help: help files or viewer")));
    // In the row without a viewer both collections are present, yet none may be opened. The help
    // files and the viewer are therefore both looked for before the help engine is created.
    QVERIFY(!help.helpSystem()->helpEngine());
    QVERIFY(!help.helpSystem()->isViewerRunning());
    QCOMPARE(folder.starts(), 0);
}

void TestOnlineHelp::startPageWithoutDocumentIsOnlyLogged()
{
    // A collection without the start page: the viewer still starts, nothing is sent.
    HelpFolder folder(QList<int>{});
    // The copy takes the name of the German collection, so the choice for de_DE finds it. The .qch
    // file keeps its own name.
    QFile::copy(fixture(QStringLiteral("NoStart.qhc")), folder.file(QStringLiteral("KVNExt1.qhc")));
    QFile::copy(fixture(QStringLiteral("NoStart.qch")), folder.file(QStringLiteral("NoStart.qch")));
    OnlineHelp help;
    help.setHelpFolder(folder.path());
    LogCapture log;
    // The result is false because no page could be sent, even though the viewer is running.
    QVERIFY(!help.showHelp({QStringLiteral("Missing")}));
    QVERIFY(log.contains(QStringLiteral("Online help: start page")));
    QVERIFY(help.helpSystem()->isViewerRunning());
    // The start is awaited first, so that the empty input below is that of a viewer that did come
    // up.
    QTRY_COMPARE(folder.starts(), 1);
    QVERIFY(folder.input().isEmpty());
}

void TestOnlineHelp::requestDuringAnOpeningIsIgnored()
{
    HelpFolder folder;
    OnlineHelp help;
    help.setHelpFolder(folder.path());
    bool nested = true;
    bool ran = false;
    // The timer is due at once but needs an event loop. It fires inside the first showHelp() if
    // that processes events while it waits for the index, and so makes a second request in the
    // middle of the first.
    QTimer::singleShot(0, &help, [&] {
        ran = help.helpSystem()->isBusy();
        nested = help.showHelp({QStringLiteral("Kelvane")});
    });
    QVERIFY(help.showHelp({QStringLiteral("ProjectViewTab")}));
    // Without a busy moment seen by the timer there was no overlap to test, so the test is skipped
    // and not counted as passed.
    if (!ran)
        QSKIP("the index was built before the event loop ran");
    // The inner request is refused, not queued: only the page of the outer one is sent, and only
    // one viewer starts.
    QVERIFY(!nested);
    QTRY_COMPARE(folder.input(), QByteArray("setSource qthelp://test.de/doc/projekt.html;\n"));
    QCOMPARE(folder.starts(), 1);
}

void TestOnlineHelp::closingEndsTheViewer()
{
    HelpFolder folder;
    // Kept outside the inner block so that the process can still be checked once its OnlineHelp is
    // gone.
    qint64 pid = 0;
    {
        OnlineHelp help;
        help.setHelpFolder(folder.path());
        QVERIFY(help.showStartPage());
        pid = help.helpSystem()->viewerProcessId();
        QVERIFY(processAlive(pid));
        // Waits until the first start is on record before the viewer is closed, so that the count
        // of 2 below really stands for a second one.
        QTRY_COMPARE(folder.starts(), 1);
        help.closeViewer();
        // closeViewer() returns only when the process has ended, so no polling is needed.
        QVERIFY(!processAlive(pid));
        QVERIFY(help.showStartPage());  // the next request starts it again
        pid = help.helpSystem()->viewerProcessId();
        QTRY_COMPARE(folder.starts(), 2);
    }
    // No closeViewer() was called for the second viewer; destroying the OnlineHelp has to end it.
    QVERIFY(!processAlive(pid));
}

// The shared object is a child of the application object and is deleted with it. Unless another
// folder is set, it looks for collections and viewer in "help" beside the program.
void TestOnlineHelp::instanceBelongsToTheApplication()
{
    OnlineHelp *help = OnlineHelp::instance();
    QCOMPARE(help, OnlineHelp::instance());
    QCOMPARE(help->parent(), QCoreApplication::instance());
    QCOMPARE(help->helpFolder(), QCoreApplication::applicationDirPath() + QStringLiteral("/help"));
    QCOMPARE(help->viewerPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/help/VantorHelp"));
}

void TestOnlineHelp::helpMenuOpensTheStartPage()
{
    HelpFolder folder;
    // The menu entry goes to the shared instance, so that is the one to be pointed at the test
    // folder.
    OnlineHelp::instance()->setHelpFolder(folder.path());
    QMainWindow window;
    MenuBarHandler handler(4);
    MenuBarUI menu(&window, &handler);
    QAction *start = menu.helpMenu()->actions().at(0);
    // The text behind the tab is what a Qt menu shows in its shortcut column.
    QCOMPARE(start->text(), QStringLiteral("&Hilfe zum KVN\tF1"));
    start->trigger();
    QTRY_COMPARE(folder.input(), QByteArray("setSource qthelp://test.de/doc/start.html;\n"));
    // The shared instance outlives this test and its folder, so its viewer is closed by hand; no
    // destructor does it here.
    OnlineHelp::instance()->closeViewer();
    QVERIFY(!OnlineHelp::instance()->helpSystem()->isViewerRunning());
}

void TestOnlineHelp::nothingRunsAfterTheProgramQuits_data()
{
    QTest::addColumn<bool>("realViewer");
    QTest::newRow("stand-in viewer") << false;
    QTest::newRow("the help viewer") << true;
}

void TestOnlineHelp::nothingRunsAfterTheProgramQuits()
{
    QFETCH(bool, realViewer);
    HelpFolder folder;
    QProcess program;
    // Only standard output is kept for reading, because the process id is taken from it below.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The program quits the moment the viewer is up, often while the help library's own
    // threads still gather contents and index over their database connections; what those
    // leave behind at exit is the library's. The leak checker watches the help code in this
    // process; here only the exit and the viewer count.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The setting is appended after a colon, so options already in the variable stay in force.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KELVANE_ONLINEHELP_HELPER),
                  {realViewer ? QStringLiteral(KELVANE_HELP_DIR) : folder.path()});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const qint64 pid = program.readAllStandardOutput().trimmed().toLongLong();
    // Output that is no number turns into 0, and processAlive(0) is false. Without this check the
    // last line would pass although no viewer had been started.
    QVERIFY(pid > 0);
    // The viewer has to be gone once the program has ended, so this is checked at once, without
    // polling.
    QVERIFY(!processAlive(pid));
}

// This creates a QApplication, which the widgets, the focus and the application-wide event filter
// need.
QTEST_MAIN(TestOnlineHelp)
#include "tst_onlinehelp.moc"
